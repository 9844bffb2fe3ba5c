#include "home/ScreenStart.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "core/ScreenLayout.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/media/Texture.h"

namespace ZEV {

ScreenStart* ScreenStart::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenStart>(parent, "ScreenStart", "Companions");
  ScreenLayout::AddCurrencyBar(screen->gameObject());
  return screen;
}

void ScreenStart::LoadAllAvatar() {
  ++m_LoadGeneration;
  isDoneLoadAvatar = false;
  std::vector<std::string> urls;
  if (const PlayerSecret* player = PlayerData())
    for (const auto& gf : player->listGirlFriend)
      if (gf && !gf->avatar.empty()) urls.push_back(gf->avatar);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (urls.empty() || !network) {
    m_PendingAvatars = 0;
    isDoneLoadAvatar = true;
    return;
  }
  m_PendingAvatars = static_cast<int>(urls.size());
  engine::Weak<ScreenStart> self(this);
  const int generation = m_LoadGeneration;
  for (const std::string& url : urls)
    network->GetImageTextureAsync(url).Finally([self, generation] {
      ScreenStart* screen = self.Get();
      if (screen && screen->m_LoadGeneration == generation) screen->OnAvatarSettled();
    });
}

void ScreenStart::OnAvatarSettled() {
  if (m_PendingAvatars > 0) --m_PendingAvatars;
  if (m_PendingAvatars == 0) isDoneLoadAvatar = true;
}

}  // namespace ZEV
