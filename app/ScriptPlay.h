// The script steps that look at and act on a level being played: whether a widget shows, what the
// play holds, and taps on the cards themselves.
//
//   expect-shown PATH      the object is active and drawn at a size above nothing
//   expect-hidden PATH     the object is inactive, absent or shrunk to nothing
//   expect-play KEY = V    hand (a rank 1-13, wild or none), stock, desk, collect, discard (card
//                          counts), undo (true or false), lit (fitting: just the cards a hint
//                          should light; none), lit-stock (the top stock card is lit), fan (laid:
//                          every stock card in its slot), picked (hand, desk, or gone: where the
//                          picked card is), combo (combo steps reached in this play), at-award
//                          (stock cards standing on the combo bar's award picture)
//   pick-card fit|unfit|grass  remembers a face-up free desk card that does (not) fit the hand, or
//                          a grass card that does
//   tap-card WHAT          taps the view of picked, stock (its top card), hand, or a desk card by
//                          its layout id
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

struct ScriptStep;

// Parses a step of this kind into step: nullopt when word names none of them, else the error
// message (empty when the line is fine).
std::optional<std::string> ParsePlayStep(std::string_view word, std::string_view rest, ScriptStep& step);

// Whether key is one expect-play knows, and the list of them for messages.
bool IsPlayKey(std::string_view key);
std::string PlayKeyList();
// What the level being played says for key, as expect-play compares it; nullopt with no level.
std::optional<std::string> CurrentPlayValue(std::string_view key);

// Runs one such step; error is set when it fails. Returns the frames to let pass (a tap's one).
int RunPlayStep(const ScriptStep& step, std::string& error);

}  // namespace app
