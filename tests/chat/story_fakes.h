/*
 * Plays the screen and the services behind the story rules in one object, so a test can drive each
 * asynchronous step by hand and read the results from plain fields. Calls that must wait hand out
 * a promise and keep a copy of it; the test later settles that copy through Elapse, Tap,
 * ReleasePages or a request's answer, which resumes the waiting code. Cancelling the token passed
 * to a wait, a tap or a request ends it as well. Rows are recorded twice, in the page that the
 * rules read back and in a text list for comparisons, and the two must change together.
 */
#pragma once
// A recording stand-in for everything the story rules talk to: the screen (status line, tap
// target, option buttons, the list as lines "L:text", "R:text", "typing"), the backend's story
// chat (requests wait until the test answers them), the message store (pages in memory, at once
// or held), the advert hub, game-time waits (they end when the test says time passed), delayed
// calls and save requests.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/ChatResponse.h"
#include "chat/IStoryServices.h"
#include "chat/IStoryView.h"
#include "data/ChatMessageInfo.h"
#include "data/ListChatMessageInfo.h"

namespace chat_test {

class FakeStory : public ZEV::IStoryView, public ZEV::IStoryServices {
public:
  // Whatever the rules still wait for ends now, so no waiting coroutine outlives the test.
  ~FakeStory() override {
    for (auto& p : waits) p.Cancel();
    for (auto& p : taps) p.Cancel();
    for (auto& r : requests) r.answer.Cancel();
    for (auto& [botId, p] : heldPages) p.Cancel();
  }

  struct Request {
    // The request's arguments are kept as they were passed, so a test can compare them after the
    // answer has arrived.
    int64_t botId = 0;
    int32_t storyId = 0;
    int32_t optionId = 0;
    std::string content;
    engine::CancellationToken token;
    // Shares its state with the promise returned to the caller: settling it here is what ends the
    // request there.
    engine::Promise<ZEV::ChatResponse> answer;
  };
  struct Rewarded {
    Action reward, skip, closedEarly;
  };

  // --- view ---
  std::string status;
  bool statusShown = false, tapShown = false, columnShown = false, onScreen = true;
  // Four buttons, as OptionButtonCount reports; an empty slot is a hidden button.
  std::vector<std::optional<ZEV::ChatStoryOption>> buttons = std::vector<std::optional<ZEV::ChatStoryOption>>(4);
  std::vector<std::string> list;
  std::vector<std::string> shownTexts;  // every button text Init showed, in order
  int badgeRefreshes = 0, profileShows = 0, fullAdsChecks = 0;

  void ShowStatus(const std::string& line) override {
    status = line;
    statusShown = true;
    // The status line and the option column exclude each other: showing one clears the other's
    // flag. Hiding the column does not bring the status line back, so that takes a ShowStatus
    // call.
    columnShown = false;
  }
  void ShowTapTarget(bool shown) override { tapShown = shown; }
  engine::Promise<bool> WaitTap(engine::CancellationToken token) override {
    engine::Promise<bool> p;
    taps.push_back(p);
    // Leaving ends the wait with false, while Tap ends it with true, so the waiting code resumes
    // in both cases and has to look at the value.
    token.OnCancel([p] { p.Resolve(false); });
    return p;
  }
  int OptionButtonCount() const override { return static_cast<int>(buttons.size()); }
  void SetOptionButton(int index, const ZEV::ChatStoryOption* option, const std::string& gfName) override {
    // The index must lie within OptionButtonCount, as it is not checked. A null option empties the
    // slot. The option is copied, so the button does not depend on the caller's list.
    buttons[static_cast<size_t>(index)] = option ? std::optional<ZEV::ChatStoryOption>(*option) : std::nullopt;
    // The button keeps the raw content and the name goes into the recorded text alone: "Wave at
    // {girl_name}" with the name Mia is recorded as "Wave at Mia".
    if (option) shownTexts.push_back(ZEV::ChatData::GetContentWithName(option->content, gfName));
  }
  void ShowOptionColumn(bool shown) override {
    columnShown = shown;
    if (shown) statusShown = false;
  }
  void ClearList() override { list.clear(); }
  void AddBubble(const std::string& text, bool isPlayer) override { list.push_back((isPlayer ? "R:" : "L:") + text); }
  void AddStoredRow(const std::shared_ptr<ZEV::ChatMessageInfo>& row) override {
    list.push_back((row->isUser ? "R:" : "L:") + row->message);
  }
  void AddTypingBubble() override { list.push_back("typing"); }
  void ScrollToBottom() override {}
  void ResizeChat() override {}
  bool IsOnScreen() const override { return onScreen; }
  void RefreshStoryBadge() override { ++badgeRefreshes; }
  void ShowProfile() override { ++profileShows; }
  void CheckShowFullAdsChat() override { ++fullAdsChecks; }
  std::string ScreenPosition() const override { return "story_1"; }

