// The reference check of the packed content.
#include "tools/packer/ReferenceCheck.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/packer/GuideCheck.h"

namespace zuvu_tools {

namespace {

using engine::Json;

// Sliders are left out: the game's are progress bars that nobody drags.
bool IsClickable(const std::string& type) {
    return type == "Engine.Button" || type == "Engine.Toggle" || type == "Lurix.VEventTriggerListener";
}

bool IsGraphic(const std::string& type) {
    return type == "Engine.Image" || type == "Engine.RawImage" || type == "Engine.Text";
}

const Json& Components(const Json& node) {
    static const Json none = Json::array();
    const auto it = node.find("components");
    return it != node.end() && it->is_array() ? *it : none;
}

const Json& Children(const Json& node) {
    static const Json none = Json::array();
    const auto it = node.find("children");
    return it != node.end() && it->is_array() ? *it : none;
}

std::string Name(const Json& node) {
    const auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Inactive(const Json& node) {
    const auto it = node.find("active");
    return it != node.end() && it->is_boolean() && !it->get<bool>();
}

std::vector<std::string> Strings(const Json& properties, const char* key) {
    std::vector<std::string> out;
    const auto it = properties.find(key);
    if (it == properties.end() || !it->is_array()) return out;
    for (const Json& value : *it) out.push_back(value.is_string() ? value.get<std::string>() : std::string());
    return out;
}

// Whether the node or an active object below it draws a graphic that takes raycasts. The node
// itself counts as shown: a button hidden in the template is shown by its screen.
bool TakesPointer(const Json& node, bool isTop) {
    if (!isTop && Inactive(node)) return false;
    for (const Json& component : Components(node)) {
        const std::string type = component.value("type", "");
        if (!IsGraphic(type)) continue;
        if (component.contains("enabled") && component["enabled"].is_boolean() &&
            !component["enabled"].get<bool>())
            continue;
        const Json properties = component.value("properties", Json::object());
        if (properties.value("raycastTarget", true)) return true;
    }
    for (const Json& child : Children(node)) {
        if (TakesPointer(child, false)) return true;
    }
    return false;
}

void CollectPaths(const Json& node, const std::string& path, std::map<std::string, const Json*>& paths) {
    paths.emplace(path, &node);
    for (const Json& child : Children(node)) {
        CollectPaths(child, path.empty() ? Name(child) : path + "/" + Name(child), paths);
    }
}

// The widget a view field's name says it holds ("close_button" a button), or none for a name
// without such an ending.
const char* WidgetOfField(const std::string& field) {
    static const std::pair<const char*, const char*> kEndings[] = {
        {"_button", "Engine.Button"}, {"_image", "Engine.Image"},   {"_text", "Engine.Text"},
        {"_slider", "Engine.Slider"}, {"_toggle", "Engine.Toggle"},
    };
    for (const auto& [ending, type] : kEndings) {
        if (field.ends_with(ending)) return type;
    }
    return nullptr;
}

bool Carries(const Json& node, const char* type) {
    for (const Json& component : Components(node))
        if (component.value("type", "") == type) return true;
    return false;
}

// The atlases by their short name ("common" for .../spriteatlas/common.spriteatlas) and the sprite
// names each holds.
std::map<std::string, std::set<std::string>> AtlasSprites(const ReferenceContent& content) {
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [bundle, json] : content.atlases) {
        const size_t slash = bundle.rfind('/') + 1;
        const size_t dot = bundle.rfind('.');
        auto& names = out[bundle.substr(
            slash, dot == std::string::npos || dot < slash ? std::string::npos : dot - slash)];
        const auto it = json.find("sprites");
        if (it == json.end() || !it->is_array()) continue;
        for (const Json& sprite : *it) {
            if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
                names.insert(sprite["name"].get<std::string>());
        }
    }
    return out;
}

struct TemplateCheck {
    const std::string& where;
    const std::map<std::string, const Json*>& paths;
    const std::map<std::string, std::set<std::string>>& atlases;
    std::vector<std::string>& faults;

