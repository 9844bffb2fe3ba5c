// The content endpoints of NetworkGroup: prompts, styles, story templates, personas and the
// creation of a companion. In the offline mode prompts, styles and creation answer from
// configuration data.
#include <algorithm>
#include <string>

#include "backend/API.h"
#include "backend/CreateNewGirlFriendRequest.h"
#include "backend/ListPersonaResponse.h"
#include "backend/MorvoServerAnswers.h"
#include "backend/NetworkGroup.h"
#include "backend/PersonaResponse.h"
#include "backend/PromptAllResponse.h"
#include "backend/RandomPersonaRequest.h"
#include "backend/StoryGFResponse.h"
#include "core/GameConfig.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/RandomHelper.h"
#include "core/RandomPro.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"

namespace ZEV {

namespace {

bool IsMorvoServer() {
  ZEV::Game* game = Pool::Get<ZEV::Game>();
  return game && game->isMorvoServer;
}

}  // namespace

engine::Promise<void> NetworkGroup::GetAllPrompt() {
  engine::Promise<void> done;
  LoadPromptList({}, UnauthorizedPopup::Show).Done([done](const engine::Outcome<bool>& o) {
    if (o.Rejected()) return done.Reject(o.reason);
    done.Resolve();
  });
  return done;
}

engine::Promise<bool> NetworkGroup::LoadPromptList(CancellationToken token, UnauthorizedPopup unauthorized) {
  engine::Promise<bool> done;
  engine::Weak<NetworkGroup> self(this);
  Send<PromptAllResponse>(BuildRequest(engine::HttpMethod::Get, API::LINK::PROMT_ALL(), {}, STARTUP_TIMEOUT),
                          std::move(token), unauthorized)
      .Done([self, done](const engine::Outcome<PromptAllResponse>& o) {
        NetworkGroup* group = self.Get();
        const bool isLoaded = group && o.HasValue() && o.value->data;
        if (isLoaded) group->m_ListPrompt = o.value->data->rows;
        if (o.Rejected()) return done.Reject(o.reason);
        if (o.Cancelled()) return done.Cancel();
        done.Resolve(isLoaded);
      });
  return done;
}

engine::Promise<PromptResponse::M_Data> NetworkGroup::GetPrompt() {
  using Result = engine::Promise<ZEV::PromptResponse::M_Data>;
  if (IsMorvoServer()) return Result::FromValue(MorvoServerAnswers::GetMorvoPrompt(Pool::Get<GameConfig>()));
  if (!m_ListPrompt.empty()) {
    RandomPro random;
    m_PromptResponse = random.Sample(m_ListPrompt);
    return Result::FromValue(m_PromptResponse);
  }
  Result result;
  engine::Weak<NetworkGroup> self(this);
  GetAsync<ZEV::PromptResponse>(API::LINK::PROMT()).Done([self, result](const engine::Outcome<ZEV::PromptResponse>& o) {
    if (o.Rejected()) return result.Reject(o.reason);
    if (!o.HasValue() || !o.value->data) return result.Reject("No prompt");
    if (NetworkGroup* group = self.Get()) group->m_PromptResponse = *o.value->data;
    result.Resolve(*o.value->data);
  });
  return result;
}

engine::Promise<StyleResponse> NetworkGroup::GetStyle() {
  if (IsMorvoServer()) {
    // The offline mode fills its creation screen from the canned list too.
    auto styles = MorvoServerAnswers::GetMorvoStyle(Pool::Get<GameConfig>());
    if (!styles) return engine::Promise<StyleResponse>::Empty();
    Screens().InitStyleData(*styles);
    return engine::Promise<StyleResponse>::FromValue(*styles);
  }
  engine::Weak<NetworkGroup> self(this);
  engine::Promise<StyleResponse> styles = GetAsync<StyleResponse>(API::LINK::STYLE());
  styles.Then([self](const std::optional<StyleResponse>& answer) {
    NetworkGroup* group = self.Get();
    if (group && answer) group->Screens().InitStyleData(*answer);
  });
  return styles;
}

engine::Promise<void> NetworkGroup::LoadStoryGF() {
  if (!listStoryGF.empty()) return engine::Promise<void>::Empty();
  engine::Promise<void> done;
  engine::Weak<NetworkGroup> self(this);
  GetAsync<StoryGFResponse>(API::LINK::STORY_GF()).Done([self, done](const engine::Outcome<StoryGFResponse>& o) {
    NetworkGroup* group = self.Get();
    if (group && o.HasValue()) group->listStoryGF = o.value->data;
    if (o.Rejected()) return done.Reject(o.reason);
    done.Resolve();
  });
  return done;
}

StoryGF NetworkGroup::GetRndStoryGF() {
  if (listStoryGF.empty()) {
    GameConfig* config = Pool::Get<GameConfig>();
    StoryGF story = config ? config->defaultStoryGF.Clone() : StoryGF{};
    story.lastOptionId = -1;
    return story;
  }
  const int index = RandomHelper::Range(0, static_cast<int>(listStoryGF.size()));
  StoryGF story = listStoryGF[static_cast<size_t>(index)].Clone();
  listStoryGF.erase(listStoryGF.begin() + index);
  if (listStoryGF.empty()) LoadStoryGF();
  return story;
}

engine::Promise<void> NetworkGroup::LoadListPersonalityGF() {
  return Settled(RunLoadPersonas(engine::Weak<NetworkGroup>(this)));
}

engine::Promise<bool> NetworkGroup::RunLoadPersonas(engine::Weak<NetworkGroup> self) {
  NetworkGroup* group = self.Get();
  if (!group) co_return true;
  engine::Outcome<ListPersonaResponse> answer = co_await group->GetAsync<ListPersonaResponse>(API::LINK::LIST_PERSONA());
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  if (!answer.HasValue()) co_return true;

  std::vector<std::shared_ptr<PersonalityGF>> personas;
  for (auto& persona : answer.value->data)
    if (persona) personas.push_back(persona);
  std::stable_sort(personas.begin(), personas.end(),
                   [](const auto& a, const auto& b) { return a->viewOrder < b->viewOrder; });
  Pool::Get<ZEV::Game>()->listServerPersonality = personas;

  for (const auto& persona : personas) {
    group = self.Get();
    if (!group) co_return true;
    engine::Outcome<std::shared_ptr<engine::media::Texture>> icon = co_await group->GetImageTextureAsync(persona->imageUrl);
    // One missing icon leaves that persona without a picture; the others still load.
    if (icon.HasValue() && *icon.value)
      persona->texture = *icon.value;
    else
      engine::Log::Warning("Persona " + std::to_string(persona->key) + ": icon not loaded");
  }
  co_return true;
}

engine::Promise<PersonalityGF> NetworkGroup::GetRandomPersona(RandomPersonaType type, int32_t personaKey) {
  RandomPersonaRequest body;
  body.randomType = type;
  body.personaKey = personaKey;
  body.countTime = Pool::Get<PlayerSecret>()->GetCountRandomPersona(type);
  engine::Promise<PersonalityGF> result;
  PostAsync<PersonaResponse>(API::LINK::RANDOM_PERSONA(), JsonDotNetModule().ToJson(body))
      .Done([result](const engine::Outcome<PersonaResponse>& o) {
        if (o.Rejected()) return result.Reject(o.reason);
        if (!o.HasValue() || !o.value->data) return result.Reject("No persona");
        result.Resolve(*o.value->data);
      });
  return result;
}

engine::Promise<NewGFResponse> NetworkGroup::CreateNewGirlFriend(const std::string& gfName,
                                                                 std::shared_ptr<ImageInfo> imageInfo) {
  return RunCreateNewGirlFriend(engine::Weak<NetworkGroup>(this), gfName, std::move(imageInfo));
}

engine::Promise<NewGFResponse> NetworkGroup::RunCreateNewGirlFriend(engine::Weak<NetworkGroup> self, std::string gfName,
                                                                    std::shared_ptr<ImageInfo> imageInfo) {
  if (!imageInfo) co_return engine::Rejection{"No picture"};
  if (GamePlayGroup* store = Pool::Get<GamePlayGroup>()) {
    engine::Outcome<void> stored = co_await store->AddImageInfo(imageInfo);
    // The record only backs support data; the companion is still created without it.
    if (!stored.Resolved()) engine::Log::Warning("CreateNewGirlFriend: picture record not stored: " + stored.reason);
  }
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;

  if (IsMorvoServer())
    co_return MorvoServerAnswers::GetMorvoGirlFriend(*Pool::Get<PlayerSecret>(), gfName, imageInfo->seed.value_or(""),
                                                     imageInfo->imageId, imageInfo->imageUrl.value_or(""));

  CreateNewGirlFriendRequest body;
  body.name = gfName;
  body.imageId = imageInfo->imageId;
  body.avatarUrl = imageInfo->imageUrl.value_or("");
  body.seed = imageInfo->seed.value_or("");
  ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (!game->seaartPrompt.empty()) body.prompt = game->seaartPrompt;
  body.personaKey = game->tempPersona;
  engine::Outcome<NewGFResponse> answer =
      co_await group->PostAsync<NewGFResponse>(API::LINK::GIRL_FRIEND(), JsonDotNetModule().ToJson(body));
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  // Her picture loads from its file in later runs, whether or not an answer came.
  if (NetworkGroup* alive = self.Get()) alive->SaveImage(imageInfo->texture, imageInfo->imageUrl.value_or(""));
  if (!answer.HasValue()) co_return std::nullopt;
  co_return *answer.value;
}

}  // namespace ZEV
