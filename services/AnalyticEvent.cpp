#include "services/AnalyticEvent.h"

#include "core/Pool.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"

namespace ZEV {

PlayerSecret* AnalyticEvent::DataPlayer() const { return m_DataPlayer ? m_DataPlayer : Pool::Get<PlayerSecret>(); }

EventParams AnalyticEvent::GetParams() {
  EventParams params;
  PlayerSecret* player = DataPlayer();
  if (!player) return params;
  params.Set("curent_energy", player->GetCurrency(PlayerSecret::CurrencyType::energy));
  params.Set("curent_gold", player->GetCurrency(PlayerSecret::CurrencyType::gold));
  params.Set("count_chat", player->countChat);
  params.Set("count_gf", static_cast<int32_t>(player->listGirlFriend.size()));
  int32_t images = 0;
  for (const auto& gf : player->listGirlFriend)
    if (gf) images += gf->CountImages();
  params.Set("count_img", images);
  return params;
}

}  // namespace ZEV
