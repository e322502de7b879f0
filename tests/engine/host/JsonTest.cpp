#include "engine/host/Json.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Json, KeepsInsertionOrderAndWritesEveryType) {
    Json o = Json::object();
    o["z"] = 1;
    o["a"] = true;
    o["n"] = nullptr;
    o["f"] = 0.5;
    o["list"] = Json::array({"x", int64_t{-3}});
    EXPECT_EQ(dumpJson(o, 0), std::string(R"({"z":1,"a":true,"n":null,"f":0.5,"list":["x",-3]})") + "\n");
    EXPECT_EQ(dumpJson(o),
              "{\n  \"z\": 1,\n  \"a\": true,\n  \"n\": null,\n  \"f\": 0.5,\n  \"list\": [\n    \"x\",\n"
              "    -3\n  ]\n}\n");
}

TEST(Json, EscapesStringsAndKeepsUtf8) {
    Json o = Json::object();
    o["text"] = "a\"b\\c\n\t\x01 狙击";
    EXPECT_EQ(dumpJson(o, 0), "{\"text\":\"a\\\"b\\\\c\\n\\t\\u0001 狙击\"}\n");
}

// A dump tells what the game holds even when a text in it is no UTF-8 (a file name from the
// disk): the bad bytes are replaced, and the dump is still written and still reads back.
TEST(Json, ReplacesBytesThatAreNoUtf8) {
    Json o = Json::object();
    o["name"] = std::string("ab\xff\xfe", 4);
    const std::string text = dumpJson(o, 0);
    EXPECT_EQ(text, "{\"name\":\"ab\xEF\xBF\xBD\xEF\xBF\xBD\"}\n");
    EXPECT_TRUE(parseJson(text));
}

TEST(Json, WritesNonFiniteNumbersAsNull) {
    Json a = Json::array();
    a.push_back(1.0 / 0.0);
    EXPECT_EQ(dumpJson(a, 0), "[null]\n");
}

TEST(Json, MemberFindsByKeyOnlyInObjects) {
    Json o = Json::object();
    o["frame"] = 3;
    ASSERT_NE(member(o, "frame"), nullptr);
    EXPECT_EQ(member(o, "frame")->get<int>(), 3);
    EXPECT_EQ(member(o, "missing"), nullptr);
    EXPECT_EQ(member(Json::array({1}), "frame"), nullptr);
    EXPECT_EQ(member(Json(), "frame"), nullptr);
}

TEST(JsonParse, ReadsBackWhatDumpWrites) {
    Json o = Json::object();
    o["frame"] = int64_t{120};
    o["ratio"] = 0.25;
    o["text"] = "狙击 \"quoted\"\n";
    o["list"] = Json::array({true, nullptr});
    auto back = parseJson(dumpJson(o));
    ASSERT_TRUE(back);
    EXPECT_EQ(dumpJson(*back), dumpJson(o));
    EXPECT_EQ(member(*back, "frame")->get<int64_t>(), 120);
    EXPECT_EQ(member(*back, "text")->get<std::string>(), "狙击 \"quoted\"\n");
}

TEST(JsonParse, DecodesEscapes) {
    auto v = parseJson(R"(["\u72d9\ud83d\ude00\/"])");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)[0].get<std::string>(), "狙\xF0\x9F\x98\x80/");
}

TEST(JsonParse, RejectsMalformedText) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"\\ud800\"", "\"abc", "1 2", "[\"\x01\"]",
                             "{\"a\":1,}", "--1"})
        EXPECT_FALSE(parseJson(text)) << text;
}

// Writing a value recurses once per level, so what nests deeper than any dump is refused rather
// than built.
TEST(JsonParse, RejectsNestingDeeperThanADump) {
    EXPECT_TRUE(parseJson(std::string(200, '[') + std::string(200, ']')));
    EXPECT_FALSE(parseJson(std::string(10000, '[') + std::string(10000, ']')));
    EXPECT_FALSE(parseJson("{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}"));
}

} // namespace
} // namespace eng
