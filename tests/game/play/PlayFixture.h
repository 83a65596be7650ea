// A play dealt from a small layout and brought to the start of play, with helpers to set the
// values that matter to a rule and to take snapshots of the piles.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/base/MTools.h"
#include "game/play/MPlayGame.h"
#include "tests/game/levels/LevelsFixture.h"

namespace Lurix {

class PlayTest : public LevelsTest {
  protected:
    void SetUp() override {
        LevelsTest::SetUp();
        engine::Random::SetSeed(5);
        // Level rows by index are cached across entries.
        MTools::ResetForTests();
    }

    // A layout row: id, place, face up, the ids lying on it, the kind and its parameters.
    static engine::Json Card(int32_t id, bool front, std::vector<int32_t> covers = {}, int32_t type = 0,
                             std::vector<int32_t> params = {}) {
        return {{"key", id},
                {"layoutID", 9},
                {"pokerID", id},
                {"isFront", front},
                {"prePokerIDS", covers},
                {"pokerValue", 0},
                {"position", {id * 10, 0, id}},
                {"euler", 0},
                {"type", type},
                {"typeParams", params}};
    }

    // Files a level of the ladder's table with those boards and deals it to the start of play.
    std::shared_ptr<MPlayGame> Start(const std::vector<engine::Json>& boards, int32_t stock = 5,
                                     int32_t index = 20, const std::string& table = "AllLevels",
                                     int32_t key = 1, int32_t radix = 100,
                                     const engine::Json& laterRows = engine::Json::array()) {
        engine::Json names = engine::Json::array();
        for (size_t i = 0; i < boards.size(); ++i) {
            const std::string name = "board_" + std::to_string(boardsFiled++);
            LoadTable("Lurix.LayoutSheetData", name, boards[i]);
            names.push_back(name);
        }
        engine::Json row = LevelRow(key, index);
        row["layout"] = names;
        row["operateAbleNums"] = stock + 1;
        row["balanceRadix"] = radix;
        engine::Json rows = engine::Json::array({row});
        for (const auto& later : laterRows) rows.push_back(later);
        LoadTable("Lurix.LevelSheetData", table, rows);
        DirectLayouts();
        return Replay(key);
    }
    // Deals another level of the filed tables to the start of play.
    std::shared_ptr<MPlayGame> Replay(int32_t key) {
        game = MPlayGame::CreateGame(levels()->GetLevelDynamicData(key), nullptr, {0, -400}, {300, -600},
                                     {0, -600}, {-300, -600}, {-100, -600});
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        EXPECT_TRUE(RunUntil([&] { return game->playPhase() == EPlayPhase::Gaming; }, 600));
        game->setIsToolBasketSendReward(true);
        return game;
    }

    MUIDeskPoker* Desk(int32_t id) const { return game->GetDeskPokerByPockerID(id).get(); }
    // Gives the hand and the listed desk cards these values (suit × 100 + rank).
    // Face-up cards change their shown value as an increase card's would.
    void Values(int32_t hand, const std::vector<std::pair<int32_t, int32_t>>& desk = {}) {
        Set(game->currentHandPoker().get(), hand);
        for (const auto& [id, value] : desk) Set(Desk(id), value);
    }
    void Set(MUIPoker* card, int32_t value) {
        const int32_t old = card->pokerValue();
        card->setPokerValue(value);
        if (old != 0 && card->isFront()) game->OnPokerValueChange(card, old);
    }
    void Tap(MUIPoker* card) { game->OperatePoker(card); }
    void Draw() { game->OperatePoker(game->repertoryPokers().front().get()); }

    std::shared_ptr<MPlayGame> game;
    int32_t boardsFiled = 0;
};

// What a move changes and an undo must give back.
struct PlaySnapshot {
    std::vector<std::pair<int32_t, int32_t>> desk;  // id, value when face up else -1
    const MUIPoker* hand = nullptr;
    std::vector<const MUIPoker*> collect, discard, stock;
    std::vector<int32_t> showing;
    int32_t round = 0;
    int32_t comboTimes = 0;
    bool operator==(const PlaySnapshot&) const = default;

    static PlaySnapshot Of(const MPlayGame& game) {
        PlaySnapshot s;
        for (const auto& card : game.deskPokers())
            s.desk.emplace_back(card->pokerID(), card->isFront() ? card->pokerValue() : -1);
        std::sort(s.desk.begin(), s.desk.end());
        s.hand = game.currentHandPoker().get();
        for (const auto& c : game.collectPokers()) s.collect.push_back(c.get());
        for (const auto& c : game.discardPokers()) s.discard.push_back(c.get());
        for (const auto& c : game.repertoryPokers()) s.stock.push_back(c.get());
        s.showing = game.showingPokerValues();
        std::sort(s.showing.begin(), s.showing.end());
        s.round = game.currentRound();
        s.comboTimes = game.comboAwardTimes();
        return s;
    }
};

}  // namespace Lurix
