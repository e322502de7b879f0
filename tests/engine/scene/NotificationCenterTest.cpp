/*
 * Posts named notifications and checks who hears them, also when observers come and go during a
 * post. The center is a shared singleton, so the fixture removes its three owners after each test;
 * their callbacks refer to the fixture and must not outlast it.
 */
#include "engine/core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const int* owner : {&a, &b, &c})
            center.removeAllObservers(owner);
    }
    NotificationCenter& center = NotificationCenter::instance();
    // Only the addresses matter: they serve as owner keys, and the values are not read.
    int a = 0, b = 0, c = 0;
    std::vector<std::string> heard;
};

TEST_F(NotificationCenterTest, DeliversByNameInOrderAdded) {
    center.addObserver(&a, "pay", [&](Ref*) { heard.push_back("a"); });
    center.addObserver(&b, "pay", [&](Ref*) { heard.push_back("b"); });
    center.addObserver(&c, "other", [&](Ref*) { heard.push_back("c"); });
    center.post("pay");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    center.removeObserver(&a, "pay");
    center.post("pay");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(center.observerCount("pay"), 1u);
}

TEST_F(NotificationCenterTest, ChangesDuringAPostAreSafe) {
    center.addObserver(&a, "n", [&](Ref*) {
        heard.push_back("a");
        center.removeAllObservers(&b);
        center.addObserver(&c, "n", [&](Ref*) { heard.push_back("c"); });
    });
    center.addObserver(&b, "n", [&](Ref*) { heard.push_back("b"); });
    center.post("n");
    // The first callback removes b before its turn and adds c too late for this post, so only "a"
    // is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    // Without this the second post would run the first callback again and add c once more.
    center.removeAllObservers(&a);
    center.post("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
}

} // namespace
} // namespace eng
