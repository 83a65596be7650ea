// Tests of the script language: parsing every step and its errors, and playing steps against a world.
#include "app/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "game/guide/MGuideModule.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using app::ParseScript;
using app::StepKind;

// A date and hour are fully known from the text, so the ticks can be compared right after parsing.
// A week day depends on the moment the step is played, so only its kind is checked here; where it
// lands is checked by AMoveToAWeekDayLandsOnItsNextHourAhead.
TEST(ScriptParseTest, AClockMoveToADateSetsTheLocalDateAndHour) {
    const auto parsed = ParseScript("clock to 2026-12-30 12\nclock to friday 9\n");
    // The streamed message is evaluated only when the assertion fails, which is when there is an
    // error to dereference. The same pattern is used throughout these tests.
    ASSERT_FALSE(parsed.error) << parsed.error->ToString();
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].kind, StepKind::MoveClockToDate);
    EXPECT_EQ(parsed.steps[0].ticks, engine::DateTime(2026, 12, 30, 12).ticks());
    EXPECT_EQ(parsed.steps[1].kind, StepKind::MoveClockTo);
}

TEST(ScriptParseTest, ReadsEveryStepWithItsLine) {
    const auto parsed = ParseScript(
        "# a comment\n"
        "wait 12\n"
        "\n"
        "  tap Lurix/Canvas/Home Panel/Start  \n"
        "tap-at 540 -20.5\n"
        "back\n"
        "pause\n"
        "resume\n"
        "clock 2 days\n"
        "clock -3 hours\n"
        "screenshot out/home.png\n"
        "expect-text Lurix/Canvas/Title = Hello = world\n"
        "expect-panel Lurix.MHomePanel opened\n"
        "expect-archive _nextLevel = 1\n"
        "expect-archive _name = Ann\n"
        "expect-archive _flags = [1, \"a\"]\n"
        "expect-text a/b =\n"
        "print  at home now \n");
    ASSERT_FALSE(parsed.error) << parsed.error->ToString();
    const auto& s = parsed.steps;
    // This has to stop the test when it fails, since the code below indexes s up to 15 without
    // another check.
    ASSERT_EQ(s.size(), 16u);

    // One pair for each step in script order: its kind and its line, counted from 1 in the whole
    // text. A line added to the script above shifts the numbers of all the pairs after it.
    const std::vector<std::pair<StepKind, int>> kinds = {
        {StepKind::Wait, 2},           {StepKind::Tap, 4},
        {StepKind::TapAt, 5},          {StepKind::Back, 6},
        {StepKind::Pause, 7},          {StepKind::Resume, 8},
        {StepKind::MoveClock, 9},      {StepKind::MoveClock, 10},
        {StepKind::Screenshot, 11},    {StepKind::ExpectText, 12},
        {StepKind::ExpectPanel, 13},   {StepKind::ExpectArchive, 14},
        {StepKind::ExpectArchive, 15}, {StepKind::ExpectArchive, 16},
        {StepKind::ExpectText, 17},    {StepKind::Print, 18},
    };
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(s[i].kind, kinds[i].first) << "step " << i;
        EXPECT_EQ(s[i].line, kinds[i].second) << "step " << i;
    }
    EXPECT_EQ(s[0].frames, 12);
    // The indentation and the trailing blanks are dropped, while the blank inside "Home Panel"
    // stays, so scene names may contain spaces.
    EXPECT_EQ(s[1].target, "Lurix/Canvas/Home Panel/Start");
    EXPECT_FLOAT_EQ(s[2].point.x, 540.0f);
    EXPECT_FLOAT_EQ(s[2].point.y, -20.5f);
    // The unit is folded into signed ticks while parsing: "2 days" becomes twice TicksPerDay and
    // "-3 hours" minus three times TicksPerHour, so the step keeps no unit of its own.
    EXPECT_EQ(s[6].ticks, 2 * engine::DateTime::TicksPerDay);
    EXPECT_EQ(s[7].ticks, -3 * engine::DateTime::TicksPerHour);
    EXPECT_EQ(s[8].target, "out/home.png");
    // The text is everything after the first '='.
    EXPECT_EQ(s[9].target, "Lurix/Canvas/Title");
    EXPECT_EQ(s[9].text, "Hello = world");
    EXPECT_EQ(s[10].target, "Lurix.MHomePanel");
    EXPECT_EQ(s[10].text, "opened");
    // Values read as JSON where they can, as plain strings otherwise.
    EXPECT_EQ(s[11].value, nlohmann::json(1));
    EXPECT_EQ(s[12].value, nlohmann::json("Ann"));
    EXPECT_EQ(s[13].value, nlohmann::json::parse("[1, \"a\"]"));
    // Nothing after the '=' is allowed for expect-text and means that an empty text is expected.
    // For expect-archive the same form is an error, as BadLinesAreReportedWithTheirNumber checks.
    EXPECT_EQ(s[14].text, "");
    // print trims the blanks around its text and keeps those between the words.
    EXPECT_EQ(s[15].text, "at home now");
}

