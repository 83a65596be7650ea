// The table readers on damaged input: seeded mutations of the authored CSV sheets through the
// CSV reader and the converter, and of their table assets through the run-time asset reader, for
// ZUVU_FUZZ_SECONDS (see tests/support/Mutate.h). Each input either gives a table or an error,
// never a crash, and a table read back from its own asset form is the same table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/data/VSheetDataBase.h"
#include "game/base/tables/GameTables.h"
#include "tests/support/Mutate.h"
#include "tools/tables/CsvReader.h"
#include "tools/tables/TableConverter.h"

namespace tables {
namespace {

namespace fs = std::filesystem;

struct Sheet {
    fs::path relative;
    std::string text;
};

std::vector<Sheet> AuthoredSheets() {
    std::vector<Sheet> sheets;
    const fs::path root = fs::path(ZUVU_SOURCE_DIR) / "content";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
        const std::string path = entry.path().generic_string();
        const auto at = path.find("/xlsxassets/");
        if (at == std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        sheets.push_back({path.substr(at + 12), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return sheets;
}

// A table read back from its own asset form is the same table.
void ExpectStableAssetForm(const Lurix::VSheetDataBase& table) {
    const engine::Json asset = table.ToJson();
    const auto again = Lurix::VSheetDataBase::FromJson(asset);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ToJson() == asset) << "the asset form reads back as itself";
}

TEST(TableReaderFuzz, DamagedSheetsGiveATableOrAnError) {
    const auto sheets = AuthoredSheets();
    ASSERT_FALSE(sheets.empty());
    engine::Log::SetStandardError(false);
    const auto fuzz = [&](const Sheet& sheet, const std::string& text, uint64_t seed) {
        if (testing::Test::HasFailure()) return;  // the first failing input is the one to read
        SCOPED_TRACE(sheet.relative.string() + ", mutation seed " + std::to_string(seed));
        CsvReader reader;
        if (!reader.Read(text)) {
            EXPECT_FALSE(reader.error().empty());
            EXPECT_GE(reader.errorLine(), 1);
        }
        TableConverter converter;
        const auto table =
            converter.Convert(sheet.relative.string(), text, TableConverter::TargetFor(sheet.relative));
        EXPECT_TRUE(table != nullptr || !converter.errors().empty()) << "no table says why";
        if (table) ExpectStableAssetForm(*table);
    };
    // Each sheet is fuzzed in its own right, so the converter always knows which table it reads.
    const double seconds = testing_support::FuzzSeconds() / static_cast<double>(sheets.size());
    for (const Sheet& sheet : sheets) {
        testing_support::FuzzFor(
            {sheet.text}, seconds, [&](const std::string& text, uint64_t seed) { fuzz(sheet, text, seed); },
            10);
    }
    engine::Log::SetStandardError(true);
}

TEST(TableReaderFuzz, DamagedTableAssetsNeverCrashTheRunTimeReader) {
    const auto sheets = AuthoredSheets();
    std::vector<std::string> assets;
    for (const auto& sheet : sheets) {
        TableConverter converter;
        const auto table =
            converter.Convert(sheet.relative.string(), sheet.text, TableConverter::TargetFor(sheet.relative));
        ASSERT_NE(table, nullptr) << sheet.relative;
        assets.push_back(table->ToJson().dump());
    }
    engine::Log::SetStandardError(false);
    testing_support::FuzzFor(assets, testing_support::FuzzSeconds(),
                             [&](const std::string& text, uint64_t seed) {
                                 if (testing::Test::HasFailure())
                                     return;  // the first failing input is the one to read
                                 SCOPED_TRACE("mutation seed " + std::to_string(seed));
                                 const engine::Json asset = engine::Json::parse(text, nullptr, false);
                                 if (asset.is_discarded()) return;
                                 std::string error;
                                 std::shared_ptr<Lurix::VSheetDataBase> table;
                                 EXPECT_NO_THROW(table = Lurix::VSheetDataBase::FromJson(asset, &error));
                                 EXPECT_TRUE(table != nullptr || !error.empty()) << "no table says why";
                                 if (table) ExpectStableAssetForm(*table);
                             });
    engine::Log::SetStandardError(true);
}

}  // namespace
}  // namespace tables
