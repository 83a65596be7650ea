// The script's player of a level: taps the cards a play policy chooses, one at a time, at the
// centre of their views on screen, as a person would, until the level is won or nothing is left
// to tap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/play/MPlayPolicy.h"

namespace Lurix {
class MPlayGame;
}

namespace app {

class ScriptLevelPlayer {
  public:
    enum class Progress { Playing, Won, Stuck, Failed };

    // The policy, seeded; the game's random source is seeded alike when the play starts, so the
    // values the cards turn up from there follow the seed too.
    ScriptLevelPlayer(Lurix::EPlayPolicy policy, uint32_t seed, int maxFrames);

    // Called before every frame: taps a card when the play is ready for one. Won once the level
    // is settled with its desk cleared; Stuck when no desk card fits and the stock is empty (the
    // player's way on is the in-play screen's end-game button); Failed with why.
    Progress Advance(std::string& why);

    // Frames between a taken tap and the next, long enough for the card's move to show.
    static constexpr int kFramesPerTap = 20;
    // Frames a tap has to be taken in before it counts as refused.
    static constexpr int kTakeFrames = 30;
    // Refused taps in a row before the player gives up.
    static constexpr int kMaxRefusals = 8;

  private:
    Progress TapNext(Lurix::MPlayGame& game, std::string& why);

    Lurix::MPlayPolicy _policy;
    uint32_t _seed;
    int _framesLeft;
    std::weak_ptr<Lurix::MPlayGame> _game;
    bool _started = false;
    int _cooldown = 0;
    // The tap in flight: the round it was made in and the frames it has left to be taken.
    std::optional<int32_t> _tapRound;
    int _takeLeft = 0;
    int _refusals = 0;
};

}  // namespace app
