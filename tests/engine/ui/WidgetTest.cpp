// Tests of the widgets: rich-text runs, toggles, sliders, layouts and size fitters.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace engine;

// Drives the widgets through setters, queued pointer input and world frames, then checks their
// state and geometry. The rich-text test needs no world and calls the parser directly; the others
// build objects, most of them on a panel canvas from the fixture. Queued pointer events take
// effect when a frame runs, and layouts are arranged either by a frame or by an explicit rebuild,
// so each check comes after one of these. Positions are worked out by hand from sizes, padding and
// spacing.
class WidgetTest : public UiTest {};

TEST(RichTextTest, ParsesTheSubsetIntoStyledRuns) {
    TextStyle base;
    base.size = 30;
    base.font = "main";
    // Styles nest: "c" takes size 50 from its own tag and keeps the red of the tag around it.
    // Closing a tag restores the style before it, so "d" is back at size 30. The two closing tags
    // in a row make no empty run, which leaves six.
    const auto runs = RichText::Parse(
        "a<color=#FF0000>b<size=50>c</size></color><font=\"title\" material=\"glow\">d</font><b>e</b>f",
        base);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].style, base);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].style.color, Color::red());
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].style.size, 50);
    EXPECT_EQ(runs[2].style.color, Color::red());
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].style.font, "title");
    EXPECT_EQ(runs[3].style.material, "glow");
    EXPECT_EQ(runs[3].style.size, 30);
    EXPECT_TRUE(runs[4].style.bold);
    EXPECT_EQ(runs[5].text, "f");
    EXPECT_EQ(runs[5].style, base);

    struct Case {
        const char* text;
        const char* plain;
    };
    // What the parser does not accept stays in the text as written: an unknown tag, a size that is
    // no number, a closing tag with nothing open, a bracket that never closes. Colours may be
    // named or in hex, with or without quotes.
    const Case cases[] = {
        {"<color=red>x</color>", "x"},
        {"<color=\"#00FF00\">x</color>", "x"},
        {"<unknown>x", "<unknown>x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<size=abc>x", "<size=abc>x"},
        {"</b>x", "</b>x"},
        {"x<b", "x<b"},
        {"<font=sans>x</font>", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.text), c.plain) << c.text;
    // With the last argument false the tags are not parsed and the markup is plain text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, false)[0].text, "<b>x</b>");
}

TEST_F(WidgetTest, TextKeepsRunsInStepWithItsProperties) {
    SceneObject* o = SceneObject::CreateUI("label");
    auto* text = o->AddComponent<Text>();
    text->setFontSize(40);
    text->setColor(Color::blue());
    // Size and colour set on the component are the base style of the runs: "1" has its own size
    // 20, while "2" falls back to 40 and blue.
    text->setText("<size=20>1</size>2");
    ASSERT_EQ(text->runs().size(), 2u);
    EXPECT_EQ(text->runs()[0].style.size, 20);
    EXPECT_EQ(text->runs()[1].style.size, 40);
    EXPECT_EQ(text->runs()[1].style.color, Color::blue());
    // Switching rich text off takes effect on the text already set, without setting it again.
    text->setRichText(false);
    EXPECT_EQ(text->plainText(), "<size=20>1</size>2");
}

TEST_F(WidgetTest, ToggleAndSliderRaiseValueChangedOnChangesOnly) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* toggleObject = MakeWidget(panel.root, "toggle", -300, 0, 100, 100);
    auto* toggle = toggleObject->AddComponent<Toggle>();
    SceneObject* mark = SceneObject::CreateUI("mark", toggleObject);
    toggle->setCheckmark(mark);
    std::vector<bool> toggled;
    toggle->onValueChanged += [&](bool on) { toggled.push_back(on); };
    // The toggle is on already, so this raises nothing; the list checked below holds just the
    // click's false.
    toggle->setIsOn(true);
    // Screen pixels match canvas units here, with the centre at (540, 960), so the toggle at x =
    // -300 is hit at 240.
    Input::QueueClick({540 - 300, 960});
    RunFrames(1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->activeSelf());
    // The checkmark follows the new state even though the listeners are not told.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(toggled, (std::vector<bool>{false}));

    SceneObject* sliderObject = MakeWidget(panel.root, "slider", 0, 300, 400, 40);
    auto* slider = sliderObject->AddComponent<Slider>();
    SceneObject* fill = SceneObject::CreateUI("fill", sliderObject);
    slider->setFillRect(fill->rectTransform());
    slider->setMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged += [&](float v) { values.push_back(v); };
    // Of these three calls two raise the event: the second 4 changes nothing, and 25 is clamped to
    // the maximum of 10.
    slider->setValue(4);
    slider->setValue(4);
    slider->setValue(25);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_NEAR(fill->rectTransform()->anchorMax().x, 1, 1e-6f);
    slider->setWholeNumbers(true);
    // 2.6 rounds to 3, and the listener is given the rounded value. The fill's right anchor
    // follows the normalised value, 3 / 10.
    slider->setValue(2.6f);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6f);
    EXPECT_NEAR(fill->rectTransform()->anchorMax().x, 0.3f, 1e-6f);
    EXPECT_EQ(values, (std::vector<float>{4, 10, 3}));
    // A press along the slider sets the value there: 35 % rounds to 4 whole.
    Input::QueuePointerDown({540 - 60, 960 + 300});
    Input::QueuePointerUp({540 - 60, 960 + 300});
    RunFrames(1);
    EXPECT_EQ(slider->value(), 4);
    // Without rounding the exact position counts. The slider is 400 wide and starts at 540 - 200 =
    // 340, so a press at 440 is 100 / 400 of the way, or 2.5 of 10.
    slider->setWholeNumbers(false);
    Input::QueuePointerDown({540 - 100, 960 + 300});
    Input::QueuePointerUp({540 - 100, 960 + 300});
    RunFrames(1);
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
}

