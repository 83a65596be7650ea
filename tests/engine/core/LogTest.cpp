#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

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
// The line is "2026-03-02 09:00:00.250 +0100 " followed by rest.
::testing::AssertionResult Stamped(const std::string& line, const std::string& rest) {
    const std::string shape = "dddd-dd-dd dd:dd:dd.ddd sdddd ";
    bool ok = line.size() == shape.size() + rest.size() && line.substr(shape.size()) == rest;
    for (size_t i = 0; ok && i < shape.size(); ++i) {
        const char c = line[i];
        if (shape[i] == 'd') {
            ok = c >= '0' && c <= '9';
        } else if (shape[i] == 's') {
            ok = c == '+' || c == '-';
        } else {
            ok = c == shape[i];
        }
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << line << "' is not a stamped '" << rest << "'";
}

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetStandardError(false); }
    void TearDown() override {
        Log::OpenFile("");
        Log::SetStandardError(true);
    }
    testing_support::TempFolder folder_{"zuvu-log"};
    const std::filesystem::path& dir_ = folder_.path();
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
    const std::string start =
        std::string("[start] zuvu ") + ZUVU_APP_VERSION + ", process " + std::to_string(::getpid());
    EXPECT_TRUE(Stamped(lines[0], start));
    EXPECT_TRUE(Stamped(lines[1], R"([error] first\nforged line (Lurix/Obj))"));
    EXPECT_TRUE(Stamped(lines[2], start));
    EXPECT_TRUE(Stamped(lines[3], "[exception] second"));
}

// The file stays under its cap of 2 MB: past it, it is rotated once to .1, replacing the one
// before, and a file left over that size is rotated when opened.
TEST_F(LogTest, TheFileIsCappedAndRotatedOnce) {
    const auto file = dir_ / "zuvu.log";
    const auto rotated = dir_ / "zuvu.log.1";
    const uintmax_t cap = 2u << 20;
    ASSERT_TRUE(Log::OpenFile(file.string()));
    const std::string line(3000, 'x');
    for (int i = 0; i < 1500; ++i) Log::Error(line + std::to_string(i));
    Log::OpenFile("");
    ASSERT_TRUE(std::filesystem::exists(rotated));
    EXPECT_LE(std::filesystem::file_size(rotated), cap + 4096);
    EXPECT_LT(std::filesystem::file_size(file), cap);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "zuvu.log.2"));
    const auto last = ReadLines(file);
    ASSERT_FALSE(last.empty());
    EXPECT_NE(last.back().find(line + "1499"), std::string::npos);

    std::filesystem::resize_file(file, cap + 10);
    ASSERT_TRUE(Log::OpenFile(file.string()));
    Log::OpenFile("");
    EXPECT_EQ(std::filesystem::file_size(rotated), cap + 10);
    EXPECT_EQ(ReadLines(file).size(), 1u) << "a new file with its start line";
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
