// Application facts and their defaults, system language numbers and names, and file helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/TextLanguage.h"
#include "engine/platform/UserFolders.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Application;
using engine::Files;
using engine::SystemLanguage;
namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
  public:
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // Comes after the variables are written back, so that the application's facts follow the
        // environment as it then stands.
        Application::Reset();
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The value is copied before the change below, because the pointer from getenv may not
        // survive setenv or unsetenv. An empty optional means the variable was not set, which
        // differs from being set to an empty text.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        // A null value removes the variable for the test.
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SystemLanguage, NumbersAndNamesAreTheSavedOnes) {
    const char* names[] = {"Afrikaans",
                           "Arabic",
                           "Basque",
                           "Belarusian",
                           "Bulgarian",
                           "Catalan",
                           "Chinese",
                           "Czech",
                           "Danish",
                           "Dutch",
                           "English",
                           "Estonian",
                           "Faroese",
                           "Finnish",
                           "French",
                           "German",
                           "Greek",
                           "Hebrew",
                           "Hungarian",
                           "Icelandic",
                           "Indonesian",
                           "Italian",
                           "Japanese",
                           "Korean",
                           "Latvian",
                           "Lithuanian",
                           "Norwegian",
                           "Polish",
                           "Portuguese",
                           "Romanian",
                           "Russian",
                           "SerboCroatian",
                           "Slovak",
                           "Slovenian",
                           "Spanish",
                           "Swedish",
                           "Thai",
                           "Turkish",
                           "Ukrainian",
                           "Vietnamese",
                           "ChineseSimplified",
                           "ChineseTraditional",
                           "Unknown"};
    // The list above is in number order, so a language's place in it is its number. Adding,
    // removing or moving a language breaks this test, which protects numbers already saved.
    const auto all = engine::AllSystemLanguages();
    ASSERT_EQ(all.size(), std::size(names));
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i));
        EXPECT_EQ(engine::SystemLanguageName(all[i]), names[i]);
        std::string lower = names[i];
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lookup takes lower-case names, so it must not depend on case.
        EXPECT_EQ(engine::SystemLanguageFromName(lower), all[i]) << lower;
    }
    // Fixed numbers beside the loop, so that swapping entries in the enum and the list alike is
    // still noticed here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    // The two directions fail differently: a number outside the list is named "Unknown", but a
    // name outside it gives no language at all.
    EXPECT_EQ(engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
    EXPECT_FALSE(engine::SystemLanguageFromName("klingon"));
}

TEST(SystemLanguage, FromLocaleNames) {
    // The language part decides, in either case, and the encoding after the dot or the modifier
    // after @ is ignored. Chinese also needs the region or script: CN and SG are simplified, TW,
    // HK and Hant traditional, and a bare zh stays plain Chinese. The C and POSIX locales count as
    // English.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"he_IL", SystemLanguage::Hebrew},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"DE_de", SystemLanguage::German},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(engine::SystemLanguageFromLocale(locale), language) << locale;
    }
}

TEST(Application, DefaultsComeFromTheBuildAndTheEnvironment) {
    ScopedEnvironment env;
    // LC_ALL outranks the other two, so a value from the machine running the test must go first.
    // LANG is set to French to show that LC_MESSAGES wins over it.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", "ja_JP.UTF-8");
    env.Set("LANG", "fr_FR.UTF-8");
    env.Set("XDG_DATA_HOME", "/tmp/zuvu-xdg");
    env.Set("HOME", "/home/player");
    // Setting variables alone is not enough here; the facts are taken from the environment again
    // by Reset.
    Application::Reset();
    EXPECT_EQ(Application::version(), ZUVU_APP_VERSION);
    EXPECT_EQ(Application::platformName(), "Linux");
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    // The application's own folder name is added below the XDG folder.
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/zuvu-xdg/zuvu");

    // LC_ALL wins; a relative XDG_DATA_HOME is ignored.
    env.Set("LC_ALL", "zh_TW.UTF-8");
    env.Set("XDG_DATA_HOME", "relative/path");
    Application::Reset();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    // With the relative path ignored, the folder falls back to .local/share under HOME.
    EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/zuvu");
}

