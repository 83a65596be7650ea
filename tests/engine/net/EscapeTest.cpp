// URI escaping, form encoding and MD5 digests against known values.
#include <gtest/gtest.h>

#include "engine/net/Net.h"

namespace {

TEST(UriEscape, EachEscaperKeepsItsOwnSetOfCharacters) {
    struct Case {
        std::string input, component, segment, form;
    } cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~", "abcXYZ019-._~", "abcXYZ019-._%7E"},
        {"a b", "a%20b", "a%20b", "a+b"},
        {"a/b?c#d", "a%2Fb%3Fc%23d", "a%2Fb%3Fc%23d", "a%2Fb%3Fc%23d"},
        {"k=v&x+y", "k%3Dv%26x%2By", "k=v&x+y", "k%3Dv%26x%2By"},
        {"100%", "100%25", "100%25", "100%25"},
        {"user@host:8", "user%40host%3A8", "user@host:8", "user%40host%3A8"},
        {"*(!)'", "%2A%28%21%29%27", "*(!)'", "*%28%21%29%27"},
        {"卡", "%E5%8D%A1", "%E5%8D%A1", "%E5%8D%A1"},
        {std::string("\0\n", 2), "%00%0A", "%00%0A", "%00%0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::EscapeUriComponent(c.input), c.component) << c.input;
        EXPECT_EQ(engine::EscapePathSegment(c.input), c.segment) << c.input;
        EXPECT_EQ(engine::UrlFormEncode(c.input), c.form) << c.input;
        EXPECT_EQ(engine::UnescapeUri(c.component), c.input) << c.input;
    }
}

TEST(UriEscape, FormFieldsAndLooseUnescaping) {
    EXPECT_EQ(engine::UrlFormEncode({{"name", "Ann Lee"}, {"q", "a&b=c"}, {"empty", ""}}),
              "name=Ann+Lee&q=a%26b%3Dc&empty=");
    // A stray percent stays as it is; lower-case hex is read too.
    EXPECT_EQ(engine::UnescapeUri("50% off %zz %4"), "50% off %zz %4");
    EXPECT_EQ(engine::UnescapeUri("%e5%8d%a1+"), "卡+");
}

TEST(Md5, UpperCaseHexOfKnownDigests) {
    EXPECT_EQ(engine::Md5Hex(std::string_view()), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(engine::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9E107D9D372BB6826BD81D3542A419D6");
    const std::vector<uint8_t> bytes = {0, 255, 1, 254};
    EXPECT_EQ(engine::Md5Hex(bytes), engine::Md5Hex(std::string_view("\0\xff\x01\xfe", 4)));
    EXPECT_EQ(engine::Md5Hex(bytes).size(), 32u);
}

}  // namespace
