// Dealing levels without the game around them.
#include "game/play/MDealEntry.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/MPoolModule.h"
#include "game/base/MSegABTestModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/rewards/MToolBasketModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MDealEntry, "Lurix.MDealEntry")

namespace {

// Appended directly to the streaming assets path, so that path comes without a trailing slash, and
// a bundle file name can follow at once.
constexpr const char* kTables = "/android/zuvu_config/assets/vbundles/xlsxassets/";

// The kind column of PrintBoard.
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
    // The switch has no default; a value outside the listed kinds ends here and prints as a
    // question mark.
    return "?";
}

// Whether the pool holds a table of that class and name, which the boot may have filed already.
bool Filed(const engine::TypeInfo& type, std::string_view name) {
    // With no pool the answer is false, so the caller goes on to LoadPackedTable, which then
    // reports the failure with its reason.
    const auto pool = V::Pool<VSheetDataPool>();
    if (!pool) return false;
    for (const auto& entry : pool->classes()) {
        // Class and name must both match: a name is looked up only among the tables of its own
        // class, so a level table never passes for a layout of the same name.
        if (entry.type && entry.type->fullName() == type.fullName() &&
            entry.byName.count(std::string(name)) != 0)
            return true;
    }
    return false;
}

// The bundle files are opened by lower-case names, while the pool is asked with the name as the
// tables spell it. The cast to unsigned char is needed because tolower is undefined for negative
// char values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Besides the framework's own modules, this adds the ones Deal and Play fetch through V: the level
// module, the archive and the unlocks. Deal gives up without the level module, but does without
// the other two.
void MDealEntry::AddAllModules() {
    VEntry::AddAllModules();
    AddModule(std::make_shared<MPoolModule>());
    AddModule(std::make_shared<MArchiveModule>());
    AddModule(std::make_shared<MStatisticsModule>());
    AddModule(std::make_shared<MLevelModule>());
    AddModule(std::make_shared<MSegmengtModule>());
    AddModule(std::make_shared<MSegABTestModule>());
    AddModule(std::make_shared<MToolBasketModule>());
    AddModule(std::make_shared<MOpenModule>());
}

