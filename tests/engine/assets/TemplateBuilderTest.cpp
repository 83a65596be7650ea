// Templates from JSON: validation, the built tree, and the component property hook.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/object/Objects.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Json;

// Tests building object trees from JSON templates, with two small components standing in for real
// ones. Gauge and FancyGauge are registered under type names that the templates use, each with a
// setter that reads its own properties. Both setters append to the order field, so a test can see
// which ran and in what sequence. The setters get the root of the built tree as well, which lets a
// property refer to another node by its path.
class Gauge : public engine::Component {
    ENGINE_TYPE(Gauge, engine::Component)
    Gauge() = default;
    int level = 0;
    std::string order;
    engine::SceneObject* target = nullptr;
};

// Derives from Gauge so that one component has two registered setters, its own and the inherited
// one.
class FancyGauge : public Gauge {
    ENGINE_TYPE(FancyGauge, Gauge)
    FancyGauge() = default;
    std::string colour;
};

ENGINE_TYPE_DEFINE(Gauge, "Test.Gauge")
ENGINE_TYPE_DEFINE(FancyGauge, "Test.FancyGauge")

[[maybe_unused]] const bool kSetters = [] {
    // Runs from the initialiser of a namespace-scope constant, so both setters are in place before
    // the tests of this file start.
    engine::ComponentProperties::Register(
        Gauge::StaticType(), [](engine::Component& c, const Json& p, engine::SceneObject& root) {
            // The setter is registered for Gauge's type, and it also runs for types derived from
            // it, for which this cast holds too.
            auto& gauge = static_cast<Gauge&>(c);
            gauge.level = p.value("level", 0);
            gauge.order += "base;";
            // The path is resolved from the root, not from the component's own object, and only
            // when the property is given. Otherwise target stays null.
            if (p.contains("target")) gauge.target = root.FindChild(p["target"].get<std::string>());
        });
    engine::ComponentProperties::Register(FancyGauge::StaticType(),
                                          [](engine::Component& c, const Json& p, engine::SceneObject&) {
                                              auto& fancy = static_cast<FancyGauge&>(c);
                                              fancy.colour = p.value("colour", "");
                                              fancy.order += "fancy;";
                                          });
    return true;
}();

using TemplateBuilderTest = testing_support::EngineWorldTest;

TEST_F(TemplateBuilderTest, ValidationNamesTheFaultAndItsNode) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // The expected texts include the path to the node: a fault in child b of root a reads "a/b:
    // ...". The second case shows that Engine.Transform is not accepted in a component list.
    const Case cases[] = {
        {R"({"name":"a","components":[{"type":"Test.Nope"}]})", "a: unknown component \"Test.Nope\""},
        {R"({"name":"a","children":[{"name":"b","components":[{"type":"Engine.Transform"}]}]})",
         "a/b: unknown component \"Engine.Transform\""},
        {R"({"name":"a","children":[{"active":true}]})", "needs a non-empty \"name\""},
        {R"({"name":"a","layer":40})", "\"layer\" must be an integer"},
        {R"({"name":"a","components":{}})", "\"components\" must be an array"},
    };
    for (const auto& c : cases) {
        const std::string fault = engine::TemplateBuilder::Validate(Json::parse(c.json));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.json << " gave \"" << fault << "\"";
    }
    // The counterpart to the refusals: a registered type name passes with an empty fault.
    EXPECT_EQ(engine::TemplateBuilder::Validate(
                  Json::parse(R"({"name":"a","components":[{"type":"Test.Gauge"}]})")),
              "");
}

// Checking and building recurse per level; a tree nested past the bound is refused, not built.
TEST_F(TemplateBuilderTest, ADeeplyNestedTreeIsRefused) {
    // Builds from the inside out: 1 level gives the leaf alone, and 3 levels give n, n, leaf.
    const auto nested = [](int levels) {
        Json node = {{"name", "leaf"}};
        // Each round moves the tree so far into its new parent. Copying it instead would cost more
        // with every level.
        for (int i = 1; i < levels; ++i)
            node = Json{{"name", "n"}, {"children", Json::array({std::move(node)})}};
        return node;
    };
    // Exactly kMaxDepth levels are still allowed, and one more is refused in the loop below.
    EXPECT_EQ(engine::TemplateBuilder::Validate(nested(engine::TemplateBuilder::kMaxDepth)), "");
    // The first depth tests the boundary. The second is so deep that a check which went to the
    // bottom before counting could exhaust the stack.
    for (int levels : {engine::TemplateBuilder::kMaxDepth + 1, 200'000}) {
        const Json node = nested(levels);
        EXPECT_NE(engine::TemplateBuilder::Validate(node).find("nested deeper than"), std::string::npos)
            << levels;
        EXPECT_EQ(engine::TemplateBuilder::BuildDetached(node, "deep").root, nullptr);
    }
}

TEST_F(TemplateBuilderTest, BuildsTheTreeAndAppliesPropertiesBaseFirstOnceTheTreeExists) {
    // The component sits on the root but its target is two levels below, at body/needle, which
    // comes later in the JSON. Setting properties while nodes are still being created would find
    // nothing there.
    const Json node = Json::parse(R"({
        "name": "panel", "rect": true, "layer": 5,
        "transform": {"sizeDelta": [100, 50], "pivot": [0, 1]},
        "components": [{"type": "Test.FancyGauge", "properties": {"level": 7, "colour": "red", "target": "body/needle"}}],
        "children": [{"name": "body", "transform": {"position": [1, 2, 3]}, "children": [{"name": "needle"}]}]
    })");
    auto built = engine::TemplateBuilder::BuildDetached(node, "panel");
    ASSERT_NE(built.root, nullptr);
    EXPECT_TRUE(built.root->rectTransform());
    EXPECT_EQ(built.root->rectTransform()->sizeDelta().x, 100);
    EXPECT_EQ(built.root->FindChild("body")->transform()->localPosition().z, 3);
    auto* gauge = built.root->GetComponent<FancyGauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->level, 7);
    EXPECT_EQ(gauge->colour, "red");
    // The exact text shows that each setter ran once, with the base type's first, so a derived
    // setter can rely on or override what the base has set.
    EXPECT_EQ(gauge->order, "base;fancy;");
    EXPECT_EQ(gauge->target, built.root->FindChild("body/needle"))
        << "a reference to a node built after the component";
}

TEST_F(TemplateBuilderTest, RefusedTemplateBuildsNothing) {
    auto built = engine::TemplateBuilder::BuildDetached(
        Json::parse(R"({"name":"a","components":[{"type":"X.Y"}]})"), "a");
    // There is no partly built tree to clean up: the root is null even though node a itself is
    // valid.
    EXPECT_EQ(built.root, nullptr);
}

}  // namespace
