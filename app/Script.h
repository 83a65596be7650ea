// Scripted runs: a line-based list of steps (waits, taps, clock moves, screenshots, expectations)
// parsed up front and then played one frame at a time against the running game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace app {

class ScriptLevelPlayer;

enum class StepKind {
    Wait,
    Tap,
    // press PATH: taps the widget where it is drawn, through the pointer raycaster, as a finger
    // would; fails naming what the tap would hit when that is not the widget itself.
    Press,
    TapAt,
    Drag,
    Back,
    Pause,
    Resume,
    MoveClock,
    // clock to WEEKDAY HOUR: moves the clock ahead to the next such local time (within a week),
    // so a feature of certain week days can be reached from any day the run starts on.
    MoveClockTo,
    // clock to YYYY-MM-DD HOUR: moves the clock to that local date and hour, ahead or back, so a
    // feature of fixed dates can be played whatever day the run starts on.
    MoveClockToDate,
    // relaunch: saves the archive and starts the game logic again in this process, as a restart
    // of the game does (the clock's offset stays), so a flow can follow a player across days.
    Relaunch,
    Screenshot,
    Print,
    ExpectText,
    ExpectPanel,
    ExpectArchive,
    WaitPanel,
    WaitArchive,
    SetArchive,
    // play-level POLICY SEED [win|loss]: plays the level on screen with the rules' player
    // (greedy or random, seeded; the game's random source takes the seed too), tapping each
    // chosen card's view, until the level is won (settled with its desk cleared) or nothing is
    // left to tap; an outcome named fails the step when the level ends the other way. With
    // "until KEY = VALUE" in place of the outcome it stops as soon as expect-play would find
    // KEY = VALUE, the level still being played, and fails when the level ends first.
    PlayLevel,
    // expect-inside PATH X Y W H: the object's drawn rectangle lies inside that screen rectangle
    // (pixels, origin bottom-left, X Y its lower-left corner), so nothing of it is cut off.
    ExpectInside,
    // expect-apart PATH PATH: the two objects' drawn rectangles do not overlap.
    ExpectApart,
    // expect-log TEXT: an error line holding TEXT is expected in the run's log; the run fails
    // after the game quits on an error line no expect-log declares, or on one that saw no line.
    ExpectLog,
    // tutorial done: every launch of the run archives every tutorial step first, as for a player
    // who went through the tutorial; a run without it starts as a new player meets the game.
    TutorialDone,
    // expect-design NAME: the analytics record holds that design event after the one the last
    // expect-design found, so a flow checks the events and their order.
    ExpectDesign,
    // wait-guide KEY|none [N]: runs frames until the tutorial overlay shows that step, entered
    // and taking clicks (none: shows no step); fails after N frames (default 600).
    WaitGuide,
    // The steps on a level being played (ScriptPlay.h).
    ExpectShown,
    ExpectHidden,
    ExpectPlay,
    PickCard,
    TapCard,
};

struct ScriptStep {
    StepKind kind = StepKind::Wait;
    int line = 0;
    // Wait: frames to run. WaitPanel, WaitArchive: the most frames to wait.
    int frames = 0;
    // Tap, Press, ExpectText: scene path. ExpectLog: the text an error line holds. ExpectPanel: the panel's
    // full type name. ExpectArchive: member name. Screenshot: file. Print: the text.
    std::string target;
    // TapAt, Drag: screen pixels, origin bottom-left (Drag: where it starts). Drag: frames of
    // movement.
    engine::Vector2 point;
    // Drag: where it ends. ExpectInside: the rectangle's width and height (point its corner).
    engine::Vector2 point2;
    // ExpectApart: the second path. PlayLevel: the value its until key waits for (target the key).
    std::string target2;
    // MoveClock: ticks added to the clock's offset. MoveClockTo: the week day (0 Sunday) times 24
    // plus the hour. MoveClockToDate: the local date-time's ticks.
    int64_t ticks = 0;
    // ExpectText: the text. ExpectPanel, WaitPanel: closed, opening, opened or closing.
    std::string text;
    // ExpectArchive: the expected member value. SetArchive: the value written.
    nlohmann::json value;
    // PlayLevel: the policy and its seed; text holds the outcome asked for (win, loss or empty).
    std::string policy;
    uint32_t seed = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "script:<line>: <message>".
    std::string ToString() const;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    // The first bad line; steps is empty then.
    std::optional<ScriptError> error;
};

