// A folder of a test's own under the test framework's temporary one, named after the test and
// removed with everything in it, so that tests running side by side never share a file.
#ifndef TESTS_SCRATCH_FOLDER_H
#define TESTS_SCRATCH_FOLDER_H

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

struct scratch_folder {
  std::string path;  ///< ends in '/'
  scratch_folder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = testing::TempDir() +
                       (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name()
                                        : std::string("run")) +
                       "_XXXXXX";
    if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "no folder at " << name;
    path = name + "/";
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  ~scratch_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

#endif  // TESTS_SCRATCH_FOLDER_H
