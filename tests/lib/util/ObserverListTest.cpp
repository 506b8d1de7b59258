#include "lib/util/ObserverList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "support/Gate.h"

namespace dunmerrow::lib::util {
namespace {

struct Probe {
    int id;
};

std::vector<int> ids(const ObserverList<Probe>& list) {
    std::vector<int> seen;
    list.forEach([&](Probe& p) { seen.push_back(p.id); });
    return seen;
}

TEST(ObserverListTest, KeepsOrderIgnoresNullAndDuplicates) {
    ObserverList<Probe> list;
    auto a = std::make_shared<Probe>(Probe{1});
    auto b = std::make_shared<Probe>(Probe{2});
    auto c = std::make_shared<Probe>(Probe{3});
    EXPECT_TRUE(list.add(a));
    EXPECT_TRUE(list.add(b));
    EXPECT_FALSE(list.add(a));
    EXPECT_FALSE(list.add(std::shared_ptr<Probe>()));
    EXPECT_FALSE(list.add(std::weak_ptr<Probe>()));
    EXPECT_TRUE(list.add(c));
    EXPECT_FALSE(list.remove(nullptr));
    EXPECT_TRUE(list.remove(b.get()));
    EXPECT_FALSE(list.remove(b.get()));
    EXPECT_EQ(ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.size(), 2u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(ids(list).empty());
}

TEST(ObserverListTest, NotificationWalksSnapshotTakenAtStartAndSkipsRemovals) {
    ObserverList<Probe> list;
    auto a = std::make_shared<Probe>(Probe{1});
    auto b = std::make_shared<Probe>(Probe{2});
    auto late = std::make_shared<Probe>(Probe{9});
    list.add(a);
    list.add(b);
    std::vector<int> seen;
    list.forEach([&](Probe& p) {
        seen.push_back(p.id);
        list.remove(b.get());  // removed during notification: not told any more
        list.add(late);        // added during notification: told next time
    });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(ids(list), (std::vector<int>{1, 9}));
}

TEST(ObserverListTest, DestroyedObserversAreSkippedAndTheirPlaceFreed) {
    ObserverList<Probe> list;
    auto a = std::make_shared<Probe>(Probe{1});
    auto b = std::make_shared<Probe>(Probe{2});
    list.add(a);
    list.add(b);
    a.reset();
    EXPECT_EQ(ids(list), (std::vector<int>{2}));
    EXPECT_EQ(list.size(), 1u);

    // A new object at a destroyed one's address is a new observer: two owners in turn of the
    // same storage stand for it.
    Probe storage{3};
    auto firstOwner = std::make_shared<int>(0);
    EXPECT_TRUE(list.add(std::shared_ptr<Probe>(firstOwner, &storage)));
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3}));
    firstOwner.reset();
    EXPECT_EQ(ids(list), (std::vector<int>{2}));
    auto secondOwner = std::make_shared<int>(0);
    EXPECT_TRUE(list.add(std::shared_ptr<Probe>(secondOwner, &storage)));
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3}));
}

// An observer dropped by its owner while another thread calls it stays alive until the call
// returns, and a notification begun later does not reach it.
TEST(ObserverListTest, AnObserverIsKeptAliveWhileItIsCalled) {
    struct Tracked {
        explicit Tracked(std::atomic<bool>& alive) : alive_(alive) { alive_ = true; }
        ~Tracked() { alive_ = false; }
        std::atomic<bool>& alive_;
    };
    std::atomic<bool> alive{false};
    ObserverList<Tracked> list;
    auto observer = std::make_shared<Tracked>(alive);
    list.add(observer);
    test::Gate entered, release;
    std::atomic<bool> aliveAtEnd{false};
    std::thread notifier([&] {
        list.forEach([&](Tracked& t) {
            entered.open();
            release.wait();
            aliveAtEnd = t.alive_.load();
        });
    });
    ASSERT_TRUE(entered.wait());
    observer.reset();  // the owner lets go during the call
    EXPECT_TRUE(alive);
    release.open();
    notifier.join();
    EXPECT_TRUE(aliveAtEnd);
    EXPECT_FALSE(alive);  // gone with the call
    int calls = 0;
    list.forEach([&](Tracked&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace dunmerrow::lib::util
