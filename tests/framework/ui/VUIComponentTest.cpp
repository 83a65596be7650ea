// UI components and views: wrapping an object, views bound by the marker's names, pooled
// components taken from and given back to the component pool.
#include <gtest/gtest.h>

#include "engine/assets/AssetTypes.h"
#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "tests/framework/ui/PanelFixture.h"

namespace Lurix {
namespace {

class ItemView : public VView {
    ENGINE_TYPE(ItemView, VView)
    engine::Handle<engine::Text> label;
    engine::Handle<engine::SceneObject> badge;
    engine::Handle<engine::Button> missing;

  protected:
    void BindFields() override { VIEW_FIELDS(label, badge, missing); }
};
ENGINE_TYPE_DEFINE(ItemView, "Lurix.Test.ItemView")

class DisposableItem : public VPoolUIComponent {
    ENGINE_TYPE(DisposableItem, VPoolUIComponent)
    using VPoolUIComponent::VPoolUIComponent;
    bool destroyInstance() const override { return true; }
};
ENGINE_TYPE_DEFINE(DisposableItem, "Lurix.Test.DisposableItem")

class UIComponentTest : public testing_support::EngineWorldTest {};

TEST_F(UIComponentTest, WrapsTheObjectAndBindsItsOwnViewByTheMarkersNames) {
    engine::SceneObject* root = engine::SceneObject::CreateUI("row");
    engine::SceneObject* label = engine::SceneObject::CreateUI("label", root);
    label->AddComponent<engine::Text>();
    engine::SceneObject* badge = engine::SceneObject::CreateUI("badge", root);
    auto* marker = root->AddComponent<VViewMarker>();
    marker->fieldNameList = {"label", "badge", "missing"};
    // A reference that fits no field leaves it null.
    marker->fieldValueList = {engine::Handle<engine::Object>(label), engine::Handle<engine::Object>(badge),
                              engine::Handle<engine::Object>(badge)};
    root->AddComponent<ItemView>();

    VUIComponent component(root);
    EXPECT_EQ(component.sceneobject(), root);
    EXPECT_EQ(component.recttransform(), root->rectTransform());
    auto* view = component.GetView<ItemView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->label.get(), label->GetComponent<engine::Text>());
    EXPECT_EQ(view->badge.get(), badge);
    EXPECT_FALSE(view->missing);
    EXPECT_EQ(component.GetView<MaskPanelView>(), nullptr);

    // Ancestors' views are not searched; a plain transform gives no transforms.
    engine::SceneObject* plain = engine::SceneObject::Create("plain", root);
    VUIComponent inner(plain);
    EXPECT_EQ(inner.view(), nullptr);
    EXPECT_EQ(inner.transform(), nullptr);
    VUIComponent none(nullptr);
    EXPECT_EQ(none.sceneobject(), nullptr);
}

TEST_F(PanelTest, PooledComponentsComeResetUnderTheirParentAndGoBack) {
    BootPanels();
    auto pool = V::Pool<VComponentPool>();
    bool loaded = false;
    pool->PreLoadAsset(kItem, [&](const std::string&, const VArgs&) { loaded = true; });
    ASSERT_TRUE(RunUntilReal([&] { return loaded; }, 10));

    engine::SceneObject* parent = engine::SceneObject::CreateUI("list");
    parent->setLayer(VDefine::Layer_UI);
    auto item = std::make_shared<VPoolUIComponent>(kItem, parent);
    engine::SceneObject* instance = item->sceneobject();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->parent(), parent);
    EXPECT_EQ(instance->layer(), VDefine::Layer_UI);
    EXPECT_EQ(instance->FindChild("icon")->layer(), VDefine::Layer_UI);
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(item->recttransform()->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(item->recttransform()->localScale(), engine::Vector3(1, 1, 1));
    // The template's marker names the icon; the view sees it through the component's view.
    auto* view = item->GetView<MaskPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mask_image.get(), instance->FindChild("icon")->GetComponent<engine::Image>());
    EXPECT_EQ(pool->usingCount(kItem), 1);

    item->DoDestroy();
    EXPECT_EQ(pool->usingCount(kItem), 0);
    EXPECT_EQ(pool->idleCount(kItem), 1);

