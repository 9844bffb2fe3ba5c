// List queries that reuse result containers, and the recycling component map.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ComponentMap.h"
#include "core/LinqHelper.h"
#include "core_fixture.h"

namespace core_test {
namespace {

using ZEV::Linq::LinqHelper;

class LinqTest : public CoreFixture {};

struct Price {
  std::string name;
  int cost = 0;
};

TEST_F(LinqTest, QueriesWalkInOrderAndReuseResults) {
  const std::vector<int> items = {5, 2, 8, 3};
  // Starts with stale values and room for eight. Where must drop the old content but keep the
  // buffer; the three matches fit, so the data pointer stays the same.
  std::vector<int> results = {99, 98};
  results.reserve(8);
  const int* before = results.data();
  LinqHelper::Where(items, results, [](int x) { return x > 2; });
  EXPECT_EQ(results, (std::vector<int>{5, 8, 3}));
  EXPECT_EQ(results.data(), before);  // capacity reused

  // Folds from the left, so the digits join in list order: 5, 2, 8, 3.
  EXPECT_EQ(LinqHelper::Aggregate(items, std::string(), [](std::string acc, int x) {
              return acc + std::to_string(x);
            }),
            "5283");
  EXPECT_TRUE(LinqHelper::All(items, [](int x) { return x > 1; }));
  EXPECT_FALSE(LinqHelper::Any(items, [](int x) { return x > 8; }));
  EXPECT_EQ(LinqHelper::FindIndex(items, [](int x) { return x == 8; }), 2);
  EXPECT_EQ(LinqHelper::FindIndex(items, [](int x) { return x == 9; }), -1);
  // A failed search gives the default value, which for ints looks the same as a stored 0.
  // FindIndex tells the two apart with -1.
  EXPECT_EQ(LinqHelper::Find(items, [](int x) { return x == 9; }), 0);
  EXPECT_EQ(LinqHelper::Min(items, [](int x) { return x; }), 2);
  // The result has the selector's type: the largest item is 8, and 8 * 0.5 gives 4.0.
  EXPECT_FLOAT_EQ(LinqHelper::Max(items, [](int x) { return x * 0.5f; }), 4.0f);
  EXPECT_FLOAT_EQ(LinqHelper::Sum(items, [](int x) { return x; }), 18.0f);
  EXPECT_EQ(LinqHelper::First(items), 5);
  EXPECT_EQ(LinqHelper::Last(items), 3);

  std::vector<std::string> names;
  LinqHelper::Select(items, names, [](int x) { return std::to_string(x); });
  EXPECT_EQ(names, (std::vector<std::string>{"5", "2", "8", "3"}));

  // "chat" appears twice. The first entry wins, so its cost stays 2 and the later 3 is ignored.
  std::vector<Price> prices = {{"chat", 2}, {"photo", 10}, {"chat", 3}};
  std::map<std::string, Price> byName;
  LinqHelper::ToDictionary(prices, byName, [](const Price& p) { return p.name; });
  EXPECT_EQ(byName.size(), 2u);
  EXPECT_EQ(byName["chat"].cost, 2);
  EXPECT_EQ(LinqHelper::Find(prices, [](const Price& p) { return p.name == "photo"; }).cost, 10);
}

TEST_F(LinqTest, OrderBySortsTheSameList) {
  std::vector<int> keys = {3, 1, 2};
  // The list is sorted in place and returned by reference, so the caller's original order is lost.
  std::vector<int>& sorted = LinqHelper::OrderBy(keys, [](int x) { return static_cast<float>(x); });
  EXPECT_EQ(&sorted, &keys);
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
}

TEST_F(LinqTest, EmptyListsLogAndGiveDefaults) {
  const std::vector<int> empty;
  EXPECT_EQ(LinqHelper::First(empty), 0);
  EXPECT_EQ(LinqHelper::Last(empty), 0);
  EXPECT_EQ(LinqHelper::Min(empty, [](int x) { return x; }), 0);
  EXPECT_FLOAT_EQ(LinqHelper::Max(empty, [](int x) { return x * 1.0f; }), 0.0f);
  // One log entry for each of the four calls on the empty list, next to the default value it
  // returns.
  EXPECT_EQ(logs.size(), 4u);
}

struct Slot {
  int payload = 0;
};

TEST_F(LinqTest, ComponentMapRecyclesAndCachesIds) {
  ZEV::ComponentMap<Slot> map;
  Slot* seven = map.AddNew(7);
  seven->payload = 70;
  // The map hands out a reference to a list it reuses. Its address stays the same, but the ids in
  // it change with later calls, so copy it to keep a snapshot.
  const std::vector<int>& list = map.GetListObjID();
  const std::vector<int>* listAddress = &list;
  EXPECT_EQ(list, (std::vector<int>{7}));

  // Removal keeps the component for reuse, and the next AddNew hands out the same object under id
  // 8. A pointer kept from before the removal then refers to another id's component.
  map.Remove(7);
  Slot* eight = map.AddNew(8);
  EXPECT_EQ(eight, seven);  // the recycled component
  EXPECT_EQ(&map.GetListObjID(), listAddress);
  EXPECT_EQ(map.GetListObjID(), (std::vector<int>{8}));
  EXPECT_TRUE(map.IsContain(8));
  EXPECT_FALSE(map.IsContain(7));
  EXPECT_EQ(map.Get(7), nullptr);

  map.AddNew(3);
  // The ids come out in ascending order, although 8 was added before 3.
  EXPECT_EQ(map.GetArrayObjID(), (std::vector<int>{3, 8}));
  map.RemoveAll();
  EXPECT_TRUE(map.GetArrayObjID().empty());
  EXPECT_FALSE(map.IsContain(3));

  map.AddNew(1);
  // A second add under the same id is logged and leaves a single entry.
  map.AddNew(1);
  EXPECT_TRUE(Logged("ComponentMap.Add: id already present"));
  EXPECT_EQ(map.GetListObjID().size(), 1u);
}

}  // namespace
}  // namespace core_test
