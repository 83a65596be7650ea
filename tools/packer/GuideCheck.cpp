// The Guide table's check, read through the game's own row type, so that the invariants are the
// ones the game's launch pass holds the rows to.
#include "tools/packer/GuideCheck.h"

#include <algorithm>
#include <set>

#include "game/base/tables/GuideSheetData.h"

namespace zuvu_tools {

namespace {

using engine::Json;
using Lurix::EGuideArchiveCondition;
using Lurix::EGuideCompleteCondition;
using Lurix::EGuideTargetType;
using Lurix::EGuideTriggerCondition;
using Lurix::GuideRowData;

// Reads the Guide table into the game's GuideRowData and tests each step against the tables and
// screen templates it refers to. CheckGuide converts the rows and gathers the step and text keys
// first, then runs one RowCheck for each row, which adds its faults to the shared list. RowCheck
// tests the conditions and links, then by target type either resolves widget paths through Find or
// looks for a card through CardsOfLevel. Tables and templates are both looked up by bundle name,
// and a missing Guide table gives no faults.
constexpr const char* kTextTable = "assets/vbundles/xlsxassets/text.asset";
constexpr const char* kMainLevels = "assets/vbundles/xlsxassets/alllevels.asset";
constexpr const char* kLayoutFolder = "assets/vbundles/xlsxassets/layout/";
constexpr const char* kPanelFolder = "assets/vbundles/uipanels/";
constexpr const char* kComponentFolder = "assets/vbundles/uicomponents/";
constexpr const char* kClone = "(Clone)";

// The template of each panel number a step can name (0 and other numbers: none).
const char* PanelTemplate(int32_t index) {
    // The place in the array is the panel number, 1 to 13, so an entry put in the middle would
    // renumber the ones after it. The null at 0 keeps home_panel at 1.
    static const char* const kNames[] = {nullptr,
                                         "home_panel",
                                         "task_panel",
                                         "gaming_panel",
                                         "first_loading_panel",
                                         "other_loading_panel",
                                         "balance_win_panel",
                                         "speed_up_panel",
                                         "doredoz_panel",
                                         "mplay_panel",
                                         "buy_wild_poker_panel",
                                         "lottery_panel",
                                         "setting_panel",
                                         "monthly_panel"};
    return index > 0 && index < static_cast<int32_t>(std::size(kNames)) ? kNames[index] : nullptr;
}

const Json& Rows(const Json& table) {
    static const Json none = Json::array();
    const auto it = table.find("rows");
    return it != table.end() && it->is_array() ? *it : none;
}

const Json* Table(const std::map<std::string, Json>& tables, const std::string& bundle) {
    const auto it = tables.find(bundle);
    return it == tables.end() ? nullptr : &it->second;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const Json* Child(const Json& node, const std::string& name) {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const Json& child : *children) {
        if (child.value("name", "") == name) return &child;
    }
    return nullptr;
}

// The node at a path under a template's root. A segment the template lacks stands for an instance
// its screen places there: "name(Clone)" one of the component template of that name, any other
// name (a task row is named by its chain) one of the component template that holds the rest of
// the path.
const Json* Find(const Json& root, const std::string& path, const std::map<std::string, Json>& templates) {
    // Splits off the first segment: "list/row(Clone)/icon" gives "list" and "row(Clone)/icon".
    // Without a slash rest is empty, which marks the last segment. The path loses a segment with
    // each recursion, so the search ends.
    const size_t slash = path.find('/');
    const std::string segment = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    const auto below = [&](const Json* node) -> const Json* {
        if (node == nullptr || rest.empty()) return node;
        return Find(*node, rest, templates);
    };
    // A child that exists settles the segment: when rest is not found under it, the component
    // templates are not tried for this segment.
    if (const Json* child = Child(root, segment)) return below(child);
    // For "row(Clone)/icon" this cuts off the seven characters of "(Clone)" and looks for icon in
    // assets/vbundles/uicomponents/row.prefab. The length test keeps out a bare "(Clone)", which
    // would leave no name.
    if (segment.ends_with(kClone) && segment.size() > std::string_view(kClone).size()) {
        const std::string name = segment.substr(0, segment.size() - std::string_view(kClone).size());
        const auto component = templates.find(std::string(kComponentFolder) + name + ".prefab");
        return component == templates.end() ? nullptr : below(&component->second);
    }
    // An unknown name at the end of a path leaves nothing to recognise a template by, so it is not
    // found. With a rest, the first component template in bundle name order that holds it is
    // taken.
    if (rest.empty()) return nullptr;
    for (const auto& [bundle, component] : templates) {
        if (!bundle.starts_with(kComponentFolder)) continue;
        if (const Json* found = Find(component, rest, templates)) return found;
    }
    return nullptr;
}

bool HasComponent(const Json& node, const char* type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    return std::any_of(components->begin(), components->end(),
                       [&](const Json& c) { return c.value("type", "") == type; });
}

template <size_t N>
bool IsMember(int32_t value, const int32_t (&members)[N]) {
    return std::find(std::begin(members), std::end(members), value) != std::end(members);
}

// The desk card ids of the layouts of a main level, by its key; empty when there is no such level.
std::set<long long> CardsOfLevel(const std::map<std::string, Json>& tables, long long levelKey) {
    std::set<long long> ids;
    const Json* levels = Table(tables, kMainLevels);
    if (levels == nullptr) return ids;
    for (const Json& level : Rows(*levels)) {
        // The -1 stands for a row without a key. Card turns negative keys away before it calls, so
        // such a row is not matched.
        if (!level.is_object() || level.value("key", -1LL) != levelKey) continue;
        const auto layouts = level.find("layout");
        if (layouts == level.end() || !layouts->is_array()) continue;
        for (const Json& name : *layouts) {
            // A level may name several layouts, and a card in any one of them counts. A layout
            // whose table is not there is passed over and adds no ids.
            const Json* layout =
                name.is_string() ? Table(tables, kLayoutFolder + Lower(name.get<std::string>()) + ".asset")
                                 : nullptr;
            if (layout == nullptr) continue;
            for (const Json& card : Rows(*layout)) ids.insert(card.value("pokerID", -1LL));
        }
    }
    return ids;
}

// Tests one row. It holds only references, so the row, the sets and the maps must outlive it;
// CheckGuide builds it for a single Run, with its values in the order of these fields.
struct RowCheck {
    const GuideRowData& row;
    const std::set<int32_t>& steps;
    const std::set<long long>& texts;
    const std::map<std::string, Json>& tables;
    const std::map<std::string, Json>& templates;
    std::vector<std::string>& faults;

