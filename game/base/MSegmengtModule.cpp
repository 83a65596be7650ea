// Chooses the player's segment from the Segment_config rows.
#include "game/base/MSegmengtModule.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/SegmentSheetData.h"

namespace Lurix {

// Picks the first row in priority order whose five attribute tests pass, then passes the result to
// the archive and analytics. A test passes on an empty key list; otherwise one matching dimension
// is enough, and its attribute name is kept in a field for later reports. The tests also write: a
// country or attribution learned on the way is saved to the archive, so running them is more than
// a question. JudgeSegment has to come before FireBaseUserProperty and SendFirebaseProperty, which
// do nothing until it has left its flag or its row.
ENGINE_TYPE_DEFINE(MSegmengtModule, "Lurix.MSegmengtModule")

namespace {

constexpr std::string_view kConfigError = "配置错误……";

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string DeviceCountry() {
    return MSegmengtModule::deviceCountry ? MSegmengtModule::deviceCountry() : std::string();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text has to be the number: " 12 " gives 12, while "12a", "1 2" and blank
    // text give nullopt.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::shared_ptr<T> Table() {
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<T>({}) : nullptr;
}

// The dimension rows of a test, in list order; a key without a row is a configuration error.
std::optional<std::vector<std::shared_ptr<Segment_dimensionsRowData>>> Dimensions(
    const std::vector<int32_t>& keys) {
    // A missing table is only an error once a key is looked up; an empty key list gives an empty
    // result. One unknown key discards the whole list, even when the rows before it were found.
    const auto table = Table<Segment_dimensionsSheetData>();
    std::vector<std::shared_ptr<Segment_dimensionsRowData>> out;
    for (int32_t key : keys) {
        auto row = table ? table->GetRowData(key, true) : nullptr;
        if (!row) {
            V::LogError(std::string(kConfigError) + " Segment_dimensions " + std::to_string(key));
            return std::nullopt;
        }
        out.push_back(std::move(row));
    }
    return out;
}

// The whole-number range test of the progress and days dimensions; nullopt for a bad row.
std::optional<bool> MatchesWhole(const Segment_dimensionsRowData& row, int64_t value) {
    // A single parameter serves as both bounds, and both bounds count as inside: "5" matches 5
    // alone, while "3" and "7" match 3 through 7. Nullopt marks a malformed row, which the caller
    // logs, as distinct from a plain mismatch.
    const auto& p = row.parameter;
    if (p.size() != 1 && p.size() != 2) return std::nullopt;
    const auto a = ParseNumber<int64_t>(p[0]);
    const auto b = p.size() == 2 ? ParseNumber<int64_t>(p[1]) : a;
    if (!a || !b) return std::nullopt;
    return *a <= value && value <= *b;
}

}  // namespace

// The pointer leads into the chosen row, so it is good only while that row is held.
const std::vector<int32_t>* MSegmengtModule::segmentInterstitialKeys() const {
    return _segmengtRowData ? &_segmengtRowData->interstitial_key : nullptr;
}

const std::string* MSegmengtModule::segmentIncentiveSheet() const {
    return _segmengtRowData ? &_segmengtRowData->incentive_sheet : nullptr;
}

void MSegmengtModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
}

// Falls back to a fresh lookup when the weak pointer was never set or has expired. The lookup can
// come back empty too, so callers check the result.
std::shared_ptr<MArchiveModule> MSegmengtModule::archive() const {
    if (auto held = _archive.lock()) return held;
    return V::ArchiveModule<MArchiveModule>();
}

std::string MSegmengtModule::segmentName() const {
    return _segmengtRowData ? _segmengtRowData->segment_name : std::string();
}

std::vector<std::shared_ptr<Segment_configRowData>> MSegmengtModule::SortedRows() {
    std::vector<std::shared_ptr<Segment_configRowData>> rows;
    const auto table = Table<Segment_configSheetData>();
    if (!table) return rows;
    // Maps each key to its position in rows, so a repeated key overwrites in place. Keys 5, 7, 5
    // give two rows: the second 5 at position 0, then 7.
    std::map<int32_t, size_t> place;
    for (const auto& row : table->rows()) {
        if (const auto it = place.find(row->key); it != place.end()) {
            rows[it->second] = row;
        } else {
            place.emplace(row->key, rows.size());
            rows.push_back(row);
        }
    }
    // The stable sort leaves rows of equal priority in the order they were filed, which decides
    // the winner when both would pass.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    return rows;
}

