#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

// A fresh folder for one test, removed with everything in it when the test is done. ctest runs
// the tests of a binary as parallel processes, so the name carries the process and the test.
// It is a path, so `dir / "file.json"` reads as with any other.
class TempDir : public std::filesystem::path {
public:
    explicit TempDir(const std::string& name) : std::filesystem::path(Fresh(name)) {}
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(*this, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

private:
    static std::filesystem::path Fresh(const std::string& name) {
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
};
