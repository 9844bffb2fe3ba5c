/*
 * Checks the records exchanged with the backend against literal JSON: bodies are compared as whole
 * strings on the way out, and answers are parsed from raw text on the way in. The payment tests go
 * one step further and pass a parsed answer to the controller, which reaches the configuration
 * through the global Pool, so the fixture has to register its own GameConfig there first. The
 * remaining tests cover the canned offline answers, which take their configuration as a pointer,
 * and the masking of log bodies that do not parse as JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/ChatData.h"
#include "backend/CreateNewGirlFriendRequest.h"
#include "backend/LogMask.h"
#include "backend/MorvoServerAnswers.h"
#include "backend/PaymentConfigResponse.h"
#include "backend/RandomPersonaRequest.h"
#include "backend/UnlockSlotRequest.h"
#include "backend/UserBalanceResponse.h"
#include "backend/ZarvoGirlFriendController.h"
#include "core/GameConfig.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

using namespace ZEV;
using Currency = PlayerSecret::CurrencyType;

namespace {

TEST(BackendEndpointRecords, NamesFillBothPlaceholders) {
  struct Case {
    const char* text;
    const char* want;
  };
  // Both placeholders receive the same name, and a placeholder that occurs twice is replaced
  // twice.
  for (Case c : {Case{"{girl_name} meets {user_name}", "Ava meets Ava"}, Case{"no placeholder", "no placeholder"},
                 Case{"{girl_name}{girl_name}", "AvaAva"}, Case{"", ""}})
    EXPECT_EQ(ChatData::GetContentWithName(c.text, "Ava"), c.want) << c.text;
}

TEST(BackendEndpointRecords, RequestBodiesUseTheWireNames) {
  JsonDotNetModule json;
  RandomPersonaRequest persona;
  persona.randomType = RandomPersonaType::ReRandom;
  persona.personaKey = 3;
  persona.countTime = 2;
  // The enum travels as its name, not as a number. The comparison covers the whole string, so a
  // changed key order fails too.
  EXPECT_EQ(json.ToJson(persona), R"({"randomType":"ReRandom","personaKey":3,"countTime":2})");

  UnlockSlotRequest slot;
  slot.slotNumber = 3;
  EXPECT_EQ(json.ToJson(slot), R"({"slotNumber":3,"currencyCode":"gold"})");

  CreateNewGirlFriendRequest create;
  create.name = "Ava";
  create.imageId = 5;
  // Unset texts are written as empty strings, but an unset prompt is written as null. The key is
  // present either way.
  EXPECT_EQ(json.ToJson(create), R"({"name":"Ava","imageId":5,"avatarUrl":"","seed":"","prompt":null,"personaKey":-1})");
}

TEST(BackendEndpointRecords, WalletCurrenciesThisClientDoesNotKnowReadAsNone) {
  // A currency may arrive as a name or as a number: 1 reads as energy, while "diamond", 42 and
  // null leave the field empty. An unknown currency neither fails the parse nor drops its entry,
  // so all five entries remain.
  auto r = engine::Json::FromJson<UserBalanceResponse>(
      R"({"data":[{"currencyCode":"gold","balance":3},{"currencyCode":"diamond","balance":9},)"
      R"({"currencyCode":1,"balance":4},{"currencyCode":42,"balance":1},{"currencyCode":null}]})");
  ASSERT_TRUE(r.Ok());
  const auto& data = r.value->data;
  ASSERT_EQ(data.size(), 5u);
  EXPECT_TRUE(data[0].Is(Currency::gold));
  EXPECT_FALSE(data[1].currencyCode.has_value());
  EXPECT_TRUE(data[2].Is(Currency::energy));
  EXPECT_FALSE(data[3].currencyCode.has_value());
  EXPECT_FALSE(data[4].currencyCode.has_value());
}

// The Pool gets a raw pointer while the fixture keeps ownership, so TearDown clears the Pool
// before config is destroyed.
class PaymentConfigTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    Pool::ClearAll();
    Pool::Set(config.get());
    config->economyDataConfig->config.energyCoolDown = 77;
  }
  void TearDown() override {
    Pool::ClearAll();
    engine::Log::SetEcho(true);
  }
  // The data is spliced in as raw JSON text, so the string "null" gives a JSON null rather than a
  // quoted word.
  static PaymentConfigResponse Answer(const std::string& data) {
    auto r = engine::Json::FromJson<PaymentConfigResponse>(R"({"statusCode":"200","data":)" + data + "}");
    EXPECT_TRUE(r.Ok());
    return *r.value;
  }
  std::unique_ptr<GameConfig> config = std::make_unique<GameConfig>();
};

const char* PRICE = R"([{"code":"a","prices":[{"currency":"gold","value":20}]}])";

std::string Config(const std::string& gallery, const std::string& slots, int coolDown, int max) {
  return R"({"gallaryCost":)" + gallery + R"(,"slotGirlfriendCost":)" + slots +
         R"(,"energyCoolDown":)" + std::to_string(coolDown) + R"(,"energyMax":)" + std::to_string(max) + "}";
}

TEST_F(PaymentConfigTest, OnlyACompleteConfigurationReplacesTheOneInUse) {
  struct Case {
    std::string data;
    bool replaces;
  };
  const std::string empty = "[]";
  const std::string unpriced = R"([{"code":"a","prices":[]}])";
  const Case cases[] = {
      {Config(PRICE, PRICE, 60, 50), true},
      {"null", false},
      {Config(empty, PRICE, 60, 50), false},
      {Config(PRICE, empty, 60, 50), false},
      {Config(PRICE, unpriced, 60, 50), false},
      {Config(PRICE, PRICE, 0, 50), false},
      {Config(PRICE, PRICE, 60, 0), false},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh configuration marked with 77. Without this reset the 60
    // stored by the first case would still be there when the rejected cases look for 77.
    config->economyDataConfig->config = EconomyConfig{};
    config->economyDataConfig->config.energyCoolDown = 77;
    EXPECT_EQ(ZarvoGirlFriendController::ApplyPaymentConfig(Answer(c.data)), c.replaces) << c.data;
    EXPECT_EQ(config->economyDataConfig->config.energyCoolDown, c.replaces ? 60 : 77) << c.data;
  }
  // No answer at all is refused in the same way as an incomplete one.
  EXPECT_FALSE(ZarvoGirlFriendController::ApplyPaymentConfig(std::nullopt));
}

// The wire key is spelled gallaryCost while the field is galleryCost; renaming either side alone
// would lose the prices.
TEST_F(PaymentConfigTest, TheGalleryPricesTravelAsGallaryCost) {
  ASSERT_TRUE(ZarvoGirlFriendController::ApplyPaymentConfig(Answer(Config(PRICE, PRICE, 60, 50))));
  const auto& gallery = config->economyDataConfig->config.galleryCost;
  ASSERT_EQ(gallery.size(), 1u);
  ASSERT_EQ(gallery[0].prices.size(), 1u);
  EXPECT_FLOAT_EQ(gallery[0].prices[0].value, 20);
}

TEST(BackendOfflineAnswers, TheCannedLoginCountsAsLoggedIn) {
  LoginResponse login = MorvoServerAnswers::GetMorvoLogin();
  ASSERT_TRUE(login.data);
  EXPECT_FALSE(login.data->accessToken.empty());
  EXPECT_EQ(login.data->versionStatus, "no_update");
  EXPECT_EQ(login.data->userInfo.userID, 0);
  EXPECT_FALSE(login.data->storyMode);
  EXPECT_FALSE(login.data->isFocusChat);
  EXPECT_EQ(MorvoServerAnswers::GetMorvoFilterPrompt("a cat").data, "a cat");
}

// A null configuration and a default-constructed one both give an empty prompt, so callers need
// not tell them apart.
TEST(BackendOfflineAnswers, WithoutConfigurationThePromptIsEmptyAndThereAreNoStyles) {
  EXPECT_EQ(MorvoServerAnswers::GetMorvoPrompt(nullptr).stringValue, "");
  EXPECT_EQ(MorvoServerAnswers::GetMorvoPrompt(nullptr).key, "-1");
  EXPECT_EQ(MorvoServerAnswers::GetMorvoStyle(nullptr), nullptr);
  GameConfig config;
  EXPECT_EQ(MorvoServerAnswers::GetMorvoPrompt(&config).stringValue, "");
}

}  // namespace

namespace {

TEST(BackendLogMask, BrokenBodiesHaveTheirSecretTextsMasked) {
  struct Case {
    const char* body;
    const char* hidden;
  };
  // The leading x keeps these bodies from being valid JSON. The cases cover a space before the
  // colon, escaped quotes inside the value, a second secret after the first, and a value cut off
  // before its closing quote.
  for (Case c : {Case{R"(x {"content" : "hi there", "botId":1)", "hi there"},
                 Case{R"(x {"content":"say \"hi\" now"} y)", "now"},
                 Case{R"(x {"accessToken":"abc","content":"two")", "two"},
                 Case{R"(x {"responseMessage":"cut off)", "cut off"}}) {
    const std::string masked = ZEV::LogMask::Body(c.body, "");
    EXPECT_EQ(masked.find(c.hidden), std::string::npos) << masked;
    EXPECT_NE(masked.find(ZEV::LogMask::MASK), std::string::npos) << masked;
  }
  // A broken body without secret fields comes back unchanged.
  EXPECT_EQ(ZEV::LogMask::Body(R"(x {"botId":1})", ""), R"(x {"botId":1})");
}

}  // namespace
