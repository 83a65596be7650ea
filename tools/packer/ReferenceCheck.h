// Checks that what the content names is there, so that a screen is connected and not only
// built: every widget that takes clicks has a graphic that takes the pointer, every view marker
// and sprite collector path names an object of its template (a marker field named for a widget,
// "close_button", one that carries it), every sprite a collector names is
// on one of its atlases, every sprite a table names is on the sheets of the screens that show it
// (the Festival and Monthly rows' mission icons and shop goods, the sale pages and the tool
// baskets included), every scene and level background the Scene table names is a bundle, every
// text key a table names is a row of the Text table, and every row of
// the Text table has all ten languages.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zuvu_tools {

// The bundles the check reads, by bundle name ("assets/vbundles/uipanels/x.prefab"), merged over
// the folders.
struct ReferenceContent {
    std::map<std::string, engine::Json> templates;
    std::map<std::string, engine::Json> atlases;
    std::map<std::string, engine::Json> tables;
    // Every bundle of every folder, as "<folder>/<bundle>" ("zuvu_ui/assets/vbundles/2dtextures/x.png").
    std::set<std::string> bundles;
};

// The Text table's bundle and the ten languages each of its rows holds.
inline constexpr const char* kTextTableBundle = "assets/vbundles/xlsxassets/text.asset";
inline constexpr const char* kTextLanguages[] = {
    "english", "french",  "german",  "portuguese",         "spanish",
    "italian", "russian", "chinese", "chinesetraditional", "japanese"};

// Every fault, each naming the template or table, the object path or row, and what is missing;
// empty when every reference holds. A widget that takes clicks on purpose without a graphic
// (a button pressed only from code) carries "notClickable": "<why>" on its node.
std::vector<std::string> CheckReferences(const ReferenceContent& content);

}  // namespace zuvu_tools
