#pragma once
// The canned answers of the offline server mode (the run state's isMorvoServer): login, the
// current prompt, the styles, the prompt filter and companion creation answer from configuration
// data instead of the backend. Each returns its record at once; nothing is sent.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/FilterPromptResponse.h"
#include "backend/LoginResponse.h"
#include "backend/NewGFResponse.h"
#include "backend/PromptResponse.h"
#include "backend/StyleResponse.h"

namespace ZEV {

class GameConfig;
class PlayerSecret;

class MorvoServerAnswers {
public:
  // Makes the run count as logged in; never a real backend token.
  static inline const std::string PLACEHOLDER_TOKEN = "offline-placeholder-token";

  // The placeholder token, "no_update", user 0, story mode and focus chat off.
  static LoginResponse GetMorvoLogin();
  // key "-1" and the next canned prompt ("" when there are none, or no configuration).
  static PromptResponse::M_Data GetMorvoPrompt(GameConfig* config);
  // The stored style list, decoded anew at every call; null when it is missing or unreadable.
  static std::shared_ptr<StyleResponse> GetMorvoStyle(GameConfig* config);
  // The prompt unchanged.
  static FilterPromptResponse GetMorvoFilterPrompt(const std::string& prompt);
  // A new companion whose id is one above the highest stored id (0 for the first), named gfName
  // with the avatar and the remembered style; seed and imageId are not used.
  static NewGFResponse GetMorvoGirlFriend(const PlayerSecret& player, const std::string& gfName, const std::string& seed,
                                          int64_t imageId, const std::string& avatarUrl);
};

}  // namespace ZEV
