/*
 * Has mkdtemp create a uniquely named folder and deletes the whole tree in the destructor, so the
 * object must outlive whatever uses its files.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "numbox-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    // Taken after the call because mkdtemp replaces the X's in place.
    path_ = pattern;
  }
  ~ScratchDir() {
    // Selects the overload that does not throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