    bool Holds(const std::string& path) const { return path == "." || paths.count(path) != 0; }
    std::string At(const std::string& path) const { return where + ": " + (path.empty() ? "(root)" : path); }

    void Walk(const Json& node, const std::string& path) {
        bool clickable = false;
        for (const Json& component : Components(node)) {
            const std::string type = component.value("type", "");
            const Json properties = component.value("properties", Json::object());
            clickable = clickable || IsClickable(type);
            if (type == "Lurix.VViewMarker") CheckMarker(node, properties, path);
            if (type == "Lurix.VSpriteAtlasCollector") CheckCollector(properties, path);
        }
        if (clickable && !node.contains("notClickable") && !TakesPointer(node, true)) {
            faults.push_back(
                At(path) +
                ": takes clicks, but no active graphic in it or below takes raycasts (or mark it "
                "\"notClickable\" with the reason)");
        }
        for (const Json& child : Children(node)) {
            Walk(child, path.empty() ? Name(child) : path + "/" + Name(child));
        }
    }

    void CheckMarker(const Json& node, const Json& properties, const std::string& path) {
        // The marker binds the fields of a view standing on its own node; without one the panel
        // finds no view at all.
        const std::string view = properties.value("className", "");
        if (!view.empty()) {
            bool found = false;
            for (const Json& component : Components(node))
                found = found || component.value("type", "") == view;
            if (!found) {
                faults.push_back(At(path) + ": the view marker names the view " + view +
                                 ", which its node does not carry");
            }
        }
        const auto fields = properties.find("fields");
        if (fields == properties.end() || !fields->is_object()) return;
        for (const auto& [field, value] : fields->items()) {
            const std::string target = value.is_string() ? value.get<std::string>() : std::string("?");
            if (!Holds(target)) {
                faults.push_back(At(path) + ": the view marker's field " + field + " names " + target +
                                 ", which the template does not hold");
                continue;
            }
            // A field bound to a node without its widget stays empty: what the screen sets on it
            // (a switch's picture, a label's text) never shows.
            const char* widget = WidgetOfField(field);
            const auto node = paths.find(target == "." ? std::string() : target);
            if (widget != nullptr && node != paths.end() && !Carries(*node->second, widget)) {
                faults.push_back(At(path) + ": the view marker's field " + field + " names " + target +
                                 ", which carries no " + widget);
            }
        }
    }

