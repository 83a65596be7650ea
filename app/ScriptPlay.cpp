// The script's steps on a level being played.
#include "app/ScriptPlay.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "app/Script.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/play/MPlayGame.h"
#include "game/play/MUIPoker.h"
#include "game/play/views/MPokerCardView.h"

namespace app {

namespace {

using Lurix::EPokerType;
using Lurix::MPlayGame;
using Lurix::MUIDeskPoker;
using Lurix::MUIPoker;

// The card pick-card chose, for the steps after it.
std::weak_ptr<MUIPoker>& Picked() {
    // Weak, so a pick does not keep its card alive: once the card is destroyed, lock() gives null
    // and the pick reads as gone. There is one pick for the whole process, and it stays until the
    // next pick-card that finds a card.
    static std::weak_ptr<MUIPoker> picked;
    return picked;
}

std::string_view Trim(std::string_view s) {
    // The carriage return counts as a space, so a value taken from a line with a CRLF ending still
    // compares equal.
    constexpr std::string_view kSpaces = " \t\r";
    const size_t first = s.find_first_not_of(kSpaces);
    // Must come before the substr below, which throws when its start is npos. ParsePlayStep takes
    // the empty result as a missing value.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpaces) - first + 1);
}

bool ParseInt(std::string_view s, int& out) {
    // from_chars accepts no leading space or plus sign and reports a number too big for int. It
    // stops at the first character it cannot use, so "12x" leaves end short of the text's end and
    // is refused, although out already holds 12.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// PlayValue needs a branch for each key here except picked, which is what it falls through to. A
// key added only to this list would be answered with the picked card's place.
constexpr std::string_view kPlayKeys[] = {"hand", "stock",     "desk", "collect", "discard", "undo",
                                          "lit",  "lit-stock", "fan",  "picked",  "combo",   "at-award"};

// Drawn: active, and neither it nor a parent scaled down to nothing (a button taken away shrinks).
bool Drawn(engine::SceneObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    // Scales are local, so every ancestor has to be looked at: a button with scale 1 under a
    // parent shrunk to 0 is not drawn.
    for (engine::Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        const engine::Vector3 scale = t->localScale();
        if (scale.x <= 0.001f || scale.y <= 0.001f) return false;
    }
    return true;
}

std::string HandText(const MUIPoker* hand) {
    if (hand == nullptr) return "none";
    if (hand->pokerType() == EPokerType::Wild) return "wild";
    // The remainder by 100 is the rank that scripts compare with, so a value of 312 reads as "12".
    return std::to_string(hand->pokerValue() % 100);
}

// What the play says for key, as the script writes it.
std::string PlayValue(const MPlayGame& game, std::string_view key) {
    const auto bools = [](bool b) { return std::string(b ? "true" : "false"); };
    if (key == "hand") return HandText(game.currentHandPoker().get());
    if (key == "stock") return std::to_string(game.currentRepertoryCount());
    if (key == "desk") return std::to_string(game.GetDeskPokerCount());
    if (key == "collect") return std::to_string(game.collectPokers().size());
    if (key == "discard") return std::to_string(game.discardPokers().size());
    if (key == "undo") return bools(game.undoAble());
    if (key == "lit") {
        // "fitting" when the lit cards are just the desk cards the hand takes, or, with none of
        // those, just the top stock card; "none" when nothing is lit.
        int lit = 0;
        // Counts mismatches both ways: a card lit that should be dark, and a card dark that should
        // be lit. With two fitting desk cards and only one of them lit, lit is 1 and wrong is 1,
        // which gives "1 cards lit wrongly".
        int wrong = 0;
        bool anyFits = false;
        for (const auto& card : game.deskPokers()) {
            // Cards that have left the desk count neither as lit nor as fitting.
            if (!card->onDesk()) continue;
            const bool fits = game.CheckDeskPokerDespelAble(*card);
            anyFits |= fits;
            lit += card->highLight() ? 1 : 0;
            wrong += card->highLight() != fits ? 1 : 0;
        }
        const auto& stock = game.repertoryPokers();
        for (size_t i = 0; i < stock.size(); ++i) {
            // Only the first stock card may be lit, and only when no desk card fits, so the desk
            // loop has to finish before this one starts.
            const bool want = i == 0 && !anyFits;
            lit += stock[i]->highLight() ? 1 : 0;
            wrong += stock[i]->highLight() != want ? 1 : 0;
        }
        // Tested before wrong, because with no card lit every card that should be lit has been
        // counted as wrong, and the answer must still be "none".
        if (lit == 0) return "none";
        return wrong == 0 ? "fitting" : std::to_string(wrong) + " cards lit wrongly";
    }
    if (key == "combo") return std::to_string(game.statistics().combo);
    if (key == "at-award") {
        // Stock cards standing on the combo bar's award picture (a combo award card about to fly).
        int at = 0;
        for (const auto& card : game.repertoryPokers()) {
            const auto* view = dynamic_cast<const Lurix::MPokerCardView*>(card->view().get());
            if (view == nullptr || view->sceneobject() == nullptr) continue;
            const engine::Vector3 p = view->sceneobject()->transform()->localPosition();
            const engine::Vector3 award = game.comboAwardLocalPos;
            // A card counts when it is within one unit of the award on both x and y; z plays no
            // part.
            at += std::abs(p.x - award.x) <= 1 && std::abs(p.y - award.y) <= 1 ? 1 : 0;
        }
        return std::to_string(at);
    }
    // The empty test guards front(), which is undefined on an empty container; an empty stock
    // therefore reads "false".
    if (key == "lit-stock")
        return bools(!game.repertoryPokers().empty() && game.repertoryPokers().front()->highLight());
    if (key == "fan") {
        const auto& stock = game.repertoryPokers();
        for (size_t i = 0; i < stock.size(); ++i) {
            const engine::Vector3 slot =
                MPlayGame::FanSlotPosition(game.repertoryPokerStartLocalPos(),
                                           game.repertoryPokerEndLocalPos(), static_cast<int32_t>(i));
            // This is the card's target, not the position of its view, which at-award reads. Half
            // a unit of difference on either axis is let through.
            const engine::Vector3 at = stock[i]->targetLocalPos();
            if (std::abs(at.x - slot.x) > 0.5f || std::abs(at.y - slot.y) > 0.5f)
                return "card " + std::to_string(i) + " at " + std::to_string(at.x) + "," +
                       std::to_string(at.y) + " for slot " + std::to_string(slot.x) + "," +
                       std::to_string(slot.y);
        }
        // Reached when no card was out of its slot, so an empty stock is "laid" too.
        return "laid";
    }
    // picked
    const auto picked = Picked().lock();
    if (!picked) return "gone";
    if (picked == game.currentHandPoker()) return "hand";
    const auto* desk = dynamic_cast<const MUIDeskPoker*>(picked.get());
    // A card that still exists but is neither the hand nor on the desk, such as one already
    // discarded, is "gone" just like a destroyed one.
    return desk != nullptr && desk->onDesk() ? "desk" : "gone";
}

bool TapCard(const MUIPoker* card, std::string& error) {
    auto* view = card != nullptr ? dynamic_cast<Lurix::MPokerCardView*>(card->view().get()) : nullptr;
    if (view == nullptr || view->sceneobject() == nullptr) {
        error = "the card has no view on screen";
        return false;
    }
    // At the card's centre through its canvas's camera, as the level player taps.
    if (!QueueTap(view->sceneobject())) {
        error = "the card has no rectangle to tap";
        return false;
    }
    return true;
}

}  // namespace

bool IsPlayKey(std::string_view key) {
    for (const std::string_view k : kPlayKeys) {
        if (k == key) return true;
    }
    return false;
}

std::string PlayKeyList() {
    std::string list;
    for (const std::string_view k : kPlayKeys) list += (list.empty() ? "" : ", ") + std::string(k);
    return list;
}

std::optional<std::string> CurrentPlayValue(std::string_view key) {
    const auto game = MPlayGame::current();
    // No value at all keeps the lack of a level apart from answers such as "none" or "gone".
    // PlayValue does not check its key, so callers should pass only keys that IsPlayKey accepts.
    if (!game || game->isDestroyed()) return std::nullopt;
    return PlayValue(*game, key);
}

std::optional<std::string> ParsePlayStep(std::string_view word, std::string_view rest, ScriptStep& step) {
    if (word == "expect-shown" || word == "expect-hidden") {
        step.kind = word == "expect-shown" ? StepKind::ExpectShown : StepKind::ExpectHidden;
        if (rest.empty()) return std::string(word) + " needs a scene path";
        step.target = rest;
        return std::string();
    }
    if (word == "expect-play") {
        step.kind = StepKind::ExpectPlay;
        // Splits at the first equals sign: "desk = 3" gives the key "desk" and the value "3".
        const size_t eq = rest.find('=');
        const std::string_view key = Trim(rest.substr(0, eq));
        // The npos test has to stay first: npos + 1 wraps to 0, and the value would then be the
        // whole of rest.
        if (eq == std::string_view::npos || !IsPlayKey(key) || Trim(rest.substr(eq + 1)).empty()) {
            return std::string("expect-play needs KEY = VALUE, the key one of " + PlayKeyList());
        }
        step.target = key;
        // The value is kept as text and not checked against its key. RunPlayStep compares it
        // letter for letter, so "03" does not match a count of 3.
        step.text = Trim(rest.substr(eq + 1));
        return std::string();
    }
    if (word == "pick-card") {
        step.kind = StepKind::PickCard;
        if (rest != "fit" && rest != "unfit" && rest != "grass")
            return std::string("pick-card needs fit, unfit or grass");
        step.text = rest;
        return std::string();
    }
    if (word == "tap-card") {
        step.kind = StepKind::TapCard;
        int id = 0;
        // The number is parsed here only to check it; the step keeps the text, and RunPlayStep
        // parses it again.
        if (rest != "picked" && rest != "stock" && rest != "hand" && !(ParseInt(rest, id) && id >= 0))
            return std::string("tap-card needs picked, stock, hand or a desk card's layout id");
        step.target = rest;
        return std::string();
    }
    // Tells the caller that the word belongs to some other group of steps, whereas an empty string
    // means the line was accepted.
    return std::nullopt;
}

int RunPlayStep(const ScriptStep& step, std::string& error) {
    if (step.kind == StepKind::ExpectShown || step.kind == StepKind::ExpectHidden) {
        // Comes before the test for a level, so these two steps also work on screens where none is
        // being played. A path that finds nothing counts as not drawn, which satisfies
        // expect-hidden.
        const bool drawn = Drawn(engine::SceneObject::Find(step.target));
        if (drawn != (step.kind == StepKind::ExpectShown))
            error = step.target + (drawn ? " is shown" : " is not shown");
        return 0;
    }
    const auto game = MPlayGame::current();
    if (!game || game->isDestroyed()) {
        error = "no level is being played";
        return 0;
    }
    switch (step.kind) {
        case StepKind::ExpectPlay: {
            const std::string value = PlayValue(*game, step.target);
            if (value != step.text)
                error = "the play's " + step.target + " is " + value + ", expected " + step.text;
            return 0;
        }
        case StepKind::PickCard: {
            const bool grass = step.text == "grass";
            // Grass implies fitting. So "grass" looks for a grass card that fits, "fit" for a
            // normal card that fits, and "unfit" for a normal card that does not.
            const bool fit = grass || step.text == "fit";
            const EPokerType kind = grass ? EPokerType::Grass : EPokerType::Normal;
            for (const auto& card : game->deskPokers()) {
                // The first match in the desk's own order wins, so the same board and hand give
                // the same pick.
                if (!card->onDesk() || !card->dispelAble() || card->pokerType() != kind) continue;
                if (game->CheckDeskPokerDespelAble(*card) != fit) continue;
                Picked() = card;
                return 0;
            }
            error = "no free desk card that " +
                    std::string(grass ? "is grass fitting"
                                : fit ? "fits"
                                      : "does not fit") +
                    " the hand " + HandText(game->currentHandPoker().get());
            return 0;
        }
        case StepKind::TapCard: {
            std::shared_ptr<MUIPoker> card;
            if (step.target == "picked") {
                card = Picked().lock();
            } else if (step.target == "stock") {
                if (!game->repertoryPokers().empty()) card = game->repertoryPokers().front();
            } else if (step.target == "hand") {
                card = game->currentHandPoker();
            } else {
                int id = 0;
                // The result can be ignored because ParsePlayStep let through only the three words
                // handled above or a whole number of 0 or more.
                ParseInt(step.target, id);
                card = game->GetDeskPokerByPockerID(id);
            }
            if (!card) {
                error = "no card for tap-card " + step.target;
                return 0;
            }
            // QueueTap only queues the tap, so one frame must pass to deliver it before the next
            // step looks at the play. A failed tap has set error and needs no frame.
            return TapCard(card.get(), error) ? 1 : 0;
        }
        default:
            return 0;
    }
}

}  // namespace app