    // The idle copy is reused; a component that asks for destruction does not park it.
    auto disposable = std::make_shared<DisposableItem>(kItem, parent);
    EXPECT_EQ(disposable->sceneobject(), instance);
    disposable->DoDestroy();
    EXPECT_EQ(pool->idleCount(kItem), 0);
    EXPECT_EQ(pool->usingCount(kItem), 0);
}

TEST_F(PanelTest, APooledComponentOfATemplateNotLoadedHasNothing) {
    BootPanels();
    VPoolUIComponent item("zuvu_ui/assets/vbundles/uicomponents/none.prefab", nullptr);
    EXPECT_EQ(item.sceneobject(), nullptr);
    EXPECT_EQ(item.view(), nullptr);
    item.DoDestroy();
    EXPECT_TRUE(item.isDestroyed());
}

}  // namespace
}  // namespace Lurix

namespace Lurix {
namespace {

// A component whose template records its sprites takes them from its atlas: at once when the
// atlas is already loaded, or later through RecoverSprites.
TEST_F(PanelTest, PooledComponentsRebindTheirSpritesFromTheAtlas) {
    BootPanels();
    const std::string row = "zuvu_ui/assets/vbundles/uicomponents/coinrow.prefab";
    auto components = V::Pool<VComponentPool>();
    bool loaded = false;
    components->PreLoadAsset(row, [&](const std::string&, const VArgs&) { loaded = true; });
    ASSERT_TRUE(RunUntilReal([&] { return loaded; }, 10));

    auto before = std::make_shared<VPoolUIComponent>(row, nullptr);
    auto* icon = before->sceneobject()->FindChild("icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite(), nullptr);  // the atlas is not loaded yet

    auto atlases = V::Pool<VSpriteAtlasPool>();
    engine::SpriteAtlas* atlas = nullptr;
    atlases->GetAsset(kAtlas, [&](const std::string&, engine::Object* asset, const VArgs&) {
        atlas = dynamic_cast<engine::SpriteAtlas*>(asset);
    });
    ASSERT_TRUE(RunUntilReal([&] { return atlas != nullptr; }, 10));
    before->RecoverSprites(atlas);
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name, "coin");
    EXPECT_EQ(icon->sprite()->textureName, "common_sheet");
    auto* buy = before->sceneobject()->FindChild("buy")->GetComponent<engine::Button>();
    EXPECT_EQ(buy->spriteState().highlighted->name, "button_green");
    EXPECT_EQ(buy->spriteState().pressed->name, "button_red");
    EXPECT_EQ(buy->spriteState().disabled, nullptr);

    auto after = std::make_shared<VPoolUIComponent>(row, nullptr);
    auto* icon2 = after->sceneobject()->FindChild("icon")->GetComponent<engine::Image>();
    ASSERT_NE(icon2->sprite(), nullptr);
    EXPECT_EQ(icon2->sprite()->name, "coin");
}

}  // namespace
}  // namespace Lurix

namespace Lurix {
namespace {

class DPanel : public VPanel {
    ENGINE_TYPE(DPanel, VPanel)
    DPanel() : VPanel("zuvu_ui/assets/vbundles/uipanels/paneld.prefab") {}
};
ENGINE_TYPE_DEFINE(DPanel, "Lurix.Test.DPanel")

// A collector on the panel's root names the panel's own atlas: loaded with the panel, its
// sprites re-bound, and the panel's sprites taken from it.
TEST_F(PanelTest, APanelLoadsItsCollectorsAtlas) {
    BootPanels();
    ui()->AddLogic(std::make_shared<DPanel>());
    ASSERT_TRUE(OpenAndWait(DPanel::StaticType()));
    auto panel = V::Panel<DPanel>();
    ASSERT_NE(panel->spriteAtlas(), nullptr);
    ASSERT_NE(panel->GetSprite("coin"), nullptr);
    auto* ok = panel->sceneobject()->FindChild("ok")->GetComponent<engine::Image>();
    ASSERT_NE(ok->sprite(), nullptr);
    EXPECT_EQ(ok->sprite()->name, "button_green");
    EXPECT_EQ(V::Pool<VSpriteAtlasPool>()->GetAssetUseCount(kAtlas), 1);
    ASSERT_TRUE(CloseAndWait(DPanel::StaticType()));
    EXPECT_EQ(V::Pool<VSpriteAtlasPool>()->GetAssetUseCount(kAtlas), 0);
}

}  // namespace
}  // namespace Lurix
