// Sale offers with their count-downs.
#include "game/monetisation/MSaleModule.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/tables/SaleSheetData.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSaleModule, "Lurix.MSaleModule")
ENGINE_TYPE_DEFINE(SaleRowData, "Lurix.SaleRowData")
ENGINE_TYPE_DEFINE(SaleSheetData, "Lurix.SaleSheetData")

void MSaleModule::OpenSalePanel(const std::shared_ptr<SaleRowData>& row, ESalePanelOpenType type,
                                bool activeClick) {
    const auto ui = V::UIModule();
    if (!ui) return;
    VArgs args{row, type};
    if (activeClick) args.emplace_back(true);
    ui->OpenPanel<MSalePanel>(false, nullptr, std::move(args));
}

}  // namespace Lurix
