#pragma once
// The picture requests of the creation and result screens, in one place: the price check, the
// remembered inputs, the busy popup around the request, the pictures it made, and the result
// screen of a new companion's pictures.
//
// A request shows the busy popup before it goes out and releases it once when it settles, so the
// popup's backdrop swallows a second tap while one runs. A list with no usable picture is no
// result: the toast NO_RESULT, and the caller keeps what it showed. Main thread only.
#include <cstdint>
#include <string>

#include "data/ListImageInfo.h"
#include "engine/async/Promise.h"

namespace ZEV {

class EconomyCurrency;
class EconomyIAPConfig;

class PictureRequest {
public:
  static constexpr const char* NO_RESULT = "Could not make the pictures. Please try again.";

  // The price entry of a request for size pictures (1 or 2); null when the economy has none.
  static const EconomyIAPConfig* PriceEntry(int size);
  // Its first price; null without one.
  static const EconomyCurrency* FirstPrice(int size);
  // Whether the player holds the first price (the not-enough reaction when showUi). With no
  // price the local check is skipped: the backend's answer decides.
  static bool CanPay(int size, bool showUi);

  // The inputs the next regenerate and creation use (saved with the next save of the record).
  static void Remember(const std::string& prompt, const std::string& style, const std::string& name);

  // Sets the tap's place, shows the busy popup and asks for size pictures. Resolves with the
  // usable pictures; with no result when the request made none (the toast NO_RESULT when the
  // list had nothing usable); rejected as the request was. The popup is released once.
  static engine::Promise<ListImageInfo> Ask(int size, const std::string& position, const std::string& prompt,
                                            const std::string& style, int64_t botId, bool isRegenerate);

  // A new companion's pictures: the result screen for their count (one or two) with them, its
  // analytics, then the balance refresh.
  static void ShowNewGirlFriendResult(int size, const ListImageInfo& list);

  // After a one-picture request: the interstitial under the run's cool-down; with
  // countNoInterstitial, the event that none was loaded first.
  static void OfferInterstitial(bool countNoInterstitial);

  // A creation form's generate: remembers the inputs and asks for size pictures for a new
  // companion, opening the result screen when they arrive. checkPrice: the wizard's local price
  // check (the older form sends without one).
  static void GenerateNewGirlFriend(int size, const std::string& prompt, const std::string& style,
                                    const std::string& name, bool checkPrice, bool countNoInterstitial);

  // The event that the outside search stood in for generation, when the run's revenue chose it.
  static void PushSeaartTrigger();

  static void Toast(const std::string& text);
};

}  // namespace ZEV
