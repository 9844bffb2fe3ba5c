// The balance panels with their add buttons, the price labels, and the currency bar.
#include <gtest/gtest.h>

#include "core/EventList.h"
#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "home/PanelCostView.h"
#include "home/PanelCurrency.h"
#include "home/PopupMoreEnergy.h"
#include "home_fixture.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;

// Fixture for the balance panels and price label. SetUp puts the currency bar and one price label
// on a shared screen, and the energy popup under the popups node. Each test then calls Build()
// before it touches them, and reads results back through the helpers below or by node path.
class PanelsTest : public HomeFixture {
protected:
  void SetUp() override {
    HomeFixture::SetUp();
    screen = engine::ui::CreateStretchedNode(root, "Screen")->GetNode();
    bar = ZEV::ScreenLayout::AddCurrencyBar(screen);
    energyPopup = ZEV::PopupMoreEnergy::Create(popupsNode);
    cost = ZEV::PanelCostView::Create(screen, "Cost");
  }
  // The result of Find is used at once, so the name must be a child of the bar.
  ZEV::PanelCurrency* Panel(const char* name) { return bar->Find(name)->GetComponent<ZEV::PanelCurrency>(); }
  // Keeps the prices in the order given, which matters because SetValue without a currency takes
  // the first one.
  static ZEV::EconomyIAPConfig Prices(std::vector<std::pair<Currency, float>> list) {
    ZEV::EconomyIAPConfig config;
    for (auto [c, v] : list) {
      ZEV::EconomyCurrency price;
      price.currency = c;
      price.value = v;
      config.prices.push_back(price);
    }
    return config;
  }
  std::string Amount() const { return cost->m_txtCurrencyNumber->GetText(); }
  std::shared_ptr<engine::media::Sprite> Icon() const { return cost->m_currencyImage->GetSprite(); }
  bool IconShown() const { return cost->m_currencyImage->GetNode()->ActiveSelf(); }

  engine::Node* screen = nullptr;
  engine::Node* bar = nullptr;
  ZEV::PopupMoreEnergy* energyPopup = nullptr;
  ZEV::PanelCostView* cost = nullptr;
};

TEST_F(PanelsTest, TheBarHoldsAGoldAndAnEnergyPanelWithTheirAddButtons) {
  Build();
  EXPECT_TRUE(engine::ui::IsShown(root, "Screen/TopBar/PanelGold/BtnAdd"));
  EXPECT_TRUE(engine::ui::IsShown(root, "Screen/TopBar/PanelEnergy/BtnAdd"));
  EXPECT_EQ(Panel("PanelGold")->CurrentType(), Currency::gold);
  EXPECT_EQ(Panel("PanelEnergy")->CurrentType(), Currency::energy);
  EXPECT_EQ(uiGroup->PanelCurrencyGold(), Panel("PanelGold"));
}

TEST_F(PanelsTest, BalancesShowInTheGeneralFormatAndAPanelRefreshesWhenShown) {
  player->SetCurrency(Currency::gold, 2.5f);
  // The general format keeps seven significant digits, so 12345678 becomes 1.2345678E+07 and
  // rounds to 1.234568E+07.
  player->SetCurrency(Currency::energy, 12345678);
  Build();
  EXPECT_EQ(engine::ui::ShownText(root, "Screen/TopBar/PanelGold/TxtValue"), "2.5");
  EXPECT_EQ(engine::ui::ShownText(root, "Screen/TopBar/PanelEnergy/TxtValue"), "1.234568E+07");
  // The balance changes while the screen is hidden, so the label has to pick up 20 by the time the
  // screen is back.
  screen->SetActive(false);
  player->SetCurrency(Currency::gold, 20);
  screen->SetActive(true);
  EXPECT_EQ(engine::ui::ShownText(root, "Screen/TopBar/PanelGold/TxtValue"), "20") << "no refresh call needed";
}

