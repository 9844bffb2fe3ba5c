/*
 * Answers each header value by looking it up at the moment of the call, either in a pooled record
 * or in the configuration held by the services controller. Nothing is cached, so a changed token
 * or variant shows in the next request.
 */
#include "backend/GameNetworkData.h"

#include "core/Controllers.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

// Null when no controller is registered or it has no configuration yet; callers test for that. The
// pointer is borrowed from the controller and is not to be kept.
const ServicesConfig* Config() {
  auto* hub = ::Controllers::Get<ServicesController>();
  return hub ? hub->config.get() : nullptr;
}

}  // namespace

std::string GameNetworkData::AccessToken() const {
  // The offline mode's placeholder lives on the run state only, so it never replaces the stored
  // login; its requests still carry it.
  const Game* game = Pool::Get<Game>();
  // Both conditions count: with the mode on but an empty placeholder, the stored token is still
  // sent.
  if (game->isMorvoServer && !game->accessToken.empty()) return game->accessToken;
  return Pool::Get<PlayerSecret>()->accessToken;
}

std::string GameNetworkData::AbVersionName() const { return Pool::Get<ServiceData>()->abVersionName; }

std::string GameNetworkData::Platform() const {
  const ServicesConfig* config = Config();
  return config ? config->platform : std::string{};
}

std::string GameNetworkData::AndroidVersion() const {
  const ServicesConfig* config = Config();
  return config ? config->versionAndroid.version : std::string{};
}

std::string GameNetworkData::IosVersion() const {
  const ServicesConfig* config = Config();
  return config ? config->versionIOS.version : std::string{};
}

float GameNetworkData::LastRevInter() const { return Pool::Get<Game>()->LastRevInter(); }

}  // namespace ZEV
