// The desk card kinds on their own, without a play: the factory makes each kind's class, and each
// class plays, undoes, opens and closes by its own rule (where the card goes, what its animation
// is asked to show). The rules that need the whole desk are played through the play in
// MPlayGameSpecialTest.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/play/MUIPoker.h"
#include "game/play/cards/DeskPokerFactory.h"
#include "game/play/cards/MUIGrassDeskPoker.h"
#include "game/play/cards/MUIIncreaseDeskPoker.h"
#include "game/play/cards/MUIKeyDeskPoker.h"
#include "game/play/cards/MUILocksetDeskPoker.h"
#include "game/play/cards/MUISpecialDeskPoker.h"
#include "game/play/cards/MUISunDeskPoker.h"
#include "game/play/cards/MUIWaterDeskPoker.h"
#include "game/play/cards/MUIWaterLockDeskPoker.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// A headless picture that keeps the cues of the kind's animation.
class CueView : public MHeadlessPokerView {
  public:
    // Cues are appended in the order the card plays them, so the list shows what was asked for
    // even though the picture itself draws nothing.
    void PlayCue(EKindCue cue) override { cues.push_back(cue); }
    // Gives the newest cue and then empties the list, so the next check sees what happened since
    // this one. With GrassQuit followed by GrassGrow it returns GrassGrow and drops GrassQuit, so
    // one Take says nothing about an earlier cue of the same step. An empty optional means that no
    // cue came in at all.
    std::optional<EKindCue> Take() {
        if (cues.empty()) return std::nullopt;
        const EKindCue last = cues.back();
        cues.clear();
        return last;
    }
    std::vector<EKindCue> cues;
};

// The card and the picture it was built with, held side by side so a test can drive the card and
// read its cues from the picture. For a kind the factory refuses, card is null while view is still
// set.
struct Made {
    std::shared_ptr<MUIDeskPoker> card;
    std::shared_ptr<CueView> view;
};

// Builds a one-card row and passes it through the real factory, so what comes back is chosen by
// the row's type byte as in play. The defaults give a face-up card with nothing in prePokerIDS;
// pass front as false where the test has to open the card itself, since opening a face-up card
// does nothing.
Made Make(EPokerType type, bool front = true, std::vector<int32_t> covers = {}) {
    auto row = std::make_shared<LayoutRowData>();
    row->type = static_cast<uint8_t>(type);
    row->pokerID = 1;
    row->isFront = front;
    row->prePokerIDS = std::move(covers);
    auto view = std::make_shared<CueView>();
    return {NewDeskPoker(row, 105, view), view};
}