// Unpacks the bundle, takes its asset entry, parses that as JSON and hands it to the pool. A table
// filed before under the same class and name counts as success and is left as it is.
bool MDealEntry::LoadPackedTable(const std::string& bundleFile, std::string& error) {
    const auto entries = engine::ZipArchive::ReadAll(bundleFile, &error);
    if (!entries) return false;
    const auto it = entries->find(engine::Bundle::kAssetEntry);
    if (it == entries->end()) {
        error = bundleFile + ": no asset inside";
        return false;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // tested below, instead of a throw.
    const engine::Json json = engine::Json::parse(it->second.begin(), it->second.end(), nullptr, false);
    const auto pool = V::Pool<VSheetDataPool>();
    // The order matters: the members are read only once the text has parsed, and the string checks
    // keep get from throwing on a member of another type. JSON without these two members skips the
    // search and is left for LoadFromJson to judge.
    if (!json.is_discarded() && pool && json.contains("type") && json.contains("name") &&
        json["type"].is_string() && json["name"].is_string()) {
        // Already filed by the boot.
        const std::string type = json["type"].get<std::string>();
        const std::string name = json["name"].get<std::string>();
        for (const auto& entry : pool->classes()) {
            if (entry.type && entry.type->fullName() == type && entry.byName.count(name) != 0) return true;
        }
    }
    // LoadFromJson runs only with parsed JSON and a pool; each of the three failures gives the
    // same message.
    if (json.is_discarded() || !pool || !pool->LoadFromJson(json)) {
        error = bundleFile + ": not a table";
        return false;
    }
    return true;
}

// Works in three passes: the level tables, which also yield the layout names, then the optional
// tables, then each layout named. It stops at the first level table or layout that fails, and what
// was filed until then stays in the pool.
bool MDealEntry::LoadPackedLevels(const std::string& streamingAssets, std::string& error) {
    const std::string folder = streamingAssets + kTables;
    // A set, because several levels can name the same layout; each is then handled once.
    std::set<std::string> layouts;
    for (const auto name : {MDefine::ALL_LEVELS, MDefine::EXPERT_LEVELS, MDefine::CHRISTMAS_LEVELS,
                            MDefine::FESTIVAL_LEVELS, MDefine::MONTHLY_LEVELS}) {
        // A table the boot filed is not read again: reading and parsing a bundle is most of a
        // batch command's start.
        if (!Filed(LevelSheetData::StaticType(), name) &&
            !LoadPackedTable(folder + Lower(std::string(name)) + ".asset", error))
            return false;
        for (const auto& row : V::SheetData<LevelSheetData>(name)->rows())
            layouts.insert(row->layout.begin(), row->layout.end());
    }
    // These may be absent or unreadable without failing the load: the result is dropped and the
    // message goes to a string that is not used.
    for (const char* optional : {"1.asset", "tool_basket.asset", "item.asset", "open.asset"}) {
        std::string ignored;
        if (std::filesystem::exists(folder + optional)) LoadPackedTable(folder + optional, ignored);
    }
    for (const auto& layout : layouts) {
        // An empty path marks a name that would lead out of the layout folder. Such a name is
        // never looked up in the pool, and the short-circuit in the second test keeps its file
        // from being opened.
        const std::string path = MPlayGame::LayoutPath(layout);
        if (!path.empty() && Filed(LayoutSheetData::StaticType(), layout)) continue;
        if (path.empty() || !LoadPackedTable(folder + "layout/" + Lower(layout) + ".asset", error)) {
            if (path.empty()) error = "layout name " + layout + " leaves the layout folder";
            return false;
        }
    }
    MTools::ResetForTests();
    return true;
}

// Checks the position, sets the archive to a player who would stand there, points the play's hooks
// at the filed tables and creates the game. The ladder, the archive's next level and the hooks
// stay set after the call. LoadPackedLevels must have run before, since the layouts are taken from
// the pool.
std::shared_ptr<MPlayGame> MDealEntry::Deal(ELevel ladder, int32_t position, std::string& error) {
    const auto levels = V::Module<MLevelModule>();
    if (!levels) {
        error = "no level module";
        return nullptr;
    }
    // GetLevelRowByIndex is given a position but no ladder, so the ladder has to be set on the
    // module first.
    levels->e_level = ladder;
    // A position past the ladder's end is no level: the game's own lookup would fall back to
    // another one, which a deal must not do silently.
    const auto table = V::SheetData<LevelSheetData>(LadderTable(ladder));
    // A missing table counts as an empty ladder, so every position is refused with a count of 0.
    const size_t count = table ? table->rows().size() : 0;
    // Positions start at 1: on a ladder of 200 rows, 1 to 200 pass, while 0 and 201 are refused.
    if (position < 1 || static_cast<size_t>(position) > count) {
        error = "there is no level " + std::to_string(position) + " on that ladder (it has " +
                std::to_string(count) + ")";
        return nullptr;
    }
    const auto row = MTools::GetLevelRowByIndex(position);
    if (!row) {
        error = "no level at position " + std::to_string(position);
        return nullptr;
    }
    // The player who reaches a main level has passed the ones before; the other ladders come
    // after the main one. The features that unlock by level follow from that.
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) {
        // With 300 main levels, a deal of main level 12 sets the next level to 12, and a deal of
        // any expert level sets it to 301.
        const auto main = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
        archive->setNextLevel(ladder == ELevel::AllLevels ? position
                                                          : static_cast<int32_t>(main->rowCount()) + 1);
        // The unlocks were read at boot, for a player at level 1: read them again for this one
        // (the combo ladder, for one, pays only from its level on).
        if (const auto open = V::Module<MOpenModule>()) open->ReadAgain();
    }
    // Does nothing in place of playing a sound. The hooks are static, so they hold for later plays
    // too, until something sets them again.
    MPlayGame::soundHook = [](int32_t) {};
    MPlayGame::layoutRelease = [](const std::string&) {};
    // Answers within the call: done runs before the request returns, with the layout sheet already
    // in the pool, so no bundle is loaded here.
    MPlayGame::layoutRequest = [](const std::string& path, const std::string& name, auto done) {
        done(path, V::Pool<VSheetDataPool>()->GetSheet<LayoutSheetData>(name));
    };
    // The level record is looked up by the row's key, not by its position on the ladder.
    auto game = MPlayGame::CreateGame(levels->GetLevelDynamicData(row->key), nullptr, {0, -400}, {300, -640},
                                      {0, -640}, {-320, -640}, {-120, -640});
    if (!game) error = "the level could not be dealt (see the log)";
    if (game) game->setIsToolBasketSendReward(true);
    return game;
}