    void CheckCollector(const Json& properties, const std::string& path) {
        const std::vector<std::string> sheets = Strings(properties, "spriteAtlas");
        for (const std::string& sheet : sheets) {
            if (atlases.count(sheet) == 0)
                faults.push_back(At(path) + ": the sprite collector names the atlas " + sheet +
                                 ", which no folder holds");
        }
        // Widget lists and the sprite names beside them; a button's or toggle's entry names its
        // state sprites in a form of its own, so only its widget is checked here.
        static const std::pair<const char*, const char*> kLists[] = {
            {"images", "imageSpriteNames"},
            {"spRenderers", "spriteRendererSpriteNames"},
            {"particleRenderers", "particleRendererSpriteNames"},
            {"buttons", ""},
            {"toggles", ""},
        };
        for (const auto& [widgetsKey, namesKey] : kLists) {
            const std::vector<std::string> widgets = Strings(properties, widgetsKey);
            const std::vector<std::string> names = Strings(properties, namesKey);
            for (size_t i = 0; i < widgets.size(); ++i) {
                if (!Holds(widgets[i])) {
                    faults.push_back(At(path) + ": the sprite collector's " + widgetsKey + " entry " +
                                     std::to_string(i) + " names " + widgets[i] +
                                     ", which the template does not hold");
                }
            }
            for (const std::string& name : names) {
                // A collector that names no atlas is given one by whoever loads it (a farm
                // building takes its area's sheet).
                if (name.empty() || sheets.empty()) continue;
                bool found = false;
                for (const std::string& sheet : sheets) {
                    const auto atlas = atlases.find(sheet);
                    if (atlas != atlases.end() && atlas->second.count(name) != 0) found = true;
                }
                if (!found) {
                    std::string list;
                    for (const std::string& sheet : sheets) list += (list.empty() ? "" : ", ") + sheet;
                    faults.push_back(At(path) + ": the sprite " + name + " is on none of its atlases (" +
                                     list + ")");
                }
            }
        }
    }
};

// Table columns that name sprites, and the sheets of the screens that show them: a name must be
// on each of those sheets.
struct SpriteColumn {
    const char* table;
    const char* column;
    std::vector<std::string> sheets;
};
const std::vector<SpriteColumn>& SpriteColumns() {
    static const std::vector<SpriteColumn> columns = {
        // The in-play screen's combo awards and drawer.
        {"assets/vbundles/xlsxassets/item.asset", "spriteName", {"cards"}},
        // The reward and purchase boxes of the dialogs, the shop and the sales.
        {"assets/vbundles/xlsxassets/item.asset", "spriteNameSmall", {"common", "shop", "sale"}},
        // A sale page's background, from the sale panel's sheet.
        {"assets/vbundles/xlsxassets/sale.asset", "icon", {"sale"}},
        // The tool basket panel's baskets and the tools each gives, from its sheet.
        {"assets/vbundles/xlsxassets/tool_basket.asset", "image", {"balance"}},
        {"assets/vbundles/xlsxassets/tool_basket.asset", "rewardImage", {"balance"}},
    };
    return columns;
}

// The rows of a table, or none when the content lacks it or it holds no row list.
const Json& Rows(const ReferenceContent& content, const std::string& bundle) {
    static const Json none = Json::array();
    const auto table = content.tables.find(bundle);
    if (table == content.tables.end()) return none;
    const auto rows = table->second.find("rows");
    return rows != table->second.end() && rows->is_array() ? *rows : none;
}

std::string RowKey(const Json& row) {
    return row.contains("key") ? row["key"].dump() : "?";
}

// The names a cell holds: one string, or a list of them.
std::vector<std::string> CellNames(const Json& row, const char* column) {
    std::vector<std::string> names;
    const auto cell = row.find(column);
    if (cell == row.end()) return names;
    if (cell->is_string()) names.push_back(cell->get<std::string>());
    if (cell->is_array())
        for (const Json& v : *cell)
            if (v.is_string()) names.push_back(v.get<std::string>());
    std::erase(names, std::string());
    return names;
}

void CheckSpriteColumns(const ReferenceContent& content,
                        const std::map<std::string, std::set<std::string>>& atlases,
                        std::vector<std::string>& faults) {
    for (const SpriteColumn& column : SpriteColumns()) {
        for (const Json& row : Rows(content, column.table)) {
            if (!row.is_object()) continue;
            for (const std::string& name : CellNames(row, column.column)) {
                for (const std::string& sheet : column.sheets) {
                    const auto atlas = atlases.find(sheet);
                    if (atlas == atlases.end() || atlas->second.count(name) == 0) {
                        faults.push_back(std::string(column.table) + ": row " + RowKey(row) + " column " +
                                         column.column + " names the sprite " + name + ", which the " +
                                         sheet + " sheet does not hold");
                    }
                }
            }
        }
    }
}

// The event screens' rows show a picture per mission and per offer, named by the row: a mission by
// its kind (kinds 5, 8 and 13 also by their first parameter), an item offer by its item, a card
// back by its key, all from the event sheet. A name the sheet lacks leaves the template's picture.
struct EventRowTable {
    const char* type;
    bool mission;
    bool monthly;
};
constexpr EventRowTable kEventRowTables[] = {
    {"Lurix.Festival_missionSheetData", true, false},
    {"Lurix.Monthly_missionSheetData", true, true},
    {"Lurix.Festival_shopSheetData", false, false},
    {"Lurix.Monthly_shopSheetData", false, true},
};
constexpr const char* kEventSheet = "festival";

std::vector<long long> IntList(const Json& row, const char* column) {
    std::vector<long long> values;
    const auto cell = row.find(column);
    if (cell == row.end()) return values;
    if (cell->is_number_integer()) values.push_back(cell->get<long long>());
    if (cell->is_array())
        for (const Json& v : *cell) values.push_back(v.is_number_integer() ? v.get<long long>() : 0);
    return values;
}

long long IntCell(const Json& row, const char* column) {
    const auto cell = row.find(column);
    return cell != row.end() && cell->is_number_integer() ? cell->get<long long>() : 0;
}

std::string MissionIcon(long long kind, const std::vector<long long>& param) {
    const bool byParameter = kind == 5 || kind == 8 || kind == 13;
    return "task_" + std::to_string(kind) +
           (byParameter && !param.empty() ? "_" + std::to_string(param[0]) : "");
}

// The goods picture of an item offer; empty for an item without one.
std::string GoodsSprite(long long item, bool monthly) {
    if (item == 10001) return "img_coins_more";
    if (item >= 10003 && item <= 10005) return "task_8_" + std::to_string(item);
    if (item == 10007) return "img_ticket_egg_shop";
    if (item == 10011 && monthly) return "img_energy";
    return {};
}

void CheckEventRowSprites(const ReferenceContent& content,
                          const std::map<std::string, std::set<std::string>>& atlases,
                          std::vector<std::string>& faults) {
    const auto holds = [&](const char* sheet, const std::string& name) {
        const auto atlas = atlases.find(sheet);
        return atlas != atlases.end() && atlas->second.count(name) != 0;
    };
    for (const auto& [bundle, table] : content.tables) {
        const std::string type = table.value("type", "");
        const EventRowTable* what = nullptr;
        for (const EventRowTable& t : kEventRowTables)
            if (type == t.type) what = &t;
        const auto rows = table.find("rows");
        if (what == nullptr || rows == table.end() || !rows->is_array()) continue;
        for (const Json& row : *rows) {
            if (!row.is_object()) continue;
            const std::string at = bundle + ": row " + std::to_string(IntCell(row, "key"));
            if (what->mission) {
                const std::string icon = MissionIcon(IntCell(row, "type"), IntList(row, "param"));
                if (!holds(kEventSheet, icon))
                    faults.push_back(at + " shows the icon " + icon + ", which the " + kEventSheet +
                                     " sheet does not hold");
                continue;
            }
            const std::vector<long long> item = IntList(row, "item");
            if (item.empty()) continue;
            if (IntCell(row, "itemType") == 2) {
                const std::string back = std::to_string(item[0]);
                if (!holds(kEventSheet, back))
                    faults.push_back(at + " sells the card back " + back + ", which the " + kEventSheet +
                                     " sheet does not hold");
                continue;
            }
            const std::string goods = GoodsSprite(item[0], what->monthly);
            if (goods.empty()) {
                faults.push_back(at + " sells the item " + std::to_string(item[0]) +
                                 ", which has no goods picture in the shop");
            } else if (!holds(kEventSheet, goods)) {
                faults.push_back(at + " shows the goods " + goods + ", which the " + kEventSheet +
                                 " sheet does not hold");
            }
        }
    }
}

// The Scene table names a farm scene's bundle (type 1, with its folder) or a level background's
// picture, loaded from the textures of the UI folder (type 2).
constexpr const char* kSceneTable = "assets/vbundles/xlsxassets/scene.asset";
constexpr const char* kBackgroundFolder = "zuvu_ui/assets/vbundles/2dtextures/";

void CheckSceneBundles(const ReferenceContent& content, std::vector<std::string>& faults) {
    if (content.bundles.empty()) return;
    for (const Json& row : Rows(content, kSceneTable)) {
        if (!row.is_object()) continue;
        const std::vector<std::string> path = CellNames(row, "path");
        if (path.empty()) continue;
        std::string bundle = IntCell(row, "type") == 2 ? kBackgroundFolder + path[0] : path[0];
        std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (content.bundles.count(bundle) == 0) {
            faults.push_back(std::string(kSceneTable) + ": row " + RowKey(row) + " column path names " +
                             bundle + ", which no folder holds");
        }
    }
}

// Table columns that name a row of the Text table (0, or an empty cell, names none): captions of
// buildings, crops, offers, scenes and packs, and the event screens' titles and mission lines.
struct TextColumn {
    const char* table;
    const char* column;
};
constexpr TextColumn kTextColumns[] = {
    {"assets/vbundles/xlsxassets/building.asset", "name"},
    {"assets/vbundles/xlsxassets/crops.asset", "name"},
    {"assets/vbundles/xlsxassets/item.asset", "name"},
    {"assets/vbundles/xlsxassets/sale.asset", "name"},
    {"assets/vbundles/xlsxassets/scene.asset", "name"},
    {"assets/vbundles/xlsxassets/product_a.asset", "name"},
    {"assets/vbundles/xlsxassets/product_b.asset", "name"},
    {"assets/vbundles/xlsxassets/level_reward_group.asset", "taskName"},
    {"assets/vbundles/xlsxassets/event_easter_egg.asset", "name"},
    {"assets/vbundles/xlsxassets/farmnote_mission.asset", "desc"},
    {"assets/vbundles/xlsxassets/festival_chapter.asset", "title"},
    {"assets/vbundles/xlsxassets/festival_chapter.asset", "name"},
    {"assets/vbundles/xlsxassets/festival_mission.asset", "title"},
    {"assets/vbundles/xlsxassets/festival_mission.asset", "desc"},
    {"assets/vbundles/xlsxassets/monthly_chapter.asset", "title"},
    {"assets/vbundles/xlsxassets/monthly_chapter.asset", "name"},
    {"assets/vbundles/xlsxassets/monthly_levelchapter.asset", "name"},
    {"assets/vbundles/xlsxassets/monthly_mission.asset", "title"},
    {"assets/vbundles/xlsxassets/monthly_mission.asset", "desc"},
};

// The text key of a cell: a number, or a string of digits (the product tables keep theirs as
// text); 0 for none, -1 for a cell that is no key.
long long TextKey(const Json& cell) {
    if (cell.is_number_integer()) return cell.get<long long>();
    if (!cell.is_string()) return -1;
    const std::string text = cell.get<std::string>();
    if (text.empty()) return 0;
    if (text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12) return -1;
    return std::stoll(text);
}

void CheckTextColumns(const ReferenceContent& content, std::vector<std::string>& faults) {
    if (content.tables.count(kTextTableBundle) == 0) return;
    std::set<long long> keys;
    for (const Json& row : Rows(content, kTextTableBundle))
        if (row.is_object()) keys.insert(IntCell(row, "key"));
    for (const TextColumn& column : kTextColumns) {
        for (const Json& row : Rows(content, column.table)) {
            if (!row.is_object()) continue;
            const auto cell = row.find(column.column);
            if (cell == row.end()) continue;
            const long long key = TextKey(*cell);
            if (key == 0 || keys.count(key) != 0) continue;
            const std::string at =
                std::string(column.table) + ": row " + RowKey(row) + " column " + column.column;
            faults.push_back(key < 0 ? at + " holds " + cell->dump() + ", which is no text key"
                                     : at + " names the text " + std::to_string(key) +
                                           ", which the Text table does not hold");
        }
    }
}

void CheckTextRows(const ReferenceContent& content, std::vector<std::string>& faults) {
    for (const Json& row : Rows(content, kTextTableBundle)) {
        if (!row.is_object()) continue;
        const std::string key = RowKey(row);
        for (const char* language : kTextLanguages) {
            const auto text = row.find(language);
            if (text == row.end() || !text->is_string() || text->get<std::string>().empty()) {
                faults.push_back(std::string(kTextTableBundle) + ": row " + key + " has no " + language +
                                 " text");
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckReferences(const ReferenceContent& content) {
    std::vector<std::string> faults;
    const auto atlases = AtlasSprites(content);
    for (const auto& [bundle, json] : content.templates) {
        std::map<std::string, const Json*> paths;
        CollectPaths(json, "", paths);
        TemplateCheck check{bundle, paths, atlases, faults};
        check.Walk(json, "");
    }
    CheckSpriteColumns(content, atlases, faults);
    CheckEventRowSprites(content, atlases, faults);
    CheckSceneBundles(content, faults);
    CheckTextRows(content, faults);
    CheckTextColumns(content, faults);
    for (auto& fault : CheckGuide(content.tables, content.templates)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace zuvu_tools