TEST(DeskPokerTest, EachKindMakesItsOwnClassAndAWildOrUnknownRowMakesNone) {
    const struct {
        EPokerType type;
        // A reference, because the check below compares the addresses of the type records and a
        // copy would have an address of its own.
        const engine::TypeInfo& made;
    } cases[] = {
        {EPokerType::Normal, engine::TypeOf<MUIDeskPoker>()},
        {EPokerType::Grass, engine::TypeOf<MUIGrassDeskPoker>()},
        {EPokerType::Lockset, engine::TypeOf<MUILocksetDeskPoker>()},
        {EPokerType::Key, engine::TypeOf<MUIKeyDeskPoker>()},
        {EPokerType::Water, engine::TypeOf<MUIWaterDeskPoker>()},
        {EPokerType::LockedByWater, engine::TypeOf<MUIWaterLockDeskPoker>()},
        {EPokerType::Sun, engine::TypeOf<MUISunDeskPoker>()},
        {EPokerType::GetItems, engine::TypeOf<MUISpecialDeskPoker>()},
        {EPokerType::GetPokers, engine::TypeOf<MUISpecialDeskPoker>()},
        {EPokerType::GetSales, engine::TypeOf<MUISpecialDeskPoker>()},
        {EPokerType::GetPiggyCoin, engine::TypeOf<MUISpecialDeskPoker>()},
        {EPokerType::Increase, engine::TypeOf<MUIIncreaseDeskPoker>()},
    };
    for (const auto& c : cases) {
        const auto card = Make(c.type).card;
        ASSERT_NE(card, nullptr) << static_cast<int>(c.type);
        // Comparing identity is stricter than a dynamic_cast: a subclass handed out for Normal
        // would still cast to MUIDeskPoker, but its type record is a different object.
        EXPECT_EQ(&card->GetType(), &c.made) << c.made.name();
        EXPECT_EQ(card->pokerType(), c.type);
        EXPECT_TRUE(card->isDeskCard());
        // The predicate and the factory have to agree on each kind listed, or a caller that asks
        // first would skip a card the factory can make.
        EXPECT_TRUE(MakesDeskPoker(static_cast<uint8_t>(c.type)));
    }

    // Starts capturing after the good kinds are done, so the single error expected for the wild
    // card is counted from an empty log.
    testing_support::LogCapture log;
    EXPECT_EQ(Make(EPokerType::Wild).card, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "桌面万能牌？？"), 1);
    // 255 is the largest value the row's one-byte type can hold, so the upper end of the range is
    // covered as well as 13.
    for (const uint8_t unknown : {13, 42, 255}) {
        // A uint8_t streams as a character, so it is widened to int to make the failure message
        // show the number.
        EXPECT_FALSE(MakesDeskPoker(unknown)) << int{unknown};
        EXPECT_EQ(Make(static_cast<EPokerType>(unknown)).card, nullptr);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未知类型的牌：13"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未知类型的牌：255"));
    // A wild card is refused by the predicate as well, although it has an enum value and an error
    // text of its own.
    EXPECT_FALSE(MakesDeskPoker(static_cast<uint8_t>(EPokerType::Wild)));
}

