// Chooses the player's segment at launch: the first Segment_config row, by priority, whose five
// tests (spending, country, acquisition, progress, days) all pass; reports it to analytics.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/ESegmengt.h"
#include "game/base/MFeatureModules.h"

namespace Lurix {

class MArchiveModule;
class Segment_configRowData;

enum class EAdjustUserSource : int32_t { None = 0, CPI = 1, AEO = 2, Organic = 3 };

class MSegmengtModule : public MSegmentAds {
    ENGINE_TYPE(MSegmengtModule, MSegmentAds)

    void Initialize() override;

    // Launch step: chooses once per launch; nothing without a Segment_config table.
    virtual void JudgeSegment();
    ESegmengt segmengt() const { return _segmengt; }
    const std::shared_ptr<Segment_configRowData>& segmengtRowData() const { return _segmengtRowData; }
    EAdjustUserSource adjustUserSource() const { return _adjustUserSource; }
    // The chosen row's segment_name; empty while no row is chosen.
    virtual std::string segmentName() const;
    virtual bool hasSegmengtRow() const { return _segmengtRowData != nullptr; }
    // The chosen row's interstitial_key and incentive_sheet; null while no row is chosen.
    const std::vector<int32_t>* segmentInterstitialKeys() const override;
    const std::string* segmentIncentiveSheet() const override;
    // After a changed segment: the remote-configuration user properties, once.
    void FireBaseUserProperty();
    // Reports a country or acquisition value that became known after launch.
    virtual void SendFirebaseProperty();
    void JudgeAdjustAttrib();
    void JudgeCountry();

    // The attribute names the tests matched last.
    const std::string& payAttributeName() const { return _payAttributeName; }
    const std::string& levelProgress() const { return _levelProgress; }
    const std::string& dayStr() const { return _dayStr; }
    const std::string& countryStr() const { return _countryStr; }
    const std::string& aquireAttributeStr() const { return _aquireAttributeStr; }
    int32_t countryGroup() const { return _countryGroup; }

    // The country code the device's SDK reports, empty without an answer. The SDK sits above the
    // base, so the startup sets this before main; unset, it reads as an SDK with no answer.
    static inline std::string (*deviceCountry)() = nullptr;

    // The Segment_config rows filed by key (a later row replacing an earlier one in its place),
    // sorted by priority; empty without the table.
    static std::vector<std::shared_ptr<Segment_configRowData>> SortedRows();
    // Runs the five tests in order, stopping at the first that fails.
    bool PassesAll(const Segment_configRowData& row);

  private:
    bool TestSpending(const std::vector<int32_t>& keys);
    bool TestCountry(const std::vector<int32_t>& keys);
    bool TestAcquisition(const std::vector<int32_t>& keys);
    bool TestProgress(const std::vector<int32_t>& keys);
    bool TestDays(const std::vector<int32_t>& keys);
    // The progress and days tests: whole-number bounds, the matched name into field.
    bool TestWhole(const std::vector<int32_t>& keys, int64_t value, std::string& field);
    std::shared_ptr<MArchiveModule> archive() const;

    std::weak_ptr<MArchiveModule> _archive;
    ESegmengt _segmengt = ESegmengt::None;
    std::shared_ptr<Segment_configRowData> _segmengtRowData;
    EAdjustUserSource _adjustUserSource = EAdjustUserSource::None;
    int32_t _countryGroup = 0;
    std::string _payAttributeName;
    std::string _levelProgress;
    std::string _dayStr;
    std::string _countryStr;
    std::string _aquireAttributeStr;

  public:
    bool isCampaignUpdate = false;
    bool isCountryUpdate = false;

  private:
    bool _isChangeSegment = false;
};

}  // namespace Lurix
