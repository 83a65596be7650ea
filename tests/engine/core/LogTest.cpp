#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Log;
using engine::LogLevel;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Standard error stays quiet; the file is closed and removed after each test.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("zuvu-log-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Log::SetStandardError(false);
    }
    void TearDown() override {
        Log::OpenFile("");
        Log::SetStandardError(true);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

// Each start is marked with the version, and every line, a multi-line message too, is one
// timestamped line of the file.
TEST_F(LogTest, EveryStartAndLineIsStamped) {
    const auto file = dir_ / "sub" / "zuvu.log";
    ASSERT_TRUE(Log::OpenFile(file.string()));
    Log::Error("first\nforged line", "Lurix/Obj");
    ASSERT_TRUE(Log::OpenFile(file.string()));
    Log::Exception("second");
    Log::OpenFile("");

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4} )";
    const std::regex start(stamp + R"(\[start\] zuvu )" + ZUVU_APP_VERSION + ", process " + std::to_string(::getpid()));
    EXPECT_TRUE(std::regex_match(lines[0], start)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(stamp + R"(\[error\] first\\nforged line \(Lurix/Obj\))")))
        << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], start)) << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(stamp + R"(\[exception\] second)"))) << lines[3];
}

TEST_F(LogTest, LongMessagesAreCutAtACharacterBoundaryAndMarked) {
    testing_support::LogCapture capture;
    const std::string exact(Log::kMaxLineBytes, 'a');
    // "农" is three bytes: the cap falls inside the character that straddles it.
    std::string wide = std::string(Log::kMaxLineBytes - 1, 'b') + "农农";
    Log::Info(exact, std::string(Log::kMaxLineBytes + 10, 'c'));
    Log::Info(wide);

    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].message, exact);
    EXPECT_EQ(capture.entries()[0].context,
              std::string(Log::kMaxLineBytes, 'c') + " [cut at 4096 of 4106 bytes]");
    EXPECT_EQ(capture.entries()[1].message,
              std::string(Log::kMaxLineBytes - 1, 'b') + " [cut at 4095 of 4101 bytes]");
}

}  // namespace
