/*
 * Points XDG_DOCUMENTS_DIR and the working directory at two temporary folders for one test. Both
 * belong to the whole process, so SetUp keeps the old values and TearDown restores them.
 */
#include "tests/support/UserFolderFixture.h"

#include <cstdlib>
#include <filesystem>

#include "tools/datawrite/Bytes.h"

void UserFolderTest::SetUp() {
  const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
  // Tells an unset variable from an empty one, so TearDown knows whether to set or unset it.
  hadDocuments_ = documents != nullptr;
  if (documents) oldDocuments_ = documents;
  setenv("XDG_DOCUMENTS_DIR", (documents_.Path() + "/Documents").c_str(), 1);
  oldWorkingFolder_ = std::filesystem::current_path().string();
  std::filesystem::create_directories(work_.Path() + "/base");
  std::filesystem::current_path(work_.Path());
}

void UserFolderTest::TearDown() {
  // Leaves the temporary folder before the fixture's destructor removes it.
  std::filesystem::current_path(oldWorkingFolder_);
  if (hadDocuments_)
    setenv("XDG_DOCUMENTS_DIR", oldDocuments_.c_str(), 1);
  else
    unsetenv("XDG_DOCUMENTS_DIR");
}

std::string UserFolderTest::UserFile(const std::string& name) const {
  return documents_.Path() + "/Documents/Velocade/" + name;
}

std::string UserFolderTest::DefaultFile(const std::string& name) const {
  return work_.Path() + "/base/" + name;
}

void UserFolderTest::WriteBytes(const std::string& path, const void* data, size_t size) const {
  const auto* bytes = static_cast<const uint8_t*>(data);
  ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>(bytes, bytes + size)));
}