    void Fault(const std::string& what) const {
        faults.push_back(std::string(kGuideTableBundle) + ": row " + std::to_string(row.key) + ": " + what);
    }

    void Run() const {
        for (const std::string& fault : row.Faults()) Fault(fault);
        for (const int32_t c : row.triggerConditions) {
            // 0 has a test of its own, so it is a fault even if the member list holds it.
            if (!IsMember(c, Lurix::kGuideTriggerMembers) || c == 0)
                Fault("triggerConditions holds " + std::to_string(c) + ", which is no trigger condition");
        }
        for (const int32_t c : row.completeConditions) {
            if (!IsMember(c, Lurix::kGuideCompleteMembers) || c == 0)
                Fault("completeConditions holds " + std::to_string(c) + ", which is no complete condition");
        }
        if (row.archiveConditions.empty()) Fault("lists no archive condition: it would be archived at once");
        for (const int32_t c : row.archiveConditions) {
            if (!IsMember(c, Lurix::kGuideArchiveMembers) || c == 0)
                Fault("archiveConditions holds " + std::to_string(c) + ", which is no archive condition");
        }
        StepLink(row.TriggerParams(EGuideTriggerCondition::PreGuideComplete), "PreGuideComplete");
        StepLink(row.ArchiveParams(EGuideArchiveCondition::GuideComplete), "GuideComplete");
        if (row.side < 0 || row.side > 4) Fault("side " + std::to_string(row.side) + " is no bubble side");
        // A content of 0 is not looked up, so a step may go without text.
        if (row.content != 0 && texts.count(row.content) == 0)
            Fault("content " + std::to_string(row.content) + " is no row of the Text table");
        switch (static_cast<EGuideTargetType>(row.targetType)) {
            case EGuideTargetType::UI:
                Widgets();
                break;
            case EGuideTargetType::DeskPoker:
                Card();
                break;
            case EGuideTargetType::HandlePoker:
            case EGuideTargetType::CurrentPoker:
                break;
            default:
                Fault("targetType " + std::to_string(row.targetType) + " is no target the overlay can show");
        }
    }

