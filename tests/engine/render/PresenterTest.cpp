// The presenter drawing off-screen: a small hand-built panel checked by regions and colours.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/particles/Particles.h"
#include "engine/world3d/Billboard.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace rendertest {
namespace {

using namespace engine;

const Color kBackground{0.1f, 0.1f, 0.3f};
const Color kButton{1.0f, 0.5f, 0.0f};
const Color kFrame{0.9f, 0.1f, 0.1f};
const Color kFill{0.1f, 0.8f, 0.2f};

bool Ink(const Pixel& p) {
    return p.r > 180 && p.g > 180 && p.b > 180;
}

// A 30 x 30 texture: a 10-pixel frame around a green middle, sliced at 10 pixels.
UiSpritePtr MakeFrameSprite(Presenter& presenter) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 25, 25, 255));
    SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 25, 204, 51, 255));
    presenter.textures().AddSurface("frame", s);
    SDL_FreeSurface(s);
    auto sprite = std::make_shared<UiSprite>();
    sprite->name = "frame";
    sprite->textureName = "frame";
    sprite->rect = Rect(0, 0, 30, 30);
    sprite->border = Vector4(10, 10, 10, 10);
    return sprite;
}

// A 7 x 5 texture of stripes (or another size), every pixel its own colour: scaled up, a sample
// taken one pixel off shows.
UiSpritePtr MakeStripesSprite(Presenter& presenter, const char* name = "stripes", int width = 7,
                              int height = 5) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(s, &pixel,
                         SDL_MapRGBA(s->format, static_cast<Uint8>(30 * x), static_cast<Uint8>(50 * y),
                                     static_cast<Uint8>(255 - 30 * x), 255));
        }
    }
    presenter.textures().AddSurface(name, s);
    SDL_FreeSurface(s);
    auto sprite = std::make_shared<UiSprite>();
    sprite->name = name;
    sprite->textureName = name;
    sprite->rect = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    return sprite;
}

class PresenterTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        panel = MakePanel("Panel", 0);
        MakeImage(panel, "Background", 0, 0, 1080, 1920, kBackground);
    }
    // A camera over a farm's ground, looking down at it at 45 degrees, drawn below the panel.
    static Camera* MakeWorldEye() {
        auto* eye = SceneObject::Create("eye")->AddComponent<Camera>();
        eye->setDepth(-1);
        eye->setFieldOfView(30);
        eye->transform()->setPosition({0, 10, -10});
        eye->transform()->setLocalEulerAngles({45, 0, 0});
        return eye;
    }
    SceneObject* panel = nullptr;
};

TEST_F(PresenterTest, PanelWidgetsDrawInTheirRegions) {
    MakeImage(panel, "Button", 0, 600, 400, 150, kButton);

    auto* sliced = MakeImage(panel, "Sliced", 0, 200, 600, 300, Color::white())->GetComponent<Image>();
    sliced->setSprite(MakeFrameSprite(*presenter));
    sliced->setType(ImageType::Sliced);

    MakeText(panel, "Latin", 0, -150, 900, 120, "Play Now")->setColor(Color::white());
    MakeText(panel, "Chinese", 0, -350, 900, 120, "开始游戏")->setColor(Color::white());

    SceneObject* mask = SceneObject::CreateUI("Mask", panel);
    mask->rectTransform()->setSizeDelta({200, 200});
    mask->rectTransform()->setAnchoredPosition({-200, -650});
    mask->AddComponent<RectMask>();
    MakeImage(mask, "Wide", 0, 0, 800, 100, kFill);

    SceneObject* group = SceneObject::CreateUI("Group", panel);
    group->rectTransform()->setSizeDelta({300, 200});
    group->rectTransform()->setAnchoredPosition({300, -650});
    group->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    MakeImage(group, "White", 0, 0, 300, 200, Color::white());

    Draw();

    EXPECT_TRUE(Near(At(0, 600), kButton));
    EXPECT_TRUE(Near(At(190, 670), kButton));
    EXPECT_TRUE(Near(At(0, 800), kBackground));

    // The frame keeps 10 units at the edges; a stretched picture would be red 100 units in.
    EXPECT_TRUE(Near(At(-296, 200), kFrame, 20));
    EXPECT_TRUE(Near(At(-250, 200), kFill, 20));
    EXPECT_TRUE(Near(At(0, 200), kFill, 20));
    EXPECT_TRUE(Near(At(0, 346), kFrame, 20));

    EXPECT_GT(Count(0, -150, 900, 120, Ink), 200);
    EXPECT_GT(Count(0, -350, 900, 120, Ink), 200);
    EXPECT_EQ(Count(0, -250, 900, 60, Ink), 0);

    // Inside the mask the wide child shows; beyond the mask's sides it is cut away.
    EXPECT_TRUE(Near(At(-200, -650), kFill));
    EXPECT_TRUE(Near(At(-30, -650), kBackground));
    EXPECT_TRUE(Near(At(-370, -650), kBackground));

    // White at half alpha over the background.
    const Color blended{0.55f, 0.55f, 0.65f};
    EXPECT_TRUE(Near(At(300, -650), blended, 6));
}

TEST_F(PresenterTest, SlicesMeetWithoutSeamsAtFractionalPlaces) {
    auto* sliced =
        MakeImage(panel, "Sliced", 0.37f, 0.61f, 601.3f, 301.7f, Color::white())->GetComponent<Image>();
    sliced->setSprite(MakeFrameSprite(*presenter));
    sliced->setType(ImageType::Sliced);
    Draw();
    // Everything inside the frame's border is the middle's green: no row or column of the
    // background or of the border shows between the slices.
    const auto notFill = [](const Pixel& p) { return !(p.g > 150 && p.r < 80 && p.b < 100); };
    EXPECT_EQ(Count(0, 0, 601 - 24, 301 - 24, notFill), 0);
}

TEST_F(PresenterTest, TiledImagesRepeatTheSprite) {
    auto sprite = std::make_shared<UiSprite>(*MakeFrameSprite(*presenter));
    // 30 pixels at 25 per unit: tiles of 120 canvas units.
    sprite->pixelsPerUnit = 25;
    auto* image = MakeImage(panel, "Tiles", 0, 0, 360, 120, Color::white())->GetComponent<Image>();
    image->setSprite(sprite);
    image->setType(ImageType::Tiled);
    Draw();
    for (const float centre : {-120.0f, 0.0f, 120.0f}) {
        EXPECT_TRUE(Near(At(centre, 0), kFill, 20)) << centre;
        EXPECT_TRUE(Near(At(centre + 56, 0), kFrame, 20)) << centre;
    }
}

TEST_F(PresenterTest, ChineseTextUsesRealGlyphs) {
    // Missing glyphs would all be the same box; two different characters draw differently.
    MakeText(panel, "A", -250, 0, 200, 200, "开")->setColor(Color::white());
    MakeText(panel, "B", 250, 0, 200, 200, "游")->setColor(Color::white());
    Draw();
    int differing = 0;
    for (float y = -100; y < 100; y += 2) {
        for (float x = -100; x < 100; x += 2) {
            if (Ink(At(-250 + x, y)) != Ink(At(250 + x, y))) ++differing;
        }
    }
    EXPECT_GT(differing, 100);
}

