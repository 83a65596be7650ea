// Template properties of the UI widgets: the keys a template sets reach the widgets, inherited
// ones included, references resolve inside the template, and malformed values change nothing.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/assets/Assets.h"
#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Json;

// Builds detached objects from JSON templates and reads the values back through the widgets' own
// getters. One test sets valid properties across a small tree, the other gives values of the wrong
// kind and expects the defaults to remain. Both run inside the world set up by the base fixture,
// which holds the objects the builder makes. Neither runs a frame, so what is checked is the state
// right after the build.
class UiPropertiesTest : public testing_support::EngineWorldTest {};

TEST_F(UiPropertiesTest, TemplatesSetWidgetProperties) {
    // The paths in "checkmark" and "targetGraphic" start at the template's root: "check" is a
    // sibling of the toggle, and "toggle" is the node that holds the Toggle itself.
    const Json node = Json::parse(R"({
      "name": "dialog", "rect": true,
      "components": [
        {"type": "Engine.CanvasGroup", "properties": {"alpha": 0.5, "interactable": false}},
        {"type": "Engine.Animator", "properties": {"controller": "UIAnimation/default/ctrl", "unscaledTime": true}}
      ],
      "children": [
        {"name": "bar", "rect": true, "components": [
          {"type": "Engine.Image", "properties": {"color": [1, 0, 0], "fillAmount": 0.25, "raycastTarget": false}}]},
        {"name": "label", "rect": true, "components": [
          {"type": "Engine.Text", "properties": {"text": "Hello", "fontSize": 40, "color": [0, 0, 1, 0.5]}}]},
        {"name": "check", "rect": true},
        {"name": "toggle", "rect": true, "components": [
          {"type": "Engine.Image"},
          {"type": "Engine.Toggle", "properties": {"checkmark": "check", "isOn": true, "targetGraphic": "toggle",
                                                   "interactable": false}}]},
        {"name": "slider", "rect": true, "components": [
          {"type": "Engine.Slider", "properties": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3.4}}]},
        {"name": "list", "rect": true, "components": [
          {"type": "Engine.VerticalLayout"},
          {"type": "Engine.SizeFitter", "properties": {"verticalFit": "PreferredSize", "horizontalFit": "Wide"}}]}
      ]
    })");
    auto built = engine::TemplateBuilder::BuildDetached(node, "dialog");
    ASSERT_NE(built.root, nullptr);
    auto* group = built.root->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    // The template leaves this key out, so the default must survive its neighbours being set.
    EXPECT_TRUE(group->blocksRaycasts());
    auto* animator = built.root->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator->controller());
    // Finding a state by name shows that the path led to a loaded controller with content, not
    // just to a handle.
    EXPECT_TRUE(animator->HasState(0, "opening"));
    EXPECT_EQ(animator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);

    auto* bar = built.root->FindChild("bar")->GetComponent<engine::Image>();
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(bar->color(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_FALSE(bar->raycastTarget());
    auto* label = built.root->FindChild("label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(label->fontSize(), 40);
    EXPECT_FLOAT_EQ(label->color().a, 0.5f);
    auto* toggle = built.root->FindChild("toggle")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(toggle->interactable());
    // The reference names an object, and the toggle ends up with that object's Image component.
    EXPECT_EQ(toggle->targetGraphic(), built.root->FindChild("toggle")->GetComponent<engine::Image>());
    EXPECT_TRUE(built.root->FindChild("check")->activeSelf());
    auto* slider = built.root->FindChild("slider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue(), 10);
    // wholeNumbers is in force by the end of the build, so 3.4 becomes 3.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    auto* fitter = built.root->FindChild("list")->GetComponent<engine::SizeFitter>();
    EXPECT_EQ(fitter->verticalFit(), engine::FitMode::PreferredSize);
    // "Wide" names no fit mode, so this axis keeps its default while the valid vertical one is
    // applied.
    EXPECT_EQ(fitter->horizontalFit(), engine::FitMode::Unconstrained);
}

TEST_F(UiPropertiesTest, MalformedValuesLeaveDefaults) {
    const Json node = Json::parse(R"({
      "name": "w", "rect": true, "components": [
        {"type": "Engine.Image", "properties": {"color": [1, "x", 0], "fillAmount": "half", "raycastTarget": 1}},
        {"type": "Engine.Button", "properties": {"targetGraphic": "missing/child", "interactable": "no"}}]
    })");
    // Bad values and a path that leads nowhere do not fail the build; the root still comes back.
    auto built = engine::TemplateBuilder::BuildDetached(node, "w");
    ASSERT_NE(built.root, nullptr);
    auto* image = built.root->GetComponent<engine::Image>();
    // One bad component rejects the whole colour: the valid 1 and 0 beside "x" are not applied
    // singly.
    EXPECT_EQ(image->color(), engine::Color::white());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_TRUE(image->raycastTarget());
    auto* button = built.root->GetComponent<engine::Button>();
    EXPECT_TRUE(button->interactable());
}

}  // namespace