// With two parameters the low bound is excluded and the high one included, so adjoining ranges
// never share a value: with 0 to 5 and 5 to 10, a spend of 5 falls in the first. A spend of 0 does
// not match 0 to 5; it needs a dimension with the single parameter "0".
bool MSegmengtModule::TestSpending(const std::vector<int32_t>& keys) {
    if (keys.empty()) return true;
    const auto dims = Dimensions(keys);
    const auto held = archive();
    if (!dims || !held) return false;
    const float spent = held->TotalPurchaseDollar();
    for (const auto& dim : *dims) {
        const auto& p = dim->parameter;
        bool match = false;
        if (p.size() == 2) {
            const auto low = ParseNumber<float>(p[0]);
            const auto high = ParseNumber<float>(p[1]);
            match = low && high && *low < spent && spent <= *high;
        } else if (p.size() == 1) {
            const auto exact = ParseNumber<float>(p[0]);
            match = exact && *exact == spent;
        } else {
            // A wrong parameter count ends the test at once, so the dimensions after it are not
            // tried. Text that is not a number merely fails to match.
            V::LogError(kConfigError);
            return false;
        }
        if (match) {
            _payAttributeName = dim->attribute_name;
            return true;
        }
    }
    return false;
}

// The saved country takes precedence over the device's, which is asked only while none is saved.
// An empty key list passes before that step, so a country is stored here only for a row that names
// countries.
bool MSegmengtModule::TestCountry(const std::vector<int32_t>& keys) {
    if (keys.empty()) return true;
    const auto held = archive();
    if (!held) return false;
    if (held->userCountry().empty()) {
        const std::string country = DeviceCountry();
        if (country.empty()) return false;
        held->setUserCountry(country);
        isCountryUpdate = true;
    }
    const auto dims = Dimensions(keys);
    if (!dims) return false;
    for (const auto& dim : *dims) {
        if (dim->parameter.empty()) {
            V::LogError(kConfigError);
            return false;
        }
        for (const auto& code : dim->parameter) {
            // Table codes are trimmed and compared without case, so " us" matches a saved "US".
            if (EqualsIgnoreCase(Trimmed(code), held->userCountry())) {
                _countryStr = dim->attribute_name;
                return true;
            }
        }
    }
    return false;
}

// Needs both campaign and network, each taken from the attribution record only while the archive
// has none. The campaign is saved first and stays saved even if the network is still unknown and
// the test fails.
bool MSegmengtModule::TestAcquisition(const std::vector<int32_t>& keys) {
    if (keys.empty()) return true;
    const auto held = archive();
    if (!held) return false;
    const engine::AttributionRecord attribution = engine::Attribution::attribution();
    if (held->adjustAttributionCampaign().empty()) {
        if (attribution.campaign.empty()) return false;
        held->setAdjustAttributionCampaign(attribution.campaign);
        // The flag is raised by whichever half completes the pair. When both arrive together, the
        // network is still empty here, so the network step below raises it.
        if (!held->adjustAttributionNetwork().empty()) isCampaignUpdate = true;
    }
    if (held->adjustAttributionNetwork().empty()) {
        if (attribution.network.empty()) return false;
        held->setAdjustAttributionNetwork(attribution.network);
        engine::Analytics::DesignEvent("AdjNetwork:" + attribution.network);
        if (!held->adjustAttributionCampaign().empty()) isCampaignUpdate = true;
    }
    const auto dims = Dimensions(keys);
    if (!dims) return false;
    for (const auto& dim : *dims) {
        if (dim->parameter.size() != 2) {
            V::LogError(kConfigError);
            return false;
        }
        // Both parts must be found, anywhere in the text and in either case: "abc" matches
        // "xABCy". An empty parameter matches everything, since an empty string is found in any
        // text.
        if (ContainsIgnoreCase(held->adjustAttributionNetwork(), dim->parameter[0]) &&
            ContainsIgnoreCase(held->adjustAttributionCampaign(), dim->parameter[1])) {
            _aquireAttributeStr = dim->attribute_name;
            // Unlike the field above, this goes to the archive, where FireBaseUserProperty and
            // JudgeSegment read it.
            held->setAdjustUserSourceAttriName(dim->attribute_name);
            return true;
        }
    }
    return false;
}

// The field is written only on a match; after a failure or an empty list it keeps its earlier
// value.
bool MSegmengtModule::TestWhole(const std::vector<int32_t>& keys, int64_t value, std::string& field) {
    if (keys.empty()) return true;
    const auto dims = Dimensions(keys);
    if (!dims) return false;
    for (const auto& dim : *dims) {
        const auto match = MatchesWhole(*dim, value);
        if (!match) {
            V::LogError(kConfigError);
            return false;
        }
        if (*match) {
            field = dim->attribute_name;
            return true;
        }
    }
    return false;
}

// The archive is required even for an empty key list, because the level is read from it before
// TestWhole looks at the keys.
bool MSegmengtModule::TestProgress(const std::vector<int32_t>& keys) {
    const auto held = archive();
    return held && TestWhole(keys, held->nextLevel(), _levelProgress);
}

bool MSegmengtModule::TestDays(const std::vector<int32_t>& keys) {
    const auto held = archive();
    if (!held) return false;
    const int64_t ticks = held->currentLocalDT().ticks() - held->firstEnterGamingSceneDateTime().ticks();
    // Integer division counts full 24-hour spans since the first entry, not calendar dates: 23
    // hours gives 0 and 47 hours gives 1.
    return TestWhole(keys, ticks / engine::DateTime::TicksPerDay, _dayStr);
}