TEST(ScriptParseTest, WaitingStepsAndArchiveWrites) {
    const auto parsed = ParseScript(
        "wait-panel Lurix.MHomePanel opened\n"
        "wait-panel Lurix.MExitPanel closed 30\n"
        "set-archive _nextLevel = 2\n");
    ASSERT_FALSE(parsed.error) << parsed.error->ToString();
    const auto& s = parsed.steps;
    // Three lines give four steps, because set-archive expands into a wait and a write. Code that
    // maps steps back to the script must therefore go by the line field and not by the index.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].kind, StepKind::WaitPanel);
    EXPECT_EQ(s[0].text, "opened");
    EXPECT_EQ(s[0].frames, 600) << "the default bound";
    EXPECT_EQ(s[1].frames, 30);
    // A write waits for the archive first, on the same line.
    EXPECT_EQ(s[2].kind, StepKind::WaitArchive);
    EXPECT_EQ(s[3].kind, StepKind::SetArchive);
    EXPECT_EQ(s[2].line, 3);
    EXPECT_EQ(s[3].line, 3);
    EXPECT_EQ(s[3].target, "_nextLevel");
    EXPECT_EQ(s[3].value, nlohmann::json(2));

    // The optional ending of play-level goes into different fields: a result word such as "win"
    // into text, an "until KEY = VALUE" into target and target2. A line has one or the other, and
    // the fields of the absent form stay empty; "win until" together is refused in the table of
    // bad lines.
    const auto play = ParseScript(
        "play-level greedy 7 win\nplay-level random 4294967295\nplay-level greedy 3 until combo = 2\n");
    ASSERT_FALSE(play.error) << play.error->ToString();
    ASSERT_EQ(play.steps.size(), 3u);
    EXPECT_EQ(play.steps[0].kind, StepKind::PlayLevel);
    EXPECT_EQ(play.steps[0].policy, "greedy");
    EXPECT_EQ(play.steps[0].seed, 7u);
    EXPECT_EQ(play.steps[0].text, "win");
    EXPECT_EQ(play.steps[1].policy, "random");
    // The largest unsigned 32-bit value has to come through unchanged; read as a signed 32-bit
    // number it would not fit.
    EXPECT_EQ(play.steps[1].seed, 4294967295u);
    EXPECT_EQ(play.steps[1].text, "");
    EXPECT_EQ(play.steps[1].target, "");
    EXPECT_EQ(play.steps[2].seed, 3u);
    EXPECT_EQ(play.steps[2].text, "");
    EXPECT_EQ(play.steps[2].target, "combo");
    EXPECT_EQ(play.steps[2].target2, "2");

    // The step key stays text, so that "none" can share the field with a numeric key. Without a
    // number at the end the bound is 600 frames, as for wait-panel.
    const auto guide = ParseScript("wait-guide 10006 90\nwait-guide none\n");
    ASSERT_FALSE(guide.error) << guide.error->ToString();
    ASSERT_EQ(guide.steps.size(), 2u);
    EXPECT_EQ(guide.steps[0].kind, StepKind::WaitGuide);
    EXPECT_EQ(guide.steps[0].text, "10006");
    EXPECT_EQ(guide.steps[0].frames, 90);
    EXPECT_EQ(guide.steps[1].text, "none");
    EXPECT_EQ(guide.steps[1].frames, 600);
}

// A run with "tutorial done" anywhere starts as a player past the tutorial, from its first launch;
// one without it as a new player. The runner is made before the game starts.
TEST(ScriptTutorialTest, TutorialDoneArchivesEveryStepAtEveryLaunchOfItsRun) {
    // The flag is static and shared by every test in the process, so it is cleared first;
    // otherwise a value left from earlier could make the check below pass by itself.
    Lurix::MGuideModule::archiveAllAtLaunch = false;
    {
        // No step is played here: making the runner is enough to set the flag, although "tutorial
        // done" is the second step. The empty host will do because nothing calls it.
        app::ScriptRunner done(ParseScript("wait 1\ntutorial done\n").steps, app::ScriptHost{});
        EXPECT_TRUE(Lurix::MGuideModule::archiveAllAtLaunch);
    }
    // The first runner is gone by now. Once a runner without the step exists the flag is off
    // again, so one run's choice does not carry over to the next, and later tests start with it
    // off.
    app::ScriptRunner fresh(ParseScript("wait 1\n").steps, app::ScriptHost{});
    EXPECT_FALSE(Lurix::MGuideModule::archiveAllAtLaunch);
}

