#include "core/CareerFile.h"

#include <cstring>
#include <vector>

#include "core/UserFiles.h"

CareerRecord g_Career{};

namespace {
constexpr char k_CareerFile[] = "career.inf";
}

void LoadCareer() {
  std::vector<uint8_t> bytes;
  if (ReadUserFile(k_CareerFile, sizeof g_Career, bytes) && !bytes.empty())
    std::memcpy(&g_Career, bytes.data(), bytes.size());
  BringCareerIntoRange(g_Career);
  SaveCareer();
}

void SaveCareer() { WriteUserFile(k_CareerFile, &g_Career, sizeof g_Career); }