// Runs the world's frames until the machine has left its boot state, then until the table count
// stands still, and last lets LoadPackedLevels read what the launch did not file.
engine::SceneObject* MDealEntry::Boot(engine::World& world, const std::string& streamingAssets,
                                      std::string& error) {
    auto* object = engine::SceneObject::Create("Lurix");
    object->AddComponent<MDealEntry>();
    constexpr double kFrame = 1.0 / 60.0;
    // This entry has no panels: the boot's complaints about the missing screens are no news.
    engine::Log::SetStandardError(false);
    // The boot reads config.ini through a web request on a worker thread: wait in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Booted means that the game machine exists and has no trunk state left to run.
    auto booted = [] { return V::GameMachine() && !V::GameMachine()->trunkState(); };
    while (!booted() && std::chrono::steady_clock::now() < deadline) {
        world.RunFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The launch then files the packed tables over a few frames: wait until no more arrive.
    auto filed = [] {
        // Totals the tables of all classes; the loop below compares this number before and after a
        // frame to see whether one arrived.
        const auto pool = V::Pool<VSheetDataPool>();
        size_t count = 0;
        if (pool) {
            for (const auto& entry : pool->classes()) count += entry.list.size();
        }
        return count;
    };
    // A frame that filed a table shows the launch working through them on this thread: the next
    // one follows at once. Only the quiet frames wait, so the end is still 30 of them in real time.
    for (int quiet = 0; quiet < 30 && std::chrono::steady_clock::now() < deadline;) {
        const size_t before = filed();
        world.RunFrame(kFrame);
        const bool filedSome = filed() != before;
        if (!filedSome) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        quiet = !filedSome && before > 0 ? quiet + 1 : 0;
    }
    // Back on before the tables are loaded, so complaints from that step are seen again.
    engine::Log::SetStandardError(true);
    // Running into the deadline is no error by itself: only a missing machine is, and otherwise
    // the result rests on whether the tables load.
    if (!V::GameMachine()) {
        error = "the entry did not start";
    } else if (LoadPackedLevels(streamingAssets, error)) {
        return object;
    }
    // On failure the object goes here, at once; the caller has one to destroy only when it got one
    // back.
    engine::Object::DestroyImmediate(object);
    return nullptr;
}

// The setting is engine-wide. For one step a frame, the frames must be run with kBatchFrame as
// well, which is left to the caller.
void MDealEntry::UseBatchFrames() {
    engine::Time::setFixedDeltaTime(static_cast<float>(kBatchFrame));
}

bool MDealEntry::Play(ELevel ladder, int32_t position, EPlayPolicy policy, uint32_t seed,
                      const std::function<void()>& frame, MPlayOutcome& outcome, std::string& error,
                      std::ostream* log) {
    // Seeded before Deal, so that what the deal draws from the engine's generator follows from the
    // seed. The policy is given the same number separately.
    engine::Random::SetSeed(seed);
    // Each play starts from the same player: the running difficulty and the level's record as
    // they were, whatever the plays before it settled.
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const int32_t difficulty = archive ? archive->lastDifficltyPoints : 0;
    const auto levels = V::Module<MLevelModule>();
    if (levels) levels->e_level = ladder;
    // Looked up ahead of Deal, which does the same again, because the record must be copied before
    // the deal or the play can change it.
    const auto row = levels ? MTools::GetLevelRowByIndex(position) : nullptr;
    const auto record = row ? levels->GetLevelDynamicData(row->key) : nullptr;
    // A copy of the values, not of the pointer: the restore writes them back into the same record
    // object, so whoever else holds it sees them too.
    const std::optional<MLevelDynamicData> saved =
        record ? std::optional<MLevelDynamicData>(*record) : std::nullopt;
    // A destructor, so that every return below puts the values back, a failed deal included. It is
    // declared after the variables its function refers to and is therefore destroyed before them;
    // game, declared later still, is released first.
    struct Restore {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] {
        if (archive) archive->lastDifficltyPoints = difficulty;
        if (record && saved) *record = *saved;
    }};
    const auto game = Deal(ladder, position, error);
    if (!game) return false;
    // A cap on frames, not on time, so a deal that never gets to play cannot loop for ever: 600
    // frames are 10 seconds at 1/60 and 2400 at kBatchFrame.
    for (int32_t i = 0; i < 600 && game->playPhase() != EPlayPhase::Gaming; ++i) frame();
    if (game->playPhase() != EPlayPhase::Gaming) {
        error = "the deal did not reach play";
        MPlayGame::DestroyGame();
        return false;
    }
    MPlayPolicy player(policy, seed);
    // The outcome is written even when the play did not settle and false is returned; if the deal
    // failed or never reached play, the caller's value is untouched.
    outcome = player.PlayOut(*game, frame, log);
    // Torn down before the outcome is judged, so neither result leaves a live play behind for the
    // next call.
    MPlayGame::DestroyGame();
    if (!outcome.settled) {
        error = "the play did not reach its end";
        return false;
    }
    return true;
}