// Pure: reads the script text, one step a line; blank lines and '#' comments are skipped.
ParsedScript ParseScript(std::string_view text);
// The same for a file; a file that cannot be read, a folder or a file over kMaxScriptBytes is an
// error on line 0.
inline constexpr uintmax_t kMaxScriptBytes = 1024 * 1024;
ParsedScript ParseScriptFile(const std::string& path);

// What a step needs from the loop that runs the game: pausing the way the window would, an
// off-screen screenshot, and a line to standard output.
struct ScriptHost {
    std::function<void(bool paused)> setPaused;
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    std::function<void(const std::string& line)> print;
    // Starts the game logic again; false when nothing can.
    std::function<bool()> relaunch;
};

// Queues a tap at the centre of the object's rectangle, seen through its canvas's camera; false
// when the object has no rectangle. The next frame delivers it.
bool QueueTap(engine::SceneObject* object);

// The object's rectangle on the screen, in pixels with the origin bottom-left: the box around its
// four corners as its canvas's camera sees them; false when it has no rectangle.
bool ScreenRect(engine::SceneObject* object, engine::Vector2& min, engine::Vector2& max);
// Where a finger tapping the object would land, and which object would take that tap, through the
// raycasters of the enabled canvases. The error says what is wrong: no rectangle, the tap lands on
// nothing, on a widget that takes no taps, or on another widget than the object; empty when the
// object itself (or the receiver it belongs to) takes the tap.
struct PressAim {
    engine::Vector2 point;
    std::string error;
};
PressAim AimPress(engine::SceneObject* object);

// The object's path from its root, as SceneObject::Find reads it ("root/child/grandchild").
std::string ObjectPath(const engine::SceneObject* object);

// The error lines of a log file's text ("[error]" and "[exception]" lines) that no expected text
// matches, and the expected texts that matched no line; both empty when the log is as declared.
struct LogCheck {
    std::vector<std::string> undeclared;
    std::vector<std::string> unseen;
    bool ok() const { return undeclared.empty() && unseen.empty(); }
    // One message for the run's verdict, naming each line and text.
    std::string ToString() const;
};
LogCheck CheckLog(std::string_view logText, const std::vector<std::string>& expected);
// The texts of every expect-log step.
std::vector<std::string> ExpectedLogLines(const std::vector<ScriptStep>& steps);

// Plays parsed steps. The loop calls Advance before every frame and runs the frame while it
// returns true; it runs steps until one needs frames to pass (a wait, or a tap or key that the
// next frame must deliver), and returns false once every step ran or one failed.
class ScriptRunner {
  public:
    ScriptRunner(std::vector<ScriptStep> steps, ScriptHost host);
    ~ScriptRunner();
    ScriptRunner(ScriptRunner&&) noexcept;

    bool Advance();
    // The loop ended (the game quit) before the script did: fails on the step that was next.
    void Abort(const std::string& why);

    bool finished() const {
        return failed() || (next_ >= steps_.size() && framesLeft_ == 0 && waiting_ == nullptr &&
                            playing_ == nullptr && dragging_ == nullptr);
    }
    bool failed() const { return error_.has_value(); }
    const std::optional<ScriptError>& error() const { return error_; }

  private:
    // Runs one step; returns the frames to let pass after it.
    int Run(const ScriptStep& step);
    // Whether a waiting step's condition holds now.
    bool Holds(const ScriptStep& step) const;
    void Fail(const ScriptStep& step, std::string message);
    // One frame of the level being played: true while it goes on.
    bool PlayFrame();

    std::vector<ScriptStep> steps_;
    ScriptHost host_;
    size_t next_ = 0;
    int framesLeft_ = 0;
    // The waiting step that holds the script until its condition holds, and the frames it has left.
    const ScriptStep* waiting_ = nullptr;
    int waitLeft_ = 0;
    // The play-level step under way and its player.
    const ScriptStep* playing_ = nullptr;
    std::unique_ptr<ScriptLevelPlayer> player_;
    // The drag under way and the frames of movement it has made.
    const ScriptStep* dragging_ = nullptr;
    int dragMoves_ = 0;
    // The design events of the analytics record an expect-design has passed.
    size_t designsSeen_ = 0;
    std::optional<ScriptError> error_;
};

}  // namespace app