TEST_F(WidgetTest, ButtonPressedSpriteSwapsWhileHeld) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* o = MakeWidget(panel.root, "ok", 0, 0, 100, 100);
    auto* button = o->AddComponent<Button>();
    auto normal = std::make_shared<UiSprite>(UiSprite{"normal", "atlas", {0, 0, 10, 10}, {}, 100});
    auto pressed = std::make_shared<UiSprite>(UiSprite{"pressed", "atlas", {10, 0, 10, 10}, {}, 100});
    o->GetComponent<Image>()->setSprite(normal);
    button->setTransition(Transition::SpriteSwap);
    button->setPressedSprite(pressed);
    Input::QueuePointerDown({540, 960});
    RunFrames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(o->GetComponent<Image>()->sprite(), pressed);
    // The release must bring back the sprite set on the image, so the swap may not lose it.
    Input::QueuePointerUp({540, 960});
    RunFrames(1);
    EXPECT_EQ(o->GetComponent<Image>()->sprite(), normal);
    // The size comes from the sprite's 10 x 10 rectangle and replaces the 100 x 100 the widget was
    // made with.
    o->GetComponent<Image>()->SetNativeSize();
    EXPECT_EQ(o->rectTransform()->sizeDelta(), Vector2(10, 10));
}

TEST_F(WidgetTest, LayoutsPlaceActiveChildrenAndFittersSizeToThem) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* row = MakeWidget(panel.root, "row", 0, 0, 500, 100);
    auto* horizontal = row->AddComponent<HorizontalLayout>();
    horizontal->setPadding({10, 10, 5, 5});
    horizontal->setSpacing(20);
    horizontal->setChildAlignment(TextAnchor::MiddleLeft);
    std::vector<SceneObject*> items;
    for (int i = 0; i < 3; ++i) items.push_back(MakeWidget(row, "item", 0, 0, 100, 50));
    // An inactive child takes up neither its width nor a spacing.
    items[1]->SetActive(false);
    auto* fitter = row->AddComponent<SizeFitter>();
    fitter->setHorizontalFit(FitMode::PreferredSize);
    // Arranges at once, so the checks below need no frame.
    LayoutGroup::RebuildNow(row->rectTransform());
    // 10 + 100 + 20 + 100 + 10
    EXPECT_NEAR(row->rectTransform()->rect().width, 240, 1e-3f);
    const Rect first = row->rectTransform()->rect();
    // Distance from the row's left edge to the child's. The local position is relative to the
    // row's pivot, so the child's own left edge is added and the row's is taken away.
    auto leftOf = [&](SceneObject* o) {
        return o->rectTransform()->localPosition().x + o->rectTransform()->rect().xMin() - first.xMin();
    };
    EXPECT_NEAR(leftOf(items[0]), 10, 1e-3f);
    // Padding 10, the first item's 100 and one spacing of 20.
    EXPECT_NEAR(leftOf(items[2]), 130, 1e-3f);
    // Centred vertically: 25 below the top of the 100-high row.
    EXPECT_NEAR(items[0]->rectTransform()->anchoredPosition().y, -50, 1e-3f);

    SceneObject* column = MakeWidget(panel.root, "column", 0, 0, 300, 600);
    auto* vertical = column->AddComponent<VerticalLayout>();
    vertical->setChildControlWidth(true);
    vertical->setChildControlHeight(true);
    vertical->setSpacing(10);
    for (int i = 0; i < 2; ++i) MakeWidget(column, "cell", 0, 0, 10, 10);
    RunFrames(1);
    // The cells take the column's full width and share its height: (600 - 10) / 2 = 295 each.
    EXPECT_TRUE(Approximately(column->GetChild(0)->rectTransform()->sizeDelta(), {300, 295}));
    // The second cell starts 295 + 10 = 305 below the top, and its centre lies half a cell further
    // down; y grows upwards, hence the minus.
    EXPECT_NEAR(column->GetChild(1)->rectTransform()->anchoredPosition().y, -305 - 147.5f, 1e-3f);

    SceneObject* gridObject = MakeWidget(panel.root, "grid", 0, 0, 350, 100);
    auto* grid = gridObject->AddComponent<GridLayout>();
    grid->setCellSize({100, 80});
    grid->setSpacing({10, 20});
    for (int i = 0; i < 5; ++i) MakeWidget(gridObject, "cell", 0, 0, 1, 1);
    auto* gridFitter = gridObject->AddComponent<SizeFitter>();
    gridFitter->setVerticalFit(FitMode::PreferredSize);
    RunFrames(1);
    int32_t columns = 0, rows = 0;
    grid->GridShape(columns, rows);
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 350 available, and a fourth would need 430.
    // Five cells therefore make two rows, 2 * 80 + 20 = 180 high.
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);
    EXPECT_NEAR(gridObject->rectTransform()->rect().height, 180, 1e-3f);
    // The fifth cell: second row, second column.
    EXPECT_TRUE(Approximately(gridObject->GetChild(4)->rectTransform()->anchoredPosition(), {160, -140}));
    // GridShape answers from the current settings, with no frame needed after the change.
    grid->setConstraint(GridConstraint::FixedColumnCount);
    grid->setConstraintCount(1);
    grid->GridShape(columns, rows);
    EXPECT_EQ(rows, 5);
}

