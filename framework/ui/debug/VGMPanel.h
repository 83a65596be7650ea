// The debug panel, drawn by the GUI pass: the bundle cache, the bundles in use and loading, the
// pools and their entries (with buttons that free what nothing uses), and backups of the player
// archive in the data folder that can be written and loaded back (a load restarts the game into
// it). The panel manager opens it with the Tab key where the setting allows it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "framework/ui/VPanel.h"

namespace Lurix {

class VLogic;

class VGMPanel : public VPanel {
    ENGINE_TYPE(VGMPanel, VPanel)

  public:
    VGMPanel();

    void DoStart() override;
    void DoOnGUI() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;

    // Writes the archive into a new file of the backup folder; its path, empty on failure.
    std::string WriteBackup();
    // Stores the backup as the archive and restarts; false (logged) when it is no archive.
    bool LoadBackup(const std::string& file);
    const std::string& archiveFolder() const { return _archiveFolder; }
    const engine::Rect& scrollViewRect() const { return _scrollViewRect; }

  private:
    void DrawBundles();
    void DrawLoading();
    void DrawPools();
    void DrawArchives();

    engine::Rect _scrollViewRect;
    engine::Vector2 _scrollValue;
    bool _preShowGui = false;
    bool _showBundelInfo = false;
    bool _showLoadInfo = false;
    bool _showPoolInfo = false;
    std::optional<std::map<const VLogic*, bool>> _pool2ExpandDict;
    bool _showLocalArchiveManager = false;
    std::optional<std::vector<std::string>> _localArchiveFiles;
    std::string _archiveFolder;
};

}  // namespace Lurix
