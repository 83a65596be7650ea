#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace {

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
    EXPECT_EQ(json.dump(),
              R"({"name":"农场","open":true,"speed":1.5,"suit":400,"levels":[1,2,3],)"
              R"("crops":[{"key":7,"plantedAt":638000000000000000}],"stars":12})");
    BigFarm back;
    engine::FromJson(back, json);
    EXPECT_EQ(engine::ToJson(back), json);
}

TEST(Fields, ReadingIsTolerant) {
    // Members missing, unknown, of the wrong kind, or in another order.
    const auto json = engine::Json::parse(R"({"stars":"many","zzz":1,"levels":[4],"name":null,"open":1})");
    BigFarm f;
    engine::FromJson(f, json);
    EXPECT_EQ(f.stars, 0);
    EXPECT_EQ(f.levels, std::vector<int32_t>{4});
    EXPECT_EQ(f.name, "farm");
    EXPECT_FALSE(f.open);
    EXPECT_FLOAT_EQ(f.speed, 1.5f);
}

TEST(Fields, LookupByName) {
    BigFarm f;
    const auto* field = BigFarm::Fields().Find("speed");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->As<float>(f), nullptr);
    *field->As<float>(f) = 3;
    EXPECT_FLOAT_EQ(f.speed, 3);
    EXPECT_EQ(field->As<int32_t>(f), nullptr);
    EXPECT_EQ(BigFarm::Fields().Find("nothing"), nullptr);
    EXPECT_EQ(BigFarm::Fields().fields().size(), 7u);
}

}  // namespace