// The order matters because && stops at the first failure: a row rejected on spending never
// reaches the country test, so it saves no country. Names matched before the failure stay in their
// fields.
bool MSegmengtModule::PassesAll(const Segment_configRowData& row) {
    return TestSpending(row.attribute_1) && TestCountry(row.attribute_2) &&
           TestAcquisition(row.attribute_3) && TestProgress(row.attribute_4) && TestDays(row.attribute_5);
}

void MSegmengtModule::JudgeSegment() {
    if (_segmengtRowData || !Table<Segment_configSheetData>()) return;
    const auto held = archive();
    for (const auto& row : SortedRows()) {
        // Cleared for each row so that a spending name matched by a rejected row is not reported
        // for a later row whose spending list is empty.
        _payAttributeName.clear();
        if (!PassesAll(*row)) continue;
        _segmengt = static_cast<ESegmengt>(row->key);
        _segmengtRowData = row;
        // An unchanged segment still has its row chosen above, but nothing is reported and the
        // change flag stays down, which keeps FireBaseUserProperty silent.
        if (!held || EqualsIgnoreCase(held->currentSegmengt(), row->segment_name)) return;
        held->setCurrentSegmengt(row->segment_name);
        engine::Analytics::SetCustomDimension(1, row->segment_name);
        if (!_payAttributeName.empty()) engine::Analytics::SetCustomDimension(2, _payAttributeName);
        if (!held->adjustUserSourceAttriName().empty())
            engine::Analytics::SetCustomDimension(3, held->adjustUserSourceAttriName());
        _isChangeSegment = true;
        return;
    }
}

void MSegmengtModule::FireBaseUserProperty() {
    if (!_isChangeSegment) return;
    // Lowered before sending, so a second call reports nothing.
    _isChangeSegment = false;
    const auto held = archive();
    const std::pair<const char*, std::string> properties[] = {
        {"Purchase", _payAttributeName},
        {"Country", _countryStr},
        {"Aquire", held ? held->adjustUserSourceAttriName() : std::string()},
        {"Progress", _levelProgress},
        {"Day", _dayStr}};
    for (const auto& [name, value] : properties) {
        if (!value.empty()) engine::Analytics::SetUserProperty(name, value);
    }
}

void MSegmengtModule::SendFirebaseProperty() {
    // Both states are taken before the tests run, since PassesAll fills these fields; the
    // comparison afterwards shows which value is new.
    const bool countryWasEmpty = _countryStr.empty();
    const bool aquireWasEmpty = _aquireAttributeStr.empty();
    if ((!countryWasEmpty && !aquireWasEmpty) || !_segmengtRowData || !Table<Segment_configSheetData>())
        return;
    bool passed = false;
    // The tests are rerun for the names they leave behind. The row that passes may differ from the
    // chosen one, and the chosen segment is not replaced.
    for (const auto& row : SortedRows()) {
        if (PassesAll(*row)) {
            passed = true;
            break;
        }
    }
    if (!passed) return;
    if (countryWasEmpty && !_countryStr.empty()) engine::Analytics::SetUserProperty("Country", _countryStr);
    if (aquireWasEmpty && !_aquireAttributeStr.empty())
        engine::Analytics::SetUserProperty("Aquire", _aquireAttributeStr);
}

// Matches acquisition alone, ignoring the other four attributes, and saves the first matching name
// in priority order. A bad dimension ends the whole search, not just its row.
void MSegmengtModule::JudgeAdjustAttrib() {
    const auto held = archive();
    if (!held) return;
    const auto rows = SortedRows();
    if (!held->adjustAttributionNetwork().empty())
        engine::Analytics::DesignEvent("AdjNetwork:" + held->adjustAttributionNetwork());
    for (const auto& row : rows) {
        const auto dims = Dimensions(row->attribute_3);
        if (!dims) return;
        for (const auto& dim : *dims) {
            if (dim->parameter.size() != 2) {
                V::LogError(kConfigError);
                return;
            }
            if (ContainsIgnoreCase(held->adjustAttributionNetwork(), dim->parameter[0]) &&
                ContainsIgnoreCase(held->adjustAttributionCampaign(), dim->parameter[1])) {
                held->setAdjustUserSourceAttriName(dim->attribute_name);
                return;
            }
        }
    }
}

void MSegmengtModule::JudgeCountry() {
    const auto held = archive();
    const auto table = Table<CountrySheetData>();
    if (!held || !table) return;
    const bool known = !held->userCountry().empty();
    const std::string country = known ? held->userCountry() : DeviceCountry();
    if (country.empty()) return;
    for (const auto& row : table->rows()) {
        if (!EqualsIgnoreCase(row->country_code, country)) continue;
        // Reached only for a country the table lists, so an unlisted device country is not saved
        // and the group keeps its value.
        if (!known) held->setUserCountry(country);
        _countryGroup = row->index;
        return;
    }
}

}  // namespace Lurix