TEST(ScriptParseTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        int line;
        // A part of the message and not the whole of it, so a row can check a bound with just "at
        // most" and the wording around it can change.
        const char* message;
    };
    const std::vector<Case> cases = {
        {"wait 1\nfly away\n", 2, "unknown step \"fly\""},
        {"wait\n", 1, "wait needs a number"},
        {"wait 2.5\n", 1, "wait needs a number"},
        {"wait -1\n", 1, "wait needs a number"},
        {"wait 10x\n", 1, "wait needs a number"},
        {"# c\n\ntap\n", 3, "tap needs a scene path"},
        {"press \n", 1, "press needs a scene path"},
        {"wait 1\nexpect-log\n", 2, "expect-log needs the text"},
        {"tap-at 10\n", 1, "tap-at needs two numbers"},
        {"tap-at 10 y\n", 1, "tap-at needs two numbers"},
        {"drag 1 2 3\n", 1, "drag needs x1 y1 x2 y2"},
        {"drag 1 2 3 4 0\n", 1, "drag needs a whole number of frames"},
        {"back now\n", 1, "back takes no arguments"},
        {"pause 1\n", 1, "pause takes no arguments"},
        {"clock two days\n", 1, "clock needs a whole number"},
        {"clock 2 weeks\n", 1, "clock needs a unit"},
        {"clock 2\n", 1, "clock needs a unit"},
        {"clock 99999999999 days\n", 1, "at most"},
        {"clock to funday 3\n", 1, "clock to needs a week day"},
        {"clock to friday 24\n", 1, "clock to needs a week day"},
        {"clock to friday\n", 1, "clock to needs a week day"},
        {"clock to 2026-13-01 3\n", 1, "clock to needs a date YYYY-MM-DD"},
        {"clock to 2027-02-29 3\n", 1, "clock to needs a date YYYY-MM-DD"},
        {"clock to 2026-12-30\n", 1, "clock to needs a date YYYY-MM-DD"},
        {"relaunch now\n", 1, "relaunch takes no arguments"},
        {"screenshot\n", 1, "screenshot needs a file name"},
        {"print\n", 1, "print needs a text"},
        {"expect-text a/b\n", 1, "expect-text needs PATH = TEXT"},
        {"expect-panel Lurix.MHomePanel\n", 1, "expect-panel needs"},
        {"expect-panel Lurix.MHomePanel shut\n", 1, "expect-panel needs"},
        {"expect-archive _nextLevel =\n", 1, "expect-archive needs"},
        {"expect-archive = 3\n", 1, "expect-archive needs"},
        {"Wait 1\n", 1, "unknown step"},
        {"wait-panel Lurix.MHomePanel\n", 1, "wait-panel needs"},
        {"wait-panel Lurix.MHomePanel opened 0\n", 1, "wait-panel takes at most a whole number"},
        {"wait-panel Lurix.MHomePanel opened soon\n", 1, "wait-panel takes at most a whole number"},
        {"set-archive _nextLevel\n", 1, "set-archive needs MEMBER = VALUE"},
        {"play-level\n", 1, "play-level needs a policy"},
        {"play-level best 1\n", 1, "play-level needs a policy"},
        {"play-level greedy\n", 1, "play-level needs a policy"},
        {"play-level greedy -1\n", 1, "play-level needs a policy"},
        {"play-level random 1 draw\n", 1, "play-level needs a policy"},
        {"play-level greedy 1 until\n", 1, "play-level until needs KEY = VALUE"},
        {"play-level greedy 1 until colour = red\n", 1, "play-level until needs KEY = VALUE"},
        {"play-level greedy 1 until stock =\n", 1, "play-level until needs KEY = VALUE"},
        {"play-level greedy 1 win until stock = 0\n", 1, "play-level needs a policy"},
        {"expect-shown\n", 1, "expect-shown needs a scene path"},
        {"expect-hidden\n", 1, "expect-hidden needs a scene path"},
        {"expect-play hand\n", 1, "expect-play needs KEY = VALUE"},
        {"expect-play colour = red\n", 1, "expect-play needs KEY = VALUE"},
        {"expect-play stock =\n", 1, "expect-play needs KEY = VALUE"},
        {"pick-card\n", 1, "pick-card needs fit, unfit or grass"},
        {"pick-card best\n", 1, "pick-card needs fit, unfit or grass"},
        {"tap-card\n", 1, "tap-card needs picked, stock, hand"},
        {"tap-card -3\n", 1, "tap-card needs picked, stock, hand"},
        {"tutorial\n", 1, "tutorial needs the word done"},
        {"tutorial skipped\n", 1, "tutorial needs the word done"},
        {"wait-guide\n", 1, "wait-guide needs a step key or none"},
        {"wait-guide soon\n", 1, "wait-guide needs a step key or none"},
        {"wait-guide 10001 later\n", 1, "wait-guide takes at most a whole number"},
        {"expect-design\n", 1, "expect-design needs an event name"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScript(c.text);
        ASSERT_TRUE(parsed.error) << c.text;
        EXPECT_EQ(parsed.error->line, c.line) << c.text;
        EXPECT_NE(parsed.error->message.find(c.message), std::string::npos)
            << c.text << " gave: " << parsed.error->message;
        // One bad line refuses the whole script: "wait 1" before "fly away" is good, yet gives no
        // step, so a caller cannot play the first half of a broken script by mistake.
        EXPECT_TRUE(parsed.steps.empty());
    }
    // The form "script:LINE: MESSAGE" is what the runner tests below compare whole, so a change to
    // it shows up in many of them.
    EXPECT_EQ((app::ScriptError{7, "boom"}).ToString(), "script:7: boom");
    EXPECT_EQ(app::ParseScriptFile("/nonexistent/zuvu.zs").error->line, 0);

    // Bytes that are not text are shown escaped, never raw.
    const auto raw = ParseScript("\x01\xFF\x1B[2J go\n");
    // The word ends at the blank, so the message quotes the bytes before " go", with the
    // unprintable ones as lower-case hex. Printed raw, ESC [2J would clear the terminal that shows
    // the message.
    ASSERT_TRUE(raw.error);
    EXPECT_NE(raw.error->message.find("\"\\x01\\xff\\x1b[2J\""), std::string::npos) << raw.error->message;
    // A folder, and a file over the size a script may have, are refused before they are read.
    const testing_support::TempFolder folder{"zuvu-script-file"};
    EXPECT_NE(app::ParseScriptFile(folder.path().string()).error->message.find("is a folder"),
              std::string::npos);
    const std::string big = folder.File("big.zs");
    // Filled with '#', the file would be one long valid comment, so its size is the only reason to
    // refuse it, at one byte over the limit. The temporary stream is closed at the end of this
    // statement, so everything is on disk before the parser opens the file.
    std::ofstream(big) << std::string(app::kMaxScriptBytes + 1, '#');
    const auto refused = app::ParseScriptFile(big);
    ASSERT_TRUE(refused.error);
    EXPECT_NE(refused.error->message.find("a script is at most 1048576 bytes"), std::string::npos)
        << refused.error->message;
}

