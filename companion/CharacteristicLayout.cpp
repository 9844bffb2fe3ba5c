/*
 * Shows the run's current persona and swaps it for another after a rewarded advert. Init looks up
 * tempPersona among the loaded personas and passes the match to the information block. A tap on
 * the re-roll button runs ReRandom, whose reward callback runs DrawAnother; the reply stores the
 * new key in tempPersona and calls Init again. Adverts and requests can outlast the panel, so
 * their callbacks hold it weakly.
 */
#include "companion/CharacteristicLayout.h"

#include "backend/NetworkGroup.h"
#include "companion/CharacteristicInfo.h"
#include "core/GroupPopup.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/RewardAdNewPersona.h"

namespace ZEV {

CharacteristicLayout* CharacteristicLayout::Create(engine::Node* parent, engine::Vec2 pos, engine::Vec2 size) {
  engine::ui::Image* back = engine::ui::CreateImage(parent, "Characteristic", ScreenLayout::PANEL.WithAlpha(0.92f));
  back->SetCornerRadius(ScreenLayout::CORNER_RADIUS);
  back->GetRectTransform()->SetSizeDelta(size);
  back->GetRectTransform()->SetAnchoredPosition(pos);
  engine::Node* node = back->GetNode();
  auto* layout = node->AddComponent<CharacteristicLayout>();
  // With the default height of 440 this is 170. The information block then sits at -50 and, being
  // 300 high, spans -200 to 100, below the name row.
  const float top = size.y / 2 - 50;
  engine::ui::Text* name = ScreenLayout::AddLabel(node, "TxtGFName", "", {-size.x / 2 + 280, top}, {500, 70},
                                                  ScreenLayout::BODY_FONT);
  name->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  name->SetFontStyle(engine::media::FontStyle::Bold);
  layout->m_TxtGFName = name;
  layout->m_BtnNewEgo = ScreenLayout::AddButton(node, "BtnNewEgo", "New persona", {size.x / 2 - 200, top}, {340, 80});
  layout->m_Info = CharacteristicInfo::Create(node, {0, top - 220}, size.x - 80);
  engine::Weak<CharacteristicLayout> self(layout);
  layout->m_BtnNewEgo->onClick.SetListener([self] {
    if (CharacteristicLayout* l = self.Get()) l->ReRandom();
  });
  return layout;
}

// With personas off it returns without touching the panel. The re-roll button is set before the
// lookup, so it follows isNewGF even when no persona is found; a negative tempPersona counts as
// none. The number, name and details change only after a match.
void CharacteristicLayout::Init(int number, bool isNewGF) {
  const ZEV::Game* game = Game();
  if (!game || !game->isHaveChatPersonalities) return;
  if (engine::ui::Button* reroll = m_BtnNewEgo.Get()) reroll->gameObject()->SetActive(isNewGF);
  PersonalityGF* persona = game->tempPersona < 0 ? nullptr : FindPersona(game->tempPersona);
  if (!persona) return;
  numberImage = number;
  if (engine::ui::Text* name = m_TxtGFName.Get())
    if (const PlayerSecret* player = PlayerData()) name->SetText(player->lastestHername);
  if (CharacteristicInfo* info = m_Info.Get()) info->InitData(*persona);
}

// The first match wins and null entries are skipped. The pointer is borrowed from the run's list,
// so use it at once rather than keep it.
PersonalityGF* CharacteristicLayout::FindPersona(int32_t key) {
  const ZEV::Game* game = Game();
  if (!game) return nullptr;
  for (const auto& persona : game->listServerPersonality)
    if (persona && persona->key == key) return persona.get();
  return nullptr;
}

void CharacteristicLayout::ReRandom() {
  ServicesController* hub = Services();
  if (!hub) return;
  engine::Weak<CharacteristicLayout> self(this);
  hub->ShowRewardAds(
      [self] {
        if (CharacteristicLayout* layout = self.Get()) layout->DrawAnother();
      },
      nullptr, true);
}

void CharacteristicLayout::DrawAnother() {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  ZEV::Game* game = Game();
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  if (!network || !game) return;
  PopupLoading* busy = popups ? popups->PopupLoading() : nullptr;
  // Shown only after the network and run state checks, since the Finally step of the request is
  // what takes it down. Without a popup the request still goes out.
  if (busy) popups->ShowPopup(busy);
  engine::Weak<PopupLoading> busyRef(busy);
  engine::Weak<CharacteristicLayout> self(this);
  network->GetRandomPersona(RandomPersonaType::ReRandom, game->tempPersona)
      .Then([self](const std::optional<PersonalityGF>& persona) {
        ZEV::Game* g = Game();
        PlayerSecret* player = PlayerData();
        // An empty reply changes neither the persona nor the counter.
        if (!persona || !g || !player) return;
        // Saved before the overwrite because the tracking event reports both keys: going from 7 to
        // 12 sends 7 and 12.
        const int32_t oldKey = g->tempPersona;
        g->tempPersona = persona->key;
        player->countCharacteristicNewEgo += 1;
        // Replaces the increment above: a count of 9 becomes 10, then 1, so this draw is itself
        // counted as the first.
        if (persona->star == 4 && g->is4StarResetCountPersona) player->countCharacteristicNewEgo = 1;
        // The new key and count are kept even if the panel has gone; the event then reports
        // picture number 0.
        CharacteristicLayout* layout = self.Get();
        if (ServicesController* hub = Services()) {
          TrackingEvent::RewardAdNewPersona evt(layout ? layout->numberImage : 0, oldKey, persona->key);
          hub->PushEvent(evt);
        }
        if (layout) layout->Init(layout->numberImage, true);
      })
      .Finally([busyRef] {
        // Placed in Finally so that the early return above and a failed request reach it too.
        if (PopupLoading* b = busyRef.Get()) b->CheckHide();
      });
}

}  // namespace ZEV
