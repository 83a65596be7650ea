// Titles upper-cased in each language the game ships, by the language's own rules.
#include <gtest/gtest.h>

#include "engine/core/UnicodeCase.h"
#include "framework/core/VTextCase.h"

namespace Lurix {
namespace {

using engine::SystemLanguage;

TEST(VTextCaseTest, EveryScriptWithCasesIsUpperCasedByItsLanguagesRules) {
    struct Case {
        SystemLanguage language;
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {SystemLanguage::English, "Language", "LANGUAGE"},
        {SystemLanguage::Russian, "Язык", "ЯЗЫК"},
        {SystemLanguage::Russian, "Рубашка карт", "РУБАШКА КАРТ"},
        {SystemLanguage::German, "Straße", "STRASSE"},
        {SystemLanguage::French, "Langue élégante", "LANGUE ÉLÉGANTE"},
        {SystemLanguage::Portuguese, "Língua", "LÍNGUA"},
        // Turkish keeps the dot on its i; other languages drop it.
        {SystemLanguage::Turkish, "Dil seçimi", "DİL SEÇİMİ"},
        {SystemLanguage::English, "ii", "II"},
        // Greek capitals carry no accents.
        {SystemLanguage::Greek, "Γλώσσα", "ΓΛΩΣΣΑ"},
        // Scripts without cases stay as they are.
        {SystemLanguage::Japanese, "言語", "言語"},
        {SystemLanguage::ChineseSimplified, "语言", "语言"},
        {SystemLanguage::Korean, "언어", "언어"},
        {SystemLanguage::Thai, "ภาษา", "ภาษา"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VTextCase::Upper(c.text, c.language), c.upper);
    }
}

TEST(VTextCaseTest, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(engine::ToUpperCase("a\xff"), "A\xEF\xBF\xBD");
    EXPECT_EQ(engine::ToUpperCase(""), "");
}

}  // namespace
}  // namespace Lurix
