// The JSON module and the three preference stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/JsonDotNetModule.h"
#include "core/PlayerPrefsModule.h"
#include "core/SecurePlayerPrefsModule.h"
#include "core/SecurePlayerPrefsUtilModule.h"
#include "core/SecurityPlayerPrefs.h"
#include "data/PlayerSecret.h"
#include "data/StoryGF.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"
#include "modules_fixture.h"

namespace core_test {
namespace {

enum class StoreKind { Plain, Secure, SecureUtil };

// Each store gets a JSON module of its own, and callers see just the common interface, so one test
// body can serve all three kinds.
std::unique_ptr<ZEV::IDataService> Make(StoreKind kind) {
  auto json = std::make_shared<ZEV::JsonDotNetModule>();
  switch (kind) {
    case StoreKind::Plain:
      return std::make_unique<ZEV::PlayerPrefsModule>(json);
    case StoreKind::Secure:
      return std::make_unique<ZEV::SecurePlayerPrefsModule>(json);
    case StoreKind::SecureUtil:
      return std::make_unique<ZEV::SecurePlayerPrefsUtilModule>(json);
  }
  // Reached only by a value outside the enum.
  return nullptr;
}

// Every TEST_P below runs once per store kind, each time with a new folder and a new store, so
// keys never carry over between tests.
class Stores : public ::testing::TestWithParam<StoreKind> {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    store = Make(GetParam());
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  // Declared before the store on purpose: members are destroyed in reverse order, so the store is
  // gone before the folder is wiped.
  TempDataDir dir{"stores"};
  std::unique_ptr<ZEV::IDataService> store;
};

TEST_P(Stores, GetBoolTable) {
  EXPECT_TRUE(store->GetBool("b", true));
  EXPECT_FALSE(store->GetBool("b", false));
  store->SetBool("b", false);
  EXPECT_FALSE(store->GetBool("b", true));
  store->SetBool("b", true);
  EXPECT_TRUE(store->GetBool("b", false));
  // Booleans share storage with integers: true is kept as 1. When read as a boolean, 0 is false, 1
  // and 7 are true, and -1 counts as not set and gives the caller's default.
  EXPECT_EQ(store->GetInt("b", 0), 1);
  store->SetInt("b", 7);
  EXPECT_TRUE(store->GetBool("b", false));
  store->SetInt("b", -1);
  EXPECT_TRUE(store->GetBool("b", true));
  EXPECT_FALSE(store->GetBool("b", false));
}

TEST_P(Stores, RoundTripsValuesAndDefaults) {
  store->SetInt("i", -123456);
  // Compared exactly further down, so the stored form has to keep every bit of the float.
  store->SetFloat("f", 0.1f);
  // Holds UTF-8 sequences of up to four bytes, to show that neither the JSON file nor the cipher
  // damages text outside ASCII.
  const std::string unicode = "\xe5\xa5\xb3\xe5\x8f\x8b Zo\xc3\xab \xf0\x9f\x92\x9c";
  store->SetString("s", unicode);
  EXPECT_EQ(store->GetInt("i", 0), -123456);
  EXPECT_EQ(store->GetFloat("f", 0), 0.1f);
  EXPECT_EQ(store->GetString("s", ""), unicode);
  EXPECT_EQ(store->GetInt("never", 42), 42);
  EXPECT_EQ(store->GetFloat("never", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("never", "d"), "d");
  EXPECT_TRUE(store->HasKey("i"));
  EXPECT_FALSE(store->HasKey("never"));
  ASSERT_TRUE(store->Save());
  // Throws away the values in memory, so the read below has to come from the saved file.
  engine::Prefs::Reload();
  EXPECT_EQ(store->GetString("s", ""), unicode);
}

TEST_P(Stores, ObjectsAsJson) {
  auto fallback = std::make_shared<ZEV::StoryGF>();
  EXPECT_EQ(store->GetObject<ZEV::StoryGF>("story", fallback), fallback);  // the same object
  auto story = std::make_shared<ZEV::StoryGF>();
  story->id = 5;
  story->name = "N";
  store->SetObject("story", story);
  auto back = store->GetObject<ZEV::StoryGF>("story", fallback);
  ASSERT_TRUE(back);
  EXPECT_NE(back, fallback);
  EXPECT_EQ(back->id, 5);
  // A null object is stored as the text "null". The key then exists, but reading it still gives
  // the fallback.
  store->SetObject("story", std::shared_ptr<ZEV::StoryGF>());
  EXPECT_EQ(store->GetString("story", ""), "null");
  EXPECT_EQ(store->GetObject<ZEV::StoryGF>("story", fallback), fallback);
  store->SetString("story", "{broken");
  EXPECT_EQ(store->GetObject<ZEV::StoryGF>("story", fallback), fallback);
  // GetObject hides damage behind the fallback. ReadObject reports it, so a caller can tell a
  // broken record from an absent one.
  EXPECT_EQ(store->ReadObject<ZEV::StoryGF>("story").state, ZEV::StoredObject<ZEV::StoryGF>::State::Corrupt);
  // This is valid JSON, but an array can't fill an object, so it counts as corrupt too.
  store->SetString("story", "[1,2]");
  EXPECT_EQ(store->ReadObject<ZEV::StoryGF>("story").state, ZEV::StoredObject<ZEV::StoryGF>::State::Corrupt);
}

TEST_P(Stores, LoadNeverCallsBack) {
  bool called = false;
  // No store runs the callback, so nothing may wait for it.
  store->Load([&] { called = true; });
  EXPECT_FALSE(called);
}

// The last argument names each run after its store kind. Such names must be unique and may not
// contain spaces or dashes.
INSTANTIATE_TEST_SUITE_P(All, Stores,
                         ::testing::Values(StoreKind::Plain, StoreKind::Secure, StoreKind::SecureUtil),
                         [](const auto& info) {
                           switch (info.param) {
                             case StoreKind::Plain: return "Plain";
                             case StoreKind::Secure: return "Secure";
                             case StoreKind::SecureUtil: return "SecureUtil";
                           }
                           return "Unknown";
                         });

TEST(StoresApart, AValueIsReadOnlyThroughItsStore) {
  engine::Log::SetEcho(false);
  TempDataDir dir("apart");
  auto plain = Make(StoreKind::Plain);
  auto secure = Make(StoreKind::Secure);
  auto util = Make(StoreKind::SecureUtil);
  // One key and one preference file, but three separate values: each store writes in its own form
  // and doesn't see what the others wrote.
  plain->SetInt("k", 1);
  secure->SetInt("k", 2);
  util->SetInt("k", 3);
  EXPECT_EQ(plain->GetInt("k", 0), 1);
  EXPECT_EQ(secure->GetInt("k", 0), 2);
  EXPECT_EQ(util->GetInt("k", 0), 3);
  // The static class reads the value written by the Secure store, so those two share one stored
  // form, apart from the util store.
  EXPECT_EQ(ZEV::SecurityPlayerPrefs::GetInt("k", 0), 2);
  engine::Log::SetEcho(true);
}

TEST(StoresSecret, EncipheredRecordIsNotInClearOnDisk) {
  TempDataDir dir("secret");
  ZEV::SecurePlayerPrefsModule store(std::make_shared<ZEV::JsonDotNetModule>());
  auto player = std::make_shared<ZEV::PlayerSecret>();
  player->accessToken = "very-secret-token";
  store.SetObject("PlayerData", player);
  // Needed before the file is read, since the checks look at what is on disk.
  ASSERT_TRUE(store.Save());
  auto file = engine::Files::ReadAll(dir.Path() / "prefs.json");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->find("very-secret-token"), std::string::npos);
  // The key name is hidden as well as the value, so the file doesn't reveal which records it
  // holds.
  EXPECT_EQ(file->find("PlayerData"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "prefs.key"));
  EXPECT_EQ(store.GetObject<ZEV::PlayerSecret>("PlayerData", nullptr)->accessToken, "very-secret-token");
}

TEST(JsonModule, EmptyTextIsNullAndTreeAccess) {
  engine::Log::SetEcho(false);
  ZEV::JsonDotNetModule json;
  EXPECT_EQ(json.FromJson<ZEV::StoryGF>(""), nullptr);
  EXPECT_EQ(json.FromJson<ZEV::StoryGF>("null"), nullptr);
  // FromJson gives null for broken text just as it does for "null". Decode keeps the failure
  // visible through Ok().
  EXPECT_EQ(json.FromJson<ZEV::StoryGF>("{oops"), nullptr);
  EXPECT_FALSE(json.Decode<ZEV::StoryGF>("{oops").Ok());
  // The unknown field is ignored, and a field missing from the text keeps its default from the
  // type: lastOptionId stays -1 and doesn't become 0.
  auto s = json.FromJson<ZEV::StoryGF>(R"({"id":2,"other":1})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->id, 2);
  EXPECT_EQ(s->lastOptionId, -1);
  ZEV::StoryGF story;
  // Fields are written in a fixed order, and defaults are not left out.
  EXPECT_EQ(json.ToJson(story), R"({"id":0,"name":"","introduce":"","lastOptionId":-1})");
  auto tree = json.ToJObject(R"({"a":[1,2]})");
  ASSERT_TRUE(tree);
  EXPECT_EQ((*tree)["a"][1], 2);
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace core_test
