// The presenter drawing one frame of a busy canvas off-screen: a card table of sprites, sliced
// panels and texts in Latin and Chinese, half of it under a masked, faded group.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/object/Objects.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "engine/world/World.h"

namespace {

// A card table of count widgets on a canvas, drawn off-screen at half the screen's size.
class BusyCanvas {
  public:
    // Returns false with error filled by the step that failed; the presenter may then be missing,
    // so callers must stop there.
    bool Build(int count, std::string& error) {
        engine::Screen::Reset();
        // The target comes first because the presenter is built on its renderer.
        if (!target_.Create(540, 960, error)) return false;
        presenter_ = std::make_unique<engine::Presenter>(target_.renderer());
        if (!presenter_->OpenFonts(engine::FontPaths{}, error)) return false;
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 250, 245, 235, 255));
        presenter_->textures().AddSurface("sheet", sheet);
        SDL_FreeSurface(sheet);
        auto sprite = std::make_shared<engine::UiSprite>();
        sprite->textureName = "sheet";
        sprite->rect = engine::Rect(0, 0, 96, 96);
        // Borders of 28 on a 96 pixel sprite leave a 40 pixel middle, so the sliced images have
        // nine real pieces.
        sprite->border = engine::Vector4(28, 28, 28, 28);

        engine::SceneObject* canvasObject = engine::SceneObject::CreateUI("canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::SceneObject* group = engine::SceneObject::CreateUI("group", canvasObject);
        group->rectTransform()->setSizeDelta({1080, 960});
        group->AddComponent<engine::RectMask>();
        group->AddComponent<engine::CanvasGroup>()->setAlpha(0.8f);
        for (int i = 0; i < count; ++i) {
            // Even widgets go under the masked, faded group and odd ones straight onto the canvas.
            engine::SceneObject* w = engine::SceneObject::CreateUI("w", i % 2 == 0 ? group : canvasObject);
            w->rectTransform()->setSizeDelta({150, 210});
            // Seven columns 150 apart and nine rows 200 apart: widget 8 lands in column 1, row 1,
            // at (-300, -600). Positions repeat after 63 widgets, so larger counts stack widgets
            // on top of each other.
            w->rectTransform()->setAnchoredPosition(
                {static_cast<float>(i % 7 * 150 - 450), static_cast<float>(i / 7 % 9 * 200 - 800)});
            auto* image = w->AddComponent<engine::Image>();
            image->setSprite(sprite);
            image->setType(i % 3 == 0 ? engine::ImageType::Sliced : engine::ImageType::Simple);
            // Every fifth widget carries a label, 20 for a count of 100. Multiples of ten are
            // Latin and, being even, sit in the group; the others are Chinese and sit outside it.
            if (i % 5 == 0) {
                engine::SceneObject* label = engine::SceneObject::CreateUI("t", w);
                label->rectTransform()->setSizeDelta({150, 60});
                auto* text = label->AddComponent<engine::Text>();
                text->setText(i % 10 == 0 ? "Level " + std::to_string(i) : "关卡 " + std::to_string(i));
                text->setFontSize(32);
                text->setColor(engine::Color::black());
            }
        }
        // Updates the canvases once here, so this first pass stays out of the timed loops.
        engine::Canvas::UpdateAll();
        return true;
    }
    engine::Presenter& presenter() { return *presenter_; }
    engine::OffscreenTarget& target() { return target_; }

  private:
    // Declared before the presenter so that it is destroyed after it, as the presenter draws
    // through this target's renderer.
    engine::OffscreenTarget target_;
    std::unique_ptr<engine::Presenter> presenter_;
};

void DrawBusyCanvasOffscreen(benchmark::State& state) {
    // The world is declared before the canvas and so outlives it.
    engine::World world;
    BusyCanvas canvas;
    std::string error;
    const int count = static_cast<int>(state.range(0));
    if (!canvas.Build(count, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        canvas.presenter().DrawFrame();
        // Flushing inside the loop charges its cost to the frame that was drawn.
        canvas.target().Flush();
    }
    // Items are widgets; the labels are not counted separately.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(DrawBusyCanvasOffscreen)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// What an idle window pays every frame: laying the frame out and finding it is the one shown.
void CheckUnchangedBusyCanvas(benchmark::State& state) {
    engine::World world;
    BusyCanvas canvas;
    std::string error;
    const int count = static_cast<int>(state.range(0));
    if (!canvas.Build(count, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // One untimed frame gives the checks a shown picture to compare with.
    canvas.presenter().DrawFrame();
    for (auto _ : state) {
        // A true result means a redraw, which would time the wrong work, so the run ends with an
        // error.
        if (canvas.presenter().DrawFrameIfChanged()) {
            state.SkipWithError("an unchanged frame was drawn again");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CheckUnchangedBusyCanvas)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
