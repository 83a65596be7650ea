// Scripted runs: the parser of the step language and the player that runs the steps frame by frame.
#include "app/Script.h"

#include "app/ScriptLevelPlayer.h"
#include "app/ScriptPlay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/DeviceRecord.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/time/LocalZone.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/core/V.h"
#include "framework/data/VArchiveModule.h"
#include "framework/ui/VPanel.h"
#include "framework/ui/VPanelMachine.h"
#include "framework/ui/VPanelStates.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/MPlayPolicy.h"

namespace app {

namespace {

// The carriage return is listed so that a file with CRLF line ends reads the same as one with LF:
// ParseScript cuts lines at '\n' and leaves the '\r' on them for Trim to remove.
constexpr std::string_view kSpaces = " \t\r";

// Returns a view into the caller's text, so it may be used only while that text lives. A blank
// line gives an empty view.
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(kSpaces);
    return s.substr(first, last - first + 1);
}

// Splits off the first word; rest is what follows it, trimmed.
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
    // Expects s without leading spaces: with one in front the first word would come out empty.
    // Callers pass text that is already trimmed, and since rest is trimmed too, calls can be
    // chained to take a line apart word by word.
    const size_t end = s.find_first_of(kSpaces);
    if (end == std::string_view::npos) {
        rest = {};
        return s;
    }
    rest = Trim(s.substr(end));
    return s.substr(0, end);
}

// Succeeds only when the whole text is one number of T's type and in its range, so "12x" and "1 2"
// fail. The sign '+' is taken off first because std::from_chars does not accept it. On failure out
// may already have been written ("12x" leaves 12 there), so it means nothing unless the result is
// true.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// "left = right", split at the first " = "-style '=' with the sides trimmed.
bool SplitAssignment(std::string_view s, std::string_view& left, std::string_view& right) {
    // Only the first '=' splits, so the right side may hold more of them: "a = b=c" gives "a" and
    // "b=c". An empty right side still succeeds; callers that need a value test for it themselves.
    const size_t eq = s.find('=');
    if (eq == std::string_view::npos) return false;
    left = Trim(s.substr(0, eq));
    right = Trim(s.substr(eq + 1));
    return !left.empty();
}

// Script text echoed in a message, cut to a readable length: a line may be megabytes long.
// Bytes that are no text (control bytes, broken UTF-8) are shown as \\xNN, so an error line never
// carries raw bytes to the terminal.
std::string Echo(std::string_view s) {
    constexpr size_t kMaxEcho = 80;
    // The limit is on where a character starts, not where it ends: one that begins at byte 79 is
    // still copied whole, up to 3 bytes past the limit, instead of being cut in the middle. As an
    // escaped byte becomes four characters, 80 input bytes can give 320 characters of output.
    const size_t shown = std::min(s.size(), kMaxEcho);
    std::string out;
    size_t i = 0;
    while (i < shown) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // The first byte tells how many bytes the character has; 0 marks a byte that cannot begin
        // one, such as 0x80 to 0xC1. The bytes C3 A9 give length 2 and are copied together.
        size_t length = byte < 0x80                   ? 1
                        : byte >= 0xF0 && byte < 0xF5 ? 4
                        : byte >= 0xE0                ? 3
                        : byte >= 0xC2                ? 2
                                                      : 0;
        // Each following byte must exist and have the form 10xxxxxx. Setting length to 0 also ends
        // the loop, and the byte at i is then escaped alone, so reading goes on at the very next
        // byte.
        for (size_t k = 1; length > 1 && k < length; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) length = 0;
        }
        if (length == 1 && byte >= 0x20 && byte != 0x7f) {
            out += static_cast<char>(byte);
        } else if (length > 1) {
            out.append(s.substr(i, length));
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
            length = 1;
        }
        i += length;
    }
    if (s.size() > kMaxEcho) out += "... (" + std::to_string(s.size()) + " bytes)";
    return out;
}

// A step's JSON value nests at most this deep; comparing and printing it recurse.
constexpr int kMaxValueDepth = 64;

// The deepest nesting of arrays and objects in JSON text (strings skipped).
int NestingDepth(std::string_view text) {
    // A single pass without recursion, so the text's own depth costs no stack here. For
    // {"a":[1,{"b":2}]} the count goes 1, 2, 3 and the result is 3. The count is exact for
    // well-formed JSON; other text, which ParseValue keeps as a plain string, gets a mere count of
    // its brackets.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" inside a string does not end it and
                // the brackets after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The step's value: JSON where it reads as JSON (numbers, true, null, "quoted"), anything else a
// plain string; the error message for a value nested too deep.
std::string ParseValue(std::string_view text, nlohmann::json& value) {
    // Must come before anything that walks the value, such as the dump below. It looks at the raw
    // text, so a plain string with more than 64 unclosed brackets is refused as well.
    if (NestingDepth(text) > kMaxValueDepth) {
        return "the value nests deeper than " + std::to_string(kMaxValueDepth) + " levels";
    }
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception. So 5 becomes a number, "5" in quotes a string, and hello, which is no JSON, the
    // string hello. A string with broken UTF-8 gets past this point in the same way, as plain
    // text, and is caught by the dump that follows.
    value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) value = std::string(text);
    // The archive is saved as JSON text: a value that cannot be written would break every save.
    try {
        (void)value.dump();
    } catch (const nlohmann::json::exception&) {
        value = nullptr;
        return "the value is not valid UTF-8";
    }
    return {};
}

// The clock may move this far in all, either way: about 2700 years keeps the offset and the
// calendar far from overflow.
constexpr int64_t kMaxClockDays = 1'000'000;

// How long a waiting step waits when the script does not say.
constexpr int kDefaultWaitFrames = 600;
// The most frames a level may take under play-level: over ten minutes of play.
constexpr int kPlayLevelFrames = 40000;

// "(x0, y0)-(x1, y1)" in whole pixels.
std::string RectText(engine::Vector2 min, engine::Vector2 max) {
    // Rounds for the message alone; the checks compare the unrounded floats. A rectangle that
    // misses by a fraction of a pixel can therefore be printed with the same numbers as the one it
    // was compared with.
    const auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + n(min.x) + ", " + n(min.y) + ")-(" + n(max.x) + ", " + n(max.y) + ")";
}

