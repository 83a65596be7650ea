// The access point's scene switches and batch requests.
#include "framework/core/V.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VConfig.h"
#include "framework/core/VGameMachine.h"
#include "framework/data/VArchiveModule.h"
#include "framework/resources/VAssetsCacheState.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VOtherLoadingPanel.h"
#include "framework/resources/VSceneLoader.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

// Turns requests for a scene switch or an asset batch into states entered on the game machine. A
// switch during play first opens a loading panel and enters the loading state from the panel's
// callback; a switch at launch enters it directly and continues the launch progress bar. A batch
// request enters the caching state only when there is something to fetch. The caller's callback
// travels inside the state arguments, or is answered here when no state is entered.
void V::Loading2Scene(const std::shared_ptr<VSceneLoader>& loader, const std::shared_ptr<VScene>& scene,
                      std::function<void(bool)> cb) {
    const auto machine = GameMachine();
    if (!machine) {
        if (cb) cb(false);
        return;
    }
    auto args = std::make_shared<LoadingStateArgs>(loader, scene, std::move(cb), 0.0f, 1.0f);
    // The panel callback may run later, so it holds the machine weakly and does not keep it alive.
    std::weak_ptr<VGameMachine> weakMachine = machine;
    const auto ui = UIModule();
    // Without a panel to open the switch still runs, only with nothing drawn over it.
    if (!ui || !ui->GetPanel<VOtherLoadingPanel>()) {
        LogError("其他加载界面无法打开……");
        machine->Enter<VLoadingState>(args);
        return;
    }
    ui->OpenPanel<VOtherLoadingPanel>(false, [weakMachine, args](VPanel*) {
        if (const auto live = weakMachine.lock()) {
            live->Enter<VLoadingState>(args);
        } else if (args->onComplete) {
            // The callback was moved into the arguments, so a machine that has gone is reported as
            // a failure from there.
            args->onComplete(false);
        }
    });
}

void V::Launch2Scene(const std::shared_ptr<VSceneLoader>& loader, const std::shared_ptr<VScene>& scene,
                     std::function<void(bool)> cb) {
    const auto machine = GameMachine();
    VEntry* entry = VEntry::instance();
    if (!machine || entry == nullptr) {
        if (cb) cb(false);
        return;
    }
    // The scene takes the rest of the bar: with totals of 0.2, 0.3 and 0.1 its window runs from
    // 0.6 to 1.
    const float start =
        entry->packAssetProgressTotal() + entry->cdnAssetProgressTotal() + entry->launchLoaderProgressTotal();
    machine->Enter<VLoadingState>(
        std::make_shared<LoadingStateArgs>(loader, scene, std::move(cb), start, 1.0f));
}

void V::RequestAssetBatch(int index, std::function<void(bool)> callback, float progressStart,
                          float progressEnd) {
    const auto archive = ArchiveModule();
    const auto config = GameConfig();
    const auto machine = GameMachine();
    // Batches up to the valid index need no work: with a valid index of 3, a request for 3 goes
    // straight to the callback, while 4 enters the caching state.
    if (archive && config && machine && archive->valid_asset_batch_index() < index &&
        config->hotFixEnable()) {
        const std::string root =
            config->canHotFixs() ? config->server_asset_root_path() : config->pack_asset_root_path();
        machine->Enter<VAssetsCacheState>(std::make_shared<VAssetsCacheStateArgs>(
            root, index, std::move(callback), progressStart, progressEnd));
        // The callback has been moved into the arguments, so the code below must not use it.
        return;
    }
    if (!callback) return;
    if (const auto callbacks = CallBackModule()) {
        callbacks->AddCallBack(0, [callback](const VArgs&) { callback(true); });
    }
}

}  // namespace Lurix