// The frame's rebuild of the layouts rests while nothing that can move them changes; each such
// change is arranged in the next frame.
TEST_F(WidgetTest, LayoutsAtRestArrangeEachChangeInTheNextFrame) {
    PanelCanvas panel = MakePanelCanvas("panel", 24);
    SceneObject* row = MakeWidget(panel.root, "row", 0, 0, 500, 100);
    auto* horizontal = row->AddComponent<HorizontalLayout>();
    std::vector<SceneObject*> items;
    for (int i = 0; i < 3; ++i) items.push_back(MakeWidget(row, "item", 0, 0, 100, 50));
    items[1]->SetActive(false);
    // Lets the layout settle first, so that each change below has to wake it.
    RunFrames(3);
    const auto leftOf = [&](SceneObject* o) {
        const Rect r = row->rectTransform()->rect();
        return o->rectTransform()->localPosition().x + o->rectTransform()->rect().xMin() - r.xMin();
    };
    ASSERT_NEAR(leftOf(items[2]), 100, 1e-3f);
    struct Change {
        const char* what;
        std::function<void()> apply;
        // Expected left edge of the third item after the frame; a negative value means it must
        // stay where the change itself left it.
        float third;
    };
    // The changes build on each other, so their order matters. The left edge starts at 100,
    // spacing adds 20, left padding 10, the wider first item 50, and the shown middle item 100
    // plus another spacing of 20, which makes 300.
    const std::vector<Change> changes = {
        {"the spacing", [&] { horizontal->setSpacing(20); }, 120},
        {"the padding",
         [&] {
             horizontal->setPadding({10, 0, 0, 0});
         },
         130},
        {"a child widened",
         [&] {
             items[0]->rectTransform()->setSizeDelta({150, 50});
         },
         180},
        {"a child shown", [&] { items[1]->SetActive(true); }, 300},
        {"the group turned off and a child moved",
         [&] {
             horizontal->setEnabled(false);
             items[2]->rectTransform()->setAnchoredPosition({0, 0});
         },
         -1},
        {"the group on again", [&] { horizontal->setEnabled(true); }, 300},
    };
    for (const Change& change : changes) {
        change.apply();
        // Measured before the frame, so a move made by the disabled group would show.
        const float moved = leftOf(items[2]);
        RunFrames(1);
        const float third = change.third >= 0 ? change.third : moved;
        EXPECT_NEAR(leftOf(items[2]), third, 1e-3f) << change.what;
    }
}

}  // namespace
}  // namespace uitest