  // --- backend ---
  std::vector<Request> requests;
  ZEV::StoryGF nextStory;

  engine::Promise<ZEV::ChatResponse> ChatStory(int64_t botId, int32_t storyId, int32_t optionId,
                                               const std::string& content, engine::CancellationToken token) override {
    engine::Promise<ZEV::ChatResponse> answer;
    // Unlike a wait or a tap, a cancelled request ends as cancelled and not with a value, which
    // lets a test tell leaving from a failed turn.
    token.OnCancel([answer] { answer.Cancel(); });
    requests.push_back({botId, storyId, optionId, content, token, answer});
    return answer;
  }
  // A clone is handed out, so the story given to the companion is a separate object from
  // nextStory.
  ZEV::StoryGF GetRndStoryGF() override { return nextStory.Clone(); }
  // The id here is free to differ from the request's, which is how a reply for another companion
  // is made.
  static ZEV::ChatResponse Reply(int64_t botId, std::string text, std::vector<ZEV::ChatStoryOption> options) {
    ZEV::ChatResponse response;
    response.data.emplace();
    response.data->botId = botId;
    response.data->responseMessage = std::move(text);
    response.data->responseOptions = std::move(options);
    return response;
  }
  static ZEV::ChatStoryOption Option(int id, std::string type, std::string content) {
    ZEV::ChatStoryOption o;
    o.id = id;
    o.type = std::move(type);
    o.content = std::move(content);
    return o;
  }

  // --- store ---
  std::map<int64_t, std::shared_ptr<ZEV::ListChatMessageInfo>> pages;
  std::map<int64_t, std::vector<std::string>> stored;  // what reached the table, "L:"/"R:" + text
  int clears = 0;
  bool holdPages = false;
  std::vector<std::pair<int64_t, engine::Promise<ZEV::GamePlayGroup::PagePtr>>> heldPages;

  std::shared_ptr<ZEV::ListChatMessageInfo>& Page(int64_t botId) {
    auto& page = pages[botId];
    // The page is created on first use, so callers never get a null one. The reference stays valid
    // while pages for other ids are added, since a std::map does not move its elements.
    if (!page) page = std::make_shared<ZEV::ListChatMessageInfo>(botId, std::vector<std::shared_ptr<ZEV::ChatMessageInfo>>{});
    return page;
  }
  void StoreRows(int64_t botId, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      // Each line needs its two-character mark: "R:hi" becomes a player row "hi", and another mark
      // makes a companion row. A line shorter than two characters makes substr throw.
      ZEV::ChatMessage m(line.rfind("R:", 0) == 0 ? 1 : 0, line.substr(2), true, false, "", ZEV::MsgStatus::None);
      Page(botId)->data.push_back(std::make_shared<ZEV::ChatMessageInfo>(ZEV::ChatMessageInfo::GetNew(botId, m)));
      stored[botId].push_back(line);
    }
  }
  void ReleasePages() {
    // The list is moved out first because resolving a page can resume code that asks for the next
    // one, and adding to the list during the loop would break the iteration.
    auto held = std::move(heldPages);
    heldPages.clear();
    // The page is looked up at release and not at the request, so rows stored in between are
    // included. holdPages is left as it is; set it to false beforehand if follow-up reads should
    // be answered at once.
    for (auto& [botId, p] : held) p.Resolve(Page(botId));
  }
  engine::Promise<ZEV::GamePlayGroup::PagePtr> GetListChatMessage(int64_t botId) override {
    if (!holdPages) return engine::Promise<ZEV::GamePlayGroup::PagePtr>::FromValue(Page(botId));
    engine::Promise<ZEV::GamePlayGroup::PagePtr> p;
    heldPages.emplace_back(botId, p);
    return p;
  }
  engine::Promise<void> ClearChatContent(int64_t botId) override {
    ++clears;
    // Empties the rows but keeps the page object, and clears the text record with it so the two
    // still agree.
    Page(botId)->data.clear();
    stored[botId].clear();
    return engine::Promise<void>::Empty();
  }
  engine::Promise<void> AddChatContent(int64_t botId, const ZEV::ChatMessage& message) override {
    Page(botId)->data.push_back(std::make_shared<ZEV::ChatMessageInfo>(ZEV::ChatMessageInfo::GetNew(botId, message)));
    stored[botId].push_back((message.isUser ? "R:" : "L:") + message.message);
    return engine::Promise<void>::Empty();
  }

