/*
 * Builds one filled player record in memory from fixed values and loop counters, so two calls set
 * the same values. The companions come first, and the reply options are then filed under the same
 * ids, 1000 to 1009. Each call makes a new record that the caller shares ownership of.
 */
#pragma once
// A player record of about 30 KB as a long-time player has it: 10 companions with six pictures
// and a story each, and 200 story reply options.
#include <memory>
#include <string>

#include "data/ChatStoryOption.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "data/StoryGF.h"

namespace bench_fixture {

inline std::shared_ptr<ZEV::PlayerSecret> MakeRecord() {
  auto p = std::make_shared<ZEV::PlayerSecret>();
  p->accessToken = "bench-token-0123456789abcdef";
  p->session = 42;
  for (int i = 0; i < 10; ++i) {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = 1000 + i;
    gf->firstName = "Companion " + std::to_string(i);
    gf->style = "anime";
    // Companion 3 gets pictures 30 to 35; with six per companion the ranges never meet, so no URL
    // repeats.
    for (int k = 0; k < 6; ++k) gf->listImageUrl.push_back("http://127.0.0.1:3000/pictures/" + std::to_string(i * 10 + k) + ".png");
    gf->avatar = gf->listImageUrl.front();
    gf->storyGF = std::make_shared<ZEV::StoryGF>();
    gf->storyGF->introduce = "{girl_name} waves at you from across the street.";
    p->listGirlFriend.push_back(gf);
    p->dictNotiStory[gf->id] = i % 2 == 0;
  }
  for (int i = 0; i < 200; ++i) {
    ZEV::ChatStoryOption o;
    o.id = i;
    o.type = "text";
    o.content = "Option number " + std::to_string(i) + ": tell me more about your day";
    o.parentId = i / 2;
    o.promptId = i % 7;
    // Gives each companion id 20 options: option 57 goes under 1007, with parentId 28 and promptId
    // 1.
    p->dictChatOption[1000 + i % 10].push_back(o);
  }
  p->SetCurrency(ZEV::PlayerSecret::CurrencyType::gold, 125.5f);
  p->SetCurrency(ZEV::PlayerSecret::CurrencyType::energy, 37);
  return p;
}

}  // namespace bench_fixture
