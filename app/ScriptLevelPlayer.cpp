// The script's player of a level.
#include "app/ScriptLevelPlayer.h"

#include "app/Script.h"
#include "engine/core/Random.h"
#include "game/play/MPlayGame.h"
#include "game/play/MUIPoker.h"
#include "game/play/views/MPokerCardView.h"

namespace app {

using Lurix::EPlayPhase;
using Lurix::MPlayGame;

ScriptLevelPlayer::ScriptLevelPlayer(Lurix::EPlayPolicy policy, uint32_t seed, int maxFrames)
    : _policy(policy, seed), _seed(seed), _framesLeft(maxFrames) {}

ScriptLevelPlayer::Progress ScriptLevelPlayer::Advance(std::string& why) {
    if (--_framesLeft < 0) {
        why = "the level did not end in time";
        return Progress::Failed;
    }
    const std::shared_ptr<MPlayGame> game = MPlayGame::current();
    if (!_started) {
        if (!game) {
            why = "no level is being played";
            return Progress::Failed;
        }
        _game = game;
        _started = true;
        engine::Random::SetSeed(_seed);
    }
    if (!game || game != _game.lock() || game->isDestroyed()) {
        why = "the level was left before it ended";
        return Progress::Failed;
    }
    const EPlayPhase phase = game->playPhase();
    if (phase == EPlayPhase::Balabced)
        return game->GetDeskPokerCount() == 0 ? Progress::Won : Progress::Stuck;
    if (phase == EPlayPhase::Break) {
        why = "the level broke off";
        return Progress::Failed;
    }
    if (_tapRound) {
        if (game->currentRound() != *_tapRound) {
            _tapRound.reset();
            _refusals = 0;
            _cooldown = kFramesPerTap;
        } else if (--_takeLeft <= 0) {
            // Refused: the short grace at the start of play, or a card the rules hold back.
            _tapRound.reset();
            if (++_refusals >= kMaxRefusals) {
                why = "the play took none of " + std::to_string(kMaxRefusals) + " taps in a row";
                return Progress::Failed;
            }
        }
        return Progress::Playing;
    }
    if (_cooldown > 0) {
        --_cooldown;
        return Progress::Playing;
    }
    // A board being dealt, the tool-basket cards flying in, the next board or the success flow.
    if (phase != EPlayPhase::Gaming || !game->isToolBasketSendReward() || game->GetDeskPokerCount() == 0)
        return Progress::Playing;
    return TapNext(*game, why);
}

ScriptLevelPlayer::Progress ScriptLevelPlayer::TapNext(MPlayGame& game, std::string& why) {
    // A person takes the card a hint lights, where it fits: the third level takes no other while
    // its hint lights an 8.
    Lurix::MUIPoker* card = nullptr;
    for (const auto& lit : game.guidePokers()) {
        auto* desk = dynamic_cast<Lurix::MUIDeskPoker*>(lit.get());
        if (desk != nullptr && desk->onDesk() && game.CheckDeskPokerDespelAble(*desk)) {
            card = desk;
            break;
        }
    }
    if (card == nullptr) card = _policy.Choose(game);
    if (card == nullptr) return Progress::Stuck;
    auto* view = dynamic_cast<Lurix::MPokerCardView*>(card->view().get());
    if (view == nullptr || !QueueTap(view->sceneobject())) {
        why = "the card to tap has no view on screen";
        return Progress::Failed;
    }
    _tapRound = game.currentRound();
    _takeLeft = kTakeFrames;
    return Progress::Playing;
}

}  // namespace app
