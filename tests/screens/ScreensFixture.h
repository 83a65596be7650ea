// The fixture of the screens drawn off-screen from the real install package: each picture is
// saved as a PNG under the build folder (build/screens/) for a person to look at, and checked by
// regions: a widget's box on the picture, counts of pixels of a colour inside it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/object/RectTransform.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels of the picture, origin top-left
    int area() const { return (x1 - x0) * (y1 - y0); }
};

class GameScreensTest : public GameTest {
  protected:
    // Draws the current frame into target and saves it as build/screens/<name>.png.
    void Draw(const std::string& name) {
        std::string error;
        target = std::make_unique<engine::OffscreenTarget>();
        ASSERT_TRUE(target->Create(engine::Screen::width(), engine::Screen::height(), error)) << error;
        engine::Presenter presenter(target->renderer());
        ASSERT_TRUE(presenter.OpenFonts(engine::FontPaths{}, error)) << error;
        presenter.DrawFrame();
        target->Flush();
        const std::filesystem::path folder = std::filesystem::path(ZUVU_BUILD_DIR) / "screens";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(target->SavePng((folder / (name + ".png")).string(), error)) << error;
    }
    // The picture's box of a widget: its rectangle's corners through its canvas's camera.
    Box BoxOf(engine::SceneObject* object) const {
        EXPECT_NE(object, nullptr);
        if (object == nullptr) return {};
        auto* canvas = object->GetComponentInParent<engine::Canvas>();
        const engine::Camera* camera = canvas != nullptr ? canvas->renderCamera() : nullptr;
        const std::array<engine::Vector3, 4> corners = object->rectTransform()->GetWorldCorners();
        const engine::Vector2 a = engine::RectUtility::WorldToScreen(camera, corners[0]);
        const engine::Vector2 b = engine::RectUtility::WorldToScreen(camera, corners[2]);
        const int h = engine::Screen::height();
        return Box{static_cast<int>(a.x), h - static_cast<int>(b.y), static_cast<int>(b.x),
                   h - static_cast<int>(a.y)};
    }
    int Count(const Box& box, const std::function<bool(const engine::Pixel&)>& test) const {
        int n = 0;
        for (int y = box.y0; y < box.y1; y += 2) {
            for (int x = box.x0; x < box.x1; x += 2) n += test(target->PixelAt(x, y)) ? 1 : 0;
        }
        return n;
    }
    // Distinct colours over the picture, sampled on a grid: a blank or one-colour frame has few.
    size_t Colours() const {
        std::set<uint32_t> seen;
        for (int y = 0; y < target->height(); y += 16) {
            for (int x = 0; x < target->width(); x += 16) {
                const engine::Pixel p = target->PixelAt(x, y);
                seen.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
            }
        }
        return seen.size();
    }
    void Tap(engine::SceneObject* object) {
        const Box box = BoxOf(object);
        engine::Input::QueueClick({(box.x0 + box.x1) / 2.0f,
                                   static_cast<float>(engine::Screen::height()) - (box.y0 + box.y1) / 2.0f});
        RunFrames(1);
    }
    // A returning player's launch (at that level) up to the home screen, the first loading panel
    // left by its play button, tapped where it is drawn.
    void LaunchToHome(int32_t nextLevel) {
        StartEntry(nextLevel);
        const auto first = V::Panel<MFirstLoadingPanel>();
        ASSERT_TRUE(RunUntilReal([&] { return first->isOpened(); }, 20));
        engine::SceneObject* play = first->sceneobject()->FindChild("button_play");
        ASSERT_TRUE(RunUntilReal(
            [&] { return play->activeInHierarchy() && V::Panel<MHomePanel>()->isOpened(); }, 20));
        RunFrames(30);
        Tap(play);
        ASSERT_TRUE(RunUntilReal([&] { return first->isClosed(); }, 10));
    }
    // The first object of that name below root, depth first.
    static engine::SceneObject* Named(engine::SceneObject* root, std::string_view name) {
        if (root == nullptr) return nullptr;
        for (int32_t i = 0; i < root->childCount(); ++i) {
            engine::SceneObject* child = root->GetChild(i);
            if (child->name() == name) return child;
            if (engine::SceneObject* found = Named(child, name)) return found;
        }
        return nullptr;
    }
    std::unique_ptr<engine::OffscreenTarget> target;
};

inline bool White(const engine::Pixel& p) {
    return p.r > 220 && p.g > 220 && p.b > 220;
}
inline bool Green(const engine::Pixel& p) {
    return p.g > 120 && p.g > p.r + 40 && p.g > p.b + 40;
}
inline bool Red(const engine::Pixel& p) {
    return p.r > 150 && p.r > p.g + 60 && p.r > p.b + 60;
}
inline bool DarkInk(const engine::Pixel& p) {
    return p.r < 90 && p.g < 90 && p.b < 110;
}
inline bool Blue(const engine::Pixel& p) {
    return p.b > 150 && p.b > p.r + 60 && p.b > p.g + 40;
}
inline bool Orange(const engine::Pixel& p) {
    return p.r > 200 && p.g > 120 && p.g < 200 && p.b < 130;
}
inline bool Paper(const engine::Pixel& p) {
    return p.r > 235 && p.g > 235 && p.b > 225;
}

}  // namespace Lurix
