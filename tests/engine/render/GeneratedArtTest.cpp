// The generated sprite sheets as the presenter draws them: frames read from the frame list, a
// sliced button and a card face at phone size.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using namespace engine;

class GeneratedArtTest : public RenderTest {
  protected:
    // The sprites of a sheet, its texture added to the presenter.
    std::map<std::string, UiSpritePtr> LoadSheet(const std::string& sheet) {
        const std::string folder = std::string(ZUVU_ART_DIR) + "/zuvu_ui/assets/vbundles/spriteatlas/";
        std::ifstream in(folder + sheet + ".spriteatlas");
        const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
        std::map<std::string, UiSpritePtr> sprites;
        if (atlas.is_discarded()) return sprites;
        const std::string texture = atlas["texture"];
        std::ifstream png(folder + texture + ".png", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(png),
                                         std::istreambuf_iterator<char>()};
        EXPECT_TRUE(presenter->textures().AddImage(texture, bytes));
        for (const auto& frame : atlas["sprites"]) {
            auto sprite = std::make_shared<UiSprite>();
            sprite->name = frame["name"];
            sprite->textureName = texture;
            sprite->rect = Rect(frame["x"], frame["y"], frame["w"], frame["h"]);
            const auto& b = frame["border"];
            sprite->border = Vector4(b[0], b[1], b[2], b[3]);
            sprites[sprite->name] = sprite;
        }
        return sprites;
    }
};

TEST_F(GeneratedArtTest, SlicedButtonAndCardFaceDrawWithTheirColours) {
    auto common = LoadSheet("common");
    auto cards = LoadSheet("cards");
    ASSERT_TRUE(common.count("button_green") && cards.count("1213") && cards.count("1000"));
    SceneObject* panel = MakePanel("Panel", 0);
    MakeImage(panel, "Background", 0, 0, 1080, 1920, Color::black());
    auto* button = MakeImage(panel, "Button", 0, 500, 500, 140, Color::white())->GetComponent<Image>();
    button->setSprite(common["button_green"]);
    button->setType(ImageType::Sliced);
    MakeImage(panel, "Card", -200, 0, 150, 210, Color::white())
        ->GetComponent<Image>()
        ->setSprite(cards["1213"]);
    MakeImage(panel, "Back", 200, 0, 150, 210, Color::white())
        ->GetComponent<Image>()
        ->setSprite(cards["1000"]);
    Draw();

    const Color green{63 / 255.0f, 163 / 255.0f, 77 / 255.0f}, blue{60 / 255.0f, 125 / 255.0f, 217 / 255.0f};
    // The button's body, also near its stretched middle edges.
    EXPECT_TRUE(Near(At(0, 480), green, 16));
    EXPECT_TRUE(Near(At(-220, 480), green, 16));
    // The king of hearts: paper with red ink in the middle; the back is blue.
    auto red = [](const Pixel& p) { return p.r > 180 && p.g < 110 && p.b < 110; };
    EXPECT_GT(Count(-200, 0, 80, 80, red), 50);
    EXPECT_TRUE(Near(At(-262, -45), Color(1, 253 / 255.0f, 248 / 255.0f), 10));
    EXPECT_GT(Count(200, 0, 120, 180, [&](const Pixel& p) { return Near(p, blue, 20); }), 100);
}

}  // namespace
}  // namespace rendertest
