// Every event the game and the framework raise is heard by code outside the tests, or waits in
// the table below for the screen that will hear it. An event raised with nobody listening is a
// feature built but not connected: its test raises it and passes while the game does nothing.
// The check reads the source: the events declared (engine::Event members, also through a type
// alias), where each is raised (name(...) or name.Invoke(...)) and where it is heard (name +=,
// name.Add(...), or handed to a scoped Subscription), by name; and each name is one class's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Raised with no listener outside the tests, each for the reason given: public surfaces the game
// offers and does not use itself, and one the play answers by a direct call.
const std::map<std::string, std::string> kWaiting = {
    // The ad bridge's callbacks, raised after it has run its own handling; nothing in the game
    // listens (the screens hear the ad module's own results).
    {"OnCloseVideoADCallBack", "the ad bridge's public callbacks: nothing in the game listens"},
    {"OnGetTaskRewardsCallBack", "the ad bridge's public callbacks: nothing in the game listens"},
    {"OnLoadSucceedInterstitialADCallBack", "the ad bridge's public callbacks: nothing in the game listens"},
    {"OnLoadSucceedVideoADCallBack", "the ad bridge's public callbacks: nothing in the game listens"},
    {"OnRewardVideoADCallBack", "the ad bridge's public callbacks: nothing in the game listens"},
    {"OnCurrentCountDownSpecialSaleList", "the archive's special-offer setter: nothing listens"},
    // Loading notices, raised for whoever wants them; the loading screens read the module.
    {"onAsyncSceneObjectUpdate", "loading notices: a background-loaded scene object changed"},
    {"onEnterLoading", "loading notices: nothing in the game subscribes"},
    {"onExitLoading", "loading notices: nothing in the game subscribes"},
    {"onLoadingProgress", "loading notices: nothing in the game subscribes"},
    // A general listener's pointer events that no widget uses.
    {"onEnter", "a general listener's other pointer events"},
    {"onExit", "a general listener's other pointer events"},
    {"onSelect", "a general listener's other pointer events"},
    {"onUpdateSelect", "a general listener's other pointer events"},
    // The feature unlocks: a feature asks IsOpen when it needs to know.
    {"onFuncOpen", "the feature unlocks: features ask IsOpen, nothing subscribes"},
    // The home screen's slide-in and slide-out ends: nothing subscribes.
    {"onHomePanelItemMoveOver", "the home screen's items moved in or out: nothing subscribes"},
    // An increase card's step back on undo runs from the undo's own record of the move
    // (StepBackIncrease), which a listener on every card would repeat.
    {"onUndo", "the play's undo: increase cards step back by a direct call"},
};

struct SourceFile {
    fs::path path;
    std::string text;
};

// The file's text with // and /* */ comments and string literals blanked, so that a name in a
// comment or a message counts for nothing.
std::string Code(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i) {
                if (out[i] != '\n') out[i] = ' ';
            }
            --i;
        } else if (out[i] == '"' && (i == 0 || out[i - 1] != '\'')) {
            for (++i; i < out.size() && out[i] != '"'; ++i) {
                if (out[i] == '\\') out[i++] = ' ';
                if (i < out.size()) out[i] = ' ';
            }
        }
    }
    return out;
}

