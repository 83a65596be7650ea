// Text lookup in a language and formatting of stored texts by position.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VTools.h"
#include "framework/data/TextSheetData.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::SystemLanguage;
using testing_support::LogCapture;

// Looks up stored texts by key and language, then fills their numbered placeholders. SetUp boots
// the entry and files a small text table in the pool, which GetLanguageText reads, using the
// configured language unless the call names one. The formatting and row helper tests at the end
// need neither the boot nor the table.
class VToolsTextTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        TestEntry::extraModules = nullptr;
        Boot();
        // The pool module registers the table pool.
        auto pool = V::PoolModule()->GetLogic<VSheetDataPool>();
        engine::Json rows = engine::Json::array();
        rows.push_back({{"key", 100209},
                        {"english", "Language"},
                        {"chinese", "语言"},
                        {"chinesetraditional", "語言"},
                        {"japanese", "言語"}});
        rows.push_back({{"key", 200001}, {"english", "Level {0}: {1} coins"}, {"french", "Niveau {0}"}});
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // the text table.
        ASSERT_NE(pool->LoadFromJson({{"type", "Lurix.TextSheetData"}, {"name", "Text"}, {"rows", rows}}),
                  nullptr);
    }
};

TEST_F(VToolsTextTest, CurrentLanguageSimplifiedChineseReadsChinese) {
    V::GameConfig()->currentLanguage = SystemLanguage::ChineseSimplified;
    EXPECT_EQ(VTools::GetLanguageText(100209), "语言");
    V::GameConfig()->currentLanguage = SystemLanguage::ChineseTraditional;
    EXPECT_EQ(VTools::GetLanguageText(100209), "語言");
    V::GameConfig()->currentLanguage = SystemLanguage::English;
    EXPECT_EQ(VTools::GetLanguageText(100209), "Language");
    // A language given in the call wins over the configured one, which is still English here.
    EXPECT_EQ(VTools::GetLanguageText(100209, SystemLanguage::Japanese), "言語");
}

TEST_F(VToolsTextTest, LanguageWithoutAColumnLogsAndGivesEmpty) {
    LogCapture log;
    // The row exists but has no column for this language. The result is empty text, not a fallback
    // to another language, and the error names the property that was looked for.
    EXPECT_EQ(VTools::GetLanguageText(100209, SystemLanguage::Korean), "");
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Lurix.TextRowData 不包含 korean 属性!"});
}

TEST_F(VToolsTextTest, ArgumentsFillPlaceholdersAndWithoutThemTheTextIsAsStored) {
    V::GameConfig()->currentLanguage = SystemLanguage::English;
    // Arguments of different types are turned into text and placed by position: 3 fills {0} and
    // "1,000" fills {1}.
    EXPECT_EQ(VTools::GetLanguageText(200001, 3, "1,000"), "Level 3: 1,000 coins");
    EXPECT_EQ(VTools::GetLanguageText(200001), "Level {0}: {1} coins");
    // A missing argument leaves its placeholder.
    EXPECT_EQ(VTools::GetLanguageText(200001, 3), "Level 3: {1} coins");
    // With a language in the call, the arguments follow as a list of strings. The French text has
    // only {0}, which becomes 7.
    EXPECT_EQ(VTools::GetLanguageText(200001, SystemLanguage::French, {"7"}), "Niveau 7");
    // A bool is written as True with a capital letter, and a float without trailing zeros.
    EXPECT_EQ(VTools::GetLanguageText(200001, 2.5f, true), "Level 2.5: True coins");
}

TEST_F(VToolsTextTest, MissingKeyGivesEmptyWithTheRowWarning) {
    LogCapture log;
    EXPECT_EQ(VTools::GetLanguageText(123456), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "can't fing id:123456 in staticdata:Lurix.TextSheetData"),
              1);
    // Key 0 stands for no text, so it gives empty text without the missing-row warning.
    EXPECT_EQ(VTools::GetLanguageText(0), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "can't fing id:0"), 0);
}

TEST(VToolsFormat, StoredTextIsDataNeverAFormatString) {
    const std::vector<std::string> one = {"A"};
    struct Case {
        const char* text;
        const char* expected;
    };
    // Only a plain index within the argument list is replaced; anything else in braces stays as
    // written. Doubled braces become single ones, so "{{{0}}}" reads as an escaped brace, the
    // placeholder and another escaped brace, giving "{A}". The twenty-digit index is larger than a
    // 64-bit integer can hold and must be left as text too.
    const Case cases[] = {
        {"{0}", "A"},
        {"x {0} y {0}", "x A y A"},
        {"{1}", "{1}"},
        {"{", "{"},
        {"}", "}"},
        {"{0", "{0"},
        {"0}", "0}"},
        {"{{0}}", "{0}"},
        {"{{{0}}}", "{A}"},
        {"{ 0}", "{ 0}"},
        {"{0:N0}", "{0:N0}"},
        {"{-1}", "{-1}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"%s %n {0}", "%s %n A"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(VTools::FormatText(c.text, one), c.expected) << c.text;
    // With no arguments the text comes back untouched, so even the doubled brace is not reduced.
    EXPECT_EQ(VTools::FormatText("{0} {{", {}), "{0} {{");
    // An argument that itself looks like a placeholder is not expanded again.
    EXPECT_EQ(VTools::FormatText("{0}{1}", {"{1}", "B"}), "{1}B");
}

TEST(VToolsRows, SortByKeyAndCopyToList) {
    VRowData a;
    VRowData b;
    a.key = 1;
    b.key = 2;
    // Only the sign of the result matters, as in a three-way comparison.
    EXPECT_LT(VTools::SortVRowDataByKey(a, b), 0);
    EXPECT_GT(VTools::SortVRowDataByKey(b, a), 0);
    EXPECT_EQ(VTools::SortVRowDataByKey(a, a), 0);
    const int values[] = {3, 1, 2};
    EXPECT_EQ(VTools::ToDynList(values), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace Lurix
