// One frame of a level in play: forty cards as the card views build them (a nested canvas, the
// flip node with its timeline stepper, the back and the face, a shadow beside it), all forty
// moving on tweens with their scale pulses, and a card turning over every few frames. The logic
// of a frame (tweens, steppers, timelines) and its off-screen drawing are timed apart.
// Target: under 0.5 ms of logic a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "engine/world/World.h"
#include "game/play/views/MPlayAbleCtrl.h"

namespace {

// Forty cards fill five rows of eight, and Turn also takes this as the length of one round over
// the board, so it has to equal the number of steppers Build stores.
constexpr int kCards = 40;

class PlayingBoard {
  public:
    // False, with the reason in error, when the target or the fonts fail. Turn and presenter()
    // need a Build that succeeded: before it steppers_ is empty, and Turn takes a remainder by its
    // size.
    bool Build(std::string& error) {
        engine::Screen::Reset();
        // The target comes first because the presenter is built on its renderer.
        if (!target_.Create(540, 960, error)) return false;
        presenter_ = std::make_unique<engine::Presenter>(target_.renderer());
        if (!presenter_->OpenFonts(engine::FontPaths{}, error)) return false;
        // One sheet holds both sides: the left 150 pixels stay cream for the face, the right 150
        // are painted blue for the back. The sprites below cut it at x 0 and x 150 and find it by
        // the name "cards", so that name must match the one the texture is added under.
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 300, 210, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 250, 245, 235, 255));
        SDL_Rect back{150, 0, 150, 210};
        SDL_FillRect(sheet, &back, SDL_MapRGBA(sheet->format, 60, 125, 217, 255));
        presenter_->textures().AddSurface("cards", sheet);
        SDL_FreeSurface(sheet);
        const auto sprite = [](float x) {
            auto s = std::make_shared<engine::UiSprite>();
            s->textureName = "cards";
            s->rect = engine::Rect(x, 0, 150, 210);
            return s;
        };
        auto face = sprite(0), backSprite = sprite(150);
        // All forty directors share this one timeline: half a turn around Y in 0.3 s, which is 18
        // frames at 60 a second.
        auto flip = std::make_shared<engine::Timeline>();
        flip->setDuration(0.3f);
        flip->AddTrack({"", engine::TimelineProperty::RotationY, {{0, 0}, {0.3f, 180}}});