// Text no person would write, or an editor added: a byte-order mark, a huge line, clock moves
// that add up past the calendar, a value nested too deep to compare or print.
TEST(ScriptParseTest, HostileTextIsReadOrRefusedWithinBounds) {
    // The three bytes are the UTF-8 byte-order mark. If they were left in place, the first word
    // would no longer be "wait" and the line would be an unknown step.
    const auto bom = ParseScript("\xEF\xBB\xBFwait 2\n");
    ASSERT_FALSE(bom.error) << bom.error->message;
    EXPECT_EQ(bom.steps.at(0).frames, 2);

    // First the excess is in the arguments of an unknown step, then in the step word itself. Both
    // messages have to stay short, and the second gives the length of the word in place of its
    // full text.
    const auto huge = ParseScript("fly " + std::string(10'000'000, 'x') + "\n");
    ASSERT_TRUE(huge.error);
    EXPECT_LT(huge.error->message.size(), 200u);
    const auto hugeWord = ParseScript(std::string(10'000'000, 'y') + "\n");
    ASSERT_TRUE(hugeWord.error);
    EXPECT_NE(hugeWord.error->message.find("(10000000 bytes)"), std::string::npos) << hugeWord.error->message;

    std::string clock;
    for (int i = 0; i < 11; ++i) clock += "clock 1000000 days\n";
    const auto far = ParseScript(clock);
    ASSERT_TRUE(far.error);
    EXPECT_EQ(far.error->line, 2);
    EXPECT_NE(far.error->message.find("add up to more than"), std::string::npos) << far.error->message;
    // The bound is on the running total and not on the distance moved: the total goes 1000000, 0,
    // -1000000 and stays in range, although the three moves cover 3000000 days together.
    EXPECT_FALSE(ParseScript("clock 1000000 days\nclock -1000000 days\nclock -1000000 days\n").error);

    // nested(3) gives "[[[]]]", a valid JSON value whatever the depth, so a refusal is about the
    // nesting and not about the syntax.
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // Exactly 64 levels are still accepted; the message below speaks of deeper than 64.
    EXPECT_FALSE(ParseScript("set-archive a = " + nested(64) + "\n").error);
    // Both steps read a JSON value, so both need the limit. At 100000 levels, code that handles a
    // value by recursion could run out of stack.
    for (const char* step : {"set-archive", "expect-archive"}) {
        const auto deep = ParseScript(std::string(step) + " a = " + nested(100'000) + "\n");
        ASSERT_TRUE(deep.error) << step;
        EXPECT_NE(deep.error->message.find("nests deeper than 64"), std::string::npos) << deep.error->message;
    }
    // The archive could not be saved with text that is not UTF-8 in it.
    const auto binary = ParseScript("set-archive a = \xB1\xFF\n");
    ASSERT_TRUE(binary.error);
    EXPECT_NE(binary.error->message.find("not valid UTF-8"), std::string::npos) << binary.error->message;
    // Brackets inside a string do not nest.
    EXPECT_FALSE(ParseScript("expect-archive a = \"" + nested(100) + "\"\n").error);
}

// Plays scripts in the UI test world with a host that records what the runner asks of it. The
// runner's own frame count comes from Advance, while Play runs the real frames, so a test can
// check how many frames each step takes.
class ScriptRunnerTest : public uitest::UiTest {
  protected:
    // Plays the script to its end, one frame per true Advance; returns the frames run.
    int Play(app::ScriptRunner& runner, int maxFrames = 1000) {
        int frames = 0;
        // The limit is tested first, so that Advance is not called for a frame that will not be
        // run. Advance comes before RunFrames so that input sent by a step is seen in the frame
        // that follows. A script still going at the limit returns maxFrames without failing, so a
        // test that needs the end checks finished() or failed().
        while (frames < maxFrames && runner.Advance()) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
    app::ScriptRunner Runner(const std::string& text) {
        auto parsed = ParseScript(text);
        // EXPECT and not ASSERT: an ASSERT returns from the function without a value, which does
        // not compile in one that returns a runner.
        EXPECT_FALSE(parsed.error) << parsed.error->ToString();
        app::ScriptHost host;
        // The callbacks hold the fixture by pointer, so a runner made here must not outlive its
        // test. The relaunch callback is left unset, which the relaunch test relies on.
        host.setPaused = [this](bool paused) { pauses.push_back(paused); };
        host.screenshot = [this](const std::string& file, std::string& error) {
            shots.push_back(file);
            // The error text is filled in even when the shot succeeds; the returned bool alone
            // decides, so "disk full" must show up for fail.png and for no other file.
            error = "disk full";
            return file != "fail.png";
        };
        host.print = [this](const std::string& line) { printed.push_back(line); };
        return app::ScriptRunner(std::move(parsed.steps), std::move(host));
    }
    std::vector<bool> pauses;
    std::vector<std::string> shots;
    std::vector<std::string> printed;
};

TEST_F(ScriptRunnerTest, StepsRunInOrderAndOnlyWaitsAndInputTakeFrames) {
    // The clock offset is global to the process and moves add to it, so the test starts from 0 and
    // puts it back to 0 at the end.
    engine::Clock::SetOffset(0);
    auto runner = Runner(
        "wait 3\n"
        "clock 2 days\n"
        "clock -5 hours\n"
        "pause\n"
        "resume\n"
        "wait 0\n"
        "screenshot a.png\n"
        "print ready\n"
        "tap-at 10 20\n"
        "back\n");
    const int frames = Play(runner);
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.failed());
    // Three frames for "wait 3", one for the tap and one for back. The clock moves, pause, resume,
    // screenshot, print and "wait 0" are all played without a frame of their own.
    EXPECT_EQ(frames, 3 + 1 + 1);
    // The two moves add up, 48 hours less 5, giving 43 hours ahead; the second does not replace
    // the first.
    EXPECT_EQ(engine::Clock::offset(),
              2 * engine::DateTime::TicksPerDay - 5 * engine::DateTime::TicksPerHour);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    EXPECT_EQ(printed, std::vector<std::string>{"ready"});
    EXPECT_FALSE(runner.Advance());
    engine::Clock::SetOffset(0);
}

// A relaunch asks the host to start the game again and takes a frame; where nothing can, the step
// fails rather than going on with the old game.
TEST_F(ScriptRunnerTest, ARelaunchAsksTheHostAndFailsWhereNothingCan) {
    auto without = Runner("relaunch\nwait 1\n");
    Play(without);
    ASSERT_TRUE(without.failed());
    EXPECT_EQ(without.error()->ToString(), "script:1: the game cannot be relaunched here");

    // Built by hand, since Runner() gives a host without a relaunch callback.
    auto parsed = ParseScript("relaunch\nwait 2\n");
    int relaunches = 0;
    app::ScriptHost host;
    // Counts the call and returns true, which tells the runner that the relaunch succeeded.
    host.relaunch = [&relaunches] { return ++relaunches > 0; };
    app::ScriptRunner with(std::move(parsed.steps), std::move(host));
    // One frame for the relaunch and two for the wait.
    EXPECT_EQ(Play(with), 3);
    EXPECT_FALSE(with.failed());
    EXPECT_EQ(relaunches, 1);
}

// A move to a week day lands on its next such hour, strictly ahead: from a Wednesday noon, Friday
// 9:00 is two days less three hours on, Wednesday 12:00 a whole week.
TEST_F(ScriptRunnerTest, AMoveToAWeekDayLandsOnItsNextHourAhead) {
    const engine::DateTime wednesdayNoon(2026, 12, 30, 12, 0, 0);
    // Days count from Sunday as 0, so 3 is Wednesday. The expected dates below are worked out from
    // this day.
    ASSERT_EQ(wednesdayNoon.dayOfWeek(), 3);
    // The last two rows complete the rule: Wednesday 13:00 is one hour ahead and so stays on the
    // same day, and Sunday 0:00 is the midnight that begins 3 January, three and a half days on
    // and across the end of the year.
    const struct {
        const char* step;
        engine::DateTime expected;
    } cases[] = {
        {"clock to friday 9\n", engine::DateTime(2027, 1, 1, 9, 0, 0)},
        {"clock to wednesday 12\n", engine::DateTime(2027, 1, 6, 12, 0, 0)},
        {"clock to wednesday 13\n", engine::DateTime(2026, 12, 30, 13, 0, 0)},
        {"clock to sunday 0\n", engine::DateTime(2027, 1, 3, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        engine::Clock::Pin(wednesdayNoon);
        // Each row moves the clock through its offset, so without this a row would start from
        // where the one before it landed.
        engine::Clock::SetOffset(0);
        auto runner = Runner(c.step);
        Play(runner);
        EXPECT_FALSE(runner.failed()) << c.step;
        EXPECT_EQ(engine::Clock::LocalNow(), c.expected) << c.step << engine::Clock::LocalNow().ToString();
    }
    // The pinned time is global too, and later tests would otherwise run at that Wednesday noon.
    engine::Clock::Reset();
}

TEST_F(ScriptRunnerTest, TapHitsTheWidgetThroughItsCanvasCamera) {
    PanelCanvas panel = MakePanelCanvas("panel", 10);
    // Off the screen's centre, so a tap that ignored the camera or the rectangle would miss.
    engine::SceneObject* button = MakeWidget(panel.root, "Start", 300, -500, 120, 80);
    auto* recorder = button->AddComponent<uitest::Recorder>();
    RunFrames(1);

    auto runner = Runner("tap panel_canvas/panel/Start\nwait 1\n");
    EXPECT_EQ(Play(runner), 2);
    EXPECT_FALSE(runner.failed());
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "click"), 1);

    auto missing = Runner("wait 1\ntap panel_canvas/panel/Stop\nwait 5\n");
    Play(missing);
    ASSERT_TRUE(missing.failed());
    // The failure ends the script on the tap's line, so the "wait 5" after it is not played.
    EXPECT_EQ(missing.error()->ToString(), "script:2: no active object at panel_canvas/panel/Stop");
}

TEST_F(ScriptRunnerTest, PressTapsWhereTheWidgetIsDrawnAndNamesWhatElseItHits) {
    PanelCanvas panel = MakePanelCanvas("panel", 10);
    engine::SceneObject* button = MakeWidget(panel.root, "Start", 300, -500, 120, 80);
    auto* recorder = button->AddComponent<uitest::Recorder>();
    // A label on the button draws but takes no raycasts: pressing it presses the button.
    engine::SceneObject* label = MakeWidget(button, "Label", 0, 0, 100, 60);
    label->GetComponent<engine::Image>()->setRaycastTarget(false);
    // A close button whose only graphic takes no raycasts cannot be tapped.
    engine::SceneObject* close = MakeWidget(panel.root, "Close", -300, 700, 100, 100);
    close->AddComponent<uitest::Recorder>();
    close->GetComponent<engine::Image>()->setRaycastTarget(false);
    // A button drawn under a backdrop that takes the tap.
    engine::SceneObject* under = MakeWidget(panel.root, "Under", 0, 0, 100, 100);
    under->AddComponent<uitest::Recorder>();
    // Made after Under and over the same spot, so it lies on top. It has no Recorder to take a
    // click, which is why the message for Under ends in "takes no taps" while the one for Buy,
    // covered by a widget with a Recorder, does not.
    MakeWidget(panel.root, "Backdrop", 0, 0, 400, 400);
    engine::SceneObject* buy = MakeWidget(panel.root, "Buy", 0, 500, 100, 100);
    buy->AddComponent<uitest::Recorder>();
    engine::SceneObject* cover = MakeWidget(panel.root, "Cover", 0, 500, 100, 100);
    cover->AddComponent<uitest::Recorder>();
    MakeWidget(panel.root, "Picture", 300, 500, 100, 100);
    RunFrames(1);

    auto pressed = Runner("press panel_canvas/panel/Start\npress panel_canvas/panel/Start/Label\nwait 1\n");
    EXPECT_EQ(Play(pressed), 3);
    EXPECT_FALSE(pressed.failed()) << pressed.error()->ToString();
    // Both presses count on the button's recorder: the one on Start itself and the one on its
    // label, which falls through to it.
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "click"), 2);

    struct Case {
        std::string path;
        std::string error;
    };
    // The points are screen pixels, with the canvas centre at (540, 960) and y growing upwards:
    // Close at (-300, 700) from the centre gives (240, 1660), and Buy at (0, 500) gives (540,
    // 1460).
    const std::vector<Case> cases = {
        {"panel_canvas/panel/Close", "the press on panel_canvas/panel/Close at (240, 1660) lands on nothing"},
        {"panel_canvas/panel/Under",
         "the press on panel_canvas/panel/Under at (540, 960) lands on panel_canvas/panel/Backdrop, which "
         "takes no taps"},
        {"panel_canvas/panel/Buy",
         "the press on panel_canvas/panel/Buy at (540, 1460) lands on "
         "panel_canvas/panel/Cover"},
        {"panel_canvas/panel/Picture", "panel_canvas/panel/Picture takes no taps"},
        {"panel_canvas/panel/Gone", "no active object at panel_canvas/panel/Gone"},
    };
    for (const Case& c : cases) {
        auto runner = Runner("wait 1\npress " + c.path + "\nwait 5\n");
        Play(runner);
        ASSERT_TRUE(runner.failed()) << c.path;
        EXPECT_EQ(runner.error()->ToString(), "script:2: " + c.error);
    }
    // A press that would land elsewhere is refused before any input reaches these widgets, so the
    // failed scripts leave no events on them.
    EXPECT_TRUE(close->GetComponent<uitest::Recorder>()->events.empty());
    EXPECT_TRUE(under->GetComponent<uitest::Recorder>()->events.empty());
}

