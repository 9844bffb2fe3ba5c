/*
 * Tests how ad revenue turns into milestone events and how milestone lists are read from an event
 * table. The fixture hands ServiceData a callback that stores what is pushed, so a test calls Init
 * first, feeds amounts through OnAdRevenue, then reads the stored events and the running sums. A
 * second group drives RevMilestone by itself over many steps and totals, with a slow count of
 * multiples as the reference. Amounts are floats, so those counts are worked out from the rounded
 * totals and not from ideal decimal sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServiceData.h"
#include "services_fixture.h"

using namespace ZEV;

namespace {

struct Pushed {
  std::string name;
  float value;
};

class RevenueTest : public services_test::ServicesFixture {
public:
  // The callback captures the fixture, so data must not push after the fixture is gone; the tests
  // keep data as a local, which ends first. The event parameters are dropped, since only name and
  // value are checked.
  void InitData(ServiceData& data, const AdjustAnalyticEventConfig* table = nullptr) {
    data.Init(table, [this](const std::string& name, float value, EventParams) { pushed.push_back({name, value}); });
  }
  std::vector<Pushed> pushed;
};

TEST_F(RevenueTest, ThreeSmallImpressionsCrossTheOneCentMilestoneOnce) {
  ServiceData data;
  InitData(data);
  // The sums run 0.004, 0.008, 0.012, so only the third call passes 0.01.
  for (int i = 0; i < 3; ++i) data.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.004f);
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].name, "rev_all_ad_1_cent");
  EXPECT_NEAR(pushed[0].value, 0.012f, 1e-6);
  EXPECT_NEAR(data.ListRevMilestones[0].value, 0.02f, 1e-6);
  EXPECT_NEAR(data.revInterAd, 0.012f, 1e-6);
  // One interstitial amount counts in two sums: its own and the one shared with rewarded ads.
  EXPECT_NEAR(data.revInterNReward, 0.012f, 1e-6);
  EXPECT_FLOAT_EQ(data.lastRevInterAds, 0.004f);
}

TEST_F(RevenueTest, OneLargeImpressionFiresEachCrossedMilestoneOnceInListOrder) {
  ServiceData data;
  InitData(data);
  // 0.07 is past seven multiples of 0.01 but gives a single one-cent event, carrying the full
  // total. It is also past 0.05, which gives the second event.
  data.OnAdRevenue(AdsEnum::BANNER_BOTTOM, 0.07f);
  ASSERT_EQ(pushed.size(), 2u);
  EXPECT_EQ(pushed[0].name, "rev_all_ad_1_cent");
  EXPECT_EQ(pushed[1].name, "rev_all_ad_5_cent");
  EXPECT_FLOAT_EQ(pushed[0].value, 0.07f);
  EXPECT_FLOAT_EQ(pushed[1].value, 0.07f);
  EXPECT_FLOAT_EQ(data.revBannerAd, 0.07f);
  EXPECT_FLOAT_EQ(data.revInterAd, 0.0f);
}

TEST_F(RevenueTest, MilestoneMarksSurviveAReloadSoTheNextValueSitsAboveTheMark) {
  ServiceData data;
  InitData(data);
  // A saved mark of 0.034 for the 0.01 step must put the next milestone at 0.04, the first
  // multiple above it.
  data.dictMilestoneCentRev[0.01f] = 0.034f;
  const std::string text = engine::Json::ToJson(data);
  EXPECT_NE(text.find("\"0.01\":0.034"), std::string::npos) << text;
  EXPECT_EQ(text.find("dictCustomParams"), std::string::npos);
  EXPECT_EQ(text.find("m_ListSetup"), std::string::npos);

  auto loaded = engine::Json::FromJson<ServiceData>(text);
  ASSERT_TRUE(loaded.Ok());
  // Init has to run again on the loaded record: it supplies the callback, and the milestones
  // checked below are read after it.
  InitData(*loaded.value);
  EXPECT_NEAR(loaded.value->ListRevMilestones[0].value, 0.04f, 1e-6);
  EXPECT_EQ(loaded.value->dictMilestoneCentRev.size(), 5u);  // found again, not added beside
}

TEST_F(RevenueTest, ViewCountMarksAndPurchaseValueReportTheDifferenceOnce) {
  ServiceData data;
  InitData(data);
  data.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.002f);
  EXPECT_FLOAT_EQ(data.GetValueToSumRevAd(RevAdType::INTER, 10), 0.002f);
  data.SetValueToSumRevAd(RevAdType::INTER, 10);
  EXPECT_FLOAT_EQ(data.GetValueToSumRevAd(RevAdType::INTER, 10), 0.0f);
  // Reading this value also moves its mark, so the second read finds nothing new.
  EXPECT_FLOAT_EQ(data.GetRevFBPurchaseValueToSum(), 0.002f);
  EXPECT_FLOAT_EQ(data.GetRevFBPurchaseValueToSum(), 0.0f);
}

void Fill(AdjustAnalyticEventConfig& table, std::vector<std::string> names) {
  for (auto& n : names) {
    AdjustAnalyticEventConfig::Param p;
    p.gameEvent = n;
    table.listData.push_back(p);
  }
}

// The names share prefixes on purpose: "rev_inter_n_reward_20" also begins with "rev_inter_", and
// "play_level_first_time_2" with "play_level_". Each number must land in its own family only.
// Entries ending in 0 give no milestone, and "rev_all_ad_7" gives none because it lacks the
// "_cent" ending.
TEST_F(RevenueTest, EventTableGivesMilestoneFamiliesWithoutCapturingEachOther) {
  AdjustAnalyticEventConfig table;
  Fill(table, {"rev_inter_5", "rev_inter_10", "rev_inter_n_reward_20", "rev_reward_3", "rev_inter_0",
                        "rev_all_ad_50_cent", "rev_all_ad_7", "rev_all_ad_0_cent", "play_level_first_time_2", "play_level_4"});
  auto m = table.GetListMilestone();
  EXPECT_EQ(m[RevAdType::INTER], (std::vector<int>{5, 10}));
  EXPECT_TRUE(m[RevAdType::BANNER].empty());
  EXPECT_EQ(m[RevAdType::REWARD], (std::vector<int>{3}));
  EXPECT_EQ(m[RevAdType::INTER_N_REWARD], (std::vector<int>{20}));
  auto cents = table.GetListRevAllAdCentMilestone();
  ASSERT_EQ(cents.size(), 1u);
  EXPECT_EQ(cents[0].eventName, "rev_all_ad_50_cent");
  EXPECT_FLOAT_EQ(cents[0].step, 0.5f);
  EXPECT_EQ(table.GetListPlayLevel(), (std::vector<int>{4}));
  EXPECT_EQ(table.GetListPlayLevelFirstTime(), (std::vector<int>{2}));
}

TEST_F(RevenueTest, SpreadsheetRowsTrimCellsAndOnlyExactTrueCounts) {
  AdjustAnalyticEventConfig table;
  const std::vector<std::vector<std::string>> rows = {
      {"Event", "x", "y", "Adjust Android", "Firebase Android", "Adjust iOS"},
      {"chat_gf", "", "", "  tok1 ", "true", ""},
      {"  ", "", "", "tok2", "TRUE", ""},
      {"chat_gf", "", "", "tok3", "TRUE", ""}};
  ASSERT_TRUE(table.LoadFromRows(rows));
  ASSERT_EQ(table.listData.size(), 2u);
  EXPECT_EQ(table.listData[0].android.adjustEventId, "tok1");
  EXPECT_FALSE(table.listData[0].android.isPushEventFirebase);
  EXPECT_TRUE(table.listData[1].android.isPushEventFirebase);
  // The argument picks the platform column: true finds the Android token, while the blank iOS
  // cells leave the other map empty.
  EXPECT_EQ(table.GetDictEvent(true).at("chat_gf"), "tok3");
  EXPECT_TRUE(table.GetDictEvent(false).empty());
  // A load with no usable rows keeps the table.
  EXPECT_FALSE(table.LoadFromRows({{"Event"}, {"  "}}));
  EXPECT_EQ(table.listData.size(), 2u);
}

}  // namespace

namespace {

// The first multiple of step strictly above total, counted the slow way.
int MultiplesAtOrBelow(float step, float total) {
  // The step must be above zero, or the loop would not end for a total of zero or more. Each
  // product is made in double and rounded once to float, so it compares equal to a total that is
  // that multiple. Step 0.01 and total 0.034 give 3.
  int m = 0;
  while (static_cast<float>(static_cast<double>(step) * (m + 1)) <= total) ++m;
  return m;
}

TEST(RevMilestoneSweep, TheNextMilestoneIsAlwaysStrictlyAboveTheTotal) {
  for (const float step : {0.01f, 0.05f, 0.1f, 0.5f, 1.0f}) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Totals that are multiples of the step, as a float product: each fires once, never twice.
    RevMilestone milestone("m", step);
    int fired = 0;
    for (int k = 1; k <= 300; ++k) {
      const float total = static_cast<float>(k) * step;
      if (milestone.IsEnoughRev(total)) ++fired;
      EXPECT_FALSE(milestone.IsEnoughRev(total)) << "k " << k << ": the same total fired again";
      EXPECT_GT(milestone.value, total) << "k " << k;
      // Being above the total is not enough: the milestone must be the very next multiple, with
      // none skipped.
      EXPECT_EQ(MultiplesAtOrBelow(step, milestone.value), MultiplesAtOrBelow(step, total) + 1) << "k " << k;
      // After a restart the milestone sits above the saved mark as well.
      RevMilestone restarted("m", step);
      restarted.InitRev(total);
      EXPECT_EQ(restarted.value, milestone.value) << "k " << k;
    }
    EXPECT_EQ(fired, 300);
    // Running sums in whole, half and third steps: every event crosses a multiple not crossed
    // before (a float sum may jump two at once, which fires once); in half and third steps no
    // addition can jump two, so there is one event per multiple.
    for (const int parts : {1, 2, 3}) {
      RevMilestone running("m", step);
      float total = 0;
      int events = 0, crossedAtLastEvent = 0;
      for (int i = 0; i < 300; ++i) {
        total += step / static_cast<float>(parts);
        if (!running.IsEnoughRev(total)) continue;
        ++events;
        // Rounding builds up in the running sum, so the expected count comes from the actual total
        // and not from i.
        const int crossed = MultiplesAtOrBelow(step, total);
        EXPECT_GT(crossed, crossedAtLastEvent) << parts << " parts, addition " << i;
        crossedAtLastEvent = crossed;
        EXPECT_EQ(MultiplesAtOrBelow(step, running.value), crossed + 1) << parts << " parts, addition " << i;
      }
      if (parts > 1) {
        // With two parts, 300 additions come to about 150 steps; with three, about 100.
        EXPECT_EQ(events, MultiplesAtOrBelow(step, total)) << parts << " parts";
      }
    }
  }
}

TEST_F(RevenueTest, FiveCentsInHalfCentsFireTheOneCentMilestoneFiveTimes) {
  ServiceData data;
  InitData(data);
  for (int i = 0; i < 10; ++i) data.OnAdRevenue(AdsEnum::REWARD, 0.005f);
  int oneCent = 0, fiveCent = 0;
  for (const Pushed& p : pushed) {
    oneCent += p.name == "rev_all_ad_1_cent";
    fiveCent += p.name == "rev_all_ad_5_cent";
  }
  // Ten additions of 0.005 may land just under or on 0.05, so the expected count follows the
  // stored total.
  EXPECT_EQ(oneCent, MultiplesAtOrBelow(0.01f, data.revTotalAd));
  EXPECT_LE(oneCent, 5);
  EXPECT_EQ(fiveCent, MultiplesAtOrBelow(0.05f, data.revTotalAd));
}

}  // namespace
