#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

// A fresh folder for one test: ctest runs the tests of a binary as parallel processes, so a
// fixed folder name would be shared between them.
inline std::filesystem::path UniqueTempDir(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = name + "-" + std::to_string(::getpid());
    if (test) leaf += std::string("-") + test->test_suite_name() + "-" + test->name();
    for (char& c : leaf)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
