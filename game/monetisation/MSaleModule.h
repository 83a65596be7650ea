// Sale offers with their count-downs.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/VModule.h"

namespace Lurix {

class SaleRowData;

enum class ESalePanelOpenType : int32_t { AutoPopUp = 0, ActiveClick = 1 };

class MSaleModule : public VModule {
    ENGINE_TYPE(MSaleModule, VModule)

    // The offer icon was clicked since the last offer.
    bool isSaleIconClicked = false;
    // Records the offers of that trigger type whose values match; the sales fill it.
    virtual void JudgeSaleOrNot(int32_t type, const std::vector<int32_t>& values, int32_t position) {
        (void)type, (void)values, (void)position;
    }
    // The offer to show now, or null.
    virtual std::shared_ptr<SaleRowData> JudgeOpenSalePanel() { return nullptr; }
    // Opens the sale panel for that row (null: the running offers).
    virtual void OpenSalePanel(const std::shared_ptr<SaleRowData>& row, ESalePanelOpenType type,
                               bool activeClick = false);
};

}  // namespace Lurix
