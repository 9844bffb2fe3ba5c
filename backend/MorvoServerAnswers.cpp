/*
 * Builds each offline answer on the spot from the arguments and the configuration, and keeps no
 * state between calls. The player record is only read, so storing a new companion is left to the
 * caller.
 */
#include "backend/MorvoServerAnswers.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "data/PlayerSecret.h"

namespace ZEV {

LoginResponse MorvoServerAnswers::GetMorvoLogin() {
  LoginResponse answer;
  LoginResponse::M_Data data;
  data.accessToken = PLACEHOLDER_TOKEN;
  data.versionStatus = "no_update";
  data.userInfo.userID = 0;
  data.storyMode = false;
  data.isFocusChat = false;
  // Response data is optional; setting it is what marks this answer as one that carries a login.
  answer.data = std::move(data);
  return answer;
}

PromptResponse::M_Data MorvoServerAnswers::GetMorvoPrompt(GameConfig* config) {
  PromptResponse::M_Data prompt;
  prompt.key = "-1";
  if (config && config->morvoPromptConfig) prompt.stringValue = config->morvoPromptConfig->GetFakeRandom();
  return prompt;
}

std::shared_ptr<StyleResponse> MorvoServerAnswers::GetMorvoStyle(GameConfig* config) {
  if (!config || !config->morvoStyleConfig) return nullptr;
  return config->morvoStyleConfig->GetStyleResponse<StyleResponse>();
}

FilterPromptResponse MorvoServerAnswers::GetMorvoFilterPrompt(const std::string& prompt) {
  FilterPromptResponse answer;
  answer.data = prompt;
  return answer;
}

NewGFResponse MorvoServerAnswers::GetMorvoGirlFriend(const PlayerSecret& player, const std::string& gfName,
                                                     const std::string&, int64_t, const std::string& avatarUrl) {
  // One above the highest id: a count would repeat a live id once a companion was broken up with.
  int64_t next = 0;
  // Empty slots are skipped. Stored ids 3 and 7 give 8, while an empty list leaves 0. The id
  // depends on the stored list alone, so a second call before the first companion is stored yields
  // the same id.
  for (const auto& gf : player.listGirlFriend)
    if (gf) next = std::max(next, gf->id + 1);
  auto gf = std::make_shared<GirlFriend>();
  gf->id = next;
  gf->firstName = gfName;
  gf->avatar = avatarUrl;
  gf->style = player.lastestStyle;
  NewGFResponse answer;
  answer.data = std::move(gf);
  return answer;
}

}  // namespace ZEV