std::vector<SourceFile> Sources(const std::vector<std::string>& folders) {
    std::vector<SourceFile> out;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZUVU_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            out.push_back({fs::relative(entry.path(), ZUVU_SOURCE_DIR), Code(text.str())});
        }
    }
    return out;
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t SkipSpaces(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// The identifier starting at i.
std::string WordAt(const std::string& s, size_t i) {
    size_t end = i;
    while (end < s.size() && IsWordChar(s[end])) ++end;
    return s.substr(i, end - i);
}

// Names declared as events: "engine::Event<...> name" and "Alias name" for an alias of one.
void Declarations(const std::string& code, const std::set<std::string>& aliases,
                  std::set<std::string>& names) {
    const std::string marker = "engine::Event<";
    for (size_t at = code.find(marker); at != std::string::npos; at = code.find(marker, at + 1)) {
        int depth = 1;
        size_t i = at + marker.size();
        for (; i < code.size() && depth > 0; ++i) {
            if (code[i] == '<') ++depth;
            if (code[i] == '>') --depth;
        }
        i = SkipSpaces(code, i);
        const std::string name = WordAt(code, i);
        const size_t after = SkipSpaces(code, i + name.size());
        if (!name.empty() && after < code.size() &&
            (code[after] == ';' || code[after] == '{' || code[after] == '='))
            names.insert(name);
    }
    for (const std::string& alias : aliases) {
        for (size_t at = code.find(alias); at != std::string::npos; at = code.find(alias, at + 1)) {
            if ((at > 0 && IsWordChar(code[at - 1])) || IsWordChar(code[at + alias.size()])) continue;
            const size_t i = SkipSpaces(code, at + alias.size());
            const std::string name = WordAt(code, i);
            const size_t after = SkipSpaces(code, i + name.size());
            if (!name.empty() && after < code.size() && (code[after] == ';' || code[after] == '{'))
                names.insert(name);
        }
    }
}

// Type aliases of engine::Event: "using Alias = engine::Event<".
std::set<std::string> Aliases(const std::vector<SourceFile>& files) {
    std::set<std::string> out;
    for (const SourceFile& file : files) {
        const std::string& code = file.text;
        for (size_t at = code.find("= engine::Event<"); at != std::string::npos;
             at = code.find("= engine::Event<", at + 1)) {
            const size_t line = code.rfind("using ", at);
            if (line == std::string::npos) continue;
            const std::string name = WordAt(code, SkipSpaces(code, line + 6));
            if (!name.empty()) out.insert(name);
        }
    }
    return out;
}

struct Uses {
    std::set<std::string> raised;
    std::set<std::string> heard;
};

// True when the argument at `at` is in the argument list of a call to a Subscription's
// constructor, or of an emplace_back that builds one in a list of them.
bool InSubscriptionCall(const std::string& code, size_t at) {
    int depth = 0;
    for (size_t i = at; i-- > 0;) {
        if (code[i] == ')') ++depth;
        if (code[i] != '(') continue;
        if (depth-- > 0) continue;
        size_t end = i;
        while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
        size_t begin = end;
        while (begin > 0 && IsWordChar(code[begin - 1])) --begin;
        const std::string callee = code.substr(begin, end - begin);
        return callee == "Subscription" || callee == "emplace_back";
    }
    return false;
}

// Where each name is raised and where it is heard (also through a scoped Subscription).
Uses FindUses(const std::vector<SourceFile>& files, const std::set<std::string>& names) {
    Uses uses;
    for (const SourceFile& file : files) {
        const std::string& code = file.text;
        for (size_t i = 0; i < code.size();) {
            if (!IsWordChar(code[i]) || (i > 0 && IsWordChar(code[i - 1]))) {
                ++i;
                continue;
            }
            const std::string word = WordAt(code, i);
            i += word.size();
            if (names.count(word) == 0) continue;
            const size_t next = SkipSpaces(code, i);
            if (code.compare(next, 2, "+=") == 0 || code.compare(next, 5, ".Add(") == 0 ||
                code.compare(next, 6, "->Add(") == 0 ||
                (next < code.size() && code[next] == ',' && InSubscriptionCall(code, i - word.size()))) {
                uses.heard.insert(word);
            } else if ((next < code.size() && code[next] == '(') || code.compare(next, 8, ".Invoke(") == 0) {
                uses.raised.insert(word);
            }
        }
    }
    return uses;
}

TEST(EventWiringTest, EveryRaisedEventIsHeardOutsideTheTestsOrWaitsForItsScreen) {
    const std::vector<SourceFile> raisers = Sources({"game", "framework"});
    const std::vector<SourceFile> everything = Sources({"game", "framework", "engine", "app"});
    const std::set<std::string> aliases = Aliases(everything);
    std::set<std::string> declared;
    for (const SourceFile& file : raisers) Declarations(file.text, aliases, declared);
    ASSERT_GT(declared.size(), 20u) << "the source was not read";

    const Uses raised = FindUses(raisers, declared);
    const Uses heard = FindUses(everything, declared);
    std::vector<std::string> unheard;
    for (const std::string& name : raised.raised) {
        if (heard.heard.count(name) == 0 && kWaiting.count(name) == 0) unheard.push_back(name);
    }
    EXPECT_TRUE(unheard.empty()) << "raised, and heard by no code outside the tests: "
                                 << testing::PrintToString(unheard)
                                 << " (subscribe where the game acts on it, or name the screen that will)";

    // An entry whose event is heard now, or no longer raised, has done its work.
    std::vector<std::string> stale;
    for (const auto& [name, why] : kWaiting) {
        if (heard.heard.count(name) != 0 || raised.raised.count(name) == 0) stale.push_back(name);
    }
    EXPECT_TRUE(stale.empty()) << "heard or no longer raised, drop from the table: "
                               << testing::PrintToString(stale);
}

// A name declared by two classes makes a search for its listeners find both: each event of the
// game has a name of its own, also against the framework's.
TEST(EventWiringTest, EachEventNameIsDeclaredByOneClass) {
    const std::vector<SourceFile> files = Sources({"game", "framework"});
    const std::set<std::string> aliases = Aliases(Sources({"game", "framework", "engine", "app"}));
    std::map<std::string, std::vector<std::string>> declaredIn;
    for (const SourceFile& file : files) {
        std::set<std::string> names;
        Declarations(file.text, aliases, names);
        for (const std::string& name : names) declaredIn[name].push_back(file.path.generic_string());
    }
    ASSERT_GT(declaredIn.size(), 20u) << "the source was not read";
    std::vector<std::string> shared;
    for (const auto& [name, where] : declaredIn) {
        const bool inGame = std::any_of(where.begin(), where.end(),
                                        [](const std::string& path) { return path.rfind("game/", 0) == 0; });
        if (where.size() > 1 && inGame) shared.push_back(name + " in " + testing::PrintToString(where));
    }
    EXPECT_TRUE(shared.empty()) << "declared by more than one class: " << testing::PrintToString(shared);
}

}  // namespace
