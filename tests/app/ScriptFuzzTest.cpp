// The script parser on mutations of the shipped scripts: it never throws, either gives steps or
// names a line of the text, and keeps its messages short whatever the line holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Script.h"
#include "tests/support/Mutate.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptFuzzTest, MutatedScriptsParseOrNameABadLine) {
    std::vector<std::string> seeds;
    for (const auto& entry : fs::directory_iterator(fs::path(ZUVU_SOURCE_DIR) / "tests/scripts")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        seeds.push_back(text.str());
    }
    std::sort(seeds.begin(), seeds.end());
    seeds.push_back("clock 1000000 days\nset-archive _itemDataList = [[{\"a\":[1]}]]\ntap-at 1e30 -1e30\n");
    ASSERT_GT(seeds.size(), 1u);

    testing_support::FuzzFor(seeds, testing_support::FuzzSeconds(), [](const std::string& text, uint64_t n) {
        const auto parsed = app::ParseScript(text);
        if (parsed.error) {
            EXPECT_TRUE(parsed.steps.empty()) << "seed " << n;
            const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
            EXPECT_GE(parsed.error->line, 1) << "seed " << n;
            EXPECT_LE(parsed.error->line, lines) << "seed " << n;
            EXPECT_LT(parsed.error->message.size(), 400u) << "seed " << n;
            return;
        }
        for (const auto& step : parsed.steps) {
            EXPECT_GE(step.frames, 0) << "seed " << n;
            if (step.kind == app::StepKind::SetArchive || step.kind == app::StepKind::ExpectArchive)
                step.value.dump();
        }
    });
}

}  // namespace
