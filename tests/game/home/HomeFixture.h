// The booted game with the home screen open and feature modules that the test opens: the seven-day
// login, the tool basket, the level event, the sales and the rating, each answering as the test
// sets, and config tables filed from JSON rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MRateModule.h"
#include "game/events/MActivityModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/MToolBasketModule.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {

class OpenSevenDay : public MSevenDayLoginModule {
    ENGINE_TYPE(OpenSevenDay, MSevenDayLoginModule)
    bool SevenDayLoginIsOpen() override { return true; }
    ESevenDayLogin GetDayStatue(int32_t) override { return status; }
    ESevenDayLogin status = ESevenDayLogin::UnSigned;
};

class OpenBasket : public MToolBasketModule {
    ENGINE_TYPE(OpenBasket, MToolBasketModule)

  protected:
    bool IsScheduleOpen() const override { return true; }
};

class OpenActivity : public MActivityModule {
    ENGINE_TYPE(OpenActivity, MActivityModule)
    bool activityIsOpen() override { return true; }
    void OpenActivityLevelPanel(bool, VPanel::CallBack, VArgs) override { ++opened; }
    int32_t opened = 0;
};

// Offers the row it is given whenever asked, and notes the triggers it was fed.
class OfferingSales : public MSaleModule {
    ENGINE_TYPE(OfferingSales, MSaleModule)
    void JudgeSaleOrNot(int32_t type, const std::vector<int32_t>& values, int32_t) override {
        judged.push_back({type, values});
    }
    std::shared_ptr<SaleRowData> JudgeOpenSalePanel() override { return offer; }
    void OpenSalePanel(const std::shared_ptr<SaleRowData>& row, ESalePanelOpenType, bool) override {
        opened.push_back(row ? row->key : 0);
    }
    std::shared_ptr<SaleRowData> offer;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> judged;
    std::vector<int32_t> opened;
};

class AskingRate : public MRateModule {
    ENGINE_TYPE(AskingRate, MRateModule)
    bool CheckPopWithLevel() override { return ask; }
    bool ask = true;
};

class HomeTest : public GameTest {
  protected:
    // Boots a returning player and waits until the launch's pop-ups are through.
    void BootHome(int32_t nextLevel = 2);
    // Puts the test's module in place of the registered one of its base type.
    template <class T>
    std::shared_ptr<T> Use() {
        auto module = std::make_shared<T>();
        VEntry::instance()->AddModule(module);
        return module;
    }
    static void LoadTable(const std::string& className, const engine::Json& rows);
    static std::shared_ptr<MArchiveModule> archive() { return V::ArchiveModule<MArchiveModule>(); }
    static std::shared_ptr<MHomePanel> home() { return ui()->GetPanel<MHomePanel>(); }
    static std::vector<int32_t> QueuedIndices();
};

}  // namespace Lurix
