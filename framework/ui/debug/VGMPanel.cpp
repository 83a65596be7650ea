// The debug panel.
#include "framework/ui/debug/VGMPanel.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/gui/Gui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VDefine.h"
#include "framework/core/VLaunchManager.h"
#include "framework/core/VTools.h"
#include "framework/data/VArchiveModule.h"
#include "framework/resources/VBundle.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VNoneInstancePool.h"
#include "framework/resources/VPoolModule.h"

namespace fs = std::filesystem;

namespace Lurix {

// Draws a scrollable area of toggled sections that read the live state of the bundle, pool and
// archive modules on each GUI pass. Opening the panel forces the GUI setting on and closing it
// puts the earlier value back. Two sections cache something between passes: the pools' expanded
// flags and the list of backup files; hiding a section drops its cache, so showing it again starts
// afresh. Backups go through WriteBackup and LoadBackup, which work on plain files and the
// key-value store and do not need the section to be visible.
ENGINE_TYPE_DEFINE(VGMPanel, "Lurix.VGMPanel")

namespace {

engine::GuiBackend& Gui() {
    return engine::Gui::backend();
}

// A row with a leading space.
struct Row {
    explicit Row(float indent) {
        Gui().BeginHorizontal();
        Gui().Space(indent);
    }
    // Ending the row in the destructor keeps begin and end paired even when a drawing method
    // returns from inside the row, as DrawArchives does.
    ~Row() { Gui().EndHorizontal(); }
};

void IndentedLabel(float indent, const std::string& text) {
    // The row needs a name: an unnamed temporary would be destroyed at once and close the row
    // before the label is drawn.
    Row row(indent);
    Gui().Label(text, true);
}

bool IndentedButton(float indent, const std::string& text, float minWidth = 0) {
    Row row(indent);
    return Gui().Button(text, minWidth);
}

std::string DecimalText(float value) {
    return VTools::ArgText(value);
}

}  // namespace

VGMPanel::VGMPanel() : VPanel("", kDynamicDepth) {}

void VGMPanel::DoStart() {
    VPanel::DoStart();
    _archiveFolder = engine::Application::persistentDataPath() + "/archives";
}

void VGMPanel::Open(bool direct, const VArgs& args) {
    VPanel::Open(direct, args);
    if (const auto config = V::GameConfig()) {
        // The old value has to be read before it is overwritten, since Close restores it from
        // here.
        _preShowGui = config->show_gui;
        config->show_gui = true;
    }
    // Computed only while the rectangle is still the default one, so later opens keep the first
    // size. A screen of 1000 by 500 gives an area at (100, 50), 800 wide and 400 high.
    if (_scrollViewRect == engine::Rect{}) {
        const auto w = static_cast<float>(engine::Screen::width());
        const auto h = static_cast<float>(engine::Screen::height());
        _scrollViewRect = {w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f};
    }
}

void VGMPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    VPanel::Close(direct, gcAssetsMemoryWhenClosed);
    if (const auto config = V::GameConfig()) config->show_gui = _preShowGui;
}

void VGMPanel::DoOnGUI() {
    VPanel::DoOnGUI();
    // The panel is drawn during its opening as well, but not once it is neither open nor opening.
    if (!isOpened() && !isOpening()) return;
    Gui().BeginArea(_scrollViewRect, std::string(VDefine::plugins_name));
    const auto archive = V::ArchiveModule();
    Gui().Label("当前完整有的资源批次:" + VTools::ArgText(archive ? archive->valid_asset_batch_index() : 0),
                false);
    Gui().Label(std::string("是否正在使用服务器资源:") +
                    (archive && archive->valid_asset_batch_from_server() ? "True" : "False"),
                false);
    _scrollValue = Gui().BeginScrollView(_scrollValue);
    DrawBundles();
    DrawLoading();
    DrawPools();
    DrawArchives();
    Gui().EndScrollView();
    Gui().EndArea();
}

void VGMPanel::DrawBundles() {
    _showBundelInfo = Gui().Toggle(_showBundelInfo, "显示 AssetBundle 使用情况.");
    if (!_showBundelInfo) return;
    for (const auto& [folder, bundles] : VLoadModule::folderName2BundleName2BundleDict()) {
        for (const auto& [name, bundle] : bundles) {
            if (!bundle) continue;
            IndentedLabel(
                20, "Path=" + bundle->configPath() + ",Use count=" + VTools::ArgText(bundle->refCount()));
        }
    }
    if (IndentedButton(20, "清理未使用的资源包")) {
        if (const auto load = V::LoadModule()) load->GCUnUseBundle();
    }
}

void VGMPanel::DrawLoading() {
    _showLoadInfo = Gui().Toggle(_showLoadInfo, "显示 资源包加载情况 使用情况.");
    if (!_showLoadInfo) return;
    for (const auto& bundle : VLoadModule::loadingBundleList()) {
        // Bundles that have a local cache are left out, so the list shows just those still without
        // one.
        if (!bundle || bundle->hasLocalCache()) continue;
        IndentedLabel(20, "Path=" + bundle->configPath() + ",progress " + DecimalText(bundle->progress()));
    }
}