// These are the words PanelState gives for the states it knows. For another state it gives the
// type's name, which matches no step, so a script cannot wait for such a state.
bool IsPanelState(std::string_view s) {
    return s == "closed" || s == "opening" || s == "opened" || s == "closing";
}

// Parses one non-blank, non-comment line into step; returns the error message, empty when fine.
std::string ParseLine(std::string_view line, ScriptStep& step) {
    // The first word picks the branch, which fills the fields its kind uses; the same field can
    // mean different things from one kind to the next. The step is complete only when the returned
    // message is empty: a failing branch leaves it half filled, and ParseScript drops it. Names of
    // objects, panels and archive members are not looked up here, so a misspelt one shows only
    // when its step runs.
    std::string_view rest;
    const std::string_view word = FirstWord(line, rest);
    // Sets the kind even when the message is not empty; that does no harm, as a step with a
    // message is thrown away.
    const auto noArguments = [&](StepKind kind) -> std::string {
        step.kind = kind;
        return rest.empty() ? std::string() : Echo(word) + " takes no arguments";
    };
    if (word == "wait") {
        step.kind = StepKind::Wait;
        // "wait 0" is accepted and takes no frame: the step after it runs in the same frame.
        if (!ParseNumber(rest, step.frames) || step.frames < 0) {
            return "wait needs a number of frames (0 or more), not \"" + Echo(rest) + "\"";
        }
        return {};
    }
    if (word == "tap") {
        step.kind = StepKind::Tap;
        if (rest.empty()) return "tap needs a scene path";
        // The path is the whole rest of the line, so object names with spaces in them work here.
        // Steps that take more words after a path end it at the first space instead.
        step.target = rest;
        return {};
    }
    if (word == "press") {
        step.kind = StepKind::Press;
        if (rest.empty()) return "press needs a scene path";
        step.target = rest;
        return {};
    }
    if (word == "expect-log") {
        step.kind = StepKind::ExpectLog;
        if (rest.empty()) return "expect-log needs the text of the error line";
        step.text = rest;
        return {};
    }
    if (word == "tap-at") {
        step.kind = StepKind::TapAt;
        std::string_view yText;
        const std::string_view xText = FirstWord(rest, yText);
        // yText is everything after the first number, so a third number makes it unreadable and
        // the step is refused.
        if (!ParseNumber(xText, step.point.x) || !ParseNumber(yText, step.point.y)) {
            return "tap-at needs two numbers, x and y, not \"" + Echo(rest) + "\"";
        }
        return {};
    }
    if (word == "expect-inside") {
        step.kind = StepKind::ExpectInside;
        std::string_view left;
        step.target = FirstWord(rest, left);
        // point2 holds the width and height here, not a corner; Run adds it to point.
        // "expect-inside Card 10 20 100 50" means the rectangle (10, 20)-(110, 70).
        float* numbers[4] = {&step.point.x, &step.point.y, &step.point2.x, &step.point2.y};
        for (float* number : numbers) {
            std::string_view after;
            // When the line runs out of words, FirstWord gives an empty one and ParseNumber
            // refuses it, so too few numbers need no test of their own.
            if (!ParseNumber(FirstWord(left, after), *number)) {
                return "expect-inside needs PATH X Y W H, not \"" + Echo(rest) + "\"";
            }
            left = after;
        }
        // Text left over after the fourth number is refused here.
        if (step.target.empty() || !left.empty() || step.point2.x <= 0 || step.point2.y <= 0) {
            return "expect-inside needs PATH X Y W H with a positive width and height, not \"" + Echo(rest) +
                   "\"";
        }
        return {};
    }
    if (word == "expect-apart") {
        step.kind = StepKind::ExpectApart;
        std::string_view left;
        step.target = FirstWord(rest, left);
        std::string_view after;
        step.target2 = FirstWord(left, after);
        if (step.target.empty() || step.target2.empty() || !after.empty()) {
            return "expect-apart needs two paths, not \"" + Echo(rest) + "\"";
        }
        return {};
    }
    if (word == "drag") {
        step.kind = StepKind::Drag;
        // For a drag, point is where the pointer goes down and point2 where it is let go, both as
        // screen points. What is left after the four numbers must be the frame count alone.
        float* numbers[4] = {&step.point.x, &step.point.y, &step.point2.x, &step.point2.y};
        std::string_view left = rest;
        for (float* number : numbers) {
            std::string_view after;
            if (!ParseNumber(FirstWord(left, after), *number)) {
                return "drag needs x1 y1 x2 y2 and a number of frames, not \"" + Echo(rest) + "\"";
            }
            left = after;
        }
        if (!ParseNumber(left, step.frames) || step.frames < 1) {
            return "drag needs a whole number of frames (1 or more) after its points";
        }
        return {};
    }
    if (word == "back") return noArguments(StepKind::Back);
    if (word == "pause") return noArguments(StepKind::Pause);
    if (word == "relaunch") return noArguments(StepKind::Relaunch);
    if (word == "resume") return noArguments(StepKind::Resume);
    if (word == "clock") {
        step.kind = StepKind::MoveClock;
        std::string_view unit;
        const std::string_view amountText = FirstWord(rest, unit);
        // The length is tested before the characters at 4 and 7 are read. Text without dashes at
        // these two places goes on to the week day form below and gets that form's message.
        if (amountText == "to" && unit.size() >= 10 && unit[4] == '-' && unit[7] == '-') {
            // clock to YYYY-MM-DD H: a date of the calendar, ahead or back.
            std::string_view hourText;
            const std::string_view dateText = FirstWord(unit, hourText);
            int64_t year = 0, month = 0, day = 0, hour = 0;
            // The test for exactly ten characters comes first, because the substr calls rely on
            // it.
            const bool parsed = dateText.size() == 10 && ParseNumber(dateText.substr(0, 4), year) &&
                                ParseNumber(dateText.substr(5, 2), month) &&
                                ParseNumber(dateText.substr(8, 2), day) && ParseNumber(hourText, hour);
            // The order matters: DaysInMonth is asked only once year and month are known to be in
            // range. It then refuses days such as the 30th of February.
            if (!parsed || year < 2000 || year > 2999 || month < 1 || month > 12 || day < 1 ||
                day >
                    engine::DateTime::DaysInMonth(static_cast<int32_t>(year), static_cast<int32_t>(month)) ||
                hour < 0 || hour > 23) {
                return "clock to needs a date YYYY-MM-DD and an hour 0 to 23, not \"" + Echo(unit) + "\"";
            }
            step.kind = StepKind::MoveClockToDate;
            // What ticks means depends on the kind: here it is the date itself as a count of
            // ticks, for MoveClock a signed distance to move, and for MoveClockTo a day and hour
            // packed into one number. Run must read it by the same kind.
            step.ticks = engine::DateTime(static_cast<int32_t>(year), static_cast<int32_t>(month),
                                          static_cast<int32_t>(day), static_cast<int32_t>(hour))
                             .ticks();
            return {};
        }
        if (amountText == "to") {
            static constexpr std::string_view kDays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday"};
            std::string_view hourText;
            const std::string_view dayText = FirstWord(unit, hourText);
            const auto day = std::find(std::begin(kDays), std::end(kDays), dayText);
            int64_t hour = 0;
            if (day == std::end(kDays) || !ParseNumber(hourText, hour) || hour < 0 || hour > 23) {
                return "clock to needs a week day (sunday ... saturday) and an hour 0 to 23, not \"" +
                       Echo(unit) + "\"";
            }
            step.kind = StepKind::MoveClockTo;
            // Packs the day and the hour into one number: "clock to tuesday 9" gives 2 * 24 + 9 =
            // 57, and Run gets them back as 57 / 24 = 2 and 57 % 24 = 9. The order of kDays, with
            // sunday as 0, must agree with the numbers DateTime::dayOfWeek gives.
            step.ticks = (std::distance(std::begin(kDays), day)) * 24 + hour;
            return {};
        }
        int64_t amount = 0;
        if (!ParseNumber(amountText, amount)) {
            return "clock needs a whole number of hours or days, not \"" + Echo(amountText) + "\"";
        }
        int64_t perUnit = 0;
        if (unit == "hour" || unit == "hours") {
            perUnit = engine::DateTime::TicksPerHour;
        } else if (unit == "day" || unit == "days") {
            perUnit = engine::DateTime::TicksPerDay;
        } else {
            return "clock needs a unit, hours or days, not \"" + Echo(unit) + "\"";
        }
        // A year's worth of ticks is 3e14; this bound keeps the product far from overflow.
        if (amount > 1'000'000 || amount < -1'000'000)
            return "clock moves by at most 1000000 " + std::string(unit);
        // At most 1000000 days of 864000000000 ticks each, which is 8.64e17 and well below the
        // 9.2e18 an int64_t can hold. A negative amount moves the clock back.
        step.ticks = amount * perUnit;
        return {};
    }
    if (word == "tutorial") {
        step.kind = StepKind::TutorialDone;
        if (rest != "done") return "tutorial needs the word done";
        return {};
    }
    if (word == "expect-design") {
        step.kind = StepKind::ExpectDesign;
        if (rest.empty()) return "expect-design needs an event name";
        step.text = rest;
        return {};
    }
    if (word == "screenshot") {
        step.kind = StepKind::Screenshot;
        if (rest.empty()) return "screenshot needs a file name";
        step.target = rest;
        return {};
    }
    if (word == "print") {
        step.kind = StepKind::Print;
        if (rest.empty()) return "print needs a text";
        step.text = rest;
        return {};
    }
    if (word == "expect-text") {
        step.kind = StepKind::ExpectText;
        std::string_view path;
        std::string_view text;
        // The text may be empty: "expect-text PATH =" expects an object whose text is empty.
        if (!SplitAssignment(rest, path, text)) return "expect-text needs PATH = TEXT";
        step.target = path;
        step.text = text;
        return {};
    }
    if (word == "expect-panel") {
        step.kind = StepKind::ExpectPanel;
        std::string_view state;
        const std::string_view name = FirstWord(rest, state);
        if (name.empty() || !IsPanelState(state)) {
            return "expect-panel needs a panel type and a state (closed, opening, opened, closing)";
        }
        step.target = name;
        step.text = state;
        return {};
    }
    if (word == "wait-panel") {
        step.kind = StepKind::WaitPanel;
        std::string_view afterName;
        const std::string_view name = FirstWord(rest, afterName);
        std::string_view afterState;
        const std::string_view state = FirstWord(afterName, afterState);
        if (name.empty() || !IsPanelState(state)) {
            return "wait-panel needs a panel type, a state (closed, opening, opened, closing) and at most a "
                   "number of frames";
        }
        step.target = name;
        step.text = state;
        step.frames = kDefaultWaitFrames;
        // The default is already in place, so a missing count keeps it. A count that is given must
        // be at least 1, since Advance takes one from it when the wait begins.
        if (!afterState.empty() && (!ParseNumber(afterState, step.frames) || step.frames < 1)) {
            return "wait-panel takes at most a whole number of frames after the state";
        }
        return {};
    }
    if (word == "wait-guide") {
        step.kind = StepKind::WaitGuide;
        std::string_view afterKey;
        const std::string_view key = FirstWord(rest, afterKey);
        step.text = key;
        step.frames = kDefaultWaitFrames;
        // Read just to see that the key is a number. The wait itself compares text with what
        // std::to_string makes of the shown key, so the step keeps the key as written.
        int number = 0;
        if (key.empty() || (key != "none" && !ParseNumber(key, number))) {
            return "wait-guide needs a step key or none, and at most a number of frames";
        }
        if (!afterKey.empty() && (!ParseNumber(afterKey, step.frames) || step.frames < 1)) {
            return "wait-guide takes at most a whole number of frames after the step";
        }
        return {};
    }
    if (word == "set-archive") {
        step.kind = StepKind::SetArchive;
        std::string_view member;
        std::string_view value;
        // To set an empty string, write it as JSON: MEMBER = "". With nothing after the '=' the
        // line is refused.
        if (!SplitAssignment(rest, member, value) || value.empty()) return "set-archive needs MEMBER = VALUE";
        step.target = member;
        return ParseValue(value, step.value);
    }
    if (word == "expect-archive") {
        step.kind = StepKind::ExpectArchive;
        std::string_view member;
        std::string_view value;
        if (!SplitAssignment(rest, member, value) || value.empty())
            return "expect-archive needs MEMBER = VALUE";
        step.target = member;
        return ParseValue(value, step.value);
    }
    if (word == "play-level") {
        step.kind = StepKind::PlayLevel;
        std::string_view afterPolicy;
        const std::string_view policy = FirstWord(rest, afterPolicy);
        std::string_view outcome;
        const std::string_view seed = FirstWord(afterPolicy, outcome);
        // "until KEY = VALUE": the play stops, the level still on, once the play says VALUE.
        std::string_view untilKey;
        std::string_view untilValue;
        std::string_view condition;
        // Either an outcome or a condition may follow the seed, not both. Once the condition has
        // been read, outcome is emptied so that the check below does not take the word until for a
        // wrong outcome.
        if (FirstWord(outcome, condition) == "until") {
            if (!SplitAssignment(condition, untilKey, untilValue) || !IsPlayKey(untilKey) ||
                untilValue.empty()) {
                return "play-level until needs KEY = VALUE, the key one of " + PlayKeyList();
            }
            outcome = {};
        }
        if (!Lurix::MPlayPolicy::ByName(std::string(policy)) || !ParseNumber(seed, step.seed) ||
            !(outcome.empty() || outcome == "win" || outcome == "loss")) {
            return "play-level needs a policy (greedy or random), a seed (a whole number, 0 or more) and at "
                   "most an outcome (win or loss) or a condition (until KEY = VALUE)";
        }
        step.policy = policy;
        step.text = outcome;
        // target and target2 carry the condition's key and value. Without a condition both are
        // empty, and PlayFrame takes an empty target to mean that the level is played to its end.
        step.target = untilKey;
        step.target2 = untilValue;
        step.frames = kPlayLevelFrames;
        return {};
    }
    // A result that holds a message, even an empty one, means the word was recognised there, and
    // is handed on as it is: empty for a good step, else the error. No result at all leads to the
    // unknown step message.
    if (auto message = ParsePlayStep(word, rest, step)) return *message;
    return "unknown step \"" + Echo(word) + "\"";
}

