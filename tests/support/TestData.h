#pragma once
// The repository's tests/data folder, found at run time above the test executable, so no absolute
// source path is compiled into the tests (the build cache is shared between clones).
#include <filesystem>
#include <string>

#include "engine/io/Paths.h"

namespace sorrel_test {

inline std::string TestDataDir() {
  static const std::string s_Dir = engine::Paths::FindAboveExecutable("tests/data").string();
  return s_Dir;
}

}  // namespace sorrel_test