TEST(Application, CacheAndLogFoldersFollowTheXdgRulesUnlessTheDataFolderIsChosen) {
    ScopedEnvironment env;
    env.Set("HOME", "/home/player");
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("XDG_CACHE_HOME", "/var/cache/player");
    // Relative, so it must be ignored in favour of .local/state under HOME, while the absolute
    // cache folder is used.
    env.Set("XDG_STATE_HOME", "relative/state");
    Application::Reset();
    EXPECT_EQ(engine::UserCachePath(), "/var/cache/player/zuvu");
    EXPECT_EQ(engine::UserStatePath(), "/home/player/.local/state/zuvu");
    env.Set("XDG_CACHE_HOME", nullptr);
    // There is no Reset after the variable was removed, so the cache path has to be worked out
    // from the environment at the time of the call.
    EXPECT_EQ(engine::UserCachePath(), "/home/player/.cache/zuvu");
    // Without HOME, and with a data folder given, everything stays in the data folder.
    env.Set("HOME", nullptr);
    Application::Reset();
    EXPECT_EQ(engine::UserCachePath(), Application::persistentDataPath());
    env.Set("HOME", "/home/player");
    // A chosen data folder outranks the XDG rules even though HOME is set again, and the cache and
    // state go straight into it without a further folder.
    Application::setPersistentDataPath("/tmp/player");
    EXPECT_EQ(engine::UserCachePath(), "/tmp/player");
    EXPECT_EQ(engine::UserStatePath(), "/tmp/player");
    Application::Reset();
}

TEST(SystemLanguage, LocalesForTextRules) {
    // Both Chinese forms carry a region, since the language code alone would not tell them apart;
    // the other languages here give the bare code. Unknown falls back to English.
    EXPECT_EQ(engine::SystemLanguageLocale(SystemLanguage::Chinese), "zh_CN");
    EXPECT_EQ(engine::SystemLanguageLocale(SystemLanguage::ChineseTraditional), "zh_TW");
    EXPECT_EQ(engine::SystemLanguageLocale(SystemLanguage::Japanese), "ja");
    EXPECT_EQ(engine::SystemLanguageLocale(SystemLanguage::French), "fr");
    EXPECT_EQ(engine::SystemLanguageLocale(SystemLanguage::Hebrew), "he");
    EXPECT_EQ(engine::SystemLanguageLocale(SystemLanguage::Unknown), "en");
}

TEST(Application, EveryFactIsSettableAndResetRestoresIt) {
    ScopedEnvironment env;
    // Fixes the default data folder, so the path expected after Reset does not depend on the
    // machine.
    env.Set("XDG_DATA_HOME", "/tmp/zuvu-xdg");
    Application::Reset();
    // The values are chosen to differ from the defaults, for example 30 frames against 60, so a
    // setter that did nothing would be noticed.
    Application::setVersion("2.3.1");
    Application::setMobilePlatform(true);
    Application::setStreamingAssetsPath("/opt/zuvu/package");
    Application::setPersistentDataPath("/tmp/player");
    Application::setTargetFrameRate(30);
    Application::setSystemLanguage(SystemLanguage::Korean);
    Application::setPaused(true);
    // Only a request is recorded: the test goes on running and reads it back below.
    Application::RequestQuit();
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/zuvu/package");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/player");
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(Application::quitRequested());

    // One call has to undo the setters and clear the pause and quit flags. The data path returns
    // to the one from the environment, not to an empty text.
    Application::Reset();
    EXPECT_EQ(Application::version(), ZUVU_APP_VERSION);
    EXPECT_TRUE(Application::streamingAssetsPath().empty());
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/zuvu-xdg/zuvu");
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::quitRequested());
}

