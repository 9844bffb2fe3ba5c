#pragma once
// The energy refill popup: two offers, a rewarded advert or an exchange of gold. Each opening
// asks the backend what a refill costs and when the next advert refill is allowed; while the
// advert refill waits, its button is off and a countdown shows, and when the countdown runs out
// the popup asks again (one question in flight at a time). A refill that the backend answers
// asks for a balance refresh with the currency fly effect, is reported and closes the popup; a
// refused one leaves it open. Every backend call holds the counted busy popup until it settles.
// Opened by a currency panel, the not-enough-energy reaction and the chat screen. Main thread.
#include "core/BasePopup.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class PanelCostView;
struct RefillRequiresResponse;

class PopupMoreEnergy : public BasePopup {
public:
  // A hidden popup under parent; its nodes are under "MainPanel": BtnBuyByAds, BtnBuyByGold,
  // BtnBack2, TxtRefillCountdown, TxtRefillEnergyCountdown, TxtShowAds, CostMoreEnergy.
  static PopupMoreEnergy* Create(engine::Node* parent);

  void Show() override;
  // Asks the backend for the refill terms; nothing while an earlier question is unanswered.
  void UpdateDatFromServer();
  // The advert refill, once the rewarded advert was watched to the end.
  void OnRefillByAds();
  // The gold refill; too little gold gives the not-enough reaction and asks nothing.
  void OnRefillByGold();
  // The advert button: the rewarded advert, then OnRefillByAds.
  void OnClickBuyByAds();

  bool IsQuerying() const { return m_IsQuerying; }
  int RefillRequirement() const { return m_refillReq; }
  bool CanRefillByGold() const { return m_canRefillByGold; }
  float ResetTime() const { return m_resetTime; }

  engine::Weak<engine::ui::Button> btnBack2;
  engine::Weak<engine::ui::Button> btnBuyByAds;
  engine::Weak<engine::ui::Button> btnBuyByGold;
  engine::Weak<engine::ui::Text> txtRefillRewardValue;
  engine::Weak<engine::ui::Text> txtRefillByGoldValue;
  engine::Weak<engine::ui::Text> txtRefillCountdown;
  engine::Weak<engine::ui::Text> txtRefillEnergyCountdown;
  engine::Weak<engine::ui::Text> txtShowAds;
  engine::Weak<PanelCostView> costMoreEnergy;
  engine::Weak<engine::ui::Text> txtCostMoreEnergy;
  engine::Color colorNormal;
  engine::Color colorNotEnough;

protected:
  void Awake() override;
  void Update() override;

private:
  enum class RefillKind { Ads, Gold };

  void ApplyTerms(const RefillRequiresResponse& answer);
  // The busy popup around a refill call, then the success steps for a result only.
  template <typename T>
  void Refill(engine::Promise<T> call, RefillKind kind);
  void OnRefilled(RefillKind kind);
  bool IsCountdownShown() const;
  void ShowBusy();
  void ReleaseBusy();

  int m_refillReq = 0;
  bool m_canRefillByGold = false;
  float m_resetTime = 0;
  bool m_IsQuerying = false;
};

}  // namespace ZEV