TEST_F(PanelsTest, AddButtonsLeadToMoreOfTheirCurrencyUnlessSwitchedOff) {
  Build();
  ASSERT_TRUE(engine::ui::Click(root, "Screen/TopBar/PanelGold/BtnAdd").ok);
  EXPECT_EQ(events->Count(GP::SHOP_SCREEN), 1);
  ASSERT_TRUE(engine::ui::Click(root, "Screen/TopBar/PanelEnergy/BtnAdd").ok);
  EXPECT_TRUE(energyPopup->IsShow());
  // The popup is closed and given half a second, so the later IsShow check cannot be satisfied or
  // spoiled by this first tap.
  energyPopup->Hide();
  Run(0.5f);

  // Switched off, the button hides; a tap that still reaches it does nothing.
  ZEV::PanelCurrency* gold = Panel("PanelGold");
  ZEV::PanelCurrency* energy = Panel("PanelEnergy");
  // One call on the group switches both panels, so gold and energy are both tried below.
  uiGroup->UpdateCurrencyAddEvent(false);
  EXPECT_FALSE(engine::ui::IsShown(root, "Screen/TopBar/PanelGold/BtnAdd"));
  // Calling the handlers directly gets past the hidden button. The shop count staying at 1 shows
  // that the handler checks the switch too.
  gold->OnClickAddMore();
  energy->OnClickAddMore();
  EXPECT_EQ(events->Count(GP::SHOP_SCREEN), 1);
  EXPECT_FALSE(energyPopup->IsShow());

  uiGroup->UpdateCurrencyAddEvent(true);
  ASSERT_TRUE(engine::ui::Click(root, "Screen/TopBar/PanelGold/BtnAdd").ok);
  EXPECT_EQ(events->Count(GP::SHOP_SCREEN), 2) << "switching on restores the action";
}

TEST_F(PanelsTest, PriceLabelsShowTheAmountAndTheCurrencyIcon) {
  Build();
  cost->SetValue(Currency::gold, 50);
  EXPECT_EQ(Amount(), "x50");
  EXPECT_EQ(Icon(), config->economyDataConfig->spr_currencyCoin);
  EXPECT_TRUE(IconShown());

  const auto both = Prices({{Currency::gold, 2.5f}, {Currency::energy, 20}});
  // Gold comes first in the list, so "x20" proves the lookup goes by currency and not by position.
  cost->SetValue(&both, Currency::energy);
  EXPECT_EQ(Amount(), "x20");
  EXPECT_EQ(Icon(), config->economyDataConfig->spr_currencyEnergy);
  cost->SetValue(&both);
  EXPECT_EQ(Amount(), "x2.5") << "the first price";
  EXPECT_EQ(cost->CurrentType(), Currency::gold);
  // A bare number changes only the amount. Gold is still there from the call before.
  cost->SetValue(7);
  EXPECT_EQ(Amount(), "x7");
  EXPECT_EQ(cost->CurrentType(), Currency::gold) << "the currency stays";

  // The simple format drops the "x", so an amount of 1 reads "1" and not "x1".
  cost->simpleFormat = true;
  // The temporary config lives until the end of this statement, so the reference to its first
  // price is valid only during the call.
  cost->SetValue(Prices({{Currency::rewardAds, 1}}).prices.front());
  EXPECT_EQ(Amount(), "1");
  EXPECT_EQ(Icon(), nullptr) << "a rewarded advert has no currency icon";
  EXPECT_FALSE(IconShown());
}

TEST_F(PanelsTest, AMissingPriceIsLoggedAndChangesNothing) {
  Build();
  // Gives the label a known state, so each failing call below can be seen to leave it alone.
  cost->SetValue(Currency::gold, 50);
  const auto goldOnly = Prices({{Currency::gold, 5}});
  // There is no fallback to the gold price. If there were, the label would read "x5".
  cost->SetValue(&goldOnly, Currency::energy);
  EXPECT_TRUE(Logged("Not found energy"));
  EXPECT_EQ(Amount(), "x50");
  EXPECT_EQ(Icon(), config->economyDataConfig->spr_currencyCoin);
  const ZEV::EconomyIAPConfig empty;
  cost->SetValue(&empty);
  // The cast picks the config overload for a null pointer. Null and an empty price list are both
  // ignored, so the label still reads "x50".
  cost->SetValue(static_cast<const ZEV::EconomyIAPConfig*>(nullptr));
  EXPECT_EQ(Amount(), "x50");
}

}  // namespace
}  // namespace home_test