TEST(ScriptLogCheckTest, ErrorLinesMustBeDeclaredAndEveryDeclarationSeen) {
    const std::string log =
        "2026-03-02 09:00:00.250 +0100 [info] zuvu 1.0 started\n"
        "2026-03-02 09:00:00.300 +0100 [error] Tallbeam_Intestitial_Failed no config\n"
        "2026-03-02 09:00:00.310 +0100 [warning] slow frame\n"
        "2026-03-02 09:00:01.000 +0100 [error] no sprite icon_gold in any atlas (Lurix/Canvas)\n"
        "2026-03-02 09:00:01.100 +0100 [exception] bad state\n";
    struct Case {
        std::vector<std::string> expected;
        std::vector<std::string> undeclared;
        std::vector<std::string> unseen;
    };
    const std::string gold =
        "2026-03-02 09:00:01.000 +0100 [error] no sprite icon_gold in any atlas (Lurix/Canvas)";
    const std::string bad = "2026-03-02 09:00:01.100 +0100 [exception] bad state";
    const std::string config = "2026-03-02 09:00:00.300 +0100 [error] Tallbeam_Intestitial_Failed no config";
    // A declaration matches any part of the line, its level included: "exception" finds the last
    // line by its [exception] tag, and "icon_" is enough for the missing sprite. The log has three
    // error lines, two of level error and one exception.
    const std::vector<Case> cases = {
        {{"Tallbeam_Intestitial_Failed", "icon_gold", "bad state"}, {}, {}},
        {{"Tallbeam_Intestitial_Failed"}, {gold, bad}, {}},
        {{}, {config, gold, bad}, {}},
        // A warning is no error line: declaring it finds nothing.
        {{"Tallbeam", "icon_", "exception", "slow frame"}, {}, {"slow frame"}},
    };
    for (const Case& c : cases) {
        const app::LogCheck check = app::CheckLog(log, c.expected);
        EXPECT_EQ(check.undeclared, c.undeclared);
        EXPECT_EQ(check.unseen, c.unseen);
        EXPECT_EQ(check.ok(), c.undeclared.empty() && c.unseen.empty());
    }
    const auto parsed = ParseScript("expect-log Tallbeam_Intestitial_Failed\nwait 1\nexpect-log  a b \n");
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(app::ExpectedLogLines(parsed.steps),
              (std::vector<std::string>{"Tallbeam_Intestitial_Failed", "a b"}));
    // "bad" accounts for the exception line, so the two others are reported in log order, one to a
    // line and with no line break at the end.
    EXPECT_EQ(app::CheckLog(log, {"bad"}).ToString(),
              "undeclared error line in the log: " + config + "\nundeclared error line in the log: " + gold);
}

