// The segment tables: Segment_config (the segments and which dimensions each tests),
// Segment_dimensions (the values a test matches), Abtest (the A/B draw), and the Country, Channel
// and Segment tables, which stay loadable though nothing reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Segment_configRowData : public VRowData {
    ENGINE_TYPE(Segment_configRowData, VRowData)

    std::string segment_name;
    // Test order, lowest first.
    int32_t priority = 0;
    // Segment_dimensions keys of the spending, country, acquisition, progress and days tests;
    // an empty list passes its test.
    std::vector<int32_t> attribute_1;
    std::vector<int32_t> attribute_2;
    std::vector<int32_t> attribute_3;
    std::vector<int32_t> attribute_4;
    std::vector<int32_t> attribute_5;
    // The Incentive_video table of the segment.
    std::string incentive_sheet;
    std::vector<int32_t> interstitial_key;

    ENGINE_FIELDS_DERIVED(Segment_configRowData, VRowData, segment_name, priority, attribute_1, attribute_2,
                          attribute_3, attribute_4, attribute_5, incentive_sheet, interstitial_key)
};

class Segment_configSheetData : public VSheetData<Segment_configRowData> {
    ENGINE_TYPE(Segment_configSheetData, VSheetData<Segment_configRowData>)
};

class Segment_dimensionsRowData : public VRowData {
    ENGINE_TYPE(Segment_dimensionsRowData, VRowData)

    // The matched value's name, reported to analytics.
    std::string attribute_name;
    int32_t condition = 0;
    // One value for an equality, two for a range (the country test takes any number).
    std::vector<std::string> parameter;

    ENGINE_FIELDS_DERIVED(Segment_dimensionsRowData, VRowData, attribute_name, condition, parameter)
};

class Segment_dimensionsSheetData : public VSheetData<Segment_dimensionsRowData> {
    ENGINE_TYPE(Segment_dimensionsSheetData, VSheetData<Segment_dimensionsRowData>)
};

class AbtestRowData : public VRowData {
    ENGINE_TYPE(AbtestRowData, VRowData)

    // Share of the draw in percent points.
    float rate = 0;
    // The experiment the row belongs to.
    int32_t batch = 0;
    std::string test_sheet;
    // The EABTest team of the row.
    int32_t segmengt = 0;

    ENGINE_FIELDS_DERIVED(AbtestRowData, VRowData, rate, batch, test_sheet, segmengt)
};

class AbtestSheetData : public VSheetData<AbtestRowData> {
    ENGINE_TYPE(AbtestSheetData, VSheetData<AbtestRowData>)
};

class CountryRowData : public VRowData {
    ENGINE_TYPE(CountryRowData, VRowData)

    std::string country_code;
    int32_t index = 0;

    ENGINE_FIELDS_DERIVED(CountryRowData, VRowData, country_code, index)
};

class CountrySheetData : public VSheetData<CountryRowData> {
    ENGINE_TYPE(CountrySheetData, VSheetData<CountryRowData>)
};

class ChannelRowData : public VRowData {
    ENGINE_TYPE(ChannelRowData, VRowData)

    std::string name;
    int32_t index = 0;

    ENGINE_FIELDS_DERIVED(ChannelRowData, VRowData, name, index)
};

class ChannelSheetData : public VSheetData<ChannelRowData> {
    ENGINE_TYPE(ChannelSheetData, VSheetData<ChannelRowData>)
};

class SegmentRowData : public VRowData {
    ENGINE_TYPE(SegmentRowData, VRowData)

    int32_t priority = 0;
    int32_t segmengt = 0;
    std::vector<int32_t> conditions;
    std::vector<float> args;
    std::string incentive_sheet;
    std::vector<int32_t> intestitial_key;

    ENGINE_FIELDS_DERIVED(SegmentRowData, VRowData, priority, segmengt, conditions, args, incentive_sheet,
                          intestitial_key)
};

class SegmentSheetData : public VSheetData<SegmentRowData> {
    ENGINE_TYPE(SegmentSheetData, VSheetData<SegmentRowData>)
};

}  // namespace Lurix
