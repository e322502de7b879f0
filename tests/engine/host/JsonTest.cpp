#include "engine/host/Json.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Json, KeepsInsertionOrderAndWritesEveryType) {
    Json o = Json::object();
    o.set("z", 1);
    o.set("a", true);
    o.set("n", nullptr);
    o.set("f", 0.5);
    Json list = Json::array();
    list.push("x").push(int64_t{-3});
    o.set("list", list);
    EXPECT_EQ(o.dump(0), std::string(R"({"z":1,"a":true,"n":null,"f":0.5,"list":["x",-3]})") + "\n");
}

TEST(Json, EscapesStringsAndKeepsUtf8) {
    Json o = Json::object();
    o.set("text", "a\"b\\c\n\t\x01 狙击");
    EXPECT_EQ(o.dump(0), "{\"text\":\"a\\\"b\\\\c\\n\\t\\u0001 狙击\"}\n");
}

TEST(Json, WritesNonFiniteNumbersAsNull) {
    Json a = Json::array();
    a.push(1.0 / 0.0);
    EXPECT_EQ(a.dump(0), "[null]\n");
}

} // namespace
} // namespace eng

namespace eng {
namespace {

TEST(JsonParse, ReadsBackWhatDumpWrites) {
    Json o = Json::object();
    o.set("frame", int64_t{120});
    o.set("ratio", 0.25);
    o.set("text", "狙击 \"quoted\"\n");
    o.set("list", Json::array().push(true).push(nullptr));
    auto back = Json::parse(o.dump());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dump(), o.dump());
    EXPECT_EQ(*back->find("frame")->asInt(), 120);
    EXPECT_EQ(*back->find("text")->asString(), "狙击 \"quoted\"\n");
    EXPECT_EQ(back->find("missing"), nullptr);
}

TEST(JsonParse, DecodesEscapes) {
    auto v = Json::parse(R"(["\u72d9\ud83d\ude00\/"])");
    ASSERT_TRUE(v);
    EXPECT_EQ(*(*v->asArray())[0].asString(), "狙\xF0\x9F\x98\x80/");
}

TEST(JsonParse, RejectsMalformedText) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"\\ud800\"", "\"abc", "1 2", "[\"\x01\"]",
                             "{\"a\":1,}", "--1"})
        EXPECT_FALSE(Json::parse(text)) << text;
    EXPECT_FALSE(Json::parse(std::string(10000, '[') + std::string(10000, ']')));
}

} // namespace
} // namespace eng
