#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonParse.h"

namespace {

using engine::Json;
using engine::ParseJson;

// The fast reader must give exactly what the library's own parser gives: same values, same
// member order (the dump compares both), same numeric kinds.
TEST(JsonParse, ReadsWhatTheLibraryReads) {
    const char* texts[] = {
        "null",
        "  true ",
        "-12",
        "18446744073709551615",
        "2.5e3",
        R"("caf\u00e9 \"x\" 农场")",
        "{}",
        "[]",
        R"({"b":1,"a":[1,[2,{}],{"z":null,"y":[]}],"c":{"d":{"e":"f"}}})",
        R"([{"k":1},{"k":2,"j":[true,false]},[],[[[]]]])",
        // A repeated key keeps its first place and takes the last value.
        R"({"a":1,"b":2,"a":{"x":3}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Json expected = Json::parse(text);
        const Json got = ParseJson(text);
        EXPECT_EQ(got.dump(), expected.dump());
        EXPECT_EQ(got.type(), expected.type());
    }
}

TEST(JsonParse, BadTextThrowsTheLibrarysParseError) {
    for (const char* text : {"", "{", R"({"a":})", "[1,2", "{} x", "tru", R"({"a" 1})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseJson(text), Json::parse_error);
    }
}

}  // namespace