std::string PanelState(const Lurix::VPanel* panel) {
    // A panel that was never loaded has never opened: it counts as closed.
    if (panel == nullptr || panel->isClosed()) return "closed";
    // A panel without a machine, or whose machine has no state, counts as closed as well.
    const auto& machine = panel->machine();
    const auto& state = machine ? machine->trunkState() : nullptr;
    if (!state) return "closed";
    const engine::TypeInfo& type = state->GetType();
    // Compares the addresses of the type records, so the state must be exactly this type; a class
    // derived from it would be shown by its own name.
    if (&type == &Lurix::VPanelOpeningState::StaticType()) return "opening";
    if (&type == &Lurix::VPanelOpenedState::StaticType()) return "opened";
    if (&type == &Lurix::VPanelClosingState::StaticType()) return "closing";
    return std::string(type.name());
}

}  // namespace

std::string ScriptError::ToString() const {
    return "script:" + std::to_string(line) + ": " + message;
}

// Takes all or nothing: the first bad line empties the steps and ends the parsing, so a caller
// never gets the front part of a broken script. The steps keep their words as strings of their
// own, so text need not outlive the call.
ParsedScript ParseScript(std::string_view text) {
    ParsedScript parsed;
    // A byte-order mark an editor put in front of the first line is no part of it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    int64_t clockTicks = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        // Without a further '\n', end is npos: substr then takes all that is left, and text
        // becomes empty, which ends the loop. A last line with no line end is therefore read like
        // the others.
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view line = Trim(raw);
        // A '#' starts a comment only as the first character of a line that is not blank; further
        // on it belongs to the step's text. Skipped lines are still counted, so the line numbers
        // in messages match the file.
        if (line.empty() || line.front() == '#') continue;
        ScriptStep step;
        step.line = lineNumber;
        std::string message = ParseLine(line, step);
        if (!message.empty()) {
            parsed.steps.clear();
            parsed.error = ScriptError{lineNumber, std::move(message)};
            return parsed;
        }
        if (step.kind == StepKind::MoveClock || step.kind == StepKind::MoveClockTo ||
            step.kind == StepKind::MoveClockToDate) {
            // Each move is bounded, so the sum cannot overflow before it is checked; a move to a
            // week day counts as the week it may take; a move to a date sets the clock rather
            // than moving it, within the years it accepts.
            clockTicks += step.kind == StepKind::MoveClock     ? step.ticks
                          : step.kind == StepKind::MoveClockTo ? 7 * engine::DateTime::TicksPerDay
                                                               : 0;
            // The sum was within 1000000 days before this line and one move adds at most as much
            // again, about 1.7e18 ticks in all, which still fits. Two lines "clock 600000 days"
            // pass one by one, but the second brings the sum to 1200000 days and is refused. Moves
            // back are taken off the sum.
            if (clockTicks > kMaxClockDays * engine::DateTime::TicksPerDay ||
                clockTicks < -kMaxClockDays * engine::DateTime::TicksPerDay) {
                parsed.steps.clear();
                parsed.error = ScriptError{lineNumber, "the clock moves add up to more than " +
                                                           std::to_string(kMaxClockDays) + " days"};
                return parsed;
            }
        }
        if (step.kind == StepKind::SetArchive) {
            // Writing waits for the archive first: it exists only once the boot has made it.
            ScriptStep wait = step;
            // The added step is a copy with the same line number, so a wait that runs out is
            // reported at the set-archive line. Run uses the archive without testing it for null
            // and depends on this step having gone before. expect-archive gets no such wait and
            // does its own test.
            wait.kind = StepKind::WaitArchive;
            wait.frames = kDefaultWaitFrames;
            parsed.steps.push_back(std::move(wait));
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

ParsedScript ParseScriptFile(const std::string& path) {
    const auto fail = [&](std::string why) {
        ParsedScript parsed;
        parsed.error = ScriptError{0, std::move(why)};
        return parsed;
    };
    std::error_code ec;
    // Tested first because on Linux a stream can open a folder and fail only when it is read,
    // which would pass for an empty script.
    if (std::filesystem::is_directory(path, ec)) return fail(path + " is a folder, not a script file");
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before any of the file is read. When it cannot be found out, for a
    // missing file for instance, the error is passed over here and the open below reports it.
    if (!ec && size > kMaxScriptBytes) {
        return fail(path + " is " + std::to_string(size) + " bytes; a script is at most " +
                    std::to_string(kMaxScriptBytes) + " bytes");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

namespace {

// The design events of the analytics stand-in's record, in the order they were sent.
std::vector<std::string> RecordedDesignEvents() {
    // Reads the whole record anew at each call. ExpectDesign keeps a position in this list from
    // one call to the next, which holds as long as the record only grows. A record that does not
    // exist yet gives an empty list, and lines that are no design call are left out.
    std::vector<std::string> events;
    std::ifstream in(engine::DeviceRecord::PathOf("analytics"));
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json call = nlohmann::json::parse(line, nullptr, false);
        if (call.is_object() && call.value("call", "") == "design" && call.contains("event") &&
            call["event"].is_string())
            events.push_back(call["event"].get<std::string>());
    }
    return events;
}

// The key of the step the tutorial overlay shows, entered and taking clicks; "none" when it
// shows none, and what it does while a step enters or leaves.
std::string ShownGuideStep() {
    // wait-guide compares this text exactly. "12 entering" is not "12", so the wait goes on until
    // the step has fully entered, and "a step leaving" matches neither a key nor none.
    const auto panel = Lurix::V::Panel<Lurix::MGuidePanel>();
    if (!panel || !panel->isOpened()) return "none";
    if (panel->exiting()) return "a step leaving";
    if (panel->currentDyData == nullptr) return "none";
    const std::string key = std::to_string(panel->currentDyData->key());
    return panel->entering() ? key + " entering" : key;
}

}  // namespace

// Gives the upright box around the four drawn corners: a square of 100 pixels turned by 45 degrees
// gives a box of about 141 by 141. A null object, or one without a RectTransform, gives false and
// leaves min and max as they were, so callers must look at the result before using them.
bool ScreenRect(engine::SceneObject* object, engine::Vector2& min, engine::Vector2& max) {
    engine::RectTransform* rect = object != nullptr ? object->rectTransform() : nullptr;
    if (rect == nullptr) return false;
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas != nullptr ? canvas->renderCamera() : nullptr;
    const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2 p = engine::RectUtility::WorldToScreen(camera, corners[i]);
        // The first corner sets both ends, so whatever the caller had in min and max plays no
        // part.
        min = i == 0 ? p : engine::Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = i == 0 ? p : engine::Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    return true;
}

namespace {

// The screen point at the centre of the object's rectangle, seen through its canvas's camera: the
// centre of the box around its corners, turned or not.
std::optional<engine::Vector2> DrawnCentre(engine::SceneObject* object) {
    engine::Vector2 min, max;
    if (!ScreenRect(object, min, max)) return std::nullopt;
    return (min + max) * 0.5f;
}

// The object that would take a tap on this one: the nearest click receiver from it upwards, or
// else the nearest press receiver (an event-trigger listener that acts on the press).
engine::SceneObject* TapReceiver(engine::SceneObject* object) {
    // A click receiver further up wins over a press receiver that is nearer. The result is null
    // when neither is found.
    if (auto* click = engine::UiEventSystem::FindReceiver<engine::PointerClickReceiver>(object)) return click;
    return engine::UiEventSystem::FindReceiver<engine::PointerDownReceiver>(object);
}

std::string PointText(engine::Vector2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

}  // namespace

std::string ObjectPath(const engine::SceneObject* object) {
    std::string path;
    // Walks from the object up to its root and puts each name in front: "c", "b/c", "a/b/c". A
    // null object gives an empty path.
    for (const engine::SceneObject* o = object; o != nullptr; o = o->parent()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

// Queues a click at the object's centre without asking what lies on top there; AimPress is the one
// that asks. A null object is allowed and gives false, which the tap step in Run counts on.
bool QueueTap(engine::SceneObject* object) {
    const auto centre = DrawnCentre(object);
    if (!centre) return false;
    engine::Input::QueueClick(*centre);
    return true;
}

// Finds the point to press and checks that a press there would reach this object; it queues
// nothing itself. The point counts only when error is empty, as it is filled in before the later
// checks.
PressAim AimPress(engine::SceneObject* object) {
    PressAim aim;
    const auto centre = DrawnCentre(object);
    if (!centre) {
        aim.error = ObjectPath(object) + " has no rectangle to press";
        return aim;
    }
    aim.point = *centre;
    const std::string at = " at " + PointText(aim.point);
    engine::SceneObject* wanted = TapReceiver(object);
    if (wanted == nullptr) {
        aim.error = ObjectPath(object) + " takes no taps";
        return aim;
    }
    const std::vector<engine::RaycastHit> hits = engine::UiEventSystem::Current().RaycastAll(aim.point);
    if (hits.empty()) {
        aim.error = "the press on " + ObjectPath(object) + at + " lands on nothing";
        return aim;
    }
    engine::SceneObject* top = hits.front().object;
    // Compares who would take the tap, not which object lies on top. A label drawn over its own
    // button is fine, since both lead to the button; a panel that covers the button leads
    // elsewhere and gives an error.
    engine::SceneObject* taker = TapReceiver(top);
    if (taker == nullptr) {
        aim.error = "the press on " + ObjectPath(object) + at + " lands on " + ObjectPath(top) +
                    ", which takes no taps";
    } else if (taker != wanted) {
        aim.error = "the press on " + ObjectPath(object) + at + " lands on " + ObjectPath(top) +
                    (taker == top ? std::string() : " (taken by " + ObjectPath(taker) + ")");
    }
    return aim;
}

// Empty exactly when both lists are empty, so an empty text means that the log is as declared.
// Entries are parted by a line end, with none after the last.
std::string LogCheck::ToString() const {
    std::string out;
    for (const std::string& line : undeclared) {
        out += (out.empty() ? "" : "\n") + std::string("undeclared error line in the log: ") + line;
    }
    for (const std::string& text : unseen) {
        out +=
            (out.empty() ? "" : "\n") + std::string("expect-log saw no error line holding \"") + text + "\"";
    }
    return out;
}

LogCheck CheckLog(std::string_view logText, const std::vector<std::string>& expected) {
    LogCheck check;
    // One mark for each expected text, in the same order. A text needs one matching line to count
    // as seen and may cover any number of them; where in the log they stand does not matter.
    std::vector<bool> seen(expected.size(), false);
    while (!logText.empty()) {
        const size_t end = logText.find('\n');
        const std::string_view line = logText.substr(0, end);
        logText = end == std::string_view::npos ? std::string_view() : logText.substr(end + 1);
        // A file line is "<local time> [level] message (context)".
        if (line.find("[error] ") == std::string_view::npos &&
            line.find("[exception] ") == std::string_view::npos)
            continue;
        bool declared = false;
        for (size_t i = 0; i < expected.size(); ++i) {
            // The loop goes on after a match on purpose. With "disk" and "disk full" both
            // expected, the one line "[error] disk full" must mark both; stopping at the first
            // would report the second as unseen.
            if (line.find(expected[i]) != std::string_view::npos) {
                seen[i] = true;
                declared = true;
            }
        }
        if (!declared) check.undeclared.emplace_back(Trim(line));
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!seen[i]) check.unseen.push_back(expected[i]);
    }
    return check;
}

std::vector<std::string> ExpectedLogLines(const std::vector<ScriptStep>& steps) {
    std::vector<std::string> texts;
    for (const ScriptStep& step : steps) {
        // Takes the texts from the whole script whether or not their steps were reached, so where
        // an expect-log line stands makes no difference.
        if (step.kind == StepKind::ExpectLog) texts.push_back(step.text);
    }
    return texts;
}

// The flag set here is shared by the whole program, and the place of "tutorial done" in the script
// does not matter: one such line anywhere turns it on. After this steps_ must not be changed,
// because waiting_, playing_ and dragging_ point at its elements.
ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, ScriptHost host)
    : steps_(std::move(steps)), host_(std::move(host)) {
    // Made before the game starts, so that the first launch already knows.
    Lurix::MGuideModule::archiveAllAtLaunch =
        std::any_of(steps_.begin(), steps_.end(),
                    [](const ScriptStep& step) { return step.kind == StepKind::TutorialDone; });
}

ScriptRunner::~ScriptRunner() = default;
// Moving a vector keeps its elements where they are, so the pointers into steps_ still hold in the
// new runner.
ScriptRunner::ScriptRunner(ScriptRunner&&) noexcept = default;

// Plays one frame of the level and returns true while it goes on. False means that the play is
// over, well or badly, so the caller has to ask failed() before it moves on to the next step.
bool ScriptRunner::PlayFrame() {
    std::string why;
    // Taken as a reference before playing_ is cleared, since the messages below still need the
    // step.
    const ScriptStep& step = *playing_;
    const bool until = !step.target.empty();
    // Tested before the player moves, so a condition that already holds ends the step without
    // another move or frame. Without a level there is no value, which never equals the wanted one.
    if (until && CurrentPlayValue(step.target) == step.target2) {
        playing_ = nullptr;
        player_.reset();
        return false;
    }
    const ScriptLevelPlayer::Progress progress = player_->Advance(why);
    if (progress == ScriptLevelPlayer::Progress::Playing) return true;
    playing_ = nullptr;
    player_.reset();
    if (progress == ScriptLevelPlayer::Progress::Failed) {
        // From here the level has ended. A condition that was not met fails whatever the result,
        // even a win. With neither a condition nor an outcome given, any end other than Failed is
        // accepted.
        Fail(step, "play-level: " + why);
    } else if (until) {
        Fail(step, "the level ended before its " + step.target + " was " + step.target2 + " (it is " +
                       CurrentPlayValue(step.target).value_or("no level") + ")");
    } else if (step.text == "win" && progress != ScriptLevelPlayer::Progress::Won) {
        const auto game = Lurix::MPlayGame::current();
        Fail(step, "the level was not won: " + std::to_string(game ? game->GetDeskPokerCount() : 0) +
                       " desk cards left and nothing to tap");
    } else if (step.text == "loss" && progress == ScriptLevelPlayer::Progress::Won) {
        Fail(step, "the level was won");
    }
    return false;
}

// Each true asks for one more frame of the game; false means that the script has ended or failed.
// Work begun earlier comes first: a drag, frames still owed, a level in play, then a wait. After
// that new steps run one after another in the same call until one needs a frame.
bool ScriptRunner::Advance() {
    if (failed()) return false;
    if (dragging_ != nullptr) {
        // One move a frame along the line, then the release.
        const ScriptStep& drag = *dragging_;
        // With 4 frames the moves go to 0.25, 0.5, 0.75 and 1 of the way, and the call after them
        // lets go at the end point. With the press that began it, the drag takes 6 frames before
        // the next step runs.
        if (++dragMoves_ <= drag.frames) {
            const float f = static_cast<float>(dragMoves_) / static_cast<float>(drag.frames);
            engine::Input::QueuePointerMove(drag.point + (drag.point2 - drag.point) * f);
        } else {
            engine::Input::QueuePointerUp(drag.point2);
            dragging_ = nullptr;
        }
        return true;
    }
    // "wait 3" uses the frame in which it ran and leaves 2 here, so the next step runs in the
    // fourth call.
    if (framesLeft_ > 0) {
        --framesLeft_;
        return true;
    }
    if (playing_ != nullptr) {
        if (PlayFrame()) return true;
        if (failed()) return false;
    }
    if (waiting_ != nullptr) {
        // The condition is tested before the remaining frames, so one that comes true in the very
        // last frame still counts. With a limit of 3 frames it is tested four times: once at the
        // start and once after each frame.
        if (!Holds(*waiting_)) {
            if (waitLeft_ <= 0) {
                const ScriptStep& step = *waiting_;
                waiting_ = nullptr;
                if (step.kind == StepKind::WaitPanel) {
                    // Cannot be null here: the type was looked up and checked before the wait
                    // began.
                    const engine::TypeInfo* type = engine::TypeInfo::Find(step.target);
                    Fail(step, Echo(step.target) + " is " + PanelState(Lurix::V::Panel(*type).get()) +
                                   " after " + std::to_string(step.frames) + " frames, expected " +
                                   Echo(step.text));
                } else if (step.kind == StepKind::WaitGuide) {
                    Fail(step, "the tutorial shows " + ShownGuideStep() + " after " +
                                   std::to_string(step.frames) + " frames, expected " + step.text);
                } else {
                    Fail(step, "no archive module after " + std::to_string(step.frames) + " frames");
                }
                return false;
            }
            --waitLeft_;
            return true;
        }
        waiting_ = nullptr;
    }
    while (next_ < steps_.size()) {
        // next_ moves on before the step runs, so a step still in progress is at next_ - 1; Abort
        // depends on this.
        const ScriptStep& step = steps_[next_++];
        if (step.kind == StepKind::WaitPanel || step.kind == StepKind::WaitArchive ||
            step.kind == StepKind::WaitGuide) {
            if (step.kind == StepKind::WaitPanel) {
                const engine::TypeInfo* type = engine::TypeInfo::Find(step.target);
                // A name that is no panel type could never come true, so it fails at once instead
                // of using up the whole wait.
                if (type == nullptr || !type->Is(Lurix::VPanel::StaticType())) {
                    Fail(step, "no panel type " + Echo(step.target));
                    return false;
                }
            }
            // A wait that is already met takes no frame. Otherwise this call's frame is the first
            // one of the limit, hence the 1 taken off below.
            if (Holds(step)) continue;
            waiting_ = &step;
            waitLeft_ = step.frames - 1;
            return true;
        }
        if (step.kind == StepKind::PlayLevel) {
            playing_ = &step;
            // ByName is read without a test because ParseLine has refused unknown policies.
            player_ = std::make_unique<ScriptLevelPlayer>(*Lurix::MPlayPolicy::ByName(step.policy), step.seed,
                                                          step.frames);
            if (PlayFrame()) return true;
            if (failed()) return false;
            continue;
        }
        const int frames = Run(step);
        // Asked before the frame count is looked at, since a step that failed may still return
        // one.
        if (failed()) return false;
        if (frames > 0) {
            // This frame is the first of them.
            framesLeft_ = frames - 1;
            return true;
        }
    }
    return false;
}

void ScriptRunner::Abort(const std::string& why) {
    if (failed() || finished()) return;
    // The step still owed frames or waiting, or else the one that was next.
    const bool running =
        framesLeft_ > 0 || waiting_ != nullptr || playing_ != nullptr || dragging_ != nullptr;
    // For a step still in progress that is the one before next_. Otherwise the blame goes to the
    // step that never got its turn.
    const size_t at = running ? next_ - 1 : next_;
    Fail(steps_[at], why);
}

void ScriptRunner::Fail(const ScriptStep& step, std::string message) {
    // Records the failure and nothing more; callers must return by themselves. The message gets
    // the line of the step that was passed in.
    error_ = ScriptError{step.line, std::move(message)};
}

// Meant for the three waiting kinds: a kind not named in the first two lines is taken as a wait
// for a panel. An unknown panel type does not hold.
bool ScriptRunner::Holds(const ScriptStep& step) const {
    if (step.kind == StepKind::WaitArchive) return Lurix::V::ArchiveModule() != nullptr;
    if (step.kind == StepKind::WaitGuide) return ShownGuideStep() == step.text;
    const engine::TypeInfo* type = engine::TypeInfo::Find(step.target);
    return type != nullptr && PanelState(Lurix::V::Panel(*type).get()) == step.text;
}

// Carries out one step and returns how many frames it takes. With 0 Advance goes on to the next
// step in the same frame; input steps return at least 1 so that the game can take the input in.
// Errors go through Fail, not through the result.
int ScriptRunner::Run(const ScriptStep& step) {
    switch (step.kind) {
        case StepKind::WaitPanel:
        case StepKind::WaitArchive:
        case StepKind::WaitGuide:
        case StepKind::PlayLevel:
            // Played by Advance, frame by frame.
            return 0;
        case StepKind::SetArchive: {
            const auto archive = Lurix::V::ArchiveModule();
            // The saved form is used to learn which members there are, so a misspelt name fails
            // the step here and is not passed on to ReadMembers.
            const nlohmann::json saved = nlohmann::json::parse(archive->SaveAll(), nullptr, false);
            if (!saved.is_object() || !saved.contains(step.target)) {
                Fail(step, "the archive has no member " + Echo(step.target));
                return 0;
            }
            // The inner pair begins with a string, so nlohmann::json builds an object from it:
            // member m and value 5 give {"m":5}.
            archive->ReadMembers(nlohmann::json{{step.target, step.value}});
            return 0;
        }
        case StepKind::Wait:
            return step.frames;
        case StepKind::Tap: {
            engine::SceneObject* object = engine::SceneObject::Find(step.target);
            if (!QueueTap(object)) {
                Fail(step, object == nullptr ? "no active object at " + Echo(step.target)
                                             : Echo(step.target) + " has no rectangle to tap");
                return 0;
            }
            // The next frame delivers the tap.
            return 1;
        }
        case StepKind::Press: {
            engine::SceneObject* object = engine::SceneObject::Find(step.target);
            if (object == nullptr) {
                Fail(step, "no active object at " + Echo(step.target));
                return 0;
            }
            // Unlike tap, the step fails when something else would take the press, and nothing is
            // queued then.
            const PressAim aim = AimPress(object);
            if (!aim.error.empty()) {
                Fail(step, aim.error);
                return 0;
            }
            engine::Input::QueueClick(aim.point);
            return 1;
        }
        case StepKind::ExpectLog:
            // Checked against the log once the game has quit.
            return 0;
        case StepKind::TapAt:
            engine::Input::QueueClick(step.point);
            return 1;
        case StepKind::Drag:
            // Queues just the press. Advance sends the moves and the release in later frames, for
            // which it keeps a pointer to this step.
            engine::Input::QueuePointerDown(step.point);
            dragging_ = &step;
            dragMoves_ = 0;
            return 1;
        case StepKind::Relaunch:
            if (!host_.relaunch || !host_.relaunch()) Fail(step, "the game cannot be relaunched here");
            return 1;
        case StepKind::Back:
            engine::Input::QueueKey(engine::Key::Back);
            return 1;
        case StepKind::Pause:
        case StepKind::Resume:
            // Takes no frame, so the steps after it run in the same one unless a wait stands
            // between. Without the callback nothing happens and the step still passes.
            if (host_.setPaused) host_.setPaused(step.kind == StepKind::Pause);
            return 0;
        case StepKind::MoveClock:
            // Added to the present offset, so moves follow on from one another, whichever clock
            // step came before.
            engine::Clock::SetOffset(engine::Clock::offset() + step.ticks);
            return 0;
        case StepKind::MoveClockTo: {
            const engine::DateTime now = engine::Clock::LocalNow();
            const int32_t day = static_cast<int32_t>(step.ticks / 24);
            // Starts from today at the wanted hour and goes on by whole days until the time is
            // later than now and the day is right. For tuesday 9, a Tuesday at 8:00 leads to 9:00
            // the same day, while 9:00 or later leads to the next week. The step never goes back
            // and moves at most seven days, the amount ParseScript counts for it.
            engine::DateTime at = now.date().AddTicks((step.ticks % 24) * engine::DateTime::TicksPerHour);
            while (at <= now || at.dayOfWeek() != day) at = at.AddTicks(engine::DateTime::TicksPerDay);
            engine::LocalZone::MoveClockTo(at);
            return 0;
        }
        case StepKind::MoveClockToDate:
            // Here ticks is the date itself, so the clock may go back as well as ahead.
            engine::LocalZone::MoveClockTo(engine::DateTime(step.ticks));
            return 0;
        case StepKind::Screenshot: {
            // This text stays when there is no callback; one that fails can put its own reason in
            // its place.
            std::string error = "screenshots are not available here";
            if (!host_.screenshot || !host_.screenshot(step.target, error)) {
                Fail(step, "screenshot " + Echo(step.target) + " failed: " + error);
            }
            return 0;
        }
        case StepKind::Print:
            if (host_.print) host_.print(step.text);
            return 0;
        case StepKind::TutorialDone:
            return 0;
        case StepKind::ExpectDesign: {
            const std::vector<std::string> events = RecordedDesignEvents();
            // The search begins after the last event matched, and the events passed over are used
            // up too. With a, b, a on record, expecting a, b and a again works, but expecting b
            // first leaves just the last a to find. Expectations must therefore follow the order
            // in which the events were sent.
            for (size_t i = designsSeen_; i < events.size(); ++i) {
                if (events[i] != step.text) continue;
                designsSeen_ = i + 1;
                return 0;
            }
            std::string since;
            for (size_t i = designsSeen_; i < events.size(); ++i) since += "\n  " + events[i];
            Fail(step, "no design event " + Echo(step.text) + " was recorded after the last one expected" +
                           (since.empty() ? std::string(" (none since)") : ", only:" + since));
            return 0;
        }
        case StepKind::ExpectInside: {
            engine::Vector2 min, max;
            if (!ScreenRect(engine::SceneObject::Find(step.target), min, max)) {
                Fail(step, "no active object with a rectangle at " + Echo(step.target));
                return 0;
            }
            // Half a pixel of rounding either way.
            constexpr float kSlack = 0.5f;
            // point2 is a size, so the far corner is the sum. For 10 20 100 50 a left edge at 9.6
            // passes, and one at 9.4 is outside.
            const engine::Vector2 low = step.point, high = step.point + step.point2;
            if (min.x < low.x - kSlack || min.y < low.y - kSlack || max.x > high.x + kSlack ||
                max.y > high.y + kSlack) {
                Fail(step, Echo(step.target) + " is drawn at " + RectText(min, max) + ", outside " +
                               RectText(low, high));
            }
            return 0;
        }
        case StepKind::ExpectApart: {
            engine::Vector2 minA, maxA, minB, maxB;
            for (const std::string* path : {&step.target, &step.target2}) {
                if (engine::SceneObject::Find(*path) == nullptr) {
                    Fail(step, "no active object with a rectangle at " + Echo(*path));
                    return 0;
                }
            }
            ScreenRect(engine::SceneObject::Find(step.target), minA, maxA);
            ScreenRect(engine::SceneObject::Find(step.target2), minB, maxB);
            // The length that both share on this axis; it is negative when there is a gap. Spans
            // of 0 to 100 and 90 to 200 share 10. The rectangles overlap only if both axes share
            // more than half a pixel, so edges that touch, sharing 0, count as apart.
            const float overlapX = std::min(maxA.x, maxB.x) - std::max(minA.x, minB.x);
            const float overlapY = std::min(maxA.y, maxB.y) - std::max(minA.y, minB.y);
            if (overlapX > 0.5f && overlapY > 0.5f) {
                Fail(step, Echo(step.target) + " at " + RectText(minA, maxA) + " overlaps " +
                               Echo(step.target2) + " at " + RectText(minB, maxB));
            }
            return 0;
        }
        case StepKind::ExpectText: {
            engine::SceneObject* object = engine::SceneObject::Find(step.target);
            // The comparison is exact, while the script's side was trimmed when it was parsed, so
            // a text that begins or ends with a space cannot be matched.
            const auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
            if (text == nullptr) {
                Fail(step, object == nullptr ? "no active object at " + Echo(step.target)
                                             : Echo(step.target) + " has no text");
            } else if (text->text() != step.text) {
                Fail(step, "text at " + Echo(step.target) + " is \"" + Echo(text->text()) +
                               "\", expected \"" + Echo(step.text) + "\"");
            }
            return 0;
        }
        case StepKind::ExpectPanel: {
            const engine::TypeInfo* type = engine::TypeInfo::Find(step.target);
            if (type == nullptr || !type->Is(Lurix::VPanel::StaticType())) {
                Fail(step, "no panel type " + Echo(step.target));
                return 0;
            }
            // Looks once, at this moment; a panel still on its way to the state fails the step.
            // wait-panel is the step that gives it time.
            const std::string state = PanelState(Lurix::V::Panel(*type).get());
            if (state != step.text)
                Fail(step, Echo(step.target) + " is " + state + ", expected " + Echo(step.text));
            return 0;
        }
        case StepKind::ExpectShown:
        case StepKind::ExpectHidden:
        case StepKind::ExpectPlay:
        case StepKind::PickCard:
        case StepKind::TapCard: {
            std::string error;
            const int frames = RunPlayStep(step, error);
            if (!error.empty()) Fail(step, error);
            return frames;
        }
        case StepKind::ExpectArchive: {
            const auto archive = Lurix::V::ArchiveModule();
            if (!archive) {
                Fail(step, "no archive module");
                return 0;
            }
            // Compares with what a save would hold at this moment. The values are compared as
            // JSON: 5 equals 5.0, but the number 5 does not equal the string "5".
            const nlohmann::json saved = nlohmann::json::parse(archive->SaveAll(), nullptr, false);
            if (!saved.is_object() || !saved.contains(step.target)) {
                Fail(step, "the archive has no member " + Echo(step.target));
            } else if (saved[step.target] != step.value) {
                Fail(step, "archive " + Echo(step.target) + " is " + Echo(saved[step.target].dump()) +
                               ", expected " + Echo(step.value.dump()));
            }
            return 0;
        }
    }
    return 0;
}

}  // namespace app