  // --- hub ---
  bool rewardLoaded = true;
  std::vector<Rewarded> rewarded;
  std::vector<std::pair<Action, Action>> interstitials;  // close, cantShow
  std::vector<std::string> events;
  void ShowFullAds(const std::string&, Action close, Action cantShow) override { interstitials.emplace_back(close, cantShow); }
  void ShowRewardAds(Action reward, Action skip, Action closedEarly) override {
    // With no advert loaded, the callbacks are neither kept nor called, so the caller gets no
    // signal from here and must ask IsRewardLoaded itself.
    if (rewardLoaded) rewarded.push_back({reward, skip, closedEarly});
  }
  bool IsRewardLoaded() override { return rewardLoaded; }
  void PushBoxEvent(BoxEvent event, const std::string& position) override {
    // Indexed by the numeric value of BoxEvent, so the names must stay in the enum's order. Value
    // 0 at position "story_1" gives "count_ns_box@story_1".
    static const char* NAMES[] = {"count_ns_box", "count_sa_box", "reward_ad_hs_box"};
    events.push_back(std::string(NAMES[static_cast<int>(event)]) + "@" + position);
  }

  // --- clock, delayed calls, saves ---
  std::vector<engine::Promise<bool>> waits;
  std::vector<engine::Promise<bool>> taps;
  std::map<std::string, Action> delayed;
  int saves = 0;

  // The duration is ignored: a test controls when a wait ends but cannot tell a short one from a
  // long one.
  engine::Promise<bool> Wait(float, engine::CancellationToken token) override {
    engine::Promise<bool> p;
    waits.push_back(p);
    token.OnCancel([p] { p.Resolve(false); });
    return p;
  }
  // The game-time waits begun so far run their course.
  void Elapse() {
    // Taking the list first means that a wait begun by resumed code lands in the fresh list and
    // needs another Elapse. One call therefore moves a chain of waits forward by a single step.
    auto due = std::move(waits);
    waits.clear();
    for (auto& p : due) p.Resolve(true);
  }
  void Tap() {
    // A tap reaches the waits that exist now and is not remembered, so tapping before WaitTap was
    // called has no effect.
    auto due = std::move(taps);
    taps.clear();
    for (auto& p : due) p.Resolve(true);
  }
  // A second call with the same id replaces the first. Elapse does not run these; RunDelayed does.
  void DelayedCall(const std::string& id, float, Action fn) override { delayed[id] = std::move(fn); }
  void KillDelayedCall(const std::string& id) override { delayed.erase(id); }
  void RunDelayed(const std::string& id) {
    auto it = delayed.find(id);
    if (it == delayed.end()) return;
    // The entry is removed before the function runs, so the function can register itself again
    // under the same id without losing the new entry.
    Action fn = std::move(it->second);
    delayed.erase(it);
    fn();
  }
  void SaveData() override { ++saves; }
};

}  // namespace chat_test
