// Dealing levels without the game around them.
#include "game/play/MDealEntry.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/MSegABTestModule.h"
#include "game/levels/MSegmengtModule.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/play/tables/LayoutSheetData.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MDefine.h"
#include "game/shell/MPoolModule.h"
#include "game/shell/MStatisticsModule.h"
#include "game/shell/MTools.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MDealEntry, "Lurix.MDealEntry")

namespace {

constexpr const char* kTables = "/android/zuvu_config/assets/vbundles/xlsxassets/";

const char* TypeName(EPokerType type) {
    switch (type) {
        case EPokerType::Normal:
            return "normal";
        case EPokerType::Grass:
            return "grass";
        case EPokerType::Lockset:
            return "lockset";
        case EPokerType::Key:
            return "key";
        case EPokerType::Water:
            return "water";
        case EPokerType::LockedByWater:
            return "locked-by-water";
        case EPokerType::Sun:
            return "sun";
        case EPokerType::Wild:
            return "wild";
        case EPokerType::GetItems:
            return "items";
        case EPokerType::GetPokers:
            return "cards";
        case EPokerType::GetSales:
            return "sale";
        case EPokerType::GetPiggyCoin:
            return "piggy";
        case EPokerType::Increase:
            return "increase";
    }
    return "?";
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void MDealEntry::AddAllModules() {
    VEntry::AddAllModules();
    AddModule(std::make_shared<MPoolModule>());
    AddModule(std::make_shared<MArchiveModule>());
    AddModule(std::make_shared<MStatisticsModule>());
    AddModule(std::make_shared<MLevelModule>());
    AddModule(std::make_shared<MSegmengtModule>());
    AddModule(std::make_shared<MSegABTestModule>());
    AddModule(std::make_shared<MToolBasketModule>());
}

bool MDealEntry::LoadPackedTable(const std::string& bundleFile, std::string& error) {
    const auto entries = engine::ZipArchive::ReadAll(bundleFile, &error);
    if (!entries) return false;
    const auto it = entries->find(engine::Bundle::kAssetEntry);
    if (it == entries->end()) {
        error = bundleFile + ": no asset inside";
        return false;
    }
    const engine::Json json = engine::Json::parse(it->second.begin(), it->second.end(), nullptr, false);
    const auto pool = V::Pool<VSheetDataPool>();
    if (!json.is_discarded() && pool && json.contains("type") && json.contains("name") &&
        json["type"].is_string() && json["name"].is_string()) {
        // Already filed by the boot.
        const std::string type = json["type"].get<std::string>();
        const std::string name = json["name"].get<std::string>();
        for (const auto& entry : pool->classes()) {
            if (entry.type && entry.type->fullName() == type && entry.byName.count(name) != 0) return true;
        }
    }
    if (json.is_discarded() || !pool || !pool->LoadFromJson(json)) {
        error = bundleFile + ": not a table";
        return false;
    }
    return true;
}

bool MDealEntry::LoadPackedLevels(const std::string& streamingAssets, std::string& error) {
    const std::string folder = streamingAssets + kTables;
    std::set<std::string> layouts;
    for (const auto name : {MDefine::ALL_LEVELS, MDefine::EXPERT_LEVELS, MDefine::CHRISTMAS_LEVELS,
                            MDefine::FESTIVAL_LEVELS, MDefine::MONTHLY_LEVELS}) {
        if (!LoadPackedTable(folder + Lower(std::string(name)) + ".asset", error)) return false;
        for (const auto& row : V::SheetData<LevelSheetData>(name)->rows())
            layouts.insert(row->layout.begin(), row->layout.end());
    }
    for (const char* optional : {"1.asset", "tool_basket.asset"}) {
        std::string ignored;
        if (std::filesystem::exists(folder + optional)) LoadPackedTable(folder + optional, ignored);
    }
    for (const auto& layout : layouts) {
        const std::string path = MPlayGame::LayoutPath(layout);
        if (path.empty() || !LoadPackedTable(folder + "layout/" + Lower(layout) + ".asset", error)) {
            if (path.empty()) error = "layout name " + layout + " leaves the layout folder";
            return false;
        }
    }
    MTools::ResetForTests();
    return true;
}

std::shared_ptr<MPlayGame> MDealEntry::Deal(ELevel ladder, int32_t position, std::string& error) {
    const auto levels = V::Module<MLevelModule>();
    if (!levels) {
        error = "no level module";
        return nullptr;
    }
    levels->e_level = ladder;
    const auto row = MTools::GetLevelRowByIndex(position);
    if (!row) {
        error = "no level at position " + std::to_string(position);
        return nullptr;
    }
    MPlayGame::layoutRelease = [](const std::string&) {};
    MPlayGame::layoutRequest = [](const std::string& path, const std::string& name, auto done) {
        done(path, V::Pool<VSheetDataPool>()->GetSheet<LayoutSheetData>(name));
    };
    auto game = MPlayGame::CreateGame(levels->GetLevelDynamicData(row->key), nullptr, {0, -400}, {300, -640},
                                      {0, -640}, {-320, -640}, {-120, -640});
    if (!game) error = "the level could not be dealt (see the log)";
    return game;
}

std::string MDealEntry::CardName(int32_t value) {
    static const char* kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = {'?', 'S', 'H', 'C', 'D'};
    const int32_t suit = value / 100;
    const int32_t rank = value % 100;
    if (value == 0 || suit < 1 || suit > 4 || rank < 1 || rank > 13) return "--";
    return std::string(kRanks[rank]) + kSuits[suit];
}

std::string MDealEntry::PrintBoard(const MPlayGame& game) {
    std::ostringstream out;
    const auto row = game.levelRowData();
    out << "level " << (row ? row->index : 0) << " (key " << (row ? row->key : 0) << "), board "
        << game.levelLayoutIndex() + 1 << " of " << (row ? row->layout.size() : 0) << ": "
        << (row && !row->layout.empty() ? row->layout[static_cast<size_t>(game.levelLayoutIndex())] : "")
        << ", layout " << game.curLayoutId() << ", difficulty " << game.currentDiffultyPoint() << "\n";
    out << "desk " << game.GetDeskPokerCount() << " cards\n";
    out << "  id      x      y   z  face  card  covered by     kind\n";
    for (const auto& card : game.deskPokers()) {
        const auto& layout = *card->layoutRowData();
        std::string covers;
        for (const int32_t id : layout.prePokerIDS)
            covers += (covers.empty() ? "" : ",") + std::to_string(id);
        char line[160];
        std::snprintf(line, sizeof line, "%4d %6.1f %6.1f %3d  %-4s  %-4s  %-13s  %s\n", card->pokerID(),
                      static_cast<double>(layout.x()), static_cast<double>(layout.y()),
                      static_cast<int>(layout.z()), card->isFront() ? "up" : "down",
                      CardName(card->pokerValue()).c_str(), covers.empty() ? "-" : covers.c_str(),
                      TypeName(card->pokerType()));
        out << line;
    }
    const auto& hand = game.currentHandPoker();
    out << "hand " << (hand ? CardName(hand->pokerValue()) : std::string("none")) << "\n";
    out << "stock " << game.currentRepertoryCount() << " cards";
    for (const auto& card : game.repertoryPokers()) out << " " << CardName(card->pokerValue());
    out << "\n";
    return out.str();
}

}  // namespace Lurix