TEST_F(ScriptRunnerTest, ExpectationsStopTheScriptOnTheLineThatFailed) {
    PanelCanvas panel = MakePanelCanvas("panel", 10);
    engine::SceneObject* label = engine::SceneObject::CreateUI("Title", panel.root);
    label->AddComponent<engine::Text>()->setText("Level 1");
    // An object that exists but has no Text component, to tell "has no text" apart from "no active
    // object".
    engine::SceneObject::CreateUI("Plain", panel.root);

    struct Case {
        std::string script;
        std::string error;  // empty: holds
    };
    // The paths start at the panel, without the panel_canvas in front of it that the tap tests
    // write, and Title is found all the same.
    const std::vector<Case> cases = {
        {"expect-text panel/Title = Level 1\n", ""},
        {"wait 1\nexpect-text panel/Title = Level 2\nwait 9\n",
         "script:2: text at panel/Title is \"Level 1\", expected \"Level 2\""},
        {"expect-text panel/Plain = x\n", "script:1: panel/Plain has no text"},
        {"expect-text panel/Gone = x\n", "script:1: no active object at panel/Gone"},
        {"expect-panel Lurix.NoSuchPanel opened\n", "script:1: no panel type Lurix.NoSuchPanel"},
        // A type that exists but is no panel.
        {"expect-panel UiTest.Recorder opened\n", "script:1: no panel type UiTest.Recorder"},
        {"screenshot ok.png\nscreenshot fail.png\n", "script:2: screenshot fail.png failed: disk full"},
    };
    for (const Case& c : cases) {
        auto runner = Runner(c.script);
        Play(runner);
        EXPECT_TRUE(runner.finished()) << c.script;
        // There is an error to read only after a failure, so an empty string stands in for it and
        // matches the rows that are expected to hold.
        EXPECT_EQ(runner.failed() ? runner.error()->ToString() : "", c.error) << c.script;
    }
}