TEST_F(PresenterTest, FilledImagesShowTheirAmount) {
    struct Case {
        FillMethod method;
        int origin;
        Vector2 filled;
        Vector2 empty;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {-150, 0}, {150, 0}},
        {FillMethod::Horizontal, 1, {150, 0}, {-150, 0}},
        {FillMethod::Vertical, 0, {0, -150}, {0, 150}},
        // Clockwise from the top: half a turn fills the right side.
        {FillMethod::Radial360, 0, {150, 0}, {-150, 0}},
    };
    auto* image = MakeImage(panel, "Fill", 0, 0, 400, 400, kButton)->GetComponent<Image>();
    image->setType(ImageType::Filled);
    image->setFillAmount(0.5f);
    for (const Case& c : cases) {
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        Draw();
        EXPECT_TRUE(Near(At(c.filled.x, c.filled.y), kButton))
            << static_cast<int>(c.method) << " " << c.origin;
        EXPECT_TRUE(Near(At(c.empty.x, c.empty.y), kBackground))
            << static_cast<int>(c.method) << " " << c.origin;
    }
}

TEST_F(PresenterTest, SpritesAndRawImagesShowTheirRegionOfTheTexture) {
    // Left half red, right half blue; the top row of the right half green.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 25, 25, 255));
    SDL_Rect right{20, 0, 20, 20};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 25, 25, 230, 255));
    SDL_Rect topRight{20, 0, 20, 2};
    SDL_FillRect(s, &topRight, SDL_MapRGBA(s->format, 25, 204, 51, 255));
    presenter->textures().AddSurface("sheet", s);
    SDL_FreeSurface(s);
    auto sprite = std::make_shared<UiSprite>();
    sprite->textureName = "sheet";
    // Frames count from the sheet's top-left corner.
    sprite->rect = Rect(20, 0, 20, 20);
    MakeImage(panel, "Sprite", -250, 0, 200, 200, Color::white())->GetComponent<Image>()->setSprite(sprite);

    SceneObject* rawObject = SceneObject::CreateUI("Raw", panel);
    rawObject->rectTransform()->setSizeDelta({200, 200});
    rawObject->rectTransform()->setAnchoredPosition({250, 0});
    auto* raw = rawObject->AddComponent<RawImage>();
    raw->setTexture("sheet");
    raw->setUvRect(Rect(0, 0, 0.5f, 1));

    MakeImage(panel, "Missing", 0, -400, 200, 200, kButton)
        ->GetComponent<Image>()
        ->setSprite(
            std::make_shared<UiSprite>(UiSprite{"gone", "no_such_texture", Rect(0, 0, 8, 8), {}, 100}));
    Draw();

    const Color blue{0.1f, 0.1f, 0.9f}, red{0.9f, 0.1f, 0.1f};
    EXPECT_TRUE(Near(At(-250, 0), blue));
    EXPECT_TRUE(Near(At(-250, 95), kFill));
    EXPECT_TRUE(Near(At(-250, 60), blue));
    EXPECT_TRUE(Near(At(250, 0), red));
    // A texture that cannot be found leaves the widget's plain colour.
    EXPECT_TRUE(Near(At(0, -400), kButton));
}

