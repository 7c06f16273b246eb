/*
 * Moves the career record between memory and its user file; LoadCareer repairs what it read and
 * saves it straight back.
 */
#include "core/CareerFile.h"

#include <vector>

#include "core/UserFiles.h"

CareerRecord g_Career{};

namespace {
constexpr char k_CareerFile[] = "career.inf";
}

void LoadCareer() {
  std::vector<uint8_t> bytes;
  ReadUserFile(k_CareerFile, sizeof g_Career, bytes);
  TakeCareerFileBytes(g_Career, bytes.data(), bytes.size());
  SaveCareer();
}

void SaveCareer() { WriteUserFile(k_CareerFile, &g_Career, sizeof g_Career); }