TEST(Application, OpenUrlPassesOnlyRealUrlsToTheOpener) {
    std::vector<std::string> opened;
    // Records the address instead of launching anything. It reports success, so a false result
    // below comes from OpenUrl's own check.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenUrl("https://example.com/store?id=1&x='a b'"));
    EXPECT_TRUE(Application::OpenUrl("mailto:support@example.com?subject=Hi"));
    // A URL needs a scheme that starts with a letter and something after the colon. Texts with a
    // leading dash could be read as options by a command, and a line break is refused. A blank is
    // allowed in the query, as in the first address above, but not in the scheme, as in "a b:c".
    for (const char* bad :
         {"", "-n", "--help", "example.com", "1http://x", "https:", "https://a\nb", "a b:c"}) {
        EXPECT_FALSE(Application::OpenUrl(bad)) << bad;
    }
    // The count proves that none of the refused texts reached the opener, and the next check that
    // the quotes and the blank arrive unchanged.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://example.com/store?id=1&x='a b'");
    Application::Reset();
}

class FilesTest : public ::testing::Test {
  protected:
    // Must stay declared before root_, which is built from it: members are initialised in the
    // order of their declaration.
    testing_support::TempFolder folder_{"zuvu-files"};
    std::string root_ = folder_.path().string();
};

TEST_F(FilesTest, WholeFilesAndFolders) {
    // Neither folder on this path exists yet and one has a blank in its name, so the first write
    // has to create them.
    const std::string path = root_ + "/save/slot 1/archive.json";
    EXPECT_FALSE(Files::ReadAllText(path));
    ASSERT_TRUE(Files::WriteAllText(path, "{\"a\":1}"));
    EXPECT_EQ(Files::ReadAllText(path), "{\"a\":1}");
    // Shorter than the first text, so leftovers of the old content would show.
    ASSERT_TRUE(Files::WriteAllText(path, "{}"));
    EXPECT_EQ(Files::ReadAllText(path), "{}");
    // A finished write must leave no .tmp file beside the target.
    EXPECT_FALSE(Files::Exists(path + ".tmp"));

    // Holds a zero and a 255, so that stopping at a zero byte or treating the data as text would
    // be noticed.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(Files::WriteAllBytes(root_ + "/b.bin", bytes));
    EXPECT_EQ(Files::ReadAllBytes(root_ + "/b.bin"), bytes);
    ASSERT_TRUE(Files::WriteAllText(root_ + "/empty", ""));
    // An empty file gives an empty text, whereas a missing one gives no value; callers can tell
    // the two apart.
    EXPECT_EQ(Files::ReadAllText(root_ + "/empty"), "");

    EXPECT_TRUE(Files::FileExists(path));
    EXPECT_FALSE(Files::DirectoryExists(path));
    EXPECT_TRUE(Files::DirectoryExists(root_ + "/save"));
    // A folder is neither read nor deleted as if it were a file; both calls report failure.
    EXPECT_FALSE(Files::ReadAllText(root_ + "/save"));
    EXPECT_FALSE(Files::DeleteFile(root_ + "/save"));
    EXPECT_TRUE(Files::DeleteFile(path));
    // The second call finds nothing to delete and still succeeds: true means that the file is
    // gone, not that this call removed it.
    EXPECT_TRUE(Files::DeleteFile(path));
    EXPECT_FALSE(Files::Exists(path));

    ASSERT_TRUE(Files::CreateDirectories(root_ + "/cache/a/b"));
    ASSERT_TRUE(Files::WriteAllText(root_ + "/cache/a/b/c", "x"));
    // The folder is not empty, so the deletion has to take everything below it as well.
    EXPECT_TRUE(Files::DeleteDirectory(root_ + "/cache"));
    EXPECT_FALSE(Files::Exists(root_ + "/cache"));
}

TEST(Files, JoinUnderKeepsNamesInsideTheRoot) {
    // What counts is where the path ends up after the dots are resolved: "a/../b" stays inside as
    // b, while "a/../../x" climbs out. "a/.." and "." lead to the root itself and are refused too,
    // as are absolute paths.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"bundles/ui.zip", "/data/cache/bundles/ui.zip"},
        {"a/../b", "/data/cache/b"},
        {"./a", "/data/cache/a"},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& [relative, expected] : cases) {
        EXPECT_EQ(Files::JoinUnder("/data/cache", relative), expected) << relative;
    }
    // The length is given because a view built from the literal alone would end at the zero byte
    // and hold just "a", a valid name. With the zero inside, the name must be refused, since
    // system calls would cut it there.
    EXPECT_FALSE(Files::JoinUnder("/data/cache", std::string_view("a\0b", 3)));
}

}  // namespace
