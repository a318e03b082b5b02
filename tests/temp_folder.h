// A fresh folder of a test's own under the temporary folder, named after the test: concurrent
// runs of the suite, even from other checkouts on the same machine, never share one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path uniqueTestFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) /
                           (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_XXXXXX"))
                              .string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder like " << pattern;
    return pattern;
}
