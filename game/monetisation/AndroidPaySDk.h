// The purchase bridge: tells the device's store which products exist, starts the purchase of one,
// and grants what a bought product stands for by its Product row. One purchase is open at a time:
// a press while one waits for the store starts nothing and leaves the open one alone. Started
// purchases are kept in the archive until their result, so a result after a restart is granted. A success is
// granted only for a purchase this game started, of that product, with a store record whose signature checks
// and an order id never granted before (kept in the archive), and from the row the purchase started with; a
// replayed or forged result grants nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/tables/ProductSheetData.h"

namespace Lurix {

class MArchiveModule;

class AndroidPaySDk {
  public:
    // Fixed product keys.
    static constexpr int32_t kShopPackMaxKey = 20000;
    static constexpr int32_t kBanAdKey = 60001;
    static constexpr int32_t kBumperDoredozKey = 70001;
    // Texts of the purchase box.
    static constexpr int32_t kPopupTitleText = 100902;
    static constexpr int32_t kPopupMsgText = 100903;
    static constexpr int32_t kPopupButtonText = 100906;
    // Started purchases kept in the archive for their result, at most.
    static constexpr size_t kMaxKeptPurchases = 20;

    static AndroidPaySDk& instance();

    // Keeps whether a device is there (the current activity), takes the Product table's rows and
    // sends the device their store ids joined by ",".
    void Init(bool activity);
    // Starts the store purchase of the row the table has now and keeps it in the archive (saved);
    // false, sending nothing, for a key without a row, without a device or archive, or while
    // another purchase of this run waits for its result.
    bool Pay(int32_t productKey);
    // A purchase of this run waits for the store's answer.
    bool isBusy() const { return _open.has_value(); }
    // Grants a product by the table as it reads now (key 0 or a missing row: nothing).
    void PurchaseSuccess(int32_t productKey);

    // The product key of a store id: the waiting purchase's, else the first launch-time row with
    // that id, else 0.
    int32_t KeyOf(const std::string& productId) const;
    // A "true" result: grants the waiting purchase of that product when the record checks; false
    // (and nothing granted) when it does not. why says what was wrong.
    bool GrantVerified(const std::string& productId, const std::string& orderId, const std::string& signature,
                       std::string* why = nullptr);
    // Any other result: the waiting purchase of that product is over.
    void Forget(const std::string& productId);
    // Tells the purchase statistics that the purchase of that key failed, with the price of its
    // Product row (0 without one).
    static void ReportFailedPurchase(int32_t productKey);

    bool sdkjo() const { return _sdkjo; }
    const std::vector<std::shared_ptr<ProductRowData>>& data() const { return _data; }
    bool isWaiting(const std::string& productId) const;

    // The grant by type; public for the panels' tests. piggyAmount: what a piggy bank purchase pays
    // (below 0: the bank's savings now).
    static void Grant(const ProductRowData& row, int32_t piggyAmount = -1);

    void ResetForTests();

  private:
    static void GrantItemPack(const ProductRowData& row, MArchiveModule& archive);
    static void GrantSpecial(const ProductRowData& row, MArchiveModule& archive);
    // The items of the first Sale row naming the product; its running count-down ends.
    static void GrantSalePack(const ProductRowData& row, MArchiveModule& archive);

    bool _sdkjo = false;
    std::vector<std::shared_ptr<ProductRowData>> _data;
    // The product id of this run's purchase that waits for the store.
    std::optional<std::string> _open;
};

}  // namespace Lurix