TEST_F(PresenterTest, ASmallRegionStretchedOverTheScreenStaysInsideItsRegion) {
    // A white 8 x 8 frame among yellow neighbours, stretched over the whole panel and tinted: no
    // neighbour may show through anywhere.
    // The size of a real generated sheet: the triangle path loses precision there.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2000, 300, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 200, 40, 255));
    SDL_Rect white{632, 196, 8, 8};
    SDL_FillRect(s, &white, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    presenter->textures().AddSurface("sheet", s);
    SDL_FreeSurface(s);
    auto sprite = std::make_shared<UiSprite>();
    sprite->textureName = "sheet";
    sprite->rect = Rect(632, 196, 8, 8);
    const Color tint{0.1f, 0.2f, 0.5f};
    MakeImage(panel, "Dim", 0, 0, 1000, 1800, tint)->GetComponent<Image>()->setSprite(sprite);
    Draw();
    for (float x : {-480.0f, -200.0f, 0.0f, 300.0f, 480.0f}) {
        for (float y : {-880.0f, -400.0f, 0.0f, 500.0f, 880.0f}) {
            EXPECT_TRUE(Near(At(x, y), tint)) << x << "," << y;
        }
    }
}

TEST_F(PresenterTest, ChineseAndJapaneseDrawTheirOwnFormsAndSwitchWithoutARestart) {
    // 骨 and 直 are drawn differently in Simplified Chinese and in Japanese.
    static SystemLanguage language;
    language = SystemLanguage::ChineseSimplified;
    SetTextLanguageSource([] { return language; });
    MakeText(panel, "Forms", 0, 0, 800, 400, "骨直")->setColor(Color::white());
    auto picture = [&] {
        Draw();
        std::vector<bool> ink;
        for (float y = -200; y < 200; y += 2) {
            for (float x = -400; x < 400; x += 2) ink.push_back(Ink(At(x, y)));
        }
        return ink;
    };
    const std::vector<bool> simplified = picture();
    language = SystemLanguage::Japanese;
    const std::vector<bool> japanese = picture();
    language = SystemLanguage::ChineseSimplified;
    const std::vector<bool> again = picture();
    SetTextLanguageSource(nullptr);
    int differing = 0;
    for (size_t i = 0; i < simplified.size(); ++i) differing += simplified[i] != japanese[i] ? 1 : 0;
    EXPECT_GT(differing, 20);
    EXPECT_EQ(simplified, again);
    EXPECT_EQ(presenter->fonts().FileOf(FontFace::Cjk, false, false).index, 2);
}

// A word wider than its box shrinks before it is broken: "Missions" in a tab two lines tall stays
// whole on one line; only a word that half the size cannot hold breaks across lines.
TEST_F(PresenterTest, ALongWordShrinksBeforeItBreaksInsideItsBox) {
    Text* tab = MakeText(panel, "Tab", 0, -400, 250, 170, "Missions");
    tab->setColor(Color::white());
    tab->setFontSize(60);
    tab->setAlignment(TextAnchor::MiddleCenter);
    Text* text = MakeText(panel, "Word", 0, 0, 300, 600, "Incomprehensibilities");
    text->setColor(Color::white());
    text->setFontSize(80);
    text->setAlignment(TextAnchor::UpperLeft);
    Draw();
    EXPECT_GT(Count(0, -400, 250, 50, Ink), 100) << "the tab's word on its middle line";
    EXPECT_EQ(Count(0, -340, 250, 40, Ink) + Count(0, -460, 250, 40, Ink), 0) << "and on no other";
    // The long word: inside its box, on more than one line, and nothing right of it.
    EXPECT_GT(Count(0, 275, 300, 50, Ink), 50);
    EXPECT_GT(Count(0, 225, 300, 50, Ink), 50);
    EXPECT_EQ(Count(300, 0, 290, 600, Ink), 0);
}

TEST_F(PresenterTest, TextsWrapInsideTheirBoxAndTakeRunColours) {
    Text* text = MakeText(panel, "Long", -200, 300, 400, 400,
                          "<color=#ff0000>Red</color> words wrap inside the box across lines");
    text->setColor(Color::white());
    text->setFontSize(60);
    text->setAlignment(TextAnchor::UpperLeft);
    Draw();
    auto red = [](const Pixel& p) { return p.r > 200 && p.g < 80 && p.b < 80; };
    EXPECT_GT(Count(-200, 300, 400, 400, red), 50);
    EXPECT_GT(Count(-200, 400, 400, 200, Ink), 100);
    EXPECT_GT(Count(-200, 200, 400, 200, Ink), 100);
    // Nothing beyond the box's right edge.
    EXPECT_EQ(Count(100, 300, 190, 400, Ink), 0);
}

TEST_F(PresenterTest, ATextTooWideForItsBoxShrinksIntoItAndAFittingOneKeepsItsSize) {
    // A 300 x 100 box at (0, 300) and one of the same width at (0, -300): the long word shrinks
    // until it stands inside; the short one is drawn at its own size.
    Text* longWord = MakeText(panel, "Long", 0, 300, 300, 100, "Восстановить");
    Text* shortWord = MakeText(panel, "Short", 0, -300, 300, 100, "Play");
    for (Text* text : {longWord, shortWord}) {
        text->setColor(Color::white());
        text->setFontSize(60);
        text->setAlignment(TextAnchor::MiddleCenter);
    }
    Draw();
    EXPECT_GT(Count(-150, 300, 300, 100, Ink), 100);
    EXPECT_EQ(Count(-225, 300, 140, 100, Ink), 0);
    EXPECT_EQ(Count(225, 300, 140, 100, Ink), 0);
    // Unshrunk, a 60-unit "Play" reaches more than 16 units off its middle; at half size it would not.
    EXPECT_GT(Count(0, -275, 300, 18, Ink) + Count(0, -325, 300, 18, Ink), 0);
}

// A label turned with its widget (a wheel's slot) is drawn turned, at its own size: a quarter
// turn stands a left-aligned word up its column, starting at the bottom; it is not shrunk into
// the turned box's narrow screen bounds.
TEST_F(PresenterTest, ATurnedTextIsDrawnTurnedAtItsOwnSize) {
    Text* text = MakeText(panel, "Turned", 0, 0, 400, 80, "MMMM");
    text->setColor(Color::white());
    text->setFontSize(60);
    text->setAlignment(TextAnchor::MiddleLeft);
    // A quarter turn either way: the word starts at the bottom (anticlockwise) or the top.
    for (const float turn : {90.0f, 270.0f, -90.0f}) {
        text->transform()->setLocalEulerAngles(Vector3(0, 0, turn));
        Draw();
        const float start = turn == 90.0f ? -100.0f : 100.0f;
        EXPECT_GT(Count(0, start, 80, 200, Ink), 200) << turn << ": the word, where it starts";
        EXPECT_EQ(Count(0, -start * 1.5f, 80, 100, Ink), 0) << turn << ": nothing at the other end";
        EXPECT_EQ(Count(-150, 0, 200, 80, Ink) + Count(150, 0, 200, 80, Ink), 0)
            << turn << ": nothing across";
    }
    // A short label turned a quarter by its parent (a wheel's slot): it stands up its column,
    // taller than wide, at its own size, where the turned slot puts it.
    text->sceneObject()->SetActive(false);
    SceneObject* slot = MakeImage(panel, "Slot", -215, 0, 200, 220, Color(0, 0, 0, 0));
    slot->transform()->setLocalEulerAngles(Vector3(0, 0, 90));
    Text* label = MakeText(slot, "num", 0, -70, 170, 50, "x2,000");
    label->setFontSize(30);
    label->setColor(Color::white());
    Draw();
    int minX = target->width(), maxX = -1, minY = target->height(), maxY = -1;
    for (int y = 0; y < target->height(); ++y) {
        for (int x = 0; x < target->width(); ++x) {
            if (!Ink(target->PixelAt(x, y))) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    ASSERT_GE(maxX, 0) << "the label is drawn";
    EXPECT_GT(maxY - minY, (maxX - minX) * 2) << "standing up, not lying across";
    EXPECT_GT(maxY - minY, 35) << "at its own size";
    EXPECT_GT(Count(-145, 0, 60, 120, Ink), 20) << "beside the slot's middle, where its turn puts it";
}

TEST_F(PresenterTest, WhiteBoxesWithoutSpritesAndOverflowingTextsAreReportedWithTheirPath) {
    // 200 canvas units are 100 output pixels here; 60 are 30, below the size that counts.
    MakeImage(panel, "Blank", -300, 500, 200, 200, Color::white());
    MakeImage(panel, "Dot", 0, 500, 60, 60, Color::white());
    MakeImage(panel, "Framed", 300, 500, 200, 200, Color::white())
        ->GetComponent<Image>()
        ->setSprite(MakeFrameSprite(*presenter));
    MakeImage(panel, "Grey", 0, 200, 200, 200, Color(0.5f, 0.5f, 0.5f, 1));
    Text* fits = MakeText(panel, "Fits", 0, -100, 800, 120, "Play");
    fits->setFontSize(60);
    Text* spills = MakeText(panel, "Spills", 0, -400, 200, 60, "Credits collected at the end of every level");
    spills->setFontSize(60);
    Draw();
    const auto& faults = presenter->pictureFaults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_TRUE(faults[0].path.ends_with("/Blank")) << faults[0].path;
    EXPECT_EQ(faults[0].what, "a white box of 100 x 100 px with no sprite");
    EXPECT_TRUE(faults[1].path.ends_with("/Spills")) << faults[1].path;
    EXPECT_EQ(faults[1].what,
              "the text \"Credits collected at the end of every level\" does not fit its rectangle");
    // The next frame reports afresh.
    panel->FindChild("Blank")->SetActive(false);
    Draw();
    EXPECT_EQ(presenter->pictureFaults().size(), 1u);
}

TEST_F(PresenterTest, CamerasDrawByDepthAndOverlaysLast) {
    SceneObject* front = MakePanel("Front", 5);
    MakeImage(front, "Top", 0, 0, 200, 200, kFill);
    MakeImage(panel, "Under", 0, 0, 400, 400, kButton);
    Draw();
    EXPECT_TRUE(Near(At(0, 0), kFill));
    EXPECT_TRUE(Near(At(150, 0), kButton));

    SceneObject* overlayObject = SceneObject::CreateUI("Overlay");
    overlayObject->AddComponent<Canvas>();
    Canvas::UpdateAll();
    MakeImage(overlayObject, "Cover", 0, 0, 100, 100, Color::white());
    Draw();
    EXPECT_TRUE(Near(At(0, 0), Color::white()));

    // A disabled camera takes its canvases with it.
    front->parent()->GetComponent<Canvas>()->worldCamera()->setEnabled(false);
    Draw();
    EXPECT_TRUE(Near(At(80, 0), kButton));
}

TEST_F(PresenterTest, HiddenMaskGraphicStillClips) {
    SceneObject* mask = MakeImage(panel, "Mask", 0, 0, 200, 200, kButton);
    mask->AddComponent<Mask>()->setShowMaskGraphic(false);
    MakeImage(mask, "Child", 0, 50, 400, 100, kFill);
    Draw();
    EXPECT_TRUE(Near(At(0, 50), kFill));
    EXPECT_TRUE(Near(At(0, -50), kBackground));
    EXPECT_TRUE(Near(At(150, 50), kBackground));
}

TEST_F(PresenterTest, NestedCanvasWithOverrideSortingDrawsByItsOrder) {
    SceneObject* nested = MakeImage(panel, "Nested", 0, 0, 200, 200, kFill);
    auto* canvas = nested->AddComponent<Canvas>();
    MakeImage(panel, "Later", 0, 0, 300, 300, kButton);
    Draw();
    // In tree order the later sibling covers it...
    EXPECT_TRUE(Near(At(0, 0), kButton));
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(10);
    Draw();
    // ...until it sorts above.
    EXPECT_TRUE(Near(At(0, 0), kFill));
    EXPECT_TRUE(Near(At(130, 0), kButton));
}

TEST_F(PresenterTest, ParticlesDrawAsQuadsAtTheirSimulatedPlacesAndOrderAndInsideTheirClip) {
    SceneObject* fx = MakeImage(panel, "Fx", 0, 0, 10, 10, kFill);
    fx->GetComponent<Image>()->setEnabled(false);
    auto* system = fx->AddComponent<ParticleSystem>();
    system->burstCount = 1;
    system->rateOverTime = 0;
    system->startLifetime = {5, 5};
    system->startSpeed = {100, 100};
    system->spreadAngle = 0;
    system->startSize = {60, 60};
    system->startColor = kButton;
    auto* renderer = fx->AddComponent<ParticleSystemRenderer>();
    MakeImage(panel, "Cover", 0, 300, 200, 200, kFill);
    // One particle straight up at 100 units a second: at (0, 200) after two seconds.
    system->Simulate(2, true, true, false);
    Draw();
    EXPECT_TRUE(Near(At(0, 200), kButton));
    EXPECT_TRUE(Near(At(0, 0), kBackground));
    system->Simulate(1, true, false, false);
    renderer->setSortingOrder(-100);
    Draw();
    EXPECT_TRUE(Near(At(0, 300), kFill)) << "under the cover by its order";
    renderer->setSortingOrder(100);
    Draw();
    EXPECT_TRUE(Near(At(0, 300), kButton));
    // A clip (in world units) that ends below the particle hides it.
    const float belowY = fx->transform()->position().y;
    renderer->SetClipRect(Rect(-1e6f, -1e6f, 2e6f, 1e6f + belowY));
    Draw();
    EXPECT_TRUE(Near(At(0, 300), kFill));
}

TEST_F(PresenterTest, ScreenIsLetterboxedInAWiderTarget) {
    MakeTarget(700, 960);
    Draw();
    const Viewport& v = presenter->viewport();
    EXPECT_FLOAT_EQ(v.width, 540);
    EXPECT_FLOAT_EQ(v.x, 80);
    const Pixel bar = target->PixelAt(40, 480);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0);
    EXPECT_TRUE(Near(target->PixelAt(350, 480), kBackground));
    const Pixel rightBar = target->PixelAt(660, 10);
    EXPECT_EQ(rightBar.r + rightBar.g + rightBar.b, 0);
}

TEST_F(PresenterTest, SavesThePictureAsPng) {
    MakeImage(panel, "Button", 0, 0, 400, 150, kButton);
    Draw();
    const testing_support::TempFolder temp{"zuvu-presenter"};
    const std::string file = temp.File("picture.png");
    std::string error;
    ASSERT_TRUE(target->SavePng(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + 480 * rgba->pitch + 270 * 4;
    EXPECT_TRUE(Near(Pixel{centre[0], centre[1], centre[2], centre[3]}, kButton));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

// A frame drawn only when what it shows changed: the target is painted over between frames, so
// a frame that reached the renderer shows, and one that did not leaves the paint.
class PresenterRedrawTest : public PresenterTest {
  protected:
    void Paint() {
        SDL_SetRenderDrawColor(target->renderer(), 255, 0, 255, 255);
        SDL_RenderClear(target->renderer());
        target->Flush();
    }
    bool Painted() const {
        const Pixel p = At(0, 800);
        return p.r == 255 && p.g == 0 && p.b == 255;
    }
    bool DrawIfChanged() {
        Canvas::UpdateAll();
        const bool drew = presenter->DrawFrameIfChanged();
        target->Flush();
        return drew;
    }
};

TEST_F(PresenterRedrawTest, AnUnchangedFrameReachesNothing) {
    MakeText(panel, "Label", 0, 0, 900, 120, "Play 开始");
    ASSERT_TRUE(DrawIfChanged()) << "the first frame";
    Paint();
    EXPECT_FALSE(DrawIfChanged());
    EXPECT_FALSE(DrawIfChanged());
    EXPECT_TRUE(Painted());
    // A lost picture is drawn again even though it shows the same.
    presenter->Invalidate();
    EXPECT_TRUE(DrawIfChanged());
    EXPECT_TRUE(Near(At(0, 800), kBackground));
    // A frame drawn whole (as for a screenshot) counts as the one shown.
    presenter->DrawFrame();
    EXPECT_FALSE(DrawIfChanged());
}

// Each change redraws only where the picture changed, and what the target then holds is what a
// whole draw of the frame gives, pixel for pixel.
TEST_F(PresenterRedrawTest, EachChangeDrawsItsRegionsAsAWholeFrameWould) {
    Text* label = MakeText(panel, "Label", 0, 0, 900, 120, "Play");
    SceneObject* buttonObject = MakeImage(panel, "Button", 0, 600, 400, 150, kButton);
    auto* button = buttonObject->GetComponent<Image>();
    auto* framed = MakeImage(panel, "Framed", 0, -600, 300, 300, Color::white())->GetComponent<Image>();
    framed->setSprite(MakeFrameSprite(*presenter));
    // A picture stretched from its 30 pixels, and a small one that moves over its edge.
    auto* stretched =
        MakeImage(panel, "Stretched", -250, 250, 330, 270, Color::white())->GetComponent<Image>();
    stretched->setSprite(MakeStripesSprite(*presenter));
    SceneObject* bird = MakeImage(panel, "Bird", -420, 250, 40, 30, kButton);
    SceneObject* turned = MakeImage(panel, "Turned", 300, 300, 220, 160, Color::white());
    turned->rectTransform()->setLocalRotation(Quaternion::Euler(0, 0, 30));
    turned->GetComponent<Image>()->setSprite(MakeStripesSprite(*presenter));
    SceneObject* moth = MakeImage(panel, "Moth", 380, 300, 30, 20, kButton);
    SceneObject* group = SceneObject::CreateUI("Group", panel);
    MakeImage(group, "Faded", 300, -300, 200, 200, Color::white());
    ASSERT_TRUE(DrawIfChanged());

    SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(blue, nullptr, SDL_MapRGBA(blue->format, 25, 25, 230, 255));
    struct Change {
        const char* what;
        std::function<void()> apply;
        // Whether it is small enough to draw in regions, not the whole output.
        bool small;
    };
    const std::vector<Change> changes = {
        {"a colour", [&] { button->setColor(kFill); }, true},
        {"a place",
         [&] {
             buttonObject->rectTransform()->setAnchoredPosition({10, 600});
         },
         true},
        {"a size",
         [&] {
             buttonObject->rectTransform()->setSizeDelta({420, 150});
         },
         true},
        {"a text", [&] { label->setText("Play!"); }, true},
        {"a text's colour", [&] { label->setColor(kButton); }, true},
        {"a text moved",
         [&] {
             label->sceneObject()->rectTransform()->setAnchoredPosition({0, 40});
         },
         true},
        {"a group's fade", [&] { group->AddComponent<CanvasGroup>()->setAlpha(0.5f); }, true},
        // Same name, same address perhaps, other pixels.
        {"a texture replaced", [&] { presenter->textures().AddSurface("frame", blue); }, true},
        {"a fill amount",
         [&] {
             framed->setType(ImageType::Filled);
             framed->setFillAmount(0.5f);
         },
         true},
        {"a bird onto a stretched picture",
         [&] {
             bird->rectTransform()->setAnchoredPosition({-400, 250});
         },
         true},
        {"a bird along its edge",
         [&] {
             bird->rectTransform()->setAnchoredPosition({-397.5f, 262.25f});
         },
         true},
        {"a bird off it",
         [&] {
             bird->rectTransform()->setAnchoredPosition({-480, -100});
         },
         true},
        {"a moth over a turned picture",
         [&] {
             moth->rectTransform()->setAnchoredPosition({372.5f, 310.25f});
         },
         true},
        {"a moth along its edge",
         [&] {
             moth->rectTransform()->setAnchoredPosition({420, 340});
         },
         true},
        {"a turned picture moved",
         [&] {
             turned->rectTransform()->setAnchoredPosition({310, 290});
         },
         true},
        {"a turned picture turned",
         [&] { turned->rectTransform()->setLocalRotation(Quaternion::Euler(0, 0, 47)); }, true},
        {"an object hidden", [&] { buttonObject->SetActive(false); }, true},
        {"an object shown", [&] { buttonObject->SetActive(true); }, true},
        {"the background", [&] { panel->GetChild(0)->GetComponent<Image>()->setColor(kFrame); }, false},
    };
    const int64_t whole = static_cast<int64_t>(target->width()) * target->height();
    for (const Change& change : changes) {
        change.apply();
        ASSERT_TRUE(DrawIfChanged()) << change.what;
        if (change.small) {
            EXPECT_LT(presenter->stats().pixelsDrawn, whole / 4) << change.what;
        }
        std::vector<Pixel> drawn;
        drawn.reserve(static_cast<size_t>(whole));
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) drawn.push_back(target->PixelAt(x, y));
        }
        presenter->DrawFrame();
        target->Flush();
        int differing = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) {
                const Pixel a = drawn[static_cast<size_t>(y * target->width() + x)],
                            b = target->PixelAt(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
        EXPECT_EQ(differing, 0) << change.what << ": first at " << firstX << "," << firstY;
        EXPECT_FALSE(DrawIfChanged()) << change.what << ", then nothing";
    }
    SDL_FreeSurface(blue);
}

// Values set again to what they were, or to what draws the same, draw nothing.
TEST_F(PresenterRedrawTest, TheSamePictureAgainDrawsNothing) {
    Text* label = MakeText(panel, "Countdown", 0, 0, 900, 120, "01:59");
    auto* bar = MakeImage(panel, "Bar", 0, -300, 600, 40, kFill)->GetComponent<Image>();
    bar->setType(ImageType::Filled);
    bar->setFillAmount(0.5f);
    ASSERT_TRUE(DrawIfChanged());
    label->setText("01:59");
    label->setText(std::string("01:") + "59");
    EXPECT_FALSE(DrawIfChanged()) << "a label given its own text";
    bar->setFillAmount(0.5f);
    EXPECT_FALSE(DrawIfChanged()) << "a bar given its own fill";
    label->setText("01:58");
    EXPECT_TRUE(DrawIfChanged());
    EXPECT_GT(presenter->stats().pixelsDrawn, 0);
    EXPECT_LT(presenter->stats().pixelsDrawn, 540 * 120) << "the label's own box, not the screen";
}

// A frame with no change noted is not recorded; a change that moves only the world's sprites is
// drawn only when the screen shows it. The scripted runs' check (a second presenter, as they use
// it) finds a change no setter noted, which the window would leave unshown.
TEST_F(PresenterRedrawTest, OnlyNotedChangesAreLookedAtAndTheCheckFindsAnUnnotedOne) {
    OffscreenTarget checkTarget;
    std::string error;
    ASSERT_TRUE(checkTarget.Create(target->width(), target->height(), error)) << error;
    Presenter check(checkTarget.renderer());
    ASSERT_TRUE(check.OpenFonts(FontPaths{}, error)) << error;
    UiSpritePtr frame = MakeFrameSprite(*presenter);
    MakeFrameSprite(check);
    panel->GetChild(0)->SetActive(false);
    Camera* eye = MakeWorldEye();
    const auto sprite = [&](const char* name, Vector3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<SpriteRenderer>()->setSprite(frame);
        o->transform()->setLocalScale({3, 3, 1});
        o->transform()->setPosition(at);
        return o;
    };
    SceneObject* tree = sprite("tree", {0, 0, 0});
    // Far beside the camera's view, flying along it.
    SceneObject* bird = sprite("bird", {40, 0, 0});
    SceneObject* flock = SceneObject::Create("flock");
    // A sign in the world: a canvas carried by a plain object.
    SceneObject* post = SceneObject::Create("post");
    post->transform()->setPosition({-2, 0, 0});
    SceneObject* sign = SceneObject::CreateUI("sign", post);
    auto* signCanvas = sign->AddComponent<Canvas>();
    signCanvas->setRenderMode(CanvasRenderMode::WorldSpace);
    signCanvas->setWorldCamera(eye);
    sign->rectTransform()->setSizeDelta({100, 100});
    sign->transform()->setLocalScale({0.02f, 0.02f, 0.02f});
    sign->transform()->setLocalPosition({0, 0, 0});
    MakeImage(sign, "face", 0, 0, 100, 100, kButton);
    Text* label = MakeText(panel, "Countdown", 0, 0, 900, 120, "01:59");
    ASSERT_TRUE(DrawIfChanged());
    EXPECT_TRUE(check.RecordAndCheckUnnoted().empty());

    struct Case {
        const char* what;
        std::function<void()> apply;
        bool draws;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"a bird beside the screen",
         [&] {
             bird->transform()->Translate({0, 0, 0.5f});
         },
         false},
        {"an empty object moving",
         [&] {
             flock->transform()->Translate({1, 0, 0});
         },
         false},
        {"a bird beside the screen turning",
         [&] { bird->GetComponent<SpriteRenderer>()->setColor(Color(0, 1, 1)); }, false},
        {"the bird onto the screen",
         [&] {
             bird->transform()->setPosition({2, 0, 1});
         },
         true},
        {"a tree recoloured", [&] { tree->GetComponent<SpriteRenderer>()->setColor(Color(0, 1, 1)); }, true},
        {"the sign carried",
         [&] {
             post->transform()->Translate({0.5f, 0, 0});
         },
         true},
        {"the camera moved",
         [&] {
             eye->transform()->setPosition({1, 10, -9});
         },
         true},
        {"the label ticking", [&] { label->setText("01:58"); }, true},
        {"the tree hidden", [&] { tree->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(DrawIfChanged(), c.draws) << c.what;
        EXPECT_TRUE(check.RecordAndCheckUnnoted().empty()) << c.what;
        EXPECT_FALSE(DrawIfChanged()) << c.what << ", then nothing";
    }

    // A setter that forgot to note its change: the window keeps the old picture, the check finds it.
    const uint64_t before = drawn::version;
    label->setText("01:57");
    drawn::version = before;
    EXPECT_FALSE(DrawIfChanged());
    EXPECT_FALSE(check.RecordAndCheckUnnoted().empty());
}

// The farm's case: a ground of hundreds of projected cells under a moving bird and a label. Once
// changes keep beginning above the ground, the presenter redraws their regions from a kept
// picture of it; whatever it redraws, the target holds what a whole draw on a second target
// gives, pixel for pixel, and a change to the ground itself drops the kept picture.
TEST_F(PresenterRedrawTest, ChangesOverAWorldGroundRedrawFromThePictureBelowIt) {
    OffscreenTarget wholeTarget;
    std::string error;
    ASSERT_TRUE(wholeTarget.Create(target->width(), target->height(), error)) << error;
    Presenter whole(wholeTarget.renderer());
    ASSERT_TRUE(whole.OpenFonts(FontPaths{}, error)) << error;
    UiSpritePtr stripes = MakeStripesSprite(*presenter);
    MakeStripesSprite(whole);
    UiSpritePtr frame = MakeFrameSprite(*presenter);
    MakeFrameSprite(whole);
    presenter->KeepPictureBelowChanges(target->pixelFormat());
    // Nothing of the panel's own covers the world.
    panel->GetChild(0)->SetActive(false);

    MakeWorldEye();
    const auto sprite = [](const char* name, const UiSpritePtr& picture, Vector3 at, int32_t order) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->setPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->setSprite(picture);
        r->setSortingOrder(order);
        return r;
    };
    // Some 20 units a side from their 7 x 5 pixels: the cells of grounds filling the view.
    SpriteRenderer* lowest = nullptr;
    for (const float y : {0.0f, 0.01f, 0.02f}) {
        SpriteRenderer* ground = sprite("ground", stripes, {0, y, 0}, -10);
        if (lowest == nullptr) lowest = ground;
        ground->transform()->setLocalEulerAngles({90, 0, 0});
        ground->transform()->setLocalScale({300, 400, 1});
    }
    // A crop on the ground, below everything that moves.
    SpriteRenderer* crop = sprite("crop", frame, {-1, 0.5f, 1}, -5);
    crop->sceneObject()->AddComponent<Billboard>();
    SpriteRenderer* bird = sprite("bird", frame, {0.3f, 1, 0}, 50);
    bird->sceneObject()->AddComponent<Billboard>();
    bird->transform()->setLocalScale({1.5f, 1.5f, 1});
    Text* label = MakeText(panel, "Countdown", 0, 600, 400, 100, "1m57s");

    const auto same = [&](const std::string& what) {
        Canvas::UpdateAll();
        ASSERT_TRUE(presenter->DrawFrameIfChanged()) << what;
        target->Flush();
        whole.DrawFrame();
        wholeTarget.Flush();
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) {
                const Pixel a = target->PixelAt(x, y), b = wholeTarget.PixelAt(x, y);
                if ((a.r != b.r || a.g != b.g || a.b != b.b) && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
        EXPECT_EQ(differing, 0) << what << ": first at " << firstX << "," << firstY;
    };
    same("the first frame");
    for (int i = 1; i <= 4; ++i) {
        bird->transform()->setPosition(
            {0.3f + 0.037f * static_cast<float>(i), 1, 0.02f * static_cast<float>(i)});
        same("the bird's flight, step " + std::to_string(i));
    }
    EXPECT_TRUE(presenter->keepsPictureBelow()) << "a change begun at the bird, frame after frame";
    label->setText("1m56s");
    same("the label over the ground");
    EXPECT_TRUE(presenter->keepsPictureBelow());
    crop->setColor(Color(0.9f, 0.5f, 0.5f));
    same("the crop tinted");
    EXPECT_TRUE(presenter->keepsPictureBelow()) << "lowered below the crop";
    EXPECT_EQ(presenter->stats().picturesBelowMade, 0) << "drawn again where the old crop lay, not whole";
    for (int i = 5; i <= 7; ++i) {
        bird->transform()->setPosition(
            {0.3f + 0.037f * static_cast<float>(i), 1, 0.02f * static_cast<float>(i)});
        same("the bird's flight after the crop's change, step " + std::to_string(i));
    }
    EXPECT_TRUE(presenter->keepsPictureBelow());
    label->setText("1m55s");
    bird->transform()->setPosition({-0.4f, 1.2f, 0.3f});
    same("the label and the bird");

    // A roof of many cells over the bird; while the birds are away the label ticks alone, above
    // the kept picture and the roof, now and then: drawing the picture again higher for that
    // would cost a whole picture, and one more lower when the bird comes back.
    SpriteRenderer* roof = sprite("roof", stripes, {0, 3, 2}, 60);
    roof->transform()->setLocalEulerAngles({90, 0, 0});
    roof->transform()->setLocalScale({60, 160, 1});
    // See-through and over the label's place: drawn twice, or missing from the kept picture, it
    // would show there.
    roof->setColor(Color(1, 1, 1, 0.5f));
    same("the roof built");
    bird->transform()->setPosition({-0.3f, 1.2f, 0.35f});
    same("the bird under the roof");
    int made = 0;
    for (int tick = 54; tick >= 45; --tick) {
        label->setText("1m" + std::to_string(tick) + "s");
        same("the label alone at " + std::to_string(tick));
        made += presenter->stats().picturesBelowMade;
    }
    bird->transform()->setPosition({-0.2f, 1.2f, 0.4f});
    same("the bird back");
    made += presenter->stats().picturesBelowMade;
    EXPECT_TRUE(presenter->keepsPictureBelow());
    EXPECT_EQ(made, 0) << "the picture below the bird kept through the label's ticks";
    // The label ticking alone for longer: the picture is raised under it by drawing the commands
    // between over it, then lowered again where they lay when the bird comes back.
    for (int tick = 44; tick >= 10; --tick) {
        label->setText("1m" + std::to_string(tick) + "s");
        same("the label alone for long at " + std::to_string(tick));
        made += presenter->stats().picturesBelowMade;
    }
    bird->transform()->setPosition({-0.25f, 1.2f, 0.45f});
    same("the bird back after the label's long ticking");
    made += presenter->stats().picturesBelowMade;
    label->setText("1m09s");
    same("the label after the bird's return");
    made += presenter->stats().picturesBelowMade;
    EXPECT_TRUE(presenter->keepsPictureBelow());
    EXPECT_EQ(made, 0) << "raised and lowered, never drawn whole";
    lowest->setColor(Color(0.8f, 0.9f, 1.0f));
    same("the ground tinted");
    EXPECT_FALSE(presenter->keepsPictureBelow()) << "the picture of the old ground";
    for (int i = 1; i <= 2; ++i) {
        bird->transform()->setPosition({-0.2f, 1.2f + 0.05f * static_cast<float>(i), 0.4f});
        same("the bird over the tinted ground, step " + std::to_string(i));
    }
    EXPECT_TRUE(presenter->keepsPictureBelow());

    // A see-through bar of stretched slices, every pixel its own colour, over the bird: the bird's
    // regions cut the slices, and only the parts they reach are drawn again.
    auto bars = std::make_shared<UiSprite>(*MakeStripesSprite(*presenter, "fine", 60, 40));
    MakeStripesSprite(whole, "fine", 60, 40);
    bars->border = Vector4(5, 4, 5, 4);
    auto* bar = MakeImage(panel, "Bar", 0, 0, 1000, 1400, Color(1, 1, 1, 0.6f))->GetComponent<Image>();
    bar->setSprite(bars);
    bar->setType(ImageType::Sliced);
    same("the bar over the bird");
    const int64_t wholeOutput = static_cast<int64_t>(target->width()) * target->height();
    for (int i = 1; i <= 3; ++i) {
        bird->transform()->setPosition({-0.2f + 0.05f * static_cast<float>(i), 1.2f, 0.4f});
        same("the bird under the bar, step " + std::to_string(i));
        EXPECT_LT(presenter->stats().pixelsDrawn, wholeOutput / 10) << "step " << i << ": the bird's own box";
    }
}

// Textures no frame asked for are released after a while and made again when asked for; pixels
// added by hand, which could not be made again, stay.
TEST_F(PresenterTest, UndrawnTexturesAreReleasedAndMadeAgain) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 25, 204, 51, 255));
    std::vector<uint8_t> png(4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    ASSERT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    png.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    TextureLibrary& textures = presenter->textures();
    textures.AddSurface("added", s);
    SDL_FreeSurface(s);
    int made = 0;
    textures.setSource([&](const std::string& name) {
        if (name != "leaf") return std::vector<uint8_t>{};
        ++made;
        return png;
    });
    ASSERT_NE(textures.Get("leaf"), nullptr);
    EXPECT_EQ(textures.size(), 2u);
    for (uint64_t i = 0; i < TextureLibrary::kUnusedFrames; ++i) {
        if (i % 100 == 0) {
            ASSERT_NE(textures.Get("leaf"), nullptr);
        }
        textures.EndFrame();
    }
    EXPECT_EQ(textures.size(), 2u) << "asked for within the last frames";
    for (uint64_t i = 0; i < TextureLibrary::kUnusedFrames + 60; ++i) textures.EndFrame();
    EXPECT_EQ(textures.size(), 1u);
    EXPECT_NE(textures.Get("added"), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_NE(textures.Get("leaf"), nullptr);
    EXPECT_EQ(made, 2);
    // One check of the picture at rest stands for the frames since the last: they age it alike.
    textures.EndFrame(TextureLibrary::kUnusedFrames / 2);
    EXPECT_EQ(textures.size(), 2u);
    textures.EndFrame(TextureLibrary::kUnusedFrames);
    EXPECT_EQ(textures.size(), 1u);
}

// A sprite drawn frame after frame finds its texture through a memo: asked through it, the
// texture stays in use as when asked by name, and a texture released, replaced or another name
// asked for is found again, never the memo's old one.
// The farm's sprites are kept from frame to frame; each change a sprite or the camera can take
// still shows in the next picture, drawn the way a presenter that never saw the sprite draws it.
TEST_F(PresenterTest, AWorldSpriteKeptFromTheLastFrameShowsEachChange) {
    UiSpritePtr frame = MakeFrameSprite(*presenter);
    UiSpritePtr stripes = MakeStripesSprite(*presenter);
    panel->GetChild(0)->SetActive(false);
    Camera* eye = MakeWorldEye();
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* bird = SceneObject::Create("bird");
    bird->SetParent(holder, false);
    auto* r = bird->AddComponent<SpriteRenderer>();
    r->setSprite(frame);
    bird->AddComponent<Billboard>();
    bird->transform()->setLocalScale({3, 3, 1});
    // The pixel of the target at a world point, and the middle of the bird's picture standing
    // that high above its foot in the camera's plane.
    const auto at = [&](Vector3 world) {
        const Vector3 s = eye->WorldToScreenPoint(world);
        const Vector2 t = presenter->viewport().ScreenToTarget(Vector2(s.x, s.y));
        return target->PixelAt(static_cast<int>(t.x), static_cast<int>(t.y));
    };
    float half = 0.45f;
    const auto drawn = [&](const Color& expected, const char* what) {
        presenter->DrawFrame();
        target->Flush();
        const Pixel p = at(bird->transform()->position() + eye->transform()->up() * half);
        EXPECT_TRUE(Near(p, expected)) << what << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    };
    const Color green{0.1f, 0.8f, 0.2f};
    drawn(green, "the first frame");
    const Vector3 first = bird->transform()->position() + eye->transform()->up() * half;
    r->setColor(Color(0, 1, 1));
    drawn(Color(0, 0.8f, 0.2f), "recoloured");
    r->setColor(Color::white());
    bird->transform()->setLocalPosition({1.5f, 0, 1});
    drawn(green, "moved");
    EXPECT_TRUE(Near(at(first), Color::black())) << "nothing left where it was";
    holder->transform()->setLocalPosition({-2, 0, 0});
    drawn(green, "its parent moved");
    SceneObject* perch = SceneObject::Create("perch");
    perch->transform()->setLocalPosition({-1, 0.5f, 0});
    bird->SetParent(perch, false);
    drawn(green, "reparented");
    eye->transform()->setPosition({1, 10, -9});
    drawn(green, "the camera moved");
    r->setSprite(stripes);
    bird->transform()->setLocalScale({40, 40, 1});
    half = 1;
    // Where the stripes' picture lands there (its third column, second row).
    const Color stripe{60 / 255.0f, 50 / 255.0f, 195 / 255.0f};
    drawn(stripe, "retextured");
    r->setEnabled(false);
    drawn(Color::black(), "disabled");
    r->setEnabled(true);
    drawn(stripe, "enabled again");
}

TEST_F(PresenterTest, WorldSpritesTradingPlacesInTheDrawingOrderEachKeepTheirOwnPicture) {
    UiSpritePtr frame = MakeFrameSprite(*presenter);
    UiSpritePtr stripes = MakeStripesSprite(*presenter);
    panel->GetChild(0)->SetActive(false);
    Camera* eye = MakeWorldEye();
    const auto bird = [](const char* name, const UiSpritePtr& picture, Vector3 at, const Color& tint) {
        SceneObject* o = SceneObject::Create(name);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->setSprite(picture);
        r->setColor(tint);
        o->AddComponent<Billboard>();
        o->transform()->setLocalScale({3, 3, 1});
        o->transform()->setPosition(at);
        return r;
    };
    const Vector3 left{-2, 0, 4}, right{2, 0, 0};
    SpriteRenderer* green = bird("green", frame, left, Color::white());
    SpriteRenderer* blue = bird("blue", frame, right, Color(0, 0, 1));
    // The middle of a bird's picture standing at that foot.
    const auto at = [&](Vector3 foot) {
        presenter->DrawFrame();
        target->Flush();
        const Vector3 s = eye->WorldToScreenPoint(foot + eye->transform()->up() * 0.45f);
        const Vector2 t = presenter->viewport().ScreenToTarget(Vector2(s.x, s.y));
        return target->PixelAt(static_cast<int>(t.x), static_cast<int>(t.y));
    };
    const Color greenMiddle{0.1f, 0.8f, 0.2f}, blueMiddle{0, 0, 0.2f};
    EXPECT_TRUE(Near(at(left), greenMiddle));
    EXPECT_TRUE(Near(at(right), blueMiddle));
    // Each takes the other's place, and so its place in the drawing order.
    green->transform()->setPosition(right);
    blue->transform()->setPosition(left);
    EXPECT_TRUE(Near(at(right), greenMiddle)) << "traded";
    EXPECT_TRUE(Near(at(left), blueMiddle)) << "traded";
    // One gone and another made in its place, with other stripes where the first was drawn.
    Object::DestroyImmediate(green->sceneObject());
    bird("striped", stripes, right, Color::white());
    presenter->DrawFrame();
    EXPECT_FALSE(Near(at(right), greenMiddle)) << "the gone one's picture stays";
    EXPECT_TRUE(Near(at(left), blueMiddle)) << "after one went";
    blue->transform()->setPosition({-1, 0, 2});
    EXPECT_TRUE(Near(at({-1, 0, 2}), blueMiddle)) << "moved after one went";
}

TEST_F(PresenterTest, ATextureFoundThroughAMemoIsTheOneOfItsName) {
    const auto surface = [](Uint8 red) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
        return s;
    };
    std::vector<uint8_t> png(4096);
    {
        SDL_Surface* s = surface(10);
        SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
        ASSERT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
        png.resize(static_cast<size_t>(SDL_RWtell(rw)));
        SDL_RWclose(rw);
        SDL_FreeSurface(s);
    }
    TextureLibrary& textures = presenter->textures();
    textures.setSource(
        [&](const std::string& name) { return name == "leaf" ? png : std::vector<uint8_t>{}; });
    SDL_Surface* stone = surface(200);
    textures.AddSurface("stone", stone);
    TextureLibrary::Lookup memo;
    SDL_Texture* leaf = textures.Get("leaf", memo);
    ASSERT_NE(leaf, nullptr);
    for (uint64_t i = 0; i < 2 * TextureLibrary::kUnusedFrames; ++i) {
        ASSERT_EQ(textures.Get("leaf", memo), leaf);
        textures.EndFrame();
    }
    EXPECT_EQ(textures.size(), 2u) << "asked for through the memo every frame";
    EXPECT_EQ(textures.Get("stone", memo), textures.Get("stone")) << "another name through the same memo";
    textures.AddSurface("stone", stone);
    EXPECT_EQ(textures.Get("stone", memo), textures.Get("stone")) << "replaced under its name";
    for (uint64_t i = 0; i < 2 * TextureLibrary::kUnusedFrames; ++i) textures.EndFrame();
    EXPECT_EQ(textures.size(), 1u) << "the leaf released";
    EXPECT_EQ(textures.Get("leaf", memo), textures.Get("leaf")) << "made again";
    EXPECT_EQ(textures.Get("moss", memo), nullptr) << "a name that cannot be found";
    EXPECT_EQ(textures.Get("leaf", memo), textures.Get("leaf"));
    SDL_FreeSurface(stone);
}

TEST(FontLibraryTest, MissingFontIsAClearError) {
    FontLibrary fonts;
    FontPaths paths;
    paths.askFontconfig = false;
    paths.cjk = "/nonexistent/NotoSansCJK-Regular.ttc";
    std::string error;
    EXPECT_FALSE(fonts.Open(paths, error));
    EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
    EXPECT_NE(error.find("/nonexistent/"), std::string::npos) << error;
}

TEST(FontLibraryTest, EachLanguageGetsItsFaceOfTheCollection) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(FontPaths{}, error)) << error;
    const struct {
        SystemLanguage language;
        int index;
    } cases[] = {{SystemLanguage::Chinese, 2},
                 {SystemLanguage::ChineseSimplified, 2},
                 {SystemLanguage::ChineseTraditional, 3},
                 {SystemLanguage::Japanese, 0},
                 {SystemLanguage::Korean, 1},
                 {SystemLanguage::English, 0}};
    for (const auto& c : cases) {
        fonts.SetLanguage(c.language);
        const FontFile regular = fonts.FileOf(FontFace::Cjk, false, false);
        EXPECT_EQ(regular.index, c.index) << SystemLanguageName(c.language);
        EXPECT_NE(regular.path.find("NotoSansCJK-Regular"), std::string::npos) << regular.path;
        EXPECT_NE(fonts.FileOf(FontFace::Cjk, true, false).path.find("NotoSansCJK-Bold"), std::string::npos);
        EXPECT_NE(fonts.Get(FontFace::Cjk, false, 20), nullptr);
    }
    // Without fontconfig the same faces come from Debian's files.
    FontLibrary fallback;
    FontPaths paths;
    paths.askFontconfig = false;
    ASSERT_TRUE(fallback.Open(paths, error)) << error;
    fallback.SetLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(fallback.FileOf(FontFace::Cjk, false, false).index, 3);
    EXPECT_EQ(fallback.FileOf(FontFace::Cjk, false, false).path, paths.cjk);
}

TEST(FontLibraryTest, ItalicsUseTheInstalledObliqueFace) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(FontPaths{}, error)) << error;
    const FontFile italic = fonts.FileOf(FontFace::Latin, false, true);
    EXPECT_FALSE(fonts.FileOf(FontFace::Latin, false, false).slanted);
    if (!italic.slanted) {
        // fonts-dejavu-core has no oblique face; the renderer slants the upright one.
        EXPECT_EQ(italic.path, fonts.FileOf(FontFace::Latin, false, false).path);
        GTEST_SKIP() << "no oblique DejaVu Sans installed (fonts-dejavu-extra)";
    }
    EXPECT_NE(italic.path.find("Oblique"), std::string::npos) << italic.path;
    EXPECT_NE(fonts.Get(FontFace::Latin, false, 20, true), nullptr);
}

TEST(FontLibraryTest, TextSplitsWhereTheFaceChanges) {
    const auto pieces = FontLibrary::SplitByFace("Level 3 关卡 12 Привет");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Level 3 ");
    EXPECT_EQ(pieces[0].face, FontFace::Latin);
    EXPECT_EQ(pieces[1].text, "关卡 12 ");
    EXPECT_EQ(pieces[1].face, FontFace::Cjk);
    EXPECT_EQ(pieces[2].text, "Привет");
    EXPECT_EQ(pieces[2].face, FontFace::Latin);
}

}  // namespace
}  // namespace rendertest
