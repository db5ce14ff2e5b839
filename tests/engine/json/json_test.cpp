/*
 * Pins down how a parsed value reads through each accessor, where a failed lookup yields a missing
 * value and where it throws, and which texts the parser refuses. The readings come from one table:
 * every document in it is parsed afresh, asked for its member "v", and that one value is then read
 * in five ways.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <climits>

namespace Engine {
namespace {

TEST(Json, ReadsEveryKindOfValueAsEveryOther) {
    struct Case {
        const char* document;
        bool present;
        const char* text;
        int whole;
        float number;
        bool flag;
    };
    // The text stays as written, so 1.50E+12 is not tidied up. AsInt cuts -2.9 towards zero to -2
    // and stops at INT_MAX or INT_MIN, while AsFloat gives 0 for 1e300, which no float can hold. A
    // quoted number reads like a bare one up to the range of a double: "-1e39" still clamps to
    // INT_MIN, but "1e400" gives 0. Of two members with one name, the later wins.
    const Case cases[] = {
        {R"({})", false, "", 0, 0, false},
        {R"({"v":null})", false, "null", 0, 0, false},
        {R"({"v":-2.9})", true, "-2.9", -2, -2.9f, true},
        {R"({"v":1.50E+12})", true, "1.50E+12", INT_MAX, 1.5e12f, true},
        {R"({"v":0})", true, "0", 0, 0, true},
        {R"({"v":-3e38})", true, "-3e38", INT_MIN, -3e38f, true},
        {R"({"v":1e300})", true, "1e300", INT_MAX, 0, true},
        {R"({"v":"-1e39"})", true, "-1e39", INT_MIN, 0, true},
        {R"({"v":"1e400"})", true, "1e400", 0, 0, true},
        {R"({"v":"2.5e1"})", true, "2.5e1", 25, 25, true},
        {R"({"v":"nan"})", true, "nan", 0, 0, true},
        {R"({"v":"FALSE"})", true, "FALSE", 0, 0, false},
        {R"({"v":""})", true, "", 0, 0, false},
        {R"({"v":false,"v":true})", true, "true", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const Json value = Json::Parse(c.document)["v"];
        EXPECT_EQ(value.IsPresent(), c.present);
        EXPECT_EQ(value.AsText(), c.text);
        EXPECT_EQ(value.AsInt(), c.whole);
        EXPECT_EQ(value.AsFloat(), c.number);
        EXPECT_EQ(value.AsBool(), c.flag);
    }
}

TEST(Json, AllBelowAMissingValueIsMissingButAPlainValueHasNoMembers) {
    const Json root = Json::Parse(R"({"list":[{"a":1},null],"plain":5})");
    EXPECT_EQ(root["list"][0]["a"].AsInt(), 1);
    // A null and an index past the end both lead to missing values, and lookups below those stay
    // missing, so a long chain needs no check at each step.
    EXPECT_FALSE(root["list"][1]["a"].IsPresent());
    EXPECT_FALSE(root["list"][2]["a"][0].IsPresent());
    EXPECT_TRUE(root["none"].Elements().empty());
    // A present value of the wrong kind throws instead, so a mistaken path is not taken for absent
    // data.
    EXPECT_THROW(root["plain"]["a"], JsonAccessError);
    EXPECT_THROW(root["plain"].Elements(), JsonAccessError);
    EXPECT_THROW(root[0], JsonAccessError);
}

TEST(Json, RejectsMalformedAndAbsurdlyDeepText) {
    // The brackets are balanced, so depth is the one reason to refuse this text; a parser that
    // recursed without a limit could exhaust its stack here.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text :
         {std::string(), std::string("<html>"), std::string("[1,"), std::string("{} x"), deep})
        EXPECT_THROW(Json::Parse(text), JsonSyntaxError) << text.substr(0, 10);
}

}  // namespace
}  // namespace Engine