        engine::SceneObject* canvas = engine::SceneObject::CreateUI("board");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* parent = engine::SceneObject::CreateUI("poker_parent", canvas);
        parent->transform()->setLocalScale({1.6f, 1.6f, 1});
        for (int i = 0; i < kCards; ++i) {
            engine::SceneObject* shadow = engine::SceneObject::CreateUI("poker_shadow", parent);
            shadow->rectTransform()->setSizeDelta({84, 118});
            shadow->AddComponent<engine::Canvas>()->setOverrideSorting(true);
            shadow->AddComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.4f));
            engine::SceneObject* card = engine::SceneObject::CreateUI("poker_def", parent);
            card->rectTransform()->setSizeDelta({84, 118});
            auto* own = card->AddComponent<engine::Canvas>();
            own->setOverrideSorting(true);
            // Orders run from 2000 for the first card to 2390 for the last, ten apart, so no two
            // cards share one. The shadows override sorting too but are given no order here.
            own->setSortingOrder(2000 + i * 10);
            engine::SceneObject* node = engine::SceneObject::CreateUI("front2back_ctrl", card);
            node->rectTransform()->setAnchorMin({0, 0});
            node->rectTransform()->setAnchorMax({1, 1});
            node->rectTransform()->setSizeDelta({0, 0});
            auto* director = node->AddComponent<engine::PlayableDirector>();
            director->setTimeline(flip);
            // Kept in the order the cards are made, which is the order Turn goes through them.
            steppers_.push_back(node->AddComponent<Lurix::MPlayAbleCtrl>());
            // The first letter picks the sprite: 'b' of back_image takes the back, anything else
            // the face. A renamed side has to keep to that.
            for (const char* side : {"back_image", "front_image"}) {
                engine::SceneObject* image = engine::SceneObject::CreateUI(side, node);
                image->rectTransform()->setAnchorMin({0, 0});
                image->rectTransform()->setAnchorMax({1, 1});
                image->rectTransform()->setSizeDelta({0, 0});
                image->AddComponent<engine::Image>()->setSprite(side[0] == 'b' ? backSprite : face);
            }
            // Column is i % 8, 86 apart from -300; row is i / 8 in whole numbers, 70 apart from
            // 100. Card 13 is in column 5 of row 1, so it lies at (130, 170).
            const engine::Vector3 at(static_cast<float>(i % 8 * 86 - 300),
                                     static_cast<float>(i / 8 * 70 + 100), 0);
            // The position is set before the tweens are made, since the card's move is meant to
            // run between this point and one 400 below it.
            card->transform()->setLocalPosition(at);
            // Every card in flight: there and back for ever, with its scale pulse.
            engine::Tweens::LocalMove(card->transform(), at + engine::Vector3(0, -400, 0), 0.6f)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::OutQuad);
            // A pulse grows for 0.3 s and shrinks for 0.3 s, so it fits one 0.6 s leg of the move.
            // Endless loops keep the load the same however many iterations the benchmark library
            // decides to run.
            engine::Tweens::Scale(card->transform(), 1.15f, 0.3f)->SetLoops(-1, engine::LoopType::Yoyo);
            engine::Tweens::LocalMove(shadow->transform(), at + engine::Vector3(35, -450, 0), 0.6f)
                ->SetLoops(-1, engine::LoopType::Yoyo);
        }
        // Updates the canvases once here, so that this pass over the new board is not part of the
        // first measured frame.
        engine::Canvas::UpdateAll();
        return true;
    }
    // A card turns over every fifth frame, one way then the other.
    void Turn(int frame) {
        // Frames 0, 5, 10 and so on turn cards 0, 1, 2; a round of forty takes 200 frames and the
        // next round turns them back. Frame 205 is turn 41: card 1, second round, so faceUp is
        // false.
        if (frame % 5 != 0) return;
        const size_t i = static_cast<size_t>(frame / 5) % steppers_.size();
        const bool faceUp = frame / 5 / kCards % 2 == 0;
        // 9999 stands for the end of the flip, being far past its 18 frames; 0 is its start.
        steppers_[i]->Play2Frame(faceUp ? 9999 : 0, false, nullptr);
    }
    engine::Presenter& presenter() { return *presenter_; }
    engine::OffscreenTarget& target() { return target_; }

  private:
    // Declared before the presenter, so it is destroyed after it: the presenter draws through this
    // target's renderer.
    engine::OffscreenTarget target_;
    std::unique_ptr<engine::Presenter> presenter_;
    std::vector<Lurix::MPlayAbleCtrl*> steppers_;
};

// Builds the board and hands a failure to the library as the benchmark's error; on false the
// caller leaves without entering its loop.
bool Ready(PlayingBoard& board, benchmark::State& state) {
    std::string error;
    if (board.Build(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BM_PlayFrameLogic(benchmark::State& state) {
    // The world is declared before the board, so it is there when Build creates the objects and is
    // destroyed after the board.
    engine::World world;
    PlayingBoard board;
    if (!Ready(board, state)) return;
    int frame = 0;
    for (auto _ : state) {
        // Starting a turn is part of a frame's logic, so it is timed, and it comes before the
        // frame that first steps it.
        board.Turn(frame++);
        world.RunFrame(1.0 / 60.0);
    }
}
BENCHMARK(BM_PlayFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameDrawOffscreen(benchmark::State& state) {
    engine::World world;
    PlayingBoard board;
    if (!Ready(board, state)) return;
    int frame = 0;
    for (auto _ : state) {
        // The logic still has to run, or each draw would repeat the same picture, but it is kept
        // out of the measure.
        state.PauseTiming();
        board.Turn(frame++);
        world.RunFrame(1.0 / 60.0);
        state.ResumeTiming();
        board.presenter().DrawFrame();
        // Flushed inside the measure, because an SDL renderer may batch draw calls and leave their
        // cost for later.
        board.target().Flush();
    }
}
BENCHMARK(BM_PlayFrameDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
