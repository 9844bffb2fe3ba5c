// The registries (Controllers, Pool) and the component bases' memo caches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/BaseConfig.h"
#include "core/Controllers.h"
#include "core/IData.h"
#include "core/IDataExt.h"
#include "core/Pool.h"
#include "core/TypeName.h"
#include "core/_BaseBehaviour.h"
#include "core/_EmptyController.h"
#include "core/_EmptyGroup.h"
#include "core/EventList.h"
#include "core_fixture.h"
#include "engine/kernel/Node.h"

namespace core_test {
namespace {

using ZEV::Pool;

// Plain data with a default constructor, so Pool can make one by itself on the first read.
struct Record : ZEV::IData {
  int value = 0;
};
// Has the same member as Record but is an unrelated type, which shows that stored data is matched
// by type and not by layout.
struct OtherRecord {
  int value = 0;
};
// Cannot be built without an argument, so neither Get() nor GetCreate() can make one.
struct NoDefault {
  explicit NoDefault(int v) : value(v) {}
  int value;
};

// Widget and Gadget are separate component types, so a test can store one under the other's type.
class Widget : public engine::Component {};
class Gadget : public engine::Component {};
// A configuration object that needs no node. The tests own it directly, through a unique_ptr or on
// the stack.
class Asset : public ZEV::BaseConfig {};

// Opens the protected shortcuts and caches to the tests.
class Open : public ZEV::_BaseBehaviour {
public:
  using BaseBehaviour::SingleClear;
  using BaseBehaviour::SingleClearCreateIfNotExist;
  using BaseBehaviour::SingleClearFind;
  using BaseBehaviour::SingleCreateIfNotExist;
  using BaseBehaviour::SingleFind;
  using BaseBehaviour::SingleGet;
  using BaseBehaviour::SingleGetChild;
  template <typename T>
  static T* GameAs() {
    return Game<T>();
  }
  template <typename T>
  static T* ServicesAs() {
    return Services<T>();
  }
};

class RegistryTest : public CoreFixture {
protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The SingleFind() cache is static and outlasts a test. Without this, an answer remembered
    // earlier, null or a pointer into a scene that is gone, would be returned here.
    Open::SingleClearFind();
  }
  engine::Node* Root() {
    // Made on first use, so later calls within a test add to the same node.
    if (!m_Root) m_Root = Scene().CreateRoot("Root");
    return m_Root;
  }

private:
  engine::Node* m_Root = nullptr;
};

TEST_F(RegistryTest, ControllersAreKeyedByExactTypeAndHeldWeakly) {
  auto* controller = Root()->AddComponent<ZEV::_EmptyController>();
  // Registers the controller under its own class. A lookup by a base class finds nothing until the
  // object is added under that base explicitly.
  controller->LocateController();
  EXPECT_EQ(::Controllers::Get<ZEV::_EmptyController>(), controller);
  EXPECT_EQ(::Controllers::Get<ZEV::_BaseBehaviour>(), nullptr);  // registered under another type

  ::Controllers::Add<ZEV::_BaseBehaviour>(controller);
  EXPECT_EQ(::Controllers::Get<ZEV::_BaseBehaviour>(), controller);

  auto* second = Root()->AddChild("Second")->AddComponent<ZEV::_EmptyController>();
  ::Controllers::Add(second);
  EXPECT_EQ(::Controllers::Get<ZEV::_EmptyController>(), second);  // later registration wins

  ::Controllers::Add<ZEV::_EmptyController>(nullptr);
  EXPECT_TRUE(Logged("add null controller"));
  // Adding null logs and also empties the entry. Pool::Set() with a null shared_ptr differs: it
  // keeps the earlier one.
  EXPECT_EQ(::Controllers::Get<ZEV::_EmptyController>(), nullptr);

  ::Controllers::Add(second);
  second->gameObject()->Destroy();
  // The frame step lets the destruction finish before the weak entry is read.
  app->Step(0.1f);
  EXPECT_EQ(::Controllers::Get<ZEV::_EmptyController>(), nullptr);  // gone with its node
}

// Each row does something to the pool and checks what reads give.
struct PoolCase {
  // Used both as the trace text on failure and as the name of the root node made for the row.
  const char* name;
  // Receives the fixture as an argument because the row lambdas capture nothing, yet some need its
  // log and app.
  std::function<void(RegistryTest*, engine::Node*)> run;
};

TEST_F(RegistryTest, PoolEdgeCases) {
  const std::vector<PoolCase> cases = {
      {"plain data is made on first read and the same object comes back",
       [](RegistryTest*, engine::Node*) {
         Record* first = Pool::Get<Record>();
         ASSERT_NE(first, nullptr);
         first->value = 7;
         EXPECT_EQ(Pool::Get<Record>(), first);
         EXPECT_EQ(Pool::Get<Record>()->value, 7);
       }},
      {"the second Set wins and the replaced record lives on for its holder",
       [](RegistryTest*, engine::Node*) {
         auto a = std::make_shared<Record>();
         auto b = std::make_shared<Record>();
         a->value = 1;
         Pool::Set(a);
         // From here the first record has three owners: a, the pool and held. Resetting a leaves
         // two, and the second Set() leaves held alone.
         std::shared_ptr<Record> held = Pool::GetShared<Record>();
         // Observes the record without owning it, so it expires exactly when the last owner lets
         // go.
         std::weak_ptr<Record> watch = a;
         a.reset();
         Pool::Set(b);
         EXPECT_EQ(Pool::Get<Record>(), b.get());
         EXPECT_EQ(held->value, 1);
         EXPECT_FALSE(watch.expired());
         held.reset();
         EXPECT_TRUE(watch.expired());  // owned by the pool alone, released on replacement
       }},
      {"a null Set logs and keeps the earlier entry",
       [](RegistryTest* t, engine::Node*) {
         auto a = std::make_shared<Record>();
         Pool::Set(a);
         Pool::Set(std::shared_ptr<Record>());
         EXPECT_TRUE(t->Logged("Cannot set null object to Pool"));
         EXPECT_EQ(Pool::Get<Record>(), a.get());
       }},
      {"an engine object type is never made, and is held weakly",
       [](RegistryTest* t, engine::Node* root) {
         // Nothing has been stored yet. For plain data this read would create an object, but for
         // components and configurations it gives null.
         EXPECT_EQ(Pool::Get<Widget>(), nullptr);
         EXPECT_EQ(Pool::Get<Asset>(), nullptr);
         auto* w = root->AddComponent<Widget>();
         Pool::Set(w);
         EXPECT_EQ(Pool::Get<Widget>(), w);
         w->Destroy();
         t->app->Step(0.1f);
         EXPECT_EQ(Pool::Get<Widget>(), nullptr);
       }},
      {"a configuration asset is held weakly too",
       [](RegistryTest*, engine::Node*) {
         auto asset = std::make_unique<Asset>();
         Pool::Set(asset.get());
         EXPECT_EQ(Pool::Get<Asset>(), asset.get());
         // The unique_ptr is the sole owner. Destroying the asset empties the pool's entry at
         // once, with no frame step as for a component.
         asset.reset();
         EXPECT_EQ(Pool::Get<Asset>(), nullptr);
       }},
      {"an explicit type holding another type gives null",
       [](RegistryTest*, engine::Node* root) {
         auto* g = root->AddComponent<Gadget>();
         // The entry goes under the type named by the caller, and Get() checks what is really
         // stored there. A Gadget under Widget therefore reads as null instead of being treated as
         // a Widget.
         Pool::Set(std::type_index(typeid(Widget)), g);
         EXPECT_EQ(Pool::Get<Widget>(), nullptr);
         Pool::Set(std::type_index(typeid(Gadget)), g);
         EXPECT_EQ(Pool::Get<Gadget>(), g);
         // Shared data gets the same check: the stored Record is not handed out as an OtherRecord,
         // and no new OtherRecord is made in its place.
         Pool::Set(std::type_index(typeid(OtherRecord)), std::make_shared<Record>());
         EXPECT_EQ(Pool::Get<OtherRecord>(), nullptr);
       }},
      {"a stored null gives null and makes nothing, and is logged as a null set",
       [](RegistryTest* t, engine::Node*) {
         // Given an explicit type, the null is stored as the entry. That is why the read below
         // gives null, although Record would otherwise be made on demand.
         Pool::Set(std::type_index(typeid(Record)), nullptr);
         EXPECT_EQ(Pool::Get<Record>(), nullptr);
         EXPECT_TRUE(t->Logged("Cannot set null object to Pool"));
       }},
      {"a type without a default constructor is not made",
       [](RegistryTest*, engine::Node*) { EXPECT_EQ(Pool::Get<NoDefault>(), nullptr); }},
      {"GetCreate makes a fresh unstored object, or asks the factory",
       [](RegistryTest*, engine::Node*) {
         auto made = Pool::GetCreate<Record>();
         ASSERT_NE(made, nullptr);
         // made is still held here, so the second object cannot happen to reuse its address.
         EXPECT_NE(Pool::GetCreate<Record>(), made);
         Pool::SetCreate<Record>([] {
           auto r = std::make_shared<Record>();
           r->value = 42;
           return r;
         });
         // A registered factory takes the place of default construction, so value is 42 and not 0.
         EXPECT_EQ(Pool::GetCreate<Record>()->value, 42);
         EXPECT_EQ(Pool::GetCreate<NoDefault>(), nullptr);
       }},
      {"the clear operations empty their own map only",
       [](RegistryTest*, engine::Node*) {
         Record* before = Pool::Get<Record>();
         Pool::SetCreate<Record>([] {
           auto r = std::make_shared<Record>();
           r->value = 5;
           return r;
         });
         // Drops the factories but not the stored objects: the earlier record is still returned,
         // while a newly created one has value 0 again instead of 5.
         Pool::ClearAllCreate();
         EXPECT_EQ(Pool::Get<Record>(), before);
         EXPECT_EQ(Pool::GetCreate<Record>()->value, 0);
         Pool::SetCreate<Record>([] {
           auto r = std::make_shared<Record>();
           r->value = 5;
           return r;
         });
         // The opposite case: the stored objects go and the factory stays, so a new record still
         // gets 5.
         Pool::ClearAllSingle();
         EXPECT_EQ(Pool::GetCreate<Record>()->value, 5);
         Pool::ClearAll();
         EXPECT_EQ(Pool::GetCreate<Record>()->value, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty pool, so stored objects and factories from one row cannot
    // affect the next.
    Pool::ClearAll();
    c.run(this, Scene().CreateRoot(c.name));
  }
}

TEST_F(RegistryTest, ShortcutsReadTheRegistries) {
  auto* controller = Root()->AddComponent<ZEV::_EmptyController>();
  controller->LocateController();
  EXPECT_EQ(Open::ServicesAs<ZEV::_EmptyController>(), controller);
  // Game reads from Pool, so this first read also makes the Record. Services reads from
  // Controllers instead.
  Record* game = Open::GameAs<Record>();
  EXPECT_EQ(game, Pool::Get<Record>());
  Record record;
  // The record passed in merely gives access to the shortcut. The result is the pooled object, not
  // this local one.
  EXPECT_EQ(ZEV::IDataExt::Game<Record>(record), game);

  auto* group = Root()->AddComponent<ZEV::_EmptyGroup>();
  // Groups register in Pool, whereas LocateController() registers in Controllers.
  group->LocateGroup();
  EXPECT_EQ(Pool::Get<ZEV::_EmptyGroup>(), group);
}

TEST_F(RegistryTest, SetActiveOverloads) {
  auto* self = Root()->AddComponent<Open>();
  engine::Node* other = Root()->AddChild("Other");
  auto* widget = Root()->AddChild("W")->AddComponent<Widget>();

  self->SetActive(other, false);
  self->SetActive(widget, false);
  // The casts pick the node or the component overload, since a bare nullptr could match either.
  // Both calls must accept null without effect.
  self->SetActive(static_cast<engine::Node*>(nullptr), false);
  self->SetActive(static_cast<engine::Component*>(nullptr), false);
  EXPECT_FALSE(other->ActiveSelf());
  // Given a component, the call switches off the node that the component sits on.
  EXPECT_FALSE(widget->gameObject()->ActiveSelf());
  // The form with one argument acts on the caller's own node, here the root.
  self->SetActive(false);
  EXPECT_FALSE(Root()->ActiveSelf());
}

TEST_F(RegistryTest, SingleGetRemembersItsFirstAnswer) {
  app->Step(0.1f);
  auto* self = Root()->AddComponent<Open>();
  // A miss is remembered like a hit, so asking before the component exists hides it from later
  // calls until the cache is cleared.
  EXPECT_EQ(self->SingleGet<Widget>(), nullptr);
  Root()->AddComponent<Widget>();
  EXPECT_EQ(self->SingleGet<Widget>(), nullptr);  // the null answer is kept

  engine::Node* child = Root()->AddChild("Child");
  auto* gadget = child->AddComponent<Gadget>();
  child->SetActive(false);
  EXPECT_EQ(self->SingleGetChild<Gadget>(), gadget);  // inactive included by default
  child->SetActive(true);
  EXPECT_EQ(self->SingleGetChild<Gadget>(), gadget);
}

TEST_F(RegistryTest, SingleFindIsSharedAndClearable) {
  auto* a = Root()->AddComponent<Open>();
  auto* b = Root()->AddChild("B")->AddComponent<Open>();
  app->Step(0.1f);
  EXPECT_EQ(Open::SingleFind<Gadget>(), nullptr);
  auto* gadget = Root()->AddChild("G")->AddComponent<Gadget>();
  EXPECT_EQ(Open::SingleFind<Gadget>(), nullptr);  // remembered for every component
  // Called on one component, this clears the entry that all of them share, and the next
  // SingleFind() searches the scene again.
  a->SingleClear<Gadget>();
  EXPECT_EQ(Open::SingleFind<Gadget>(), gadget);
  (void)b;
}

TEST_F(RegistryTest, NamedCacheKeysByTypeFullNameOrCustomName) {
  // Names use dots between the parts where C++ has "::". Cache keys are built from this name, so
  // its form has to stay stable.
  EXPECT_EQ(ZEV::TypeFullName<ZEV::Pool>(), "ZEV.Pool");
  auto* self = Root()->AddComponent<Open>();
  int made = 0;
  auto factory = [&made] {
    ++made;
    return std::vector<int>{1, 2, 3};
  };

  std::vector<int>* first = self->SingleCreateIfNotExist<std::vector<int>>(factory);
  std::vector<int>* again = self->SingleCreateIfNotExist<std::vector<int>>(factory, "");
  std::vector<int>* named = self->SingleCreateIfNotExist<std::vector<int>>("mine", factory);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, named);
  // Three calls run the factory twice: first and again share one entry, and "mine" has its own.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(self->GetSingleCreate<std::vector<int>>(), first);
  EXPECT_EQ(self->GetSingleCreate<std::vector<int>>("absent"), nullptr);
  // The entry "mine" holds a vector. Asking for it as a string gives null and leaves the entry as
  // it is.
  EXPECT_EQ(self->GetSingleCreate<std::string>("mine"), nullptr);  // read as another type

  // Despite its name this call replaces an existing value: the front element was 1 and is now 9.
  self->SetSingleCreateIfNotExist<std::vector<int>>(std::vector<int>{9}, "mine");
  EXPECT_EQ(self->GetSingleCreate<std::vector<int>>("mine")->front(), 9);
  self->SetSingleCreateIfNotExist<std::vector<int>>(nullptr, "mine");
  EXPECT_EQ(self->GetSingleCreate<std::vector<int>>("mine"), nullptr);  // a stored null

  // Clearing by type removes the entry kept under the type's name. Entries with custom names are
  // cleared by name, or all together by SingleClearCreateIfNotExist().
  self->SingleClear<std::vector<int>>();
  EXPECT_EQ(self->GetSingleCreate<std::vector<int>>(), nullptr);
  self->SingleClear("mine");
  self->SingleClearCreateIfNotExist();
  EXPECT_EQ(self->GetSingleCreate<std::vector<int>>("mine"), nullptr);

  Asset asset;
  // Configurations have the same cache as components, and it works on an object without a node.
  EXPECT_EQ(*asset.SingleCreateIfNotExist<int>([] { return 4; }), 4);
  // The second factory is not run while an entry exists, so the value stays 4 until SingleClear()
  // removes it.
  EXPECT_EQ(*asset.SingleCreateIfNotExist<int>([] { return 5; }), 4);
  asset.SingleClear<int>();
  EXPECT_EQ(*asset.SingleCreateIfNotExist<int>([] { return 5; }), 5);
}

TEST_F(RegistryTest, EmptyControllerLogsEventNone) {
  auto* controller = Root()->AddComponent<ZEV::_EmptyController>();
  controller->OnEventRaise(ZEV::EventList::NONE, ZEV::EventParam::Empty());
  controller->OnEventRaise("SAVE_DATA", ZEV::EventParam::Empty());
  // One line for two events: NONE is logged, and an event with a real name passes without this
  // message.
  EXPECT_EQ(CountLogged("event none"), 1u);
  EXPECT_TRUE(controller->IsActive());
}

}  // namespace
}  // namespace core_test
