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
