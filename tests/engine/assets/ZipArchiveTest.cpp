// Zip reads bounded by the limits whatever the headers claim, and packs that depend on their
// content only.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "engine/assets/ZipArchive.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ZipArchive;

// Checks that reading a zip keeps to its limits even when the headers lie, and that writing the
// same entries gives the same bytes. Slurp returns a file's raw bytes, for comparing packs and for
// ClaimSize, which patches the size fields of a finished archive in place. Each reading test
// writes a sound archive first and then alters the file or tightens the limits, so a refusal can
// only come from that change.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites every local and central header's uncompressed size with the claim.
void ClaimSize(const std::string& path, uint32_t claim) {
    std::string bytes = Slurp(path);
    // 46 bytes is the fixed part of a central header, so the bound keeps both writes inside the
    // buffer. Local headers are shorter, at 30 bytes, but a central one follows them in the file.
    // The scan would also patch a signature inside the content, so payloads here are plain
    // repeated letters.
    for (size_t at = 0; at + 46 <= bytes.size(); ++at) {
        // The uncompressed size is at offset 22 in a local header and at 24 in a central one. It
        // is stored little-endian, and memcpy writes the host's byte order, so this relies on a
        // little-endian host.
        if (bytes.compare(at, 4, "PK\x03\x04") == 0) std::memcpy(&bytes[at + 22], &claim, 4);
        if (bytes.compare(at, 4, "PK\x01\x02") == 0) std::memcpy(&bytes[at + 24], &claim, 4);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The peak resident size of the process, which Linux reports in kilobytes. It never falls, so a
// difference between two calls shows memory that was used in between even if it was freed again.
long MaxResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ZipArchiveTest, AnEntryClaimingAGigabyteFailsWithTheFilesNameAndTakesNoMemory) {
    testing_support::TempFolder temp{"zuvu-zip"};
    const std::string path = temp.File("ui_home.bundle");
    std::string error;
    ASSERT_TRUE(ZipArchive::WriteAll(path, {{"asset", std::vector<uint8_t>(1000, 'a')}}, &error)) << error;
    // 1u << 30 is the 1073741824 that the message below must quote, while the entry really holds
    // 1000 bytes.
    ClaimSize(path, 1u << 30);
    const long before = MaxResidentKb();
    EXPECT_FALSE(ZipArchive::ReadAll(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("asset claims 1073741824 bytes"), std::string::npos) << error;
    // The allowance is 300 MB in kilobytes: room for noise, yet far below the gigabyte that
    // trusting the header would take.
    EXPECT_LT(MaxResidentKb() - before, 300 * 1024);
}

TEST(ZipArchiveTest, LimitsHoldForEachEntryAndInAllAndHeadersThatLieAreCaught) {
    testing_support::TempFolder temp{"zuvu-zip"};
    const std::string path = temp.File("pack.bundle");
    std::string error;
    const ZipArchive::Entries entries = {{"a", std::vector<uint8_t>(200 * 1024, 'a')},
                                         {"b", std::vector<uint8_t>(200 * 1024, 'b')}};
    ASSERT_TRUE(ZipArchive::WriteAll(path, entries, &error)) << error;
    const auto whole = ZipArchive::ReadAll(path, &error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(*whole, entries);

    // Each entry has 200 * 1024 = 204800 bytes, over the limit of 102400, so the first one read is
    // refused. The total of 1 MB is not reached.
    EXPECT_FALSE(ZipArchive::ReadAll(path, &error, {.entry = 100 * 1024, .total = 1 << 20}));
    EXPECT_NE(error.find("a claims 204800 bytes"), std::string::npos) << error;
    // Now each entry is within its own limit, but a and b together make 409600 bytes against
    // 307200 in all. a fits, so the message has to name b.
    EXPECT_FALSE(ZipArchive::ReadAll(path, &error, {.entry = 1 << 20, .total = 300 * 1024}));
    EXPECT_NE(error.find("b takes the archive past"), std::string::npos) << error;

    // A header that understates its entry does not let more through than it claimed.
    ClaimSize(path, 1000);
    // A claim of 1000 bytes passes both limits, so the refusal must come from the 204800 bytes
    // that actually unpack.
    EXPECT_FALSE(ZipArchive::ReadAll(path, &error));
    EXPECT_NE(error.find(path + ": a"), std::string::npos) << error;

    std::ofstream(path, std::ios::trunc) << "not a zip";
    EXPECT_FALSE(ZipArchive::ReadAll(path, &error));
    // rfind with start position 0 can match only at the beginning, so this tests that the message
    // starts with the path.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_EQ(error.find("No error"), std::string::npos) << error;
}

TEST(ZipArchiveTest, PacksOfTheSameEntriesAreByteIdentical) {
    testing_support::TempFolder temp{"zuvu-zip"};
    const ZipArchive::Entries entries = {{"bundle.json", {'{', '}'}},
                                         {"asset", std::vector<uint8_t>(5000, 'x')}};
    std::string error;
    ASSERT_TRUE(ZipArchive::WriteAll(temp.File("one"), entries, &error)) << error;
    // The time of day and the zone do not reach the bytes.
    const char* zone = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string before = zone != nullptr ? zone : "";
    setenv("TZ", "Pacific/Auckland", 1);
    tzset();
    // The result is kept and asserted only after the zone is restored. A failing ASSERT returns at
    // once and would leave the changed zone to later tests in the process.
    const bool written = ZipArchive::WriteAll(temp.File("two"), entries, &error);
    if (zone != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Changing TZ alone is not enough: tzset makes the C library take up the restored zone.
    tzset();
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(Slurp(temp.File("one")), Slurp(temp.File("two")));
}

}  // namespace