TEST_F(ScriptRunnerTest, WaitingStepsHoldUntilTheirConditionOrFailAtTheirBound) {
    // No panel manager here: every panel counts as closed, and there is no archive.
    auto holds = Runner("wait-panel Lurix.MHomePanel closed\nwait 3\n");
    EXPECT_EQ(Play(holds), 3) << "a condition that holds takes no frame";
    EXPECT_FALSE(holds.failed());

    auto times = Runner("wait 1\nwait-panel Lurix.MHomePanel opened 5\nwait 9\n");
    // One frame of "wait 1" and five of waiting; the failure at the bound keeps "wait 9" from
    // starting.
    EXPECT_EQ(Play(times), 6);
    ASSERT_TRUE(times.failed());
    EXPECT_EQ(times.error()->ToString(),
              "script:2: Lurix.MHomePanel is closed after 5 frames, expected opened");

    auto noPanel = Runner("wait-panel Lurix.NoSuchPanel opened\n");
    Play(noPanel);
    EXPECT_EQ(noPanel.error()->ToString(), "script:1: no panel type Lurix.NoSuchPanel");

    auto noArchive = Runner("set-archive _nextLevel = 2\n");
    // It is the hidden wait in front of the write that runs out, after its default 600 frames.
    // That is below Play's limit of 1000, so the script ends by its own failure and not by the
    // limit.
    EXPECT_EQ(Play(noArchive), 600);
    EXPECT_EQ(noArchive.error()->ToString(), "script:1: no archive module after 600 frames");
}

