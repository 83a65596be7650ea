// The packer's reference check: a small template and table set, sound, then with one fault of
// each kind, and each fault named by its template or table, path or row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/packer/ReferenceCheck.h"

namespace {

using engine::Json;
using zuvu_tools::ReferenceContent;

// Builds one image component as it stands in a template's JSON. The flag matters because a
// button's clicks must land on a graphic with raycastTarget on: Image(false) is plain decoration,
// Image() can take the pointer.
Json Image(bool raycast = true) {
    return {{"type", "Engine.Image"}, {"properties", {{"raycastTarget", raycast}}}};
}
// A button component with no graphic of its own, so a node that carries it needs an image with
// raycasts on, in itself or below, to count as clickable.
const Json kButton = {{"type", "Engine.Button"}};

// A panel with a marker, a collector, a close button and a label; edit changes it for a case.
ReferenceContent Sound() {
    // The content is built anew and returned by value, so a case can damage its own without
    // touching the next one. Whatever is added here must stay free of faults, since the first case
    // expects an empty list.
    ReferenceContent content;
    // The edits below reach into this tree by position: root component 0 is the view marker, 1 the
    // sprite collector, 2 the view itself, and child 0 of the root is frame. Adding or moving an
    // entry in front of these shifts what the cases change.
    content.templates["assets/vbundles/uipanels/shop_panel.prefab"] = {
        {"name", "shop_panel"},
        {"components", Json::array({{{"type", "Lurix.VViewMarker"},
                                     {"properties",
                                      {{"className", "Lurix.ShopView"},
                                       {"fields", {{"root", "."}, {"close_button", "frame/close_button"}}}}}},
                                    {{"type", "Lurix.VSpriteAtlasCollector"},
                                     {"properties",
                                      {{"spriteAtlas", {"common"}},
                                       {"images", {"frame", "frame/close_button"}},
                                       {"imageSpriteNames", {"dialog_frame", "button_close"}}}}},
                                    {{"type", "Lurix.ShopView"}}})},
        {"children",
         Json::array({{{"name", "frame"},
                       {"components", Json::array({Image(false)})},
                       {"children",
                        Json::array({{{"name", "close_button"},
                                      {"components", Json::array({Image(false), kButton})},
                                      {"children", Json::array({{{"name", "x"},
                                                                 {"components", Json::array({Image()})}}})}},
                                     {{"name", "hidden_button"},
                                      {"active", false},
                                      {"components", Json::array({Image(), kButton})}}})}}})}};
    // Holds both sprites that the panel's collector names, dialog_frame and button_close, as the
    // collector lists common as its one atlas.
    content.atlases["assets/vbundles/spriteatlas/common.spriteatlas"] = {
        {"sprites", Json::array({{{"name", "dialog_frame"}}, {{"name", "button_close"}}})}};
    // One Text row with a caption in each language of kTextLanguages, so a language added to that
    // list is filled in here too. Key 100101 is the one that the sale, product and scene rows
    // below use as their name.
    Json row = {{"key", 100101}};
    for (const char* language : zuvu_tools::kTextLanguages) row[language] = "Shop";
    content.tables[zuvu_tools::kTextTableBundle] = {{"rows", Json::array({row})}};
    // The item row's spriteName is looked up in the cards sheet and its spriteNameSmall in the
    // shop sheet, so each sprite has to be on that very sheet.
    content.atlases["assets/vbundles/spriteatlas/cards.spriteatlas"] = {
        {"sprites", Json::array({{{"name", "icon_gold"}}})}};
    for (const char* sheet : {"shop", "sale"}) {
        content.atlases[std::string("assets/vbundles/spriteatlas/") + sheet + ".spriteatlas"] = {
            {"sprites", Json::array({{{"name", "icon_gold_small"}}})}};
    }
    // Appends to the common atlas made above, so it has to run after that assignment, which would
    // otherwise replace the list and drop this sprite.
    content.atlases["assets/vbundles/spriteatlas/common.spriteatlas"]["sprites"].push_back(
        {{"name", "icon_gold_small"}});
    content.tables["assets/vbundles/xlsxassets/item.asset"] = {
        {"rows",
         Json::array(
             {{{"key", 10001}, {"spriteName", "icon_gold"}, {"spriteNameSmall", "icon_gold_small"}}})}};
    // The sale sheet already holds icon_gold_small from the loop above. The background is appended
    // to it for the icon column of sale row 2001.
    content.atlases["assets/vbundles/spriteatlas/sale.spriteatlas"]["sprites"].push_back(
        {{"name", "bg_sale_special"}});
    content.tables["assets/vbundles/xlsxassets/sale.asset"] = {
        {"rows", Json::array({{{"key", 2001}, {"name", 100101}, {"icon", "bg_sale_special"}}})}};
    content.atlases["assets/vbundles/spriteatlas/balance.spriteatlas"] = {
        {"sprites", Json::array({{{"name", "basket_2"}}, {{"name", "tool_wild"}}})}};
    // Row 1 has an empty rewardImage list, which names no sprite and so gives no fault. Row 2
    // names tool_wild, which the balance sheet holds along with basket_2.
    content.tables["assets/vbundles/xlsxassets/tool_basket.asset"] = {
        {"rows", Json::array({{{"key", 1}, {"image", "basket_2"}, {"rewardImage", Json::array()}},
                              {{"key", 2}, {"image", "basket_2"}, {"rewardImage", {"tool_wild"}}}})}};
    // A pack keeps its caption's key as text; a scene without a caption names 0.
    content.tables["assets/vbundles/xlsxassets/product_a.asset"] = {
        {"rows", Json::array({{{"key", 10001}, {"name", "100101"}}})}};
    // The two rows name their files in different ways. Row 10001 gives the full bundle path of a
    // scene, while row 20001 gives a bare picture name, which the check looks for in lower case
    // under zuvu_ui/assets/vbundles/2dtextures/: Scene_Meadow_sheet.png becomes
    // scene_meadow_sheet.png.
    content.tables["assets/vbundles/xlsxassets/scene.asset"] = {
        {"rows",
         Json::array({{{"key", 10001},
                       {"path", "zuvu_common/assets/vbundles/scenes/farm_area_1.scene"},
                       {"name", 100101},
                       {"type", 1}},
                      {{"key", 20001}, {"path", "Scene_Meadow_sheet.png"}, {"name", 0}, {"type", 2}}})}};
    // The files that count as present, written as the check looks them up: the scene's path as its
    // row has it, and the picture's with its folder added and in lower case.
    content.bundles = {"zuvu_common/assets/vbundles/scenes/farm_area_1.scene",
                       "zuvu_ui/assets/vbundles/2dtextures/scene_meadow_sheet.png"};
    // The order of these sprites matters to the case on event rows, which erases entries 3 and 1,
    // that is 1003 and task_8_10004.
    content.atlases["assets/vbundles/spriteatlas/festival.spriteatlas"] = {
        {"sprites", Json::array({{{"name", "task_3"}},
                                 {{"name", "task_8_10004"}},
                                 {{"name", "img_coins_more"}},
                                 {{"name", "1003"}}})}};
    // The icon's name is put together from the row's cells and not stored in it: row 105, with
    // type 8 and 10004 first in param, shows task_8_10004.
    content.tables["assets/vbundles/xlsxassets/festival_mission.asset"] = {
        {"type", "Lurix.Festival_missionSheetData"},
        {"rows", Json::array({{{"key", 101}, {"type", 3}, {"param", {3}}},
                              {{"key", 105}, {"type", 8}, {"param", {10004, 1}}}})}};
    // The itemType decides what the first number in item means. With 1 it is an item, which needs
    // a goods picture in the shop; with 2 it is a card back, whose number is itself the sprite
    // name on the festival sheet, here 1003.
    content.tables["assets/vbundles/xlsxassets/festival_shop.asset"] = {
        {"type", "Lurix.Festival_shopSheetData"},
        {"rows", Json::array({{{"key", 3}, {"item", {10001, 500}}, {"itemType", 1}},
                              {{"key", 4}, {"item", {1003}}, {"itemType", 2}}})}};
    return content;
}

// Returns a reference into the content, so an edit through it changes the case's own template. The
// path must match the one in Sound, as operator[] would add an empty template under a new path
// rather than fail.
Json& Panel(ReferenceContent& content) {
    return content.templates["assets/vbundles/uipanels/shop_panel.prefab"];
}
Json& Close(ReferenceContent& content) {
    // Goes from the root to frame and on to close_button, each the first child. The button's own
    // child x is then children[0] of the result.
    return Panel(content)["children"][0]["children"][0];
}

TEST(ReferenceCheckTest, EachFaultNamesItsTemplatePathOrRow) {
    // The start of each fault about the panel. What follows is the node's path from the root, or
    // (root) for the root node itself.
    const std::string at = "assets/vbundles/uipanels/shop_panel.prefab: ";
    // The edit is a plain function pointer, so the lambdas below cannot capture anything and work
    // through the content they are given. The faults are the whole expected list in the order the
    // check reports them.
    struct Case {
        const char* name;
        void (*edit)(ReferenceContent&);
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"sound: the button's child takes the pointer, a hidden button counts as shown",
         [](ReferenceContent&) {},
         {}},
        {"a close button whose only graphics take no raycasts",
         [](ReferenceContent& c) {
             // The button's own image has its raycasts off in Sound already, so x is the one
             // graphic that can take the click. With x off as well, nothing in the button can be
             // hit.
             Close(c)["children"][0]["components"][0]["properties"]["raycastTarget"] = false;
         },
         {at +
          "frame/close_button: takes clicks, but no active graphic in it or below takes raycasts (or mark "
          "it \"notClickable\" with the reason)"}},
        {"the graphic that would take it is hidden",
         [](ReferenceContent& c) { Close(c)["children"][0]["active"] = false; },
         {at +
          "frame/close_button: takes clicks, but no active graphic in it or below takes raycasts (or mark "
          "it \"notClickable\" with the reason)"}},
        {"a button marked as pressed only from code",
         [](ReferenceContent& c) {
             // Hides x just as the case before does, which alone would give the fault. The
             // notClickable reason on the button's node is what silences it.
             Close(c)["children"][0]["active"] = false;
             Close(c)["notClickable"] = "pressed by the tutorial only";
         },
         {}},
        {"a marker path the template does not hold",
         [](ReferenceContent& c) {
             // Paths are counted from the template's root, so the node is frame/close_button and
             // the bare name close_button finds nothing.
             Panel(c)["components"][0]["properties"]["fields"]["close_button"] = "close_button";
         },
         {at + "(root): the view marker's field close_button names close_button, which the template does not "
               "hold"}},
        {"a marker field named for a label that binds an image, and one for a button that binds the frame",
         [](ReferenceContent& c) {
             // The ending of a field's name tells which component its node must carry:
             // close_button calls for Engine.Button and title_text for Engine.Text. The node frame
             // exists but carries just an image, so both fields fail on the component and not on
             // the path.
             auto& fields = Panel(c)["components"][0]["properties"]["fields"];
             fields["title_text"] = "frame";
             fields["close_button"] = "frame";
         },
         {at + "(root): the view marker's field close_button names frame, which carries no Engine.Button",
          at + "(root): the view marker's field title_text names frame, which carries no Engine.Text"}},
        {"a marker whose view its node does not carry",
         [](ReferenceContent& c) { Panel(c)["components"].erase(2); },
         {at + "(root): the view marker names the view Lurix.ShopView, which its node does not carry"}},
        {"a collector path from the wrong root and a sprite on no atlas",
         [](ReferenceContent& c) {
             // The collector's paths start at the root as the marker's do, so images entry 1 fails
             // without its frame/ part. Entries are counted from 0 in the message, which is why
             // images[1] is reported as entry 1.
             auto& p = Panel(c)["components"][1]["properties"];
             p["images"][1] = "close_button";
             p["imageSpriteNames"][0] = "icon_missing";
         },
         {at + "(root): the sprite collector's images entry 1 names close_button, which the template does "
               "not hold",
          at + "(root): the sprite icon_missing is on none of its atlases (common)"}},
        {"an item picture missing from the in-play sheet and a small one from the shop's",
         [](ReferenceContent& c) {
             // The sale and common sheets still hold icon_gold_small here, yet the fault is
             // expected: a copy on another sheet does not make up for one missing from the shop
             // sheet.
             c.atlases["assets/vbundles/spriteatlas/cards.spriteatlas"]["sprites"] = Json::array();
             c.atlases["assets/vbundles/spriteatlas/shop.spriteatlas"]["sprites"] = Json::array();
         },
         {"assets/vbundles/xlsxassets/item.asset: row 10001 column spriteName names the sprite icon_gold, "
          "which the "
          "cards sheet does not hold",
          "assets/vbundles/xlsxassets/item.asset: row 10001 column spriteNameSmall names the sprite "
          "icon_gold_small, "
          "which the shop sheet does not hold"}},
        {"an atlas no folder holds",
         [](ReferenceContent& c) { Panel(c)["components"][1]["properties"]["spriteAtlas"] = {"lottery"}; },
         {at + "(root): the sprite collector names the atlas lottery, which no folder holds",
          at + "(root): the sprite dialog_frame is on none of its atlases (lottery)",
          at + "(root): the sprite button_close is on none of its atlases (lottery)"}},
        {"event rows whose icon, card back or goods have no picture",
         [](ReferenceContent& c) {
             // Entry 3 is erased before entry 1 so that the first erase does not move the second
             // one's target. The other way round, 1003 would slide to entry 2 and erase(3) would
             // be out of range.
             auto& sprites = c.atlases["assets/vbundles/spriteatlas/festival.spriteatlas"]["sprites"];
             sprites.erase(3);
             sprites.erase(1);
             // Adds a row that is well formed but sells item 10010, for which the shop has no
             // goods picture. This fault does not depend on the two sprites erased above.
             c.tables["assets/vbundles/xlsxassets/festival_shop.asset"]["rows"].push_back(
                 {{"key", 5}, {"item", {10010, 5}}, {"itemType", 1}});
         },
         {"assets/vbundles/xlsxassets/festival_mission.asset: row 105 shows the icon task_8_10004, which the "
          "festival sheet does not hold",
          "assets/vbundles/xlsxassets/festival_shop.asset: row 4 sells the card back 1003, which the "
          "festival sheet does not hold",
          "assets/vbundles/xlsxassets/festival_shop.asset: row 5 sells the item 10010, which has no goods "
          "picture in the shop"}},
        {"a sale page's background and a basket's tool missing from their panels' sheets",
         [](ReferenceContent& c) {
             // The baskets' rewardImage is a list, and tool_undo is added behind tool_wild. The
             // entry that is still on the sheet gives no fault, so the message names the added one
             // alone.
             c.tables["assets/vbundles/xlsxassets/sale.asset"]["rows"][0]["icon"] = "bg_sale_gone";
             c.tables["assets/vbundles/xlsxassets/tool_basket.asset"]["rows"][1]["rewardImage"].push_back(
                 "tool_undo");
         },
         {"assets/vbundles/xlsxassets/sale.asset: row 2001 column icon names the sprite bg_sale_gone, which "
          "the sale sheet does not hold",
          "assets/vbundles/xlsxassets/tool_basket.asset: row 2 column rewardImage names the sprite "
          "tool_undo, which the balance sheet does not hold"}},
        {"text keys the Text table lacks, and a caption cell that is no key",
         [](ReferenceContent& c) {
             // Covers a key given as a number, a key kept as text and a cell that is no number at
             // all. The first two are looked up in the Text table, while "meadow" gets a message
             // of its own. The expected faults come in the check's order, with scene before
             // product_a, and not in the order of these edits.
             c.tables["assets/vbundles/xlsxassets/sale.asset"]["rows"][0]["name"] = 101224;
             c.tables["assets/vbundles/xlsxassets/product_a.asset"]["rows"][0]["name"] = "100931";
             c.tables["assets/vbundles/xlsxassets/scene.asset"]["rows"][1]["name"] = "meadow";
         },
         {"assets/vbundles/xlsxassets/sale.asset: row 2001 column name names the text 101224, which the "
          "Text table does not hold",
          "assets/vbundles/xlsxassets/scene.asset: row 20001 column name holds \"meadow\", which is no "
          "text key",
          "assets/vbundles/xlsxassets/product_a.asset: row 10001 column name names the text 100931, which "
          "the Text table does not hold"}},
        {"a farm scene and a level background no folder holds",
         [](ReferenceContent& c) {
             // One picture is put back so that the 2dtextures folder is not empty. A folder that
             // holds some other picture must not satisfy the row that names
             // scene_meadow_sheet.png.
             c.bundles.clear();
             c.bundles.insert("zuvu_ui/assets/vbundles/2dtextures/scene_lake_sheet.png");
         },
         {"assets/vbundles/xlsxassets/scene.asset: row 10001 column path names "
          "zuvu_common/assets/vbundles/scenes/farm_area_1.scene, which no folder holds",
          "assets/vbundles/xlsxassets/scene.asset: row 20001 column path names "
          "zuvu_ui/assets/vbundles/2dtextures/scene_meadow_sheet.png, which no folder holds"}},
        {"a Text row without two of its languages",
         [](ReferenceContent& c) {
             // One language is taken out of the row and another is left blank, and both must read
             // as missing text.
             auto& row = c.tables[zuvu_tools::kTextTableBundle]["rows"][0];
             row.erase("japanese");
             row["german"] = "";
         },
         {"assets/vbundles/xlsxassets/text.asset: row 100101 has no german text",
          "assets/vbundles/xlsxassets/text.asset: row 100101 has no japanese text"}},
    };
    for (const Case& c : cases) {
        ReferenceContent content = Sound();
        c.edit(content);
        // Compares the complete lists, so an extra fault, a missing one or a changed order fails
        // the case, as does any change in a message's wording.
        EXPECT_EQ(zuvu_tools::CheckReferences(content), c.faults) << c.name;
    }
}

}  // namespace