    void StepLink(const std::vector<std::string>* params, const char* condition) const {
        int32_t key = 0;
        // Without parameters, or with "-1" as the first, there is no step to look up. A text that
        // is not a number fails like an unknown key.
        if (params == nullptr || params->empty() || params->front() == "-1") return;
        if (!Lurix::ParseGuideInt(params->front(), key) || steps.count(key) == 0)
            Fault(std::string(condition) + " names the step " + params->front() + ", which the table lacks");
    }

    void Widgets() const {
        const auto* panel = row.TriggerParams(EGuideTriggerCondition::PanelOnTop);
        int32_t index = 0;
        // Paths are resolved inside the template of the panel, so without a readable panel number
        // there is nothing to resolve them in, and no fault is added.
        if (panel == nullptr || panel->empty() || !Lurix::ParseGuideInt(panel->front(), index)) return;
        const char* name = PanelTemplate(index);
        // A null name gives end() just as a missing template does, so name is not null past the
        // return below.
        const auto found =
            name ? templates.find(std::string(kPanelFolder) + name + ".prefab") : templates.end();
        if (found == templates.end()) {
            Fault("PanelOnTop names the panel " + panel->front() + ", which has no template");
            return;
        }
        const bool click = row.ListsComplete(EGuideCompleteCondition::TargetClick);
        // The first path is checked for any step that has one. The second is checked only for a
        // step completed by TargetClick, and it must carry a button; further paths are not read.
        for (size_t i = 0; i < row.targetParams.size() && i < (click ? 2u : 1u); ++i) {
            const Json* node = Find(found->second, row.targetParams[i], templates);
            if (node == nullptr) {
                Fault("targetParams " + row.targetParams[i] + " is no widget of " + name);
            } else if (i == 1 && !HasComponent(*node, "Engine.Button")) {
                Fault("the click target " + row.targetParams[i] + " of " + name + " is no button");
            }
        }
    }

    void Card() const {
        int32_t id = 0;
        if (row.targetParams.empty() || !Lurix::ParseGuideInt(row.targetParams.front(), id)) {
            Fault("a desk card step needs the card's layout id in targetParams");
            return;
        }
        // The level the card lies in is the one whose deal shows the step.
        const auto* level = row.TriggerParams(EGuideTriggerCondition::DealComplete);
        int32_t key = 0;
        // Without a level key of 0 or above the card cannot be placed, and the test ends without a
        // fault. An unknown level gives an empty set, so there the card is a fault.
        if (level == nullptr || level->empty() || !Lurix::ParseGuideInt(level->front(), key) || key < 0)
            return;
        if (CardsOfLevel(tables, key).count(id) == 0)
            Fault("the card " + std::to_string(id) + " lies in no layout of level " + std::to_string(key));
    }
};

}  // namespace

std::vector<std::string> CheckGuide(const std::map<std::string, Json>& tables,
                                    const std::map<std::string, Json>& templates) {
    std::vector<std::string> faults;
    const Json* guide = Table(tables, kGuideTableBundle);
    if (guide == nullptr) return faults;
    std::vector<GuideRowData> rows;
    std::set<int32_t> steps;
    // All rows are read before the first is tested, because a step may name one further down in
    // the table. rows must not grow during the tests, as RowCheck holds a reference into it.
    for (const Json& json : Rows(*guide)) {
        GuideRowData row;
        engine::FromJson(row, json);
        steps.insert(row.key);
        rows.push_back(std::move(row));
    }
    std::set<long long> texts;
    if (const Json* text = Table(tables, kTextTable)) {
        for (const Json& row : Rows(*text)) texts.insert(row.value("key", -1LL));
    }
    for (const GuideRowData& row : rows) RowCheck{row, steps, texts, tables, templates, faults}.Run();
    return faults;
}

}  // namespace zuvu_tools