TEST_F(ScriptRunnerTest, ADragPressesMovesOneStepAFrameAndReleases) {
    MakePanelCanvas("panel", 10);
    RunFrames(1);
    auto runner = Runner("drag 100 200 160 230 3\nwait 1\n");
    std::vector<engine::Vector2> at;
    std::vector<std::string> edges;
    // Played by hand and not through Play, since the pointer has to be read after each single
    // frame.
    while (runner.Advance()) {
        RunFrames(1);
        at.push_back(engine::Input::pointerPosition());
        edges.push_back(engine::Input::pointerDownThisFrame() ? "down"
                        : engine::Input::pointerUpThisFrame() ? "up"
                                                              : "-");
    }
    EXPECT_FALSE(runner.failed());
    // A drag over 3 frames takes five: the press at the start point, three moves of (20, 10) each,
    // and the release. So x is 120 after the first move, y is 220 after the second, and x reaches
    // 160 with the third. The last entry belongs to "wait 1".
    EXPECT_EQ(edges, (std::vector<std::string>{"down", "-", "-", "-", "up", "-"}));
    ASSERT_EQ(at.size(), 6u);
    EXPECT_FLOAT_EQ(at[0].x, 100);
    EXPECT_FLOAT_EQ(at[1].x, 120);
    EXPECT_FLOAT_EQ(at[2].y, 220);
    EXPECT_FLOAT_EQ(at[3].x, 160);
}

TEST_F(ScriptRunnerTest, AbortNamesTheStepThatWasRunningOrNext) {
    auto inWait = Runner("wait 2\nwait 10\nback\n");
    ASSERT_TRUE(inWait.Advance());
    ASSERT_TRUE(inWait.Advance());
    ASSERT_TRUE(inWait.Advance());
    inWait.Abort("the game quit");
    EXPECT_EQ(inWait.error()->ToString(), "script:2: the game quit");

    auto between = Runner("tap-at 1 1\n\nback\n");
    ASSERT_TRUE(between.Advance());
    between.Abort("stopped");
    EXPECT_EQ(between.error()->ToString(), "script:3: stopped");

    auto done = Runner("wait 1\n");
    Play(done);
    // A script that has played to its end has already passed, and an abort afterwards must not
    // turn that into a failure.
    done.Abort("too late");
    EXPECT_FALSE(done.failed());

    // A waiting step that is the last one is the step the run stopped in.
    auto waiting = Runner("wait 1\nwait-panel Lurix.MHomePanel opened 50\n");
    // One frame goes to "wait 1" and four to the waiting step, well under its bound of 50, so the
    // error can come only from the abort.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(waiting.Advance());
    waiting.Abort("stopped");
    EXPECT_EQ(waiting.error()->ToString(), "script:2: stopped");
}

TEST_F(ScriptRunnerTest, PlayLevelNeedsALevelBeingPlayed) {
    auto runner = Runner("wait 2\nplay-level greedy 1 win\nwait 5\n");
    // Two frames for "wait 2" and none for play-level: it does not wait for a level to open but
    // fails at once, so a script has to wait for the gaming panel before it.
    EXPECT_EQ(Play(runner), 2);
    ASSERT_TRUE(runner.failed());
    EXPECT_EQ(runner.error()->ToString(), "script:2: play-level: no level is being played");
}

}  // namespace