// The match is exact, including case; for an unknown name ladder keeps its old value.
bool MDealEntry::LadderByName(const std::string& name, ELevel& ladder) {
    static const std::pair<const char*, ELevel> names[] = {{"main", ELevel::AllLevels},
                                                           {"expert", ELevel::ExpertLevels},
                                                           {"event", ELevel::ActivityLevels},
                                                           {"festival", ELevel::FestivalLevels},
                                                           {"monthly", ELevel::MonthlyLevels}};
    for (const auto& [text, value] : names) {
        if (name == text) {
            ladder = value;
            return true;
        }
    }
    return false;
}

std::string_view MDealEntry::LadderTable(ELevel ladder) {
    switch (ladder) {
        case ELevel::ExpertLevels:
            return MDefine::EXPERT_LEVELS;
        // The ladder called event on the command line reads this table.
        case ELevel::ActivityLevels:
            return MDefine::CHRISTMAS_LEVELS;
        case ELevel::FestivalLevels:
            return MDefine::FESTIVAL_LEVELS;
        case ELevel::MonthlyLevels:
            return MDefine::MONTHLY_LEVELS;
        // Leaves the switch for the main table, which is also the answer for a value outside the
        // enumeration.
        case ELevel::AllLevels:
            break;
    }
    return MDefine::ALL_LEVELS;
}

// The hundreds hold the suit and the rest the rank: 212 is suit 2, rank 12, so QH, and 110 is 10S.
// A rank or suit out of range, as in 314 or 501, gives two dashes, so the arrays are never read
// past their ends.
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
    // The board index starts at 0 and is printed from 1. Without a level row the numbers print as
    // 0 and the layout name stays empty.
    out << "level " << (row ? row->index : 0) << " (key " << (row ? row->key : 0) << "), board "
        << game.levelLayoutIndex() + 1 << " of " << (row ? row->layout.size() : 0) << ": "
        << (row && !row->layout.empty() ? row->layout[static_cast<size_t>(game.levelLayoutIndex())] : "")
        << ", layout " << game.curLayoutId() << ", difficulty " << game.currentDiffultyPoint() << "\n";
    out << "desk " << game.GetDeskPokerCount() << " cards\n";
    out << "  id      x      y   z  face  card  covered by     kind\n";
    for (const auto& card : game.deskPokers()) {
        const auto& layout = *card->layoutRowData();
        // The ids of the cards lying on this one, joined by commas, such as 12,15; a dash is
        // printed when there are none.
        std::string covers;
        for (const int32_t id : layout.prePokerIDS)
            covers += (covers.empty() ? "" : ",") + std::to_string(id);
        char line[160];
        // The value is printed for cards that lie face down as well. The widths are minimums: a
        // cover list longer than 13 characters pushes the kind to the right.
        std::snprintf(line, sizeof line, "%4d %6.1f %6.1f %3d  %-4s  %-4s  %-13s  %s\n", card->pokerID(),
                      static_cast<double>(layout.x()), static_cast<double>(layout.y()),
                      static_cast<int>(layout.z()), card->isFront() ? "up" : "down",
                      CardName(card->pokerValue()).c_str(), covers.empty() ? "-" : covers.c_str(),
                      TypeName(card->pokerType()));
        out << line;
    }
    // There may be no hand card, which prints as none.
    const auto& hand = game.currentHandPoker();
    out << "hand " << (hand ? CardName(hand->pokerValue()) : std::string("none")) << "\n";
    out << "stock " << game.currentRepertoryCount() << " cards";
    for (const auto& card : game.repertoryPokers()) out << " " << CardName(card->pokerValue());
    out << "\n";
    return out.str();
}

}  // namespace Lurix
