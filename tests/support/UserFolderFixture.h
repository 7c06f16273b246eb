// A fixture for the per-user files: a fresh documents folder (one level that
// does not exist yet, so the game must create parents) and a fresh working
// directory whose base/ the test fills with defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

// The raw bytes of a record, as a file holds them.
template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

class UserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string UserFile(const std::string& name) const;
  std::string DefaultFile(const std::string& name) const;
  void WriteBytes(const std::string& path, const void* data, size_t size) const;

 private:
  TempFolder documents_;
  TempFolder work_;
  std::string oldWorkingFolder_;
  std::string oldDocuments_;
  bool hadDocuments_ = false;
};