void VGMPanel::DrawPools() {
    {
        Row row(0);
        _showPoolInfo = Gui().Toggle(_showPoolInfo, "显示内存池使用情况.");
    }
    const auto poolModule = V::PoolModule();
    if (!_showPoolInfo || !poolModule) {
        // The flags are keyed by raw pointers, so they are dropped when the section is hidden or
        // the module is gone.
        _pool2ExpandDict.reset();
        return;
    }
    if (!_pool2ExpandDict) {
        _pool2ExpandDict.emplace();
        for (const auto& logic : poolModule->allLogicList()) (*_pool2ExpandDict)[logic.get()] = false;
    }
    // A copy: a button may change the module's list.
    const auto logics = poolModule->allLogicList();
    for (const auto& logic : logics) {
        auto* pool = dynamic_cast<VNoneInstancePool*>(logic.get());
        if (!pool) continue;
        // A pool added after the map was filled has no entry yet; the lookup creates one,
        // collapsed. The reference lets the toggle below write straight into the map.
        bool& expanded = (*_pool2ExpandDict)[logic.get()];
        {
            Row row(20);
            expanded = Gui().Toggle(expanded, pool->GetType().fullName());
        }
        if (!expanded) continue;
        if (IndentedButton(40, "清理" + std::string(pool->GetType().name()))) pool->GC(false);
        for (const auto& [path, count] : pool->shortPath2UseCountDict()) {
            IndentedLabel(40, "Path=" + path + ",Use count=" + VTools::ArgText(count));
        }
    }
    if (IndentedButton(20, "清理所有内存池")) poolModule->GC();
}

void VGMPanel::DrawArchives() {
    _showLocalArchiveManager = Gui().Toggle(_showLocalArchiveManager, "查看本机存档备份");
    if (!_showLocalArchiveManager) {
        _localArchiveFiles.reset();
    } else if (engine::Files::DirectoryExists(_archiveFolder)) {
        // The folder is read once and the list kept, rather than read again on every GUI pass.
        if (!_localArchiveFiles) {
            _localArchiveFiles.emplace();
            std::error_code error;
            // With the error code, a folder that cannot be opened yields an empty list instead of
            // an exception.
            for (const auto& entry : fs::directory_iterator(_archiveFolder, error)) {
                if (entry.is_regular_file(error)) _localArchiveFiles->push_back(entry.path().string());
            }
            // Directory order is unspecified, so the names are sorted. They are compared as text,
            // which puts tick names of equal length oldest first.
            std::sort(_localArchiveFiles->begin(), _localArchiveFiles->end());
        }
        const float width = static_cast<float>(engine::Screen::width()) * 0.1f;
        // A copy: loading restarts, writing rereads the list.
        const auto files = *_localArchiveFiles;
        for (const auto& file : files) {
            Row row(20);
            Gui().Label("存档:" + fs::path(file).stem().string(), true);
            if (Gui().Button("载入", width)) {
                LoadBackup(file);
                // Leaves the loop after a load, whether or not it succeeded; the backup button is
                // not drawn in this pass.
                return;
            }
        }
    }
    if (Gui().Button("备份当前存档", 0)) WriteBackup();
}

std::string VGMPanel::WriteBackup() {
    const auto archive = V::ArchiveModule();
    if (!archive) return {};
    // Lets a backup be written before DoStart has set the folder.
    if (_archiveFolder.empty()) _archiveFolder = engine::Application::persistentDataPath() + "/archives";
    // Named by the local time in ticks; a second backup within the same tick takes the next one.
    int64_t ticks = engine::Clock::LocalNow().ticks();
    std::string file;
    do {
        // If 100.data exists, the loop goes on to 101.data, so an existing backup is not
        // overwritten.
        file = _archiveFolder + "/" + VTools::ArgText(ticks++) + ".data";
    } while (engine::Files::Exists(file));
    if (!engine::Files::WriteAllText(file, archive->ToJsonText())) {
        V::LogError("存档备份失败: " + file);
        return {};
    }
    // The next pass reads the folder again and so shows the new file. While the section is hidden
    // there is no list to drop.
    if (_showLocalArchiveManager) _localArchiveFiles.reset();
    return file;
}

bool VGMPanel::LoadBackup(const std::string& file) {
    const auto text = engine::Files::ReadAllText(file);
    if (!text) {
        V::LogError("存档备份读取失败: " + file);
        return false;
    }
    try {
        // The text is parsed before anything is stored, so a broken file leaves the current
        // archive as it was. An empty result is thrown to share the log and the return below.
        if (!VArchiveModule::FromJson<VArchiveModule>(*text))
            throw std::runtime_error("the backup holds nothing");
    } catch (const std::exception& e) {
        V::LogError("存档备份不是存档: " + file + " " + e.what());
        return false;
    }
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, *text);
    // Saved before the restart, which is meant to start from the stored text. Without a launcher
    // the backup is stored all the same and the method returns true.
    engine::KeyValueStore::Save();
    if (auto* launcher = VLaunchManager::instance()) launcher->ReStart(false);
    return true;
}

}  // namespace Lurix
