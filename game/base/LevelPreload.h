// The preload of a level before its board opens: the level's board layouts are loaded one after
// the other, their special cards counted, and then the card views, the coin effects and the
// level's panels are created ahead; the owner hears when the last of these requests has answered.
// The loading panel runs it for levels entered from the home screen, the event panels for their
// own levels; the owner chooses what its road counts and how a layout that does not load is met.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Lurix {

class LayoutSheetData;
class LevelRowData;
class VLogic;

class LevelPreload {
  public:
    // The loads every level waits for: five panels, the coin effects and the plain card views.
    static constexpr int32_t kFixedLoads = 7;
    static constexpr uint32_t kFlyCoins = 50;

    struct Options {
        // Increase cards get views of their own ahead (the home road's boards hold them).
        bool countIncrease = false;
        // The slide and flip sounds are loaded too.
        bool preloadSounds = false;
        // A layout that does not load ends the sequence (the owner hears OnPreloadFailed) instead
        // of counting as an empty board.
        bool stopOnFailedLayout = false;
    };

    // The short path of a layout table asset.
    static std::string LayoutPath(const std::string& layoutName);
    // A layout name is a key of the package's manifest, never a path: lower-case letters, digits
    // and "_" only.
    static bool IsLayoutName(const std::string& layoutName);
    // The first layout of the row that the package does not hold or that is no layout name
    // (empty: none missing; "(none)" when the row names no layout).
    static std::string MissingLayout(const LevelRowData& row);

    const std::shared_ptr<LayoutSheetData>& layoutData() const { return _layoutData; }
    int32_t loadTotalNum() const { return _loadTotalNum; }
    int32_t load_index() const { return _load_index; }
    // The loads that have answered since the last reset.
    int32_t loadBackNum() const { return _loadBackNum; }
    const std::vector<std::string>& heldLayoutPaths() const { return _heldLayoutPaths; }

    // Special cards counted over the level's layouts.
    uint32_t grass = 0;
    uint32_t key = 0;
    uint32_t lockByWater = 0;
    uint32_t lockset = 0;
    uint32_t sun = 0;
    uint32_t water = 0;
    uint32_t special = 0;
    uint32_t increase = 0;

  protected:
    explicit LevelPreload(Options options) : _options(options) {}
    virtual ~LevelPreload() = default;

    // A clean state for the next level: counters 0, the fixed loads awaited, no layout yet.
    void ResetPreload();
    // Loads the row's layouts in turn, then the level's assets. owner: the logic whose life
    // bounds the sequence; a layout arriving after its destruction is given back.
    void StartPreload(std::shared_ptr<LevelRowData> row, std::weak_ptr<VLogic> owner);
    // Gives back the uses the layout requests took (the level they were loaded for is over).
    void ReleaseHeldLayouts();

    // The last awaited load answered.
    virtual void OnPreloadDone() = 0;
    // With stopOnFailedLayout: the layout of that path did not load; the sequence has ended.
    virtual void OnPreloadFailed(const std::string& /*path*/) {}

  private:
    void LoadNextLayout();
    void OnLayoutLoaded(const std::string& path, const std::shared_ptr<LayoutSheetData>& layout);
    void CountCards(const LayoutSheetData& layout);
    void RequestAssets();
    void OnLoadBack(uint32_t run);

    Options _options;
    std::shared_ptr<LevelRowData> _levelRowData;
    std::weak_ptr<VLogic> _owner;
    std::shared_ptr<LayoutSheetData> _layoutData;
    int32_t _loadTotalNum = 0;
    int32_t _load_index = 0;
    int32_t _loadBackNum = 0;
    // Counts the sequences: an answer for an earlier one changes nothing.
    uint32_t _run = 0;
    // One use per layout request, given back by ReleaseHeldLayouts.
    std::vector<std::string> _heldLayoutPaths;
};

}  // namespace Lurix
