#include "lib/util/ObserverList.h"

#include <gtest/gtest.h>

#include <vector>

namespace dunmerrow::lib::util {
namespace {

struct Probe {
    int id;
};

TEST(ObserverListTest, KeepsOrderIgnoresNullAndDuplicates) {
    ObserverList<Probe> list;
    Probe a{1}, b{2}, c{3};
    EXPECT_TRUE(list.add(&a));
    EXPECT_TRUE(list.add(&b));
    EXPECT_FALSE(list.add(&a));
    EXPECT_FALSE(list.add(nullptr));
    EXPECT_TRUE(list.add(&c));
    EXPECT_FALSE(list.remove(nullptr));
    EXPECT_TRUE(list.remove(&b));
    EXPECT_FALSE(list.remove(&b));
    std::vector<int> seen;
    list.forEach([&](Probe* p) { seen.push_back(p->id); });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST(ObserverListTest, NotificationWalksSnapshotTakenAtStart) {
    ObserverList<Probe> list;
    Probe a{1}, b{2}, late{9};
    list.add(&a);
    list.add(&b);
    std::vector<int> seen;
    list.forEach([&](Probe* p) {
        seen.push_back(p->id);
        list.remove(&b);  // removed during notification: still told this time
        list.add(&late);  // added during notification: told next time
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    list.forEach([&](Probe* p) { seen.push_back(p->id); });
    EXPECT_EQ(seen, (std::vector<int>{1, 9}));
}

}  // namespace
}  // namespace dunmerrow::lib::util