TEST(DeskPokerTest, EachKindPlaysAndUndoesByItsOwnRule) {
    // Where one play leaves the card, read from two flags: Hand is handAble alone, Discard is
    // disCardAble alone, and Stays is neither, which is how grass answers its first hit.
    enum class To { Hand, Discard, Stays };
    const struct {
        EPokerType type;
        To played;
        std::optional<EKindCue> playCue, undoCue;
    } cases[] = {
        {EPokerType::Normal, To::Hand, std::nullopt, std::nullopt},
        {EPokerType::Lockset, To::Hand, std::nullopt, std::nullopt},
        {EPokerType::LockedByWater, To::Hand, std::nullopt, std::nullopt},
        {EPokerType::Grass, To::Stays, EKindCue::GrassQuit, EKindCue::GrassGrow},
        {EPokerType::Key, To::Discard, EKindCue::KeyHide, EKindCue::KeyShow},
        {EPokerType::Water, To::Hand, EKindCue::WaterExplode, EKindCue::WaterShow},
        {EPokerType::Sun, To::Hand, EKindCue::KindHide, EKindCue::KindShow},
        {EPokerType::Increase, To::Hand, EKindCue::KindHide, EKindCue::KindShow},
        {EPokerType::GetItems, To::Discard, EKindCue::RewardOut, EKindCue::RewardIn},
        {EPokerType::GetPiggyCoin, To::Discard, EKindCue::RewardOut, EKindCue::RewardIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto [card, view] = Make(c.type);
        // A counter and not a flag, so a card that announced its discard twice would fail with 2
        // against the expected 1.
        int discarded = 0;
        card->onPokerDiscarded += [&discarded](MUIPoker*) { ++discarded; };
        // Forgets whatever was cued while the card was being made; otherwise a kind expected to
        // stay silent could fail on a cue from its set-up.
        view->cues.clear();

        card->DoDespel();
        EXPECT_EQ(card->handAble(), c.played == To::Hand);
        EXPECT_EQ(card->disCardAble(), c.played == To::Discard);
        // A card that leaves by itself lands on the discard pile (no play: at the pile's start).
        EXPECT_EQ(discarded, c.played == To::Discard ? 1 : 0);
        // An empty playCue is a check too: a Normal, Lockset or LockedByWater card must ask its
        // picture for nothing when played.
        EXPECT_EQ(view->Take(), c.playCue);

        // One undo must clear both flags whichever way the card went. For a Key, disCardAble goes
        // from true to false and the cue is KeyShow, the counterpart of the KeyHide it played.
        card->UnDespel();
        EXPECT_FALSE(card->handAble());
        EXPECT_FALSE(card->disCardAble());
        EXPECT_EQ(view->Take(), c.undoCue);
    }
}

TEST(DeskPokerTest, GrassTakesTwoHitsAndItsUndoWalksBackOneHitAtATime) {
    // Made face down, because the GrassGrow cue checked first comes from turning the card up.
    auto [card, view] = Make(EPokerType::Grass, false);
    auto& grass = static_cast<MUIGrassDeskPoker&>(*card);
    card->DoOpen(105, 0);
    EXPECT_EQ(view->Take(), EKindCue::GrassGrow);
    // The first hit removes the grass and leaves the card on the desk; the second finds it bare
    // and sends it to the hand, which gives a count of 2.
    card->DoDespel();
    card->DoDespel();
    EXPECT_EQ(grass.grassDespelCount(), 2);
    EXPECT_TRUE(card->handAble());
    // Takes the count from 2 to 1, so the card leaves the hand but still remembers that its grass
    // was eaten.
    card->UnDespel();
    EXPECT_TRUE(card->grassHit()) << "back to eaten, the grass still gone";
    // The hits and the first undo may have left cues behind; clearing them ties the GrassGrow
    // below to the second undo.
    view->cues.clear();
    card->UnDespel();
    EXPECT_FALSE(card->grassHit());
    EXPECT_EQ(view->Take(), EKindCue::GrassGrow);
    // A card whose grass is gone opens bare (after a sun turned it face down, say).
    card->DoDespel();
    card->ToBack();
    // Drops the cue of the hit just made, so an empty result after opening means the opening
    // itself asked for no grass.
    view->cues.clear();
    card->DoOpen(0, 0);
    EXPECT_EQ(view->Take(), std::nullopt);
}

TEST(DeskPokerTest, OpeningAndClosingStartAndStopTheKindsAnimation) {
    const struct {
        EPokerType type;
        std::optional<EKindCue> opened, closed;
    } cases[] = {
        {EPokerType::Normal, std::nullopt, std::nullopt},
        {EPokerType::Water, EKindCue::WaterShow, std::nullopt},
        {EPokerType::Sun, EKindCue::SunFront, EKindCue::SunBack},
        {EPokerType::Increase, EKindCue::IncreaseOpen, EKindCue::IncreaseClose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Has to start face down: DoOpen on a card already up is ignored, and the first check
        // would then find no cue.
        auto [card, view] = Make(c.type, false);
        card->DoOpen(105, 0);
        EXPECT_EQ(view->Take(), c.opened);
        card->DoOpen(105, 0);
        EXPECT_EQ(view->Take(), std::nullopt) << "a card already face up is left as it is";
        card->ToBack();
        // The earlier Take calls emptied the list, so this reads the cue of ToBack alone. Water
        // shows something on opening but expects nothing on closing, so the two columns are not
        // mirror images.
        EXPECT_EQ(view->Take(), c.closed);
    }
}

TEST(DeskPokerTest, ALocksetStaysShutUntilADeskKeyIsDiscardedAndShutsAgainWhenLocked) {
    // Laid face up with no covering cards, so a false frontAble further down can come from the
    // lock alone.
    auto [card, view] = Make(EPokerType::Lockset, true);
    auto& lockset = static_cast<MUILocksetDeskPoker&>(*card);
    card->DoDeal({0, 0, 0}, 0, 0, 0);
    EXPECT_EQ(view->Take(), EKindCue::Lock) << "dealt still locked";
    EXPECT_TRUE(card->waitUnlock());
    EXPECT_FALSE(card->frontAble()) << "laid face up and uncovered, still shut";

    // Only a key from the desk frees it: not a plain card, not a stock card of the key's kind.
    const auto plain = Make(EPokerType::Normal).card;
    // Shares the pokerType of a desk key but is a stock card, which shows that the lockset checks
    // where the card comes from as well as its kind.
    const auto stockKey = std::make_shared<MUIRepertoryPoker>(EPokerType::Key, 0, nullptr);
    // The discard handler is called directly, as no play exists here to raise the event. The null
    // call checks that the handler tolerates a missing card.
    lockset.PlayScene_onPokerDisCard(plain.get());
    lockset.PlayScene_onPokerDisCard(stockKey.get());
    lockset.PlayScene_onPokerDisCard(nullptr);
    EXPECT_TRUE(card->waitUnlock());
    const auto key = Make(EPokerType::Key).card;
    lockset.PlayScene_onPokerDisCard(key.get());
    EXPECT_FALSE(card->waitUnlock());
    // Nothing else held the card back, so removing the lock is enough to make it frontAble without
    // another call.
    EXPECT_TRUE(card->frontAble());
    EXPECT_EQ(view->Take(), EKindCue::Unchain);
    // A second key finds the lockset already free. It must not cue Unchain again, or the chain
    // would be seen falling off twice.
    lockset.PlayScene_onPokerDisCard(key.get());
    EXPECT_EQ(view->Take(), std::nullopt) << "freed once";

    lockset.Lock();
    EXPECT_TRUE(card->waitUnlock());
    EXPECT_EQ(view->Take(), EKindCue::Lock);
    // Dealing cues Lock again for as long as the card is locked, not just on its first deal.
    card->DoDeal({0, 0, 0}, 0, 0, 0);
    EXPECT_EQ(view->Take(), EKindCue::Lock);
    lockset.PlayScene_onPokerDisCard(key.get());
    // Throws away the Unchain cue from the key, leaving the last check to see what the deal alone
    // asks for.
    view->cues.clear();
    card->DoDeal({0, 0, 0}, 0, 0, 0);
    EXPECT_EQ(view->Take(), std::nullopt) << "a freed lockset dealt back shows no lock";
}

TEST(DeskPokerTest, ACardLockedByWaterTellsWhenItsStateChanged) {
    auto [card, view] = Make(EPokerType::LockedByWater);
    auto& locked = static_cast<MUIWaterLockDeskPoker&>(*card);
    EXPECT_TRUE(card->lockedByWater()) << "locked from the start";
    // The result says whether the state changed, not whether the card is locked: true on a locked
    // card gives false, and the two flips below give true.
    EXPECT_FALSE(locked.SetLockedByWater(true));
    // No cue has been taken since the card was made, so this confirms that the lock is on show
    // without telling whether the set-up or the call above asked for it.
    EXPECT_EQ(view->Take(), EKindCue::Lock);
    EXPECT_TRUE(locked.SetLockedByWater(false));
    EXPECT_FALSE(card->lockedByWater());
    EXPECT_EQ(view->Take(), EKindCue::Unchain);
    EXPECT_TRUE(locked.SetLockedByWater(true));
    // The other kinds are never locked by water nor wait for a key.
    for (const EPokerType type : {EPokerType::Normal, EPokerType::Water, EPokerType::Key}) {
        // The picture is not needed here; these kinds are asked for their answers to the three
        // state questions, and each must be false.
        const auto other = Make(type).card;
        EXPECT_FALSE(other->lockedByWater());
        EXPECT_FALSE(other->waitUnlock());
        EXPECT_FALSE(other->grassHit());
    }
}

}  // namespace
}  // namespace Lurix
