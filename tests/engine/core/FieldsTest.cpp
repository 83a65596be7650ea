/*
 * Checks the field tables that the ENGINE_FIELDS macros attach to plain structs, and the JSON
 * reading and writing built on them. The sample structs cover text, flags, numbers, an enum,
 * lists, nested records and inheritance. Tests go through ToJson and FromJson, or call Read on the
 * table itself to learn whether all went well and which members failed. Reading starts from an
 * object that already has its defaults, so a member that is missing or rejected shows as an
 * unchanged value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace {

// The values are neither zero-based nor adjacent, so JSON that held an index instead of the enum's
// number would be noticed.
enum class Suit { Hearts = 100, Spades = 400 };

struct Crop {
    int32_t key = 0;
    int64_t plantedAt = 0;
    ENGINE_FIELDS(Crop, key, plantedAt)
};

struct Farm {
    std::string name = "farm";
    bool open = false;
    float speed = 1.5f;
    Suit suit = Suit::Hearts;
    std::vector<int32_t> levels;
    std::vector<Crop> crops;
    ENGINE_FIELDS(Farm, name, open, speed, suit, levels, crops)
};

// The base's fields come before the derived ones, both in the JSON and in the table.
struct BigFarm : Farm {
    int32_t stars = 0;
    ENGINE_FIELDS_DERIVED(BigFarm, Farm, stars)
};

TEST(Fields, JsonKeepsMemberOrderAndRoundTrips) {
    BigFarm f;
    f.name = "农场";
    f.open = true;
    f.suit = Suit::Spades;
    f.levels = {1, 2, 3};
    f.crops = {{7, 638'000'000'000'000'000LL}};
    f.stars = 12;
    const auto json = engine::ToJson(f);
    EXPECT_EQ(json.dump(), R"({"name":"农场","open":true,"speed":1.5,"suit":400,"levels":[1,2,3],)"
                           R"("crops":[{"key":7,"plantedAt":638000000000000000}],"stars":12})");
    BigFarm back;
    engine::FromJson(back, json);
    // The structs define no operator==, so the round trip is compared through their JSON.
    EXPECT_EQ(engine::ToJson(back), json);
}

TEST(Fields, ReadingIsTolerant) {
    // Members missing, unknown, of the wrong kind, or in another order.
    const auto json = engine::Json::parse(R"({"stars":"many","zzz":1,"levels":[4],"name":null,"open":1})");
    BigFarm f;
    // The text "many" and the number 1 do not convert to an integer and a bool, and null counts as
    // no value, so stars, open and name keep their defaults. Only levels is taken.
    engine::FromJson(f, json);
    EXPECT_EQ(f.stars, 0);
    EXPECT_EQ(f.levels, std::vector<int32_t>{4});
    EXPECT_EQ(f.name, "farm");
    EXPECT_FALSE(f.open);
    EXPECT_FLOAT_EQ(f.speed, 1.5f);
}

// The numeric defaults are 7 and not 0, so a failed read that cleared the member would show up.
struct Numbers {
    int32_t i32 = 7;
    uint32_t u32 = 7;
    int64_t i64 = 7;
    uint8_t u8 = 7;
    float f = 7;
    Suit suit = Suit::Hearts;
    ENGINE_FIELDS(Numbers, i32, u32, i64, u8, f, suit)
};

// A number the member cannot hold leaves it as it was and is reported, never wrapped.
TEST(Fields, NumbersAreRangeChecked) {
    struct Case {
        const char* json;
        const char* member;
        bool reads;
    };
    // The cases sit on both sides of each limit. A fraction is cut before the range check, so
    // 2147483647.5 fits an int32_t while 2147483648.0 does not. The enum case is 2 to the power
    // 32, which would wrap to 0 in 32 bits.
    const Case cases[] = {
        {R"({"i32": 2147483647})", "i32", true},
        {R"({"i32": -2147483648})", "i32", true},
        {R"({"i32": 2147483648})", "i32", false},
        {R"({"i32": -2147483649})", "i32", false},
        {R"({"i32": 1e300})", "i32", false},
        {R"({"i32": -1e300})", "i32", false},
        {R"({"i32": 2147483647.5})", "i32", true},
        {R"({"i32": 2147483648.0})", "i32", false},
        {R"({"i32": 18446744073709551615})", "i32", false},
        {R"({"u32": -1})", "u32", false},
        {R"({"u32": 4294967295})", "u32", true},
        {R"({"u32": 4294967296})", "u32", false},
        {R"({"i64": 9223372036854775807})", "i64", true},
        {R"({"i64": 9223372036854775808})", "i64", false},
        {R"({"i64": 1e19})", "i64", false},
        {R"({"u8": 256})", "u8", false},
        {R"({"u8": 255})", "u8", true},
        {R"({"f": 1e300})", "f", false},
        {R"({"f": -1e39})", "f", false},
        {R"({"f": 3e38})", "f", true},
        {R"({"suit": 4294967296})", "suit", false},
        {R"({"i32": "seven"})", "i32", false},
        {R"({"i32": [1]})", "i32", false},
        {R"({"i32": true})", "i32", false},
    };
    for (const auto& c : cases) {
        Numbers n;
        std::vector<std::string> bad;
        const bool clean = Numbers::Fields().Read(n, engine::Json::parse(c.json), &bad);
        EXPECT_EQ(clean, c.reads) << c.json;
        EXPECT_EQ(bad, c.reads ? std::vector<std::string>{} : std::vector<std::string>{c.member}) << c.json;
        if (!c.reads) {
            // All members are compared, not just the named one, so a rejected number may not
            // disturb its neighbours either.
            EXPECT_EQ(engine::ToJson(n), engine::ToJson(Numbers())) << c.json;
        }
    }
    Numbers n;
    engine::FromJson(n, engine::Json::parse(R"({"i32": -2147483648, "u32": 4294967295, "f": -2.5})"));
    EXPECT_EQ(n.i32, INT32_MIN);
    EXPECT_EQ(n.u32, UINT32_MAX);
    EXPECT_FLOAT_EQ(n.f, -2.5f);
}

// A bad part of a list or a nested record marks the whole member; the other members still read.
TEST(Fields, BadMembersAreNamedAndTheRestStillRead) {
    BigFarm f;
    std::vector<std::string> bad;
    const auto json = engine::Json::parse(
        R"({"name":"n","levels":[1,"x",3],"crops":[{"key":1},{"key":1e300,"plantedAt":5}],"speed":"fast","stars":3})");
    EXPECT_FALSE(BigFarm::Fields().Read(f, json, &bad));
    EXPECT_EQ(bad, (std::vector<std::string>{"levels", "crops", "speed"}));
    EXPECT_EQ(f.name, "n");
    // A bad element keeps its place with a default value, so later elements do not shift: the 3
    // stays at index 2.
    EXPECT_EQ(f.levels, (std::vector<int32_t>{1, 0, 3}));
    ASSERT_EQ(f.crops.size(), 2u);
    // Within a record the same rule applies one level down: the key is out of range and stays 0,
    // while plantedAt beside it is read.
    EXPECT_EQ(f.crops[1].key, 0);
    EXPECT_EQ(f.crops[1].plantedAt, 5);
    EXPECT_FLOAT_EQ(f.speed, 1.5f);
    EXPECT_EQ(f.stars, 3);

    // The list of bad members is optional. A value that is not an object fails as a whole, whereas
    // null and unknown members do not count as errors.
    EXPECT_FALSE(BigFarm::Fields().Read(f, engine::Json::array()));
    EXPECT_TRUE(BigFarm::Fields().Read(f, engine::Json::parse(R"({"name":null,"unknown":"x"})")));
}

TEST(Fields, LookupByName) {
    BigFarm f;
    const auto* field = BigFarm::Fields().Find("speed");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->As<float>(f), nullptr);
    *field->As<float>(f) = 3;
    EXPECT_FLOAT_EQ(f.speed, 3);
    // Access is checked against the member's type, so asking for speed as an integer gives null,
    // not a reinterpreted float.
    EXPECT_EQ(field->As<int32_t>(f), nullptr);
    EXPECT_EQ(BigFarm::Fields().Find("nothing"), nullptr);
    // Six fields come from Farm and one from BigFarm.
    EXPECT_EQ(BigFarm::Fields().fields().size(), 7u);
}

}  // namespace
