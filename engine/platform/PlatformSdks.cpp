/*
 * Keeps one process-wide set of slots, each a shared pointer to an SDK interface. A getter goes
 * through Slot::Get, which builds the default object on first use, so an SDK that is not asked for
 * is not built. A setter just swaps the pointer. The references handed out do not own the object:
 * a later setter call or Reset may destroy it, so fetch it again rather than store it.
 */
#include "engine/platform/PlatformSdks.h"

#include "engine/platform/DesktopAdMediationSdk.h"
#include "engine/platform/DesktopAdvertisingId.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/platform/DesktopAttributionSdk.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/DesktopMailComposer.h"
#include "engine/platform/DesktopPushMessaging.h"
#include "engine/platform/DesktopPhotoGallery.h"
#include "engine/platform/DesktopReviewPrompt.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/HttpFormPostClient.h"

namespace engine {

namespace {

// One slot: the installed object, made on first use from its desktop stand-in.
template <typename I, typename Desktop>
struct Slot {
  std::shared_ptr<I> value;
  I& Get() {
    // This test is how null comes to mean the default: a setter stores the null, and the next
    // getter fills the slot. It takes no lock, so two threads could both build one.
    if (!value) value = std::make_shared<Desktop>();
    return *value;
  }
};

struct Slots {
  Slot<IAnalyticsSdk, DesktopAnalyticsSdk> analytics;
  Slot<ISocialSdk, DesktopSocialSdk> social;
  Slot<IAttributionSdk, DesktopAttributionSdk> attribution;
  Slot<IReviewPrompt, DesktopReviewPrompt> review;
  Slot<IAdvertisingId, DesktopAdvertisingId> advertisingId;
  Slot<IFormPostClient, HttpFormPostClient> formPost;
  Slot<IAdMediationSdk, DesktopAdMediationSdk> adMediation;
  Slot<IMailComposer, DesktopMailComposer> mailComposer;
  Slot<ILocalNotifications, DesktopLocalNotifications> localNotifications;
  Slot<IPushMessaging, DesktopPushMessaging> pushMessaging;
  Slot<IPhotoGallery, DesktopPhotoGallery> photoGallery;
};

Slots& All() {
  // Built on the first call, so the slots work whenever they are first needed, even from another
  // static's constructor. At exit it releases whatever the slots still hold.
  static Slots s_Slots;
  return s_Slots;
}

}  // namespace

IAnalyticsSdk& PlatformSdks::Analytics() { return All().analytics.Get(); }
ISocialSdk& PlatformSdks::Social() { return All().social.Get(); }
IAttributionSdk& PlatformSdks::Attribution() { return All().attribution.Get(); }
IReviewPrompt& PlatformSdks::Review() { return All().review.Get(); }
IAdvertisingId& PlatformSdks::AdvertisingId() { return All().advertisingId.Get(); }
IFormPostClient& PlatformSdks::FormPost() { return All().formPost.Get(); }
IAdMediationSdk& PlatformSdks::AdMediation() { return All().adMediation.Get(); }
std::shared_ptr<IAdMediationSdk> PlatformSdks::AdMediationShared() {
  // Called for its effect alone: it fills an empty slot, without which the next line could return
  // null. The caller's share keeps this object alive after the slot is given another.
  All().adMediation.Get();
  return All().adMediation.value;
}
IMailComposer& PlatformSdks::MailComposer() { return All().mailComposer.Get(); }
ILocalNotifications& PlatformSdks::LocalNotifications() { return All().localNotifications.Get(); }
IPushMessaging& PlatformSdks::PushMessaging() { return All().pushMessaging.Get(); }
IPhotoGallery& PlatformSdks::PhotoGallery() { return All().photoGallery.Get(); }

// As in the other setters, the slot's share of the old object is dropped here, which destroys it
// at once unless someone else holds a share.
void PlatformSdks::SetAnalytics(std::shared_ptr<IAnalyticsSdk> sdk) { All().analytics.value = std::move(sdk); }
void PlatformSdks::SetSocial(std::shared_ptr<ISocialSdk> sdk) { All().social.value = std::move(sdk); }
void PlatformSdks::SetAttribution(std::shared_ptr<IAttributionSdk> sdk) { All().attribution.value = std::move(sdk); }
void PlatformSdks::SetReview(std::shared_ptr<IReviewPrompt> prompt) { All().review.value = std::move(prompt); }
void PlatformSdks::SetAdvertisingId(std::shared_ptr<IAdvertisingId> source) {
  All().advertisingId.value = std::move(source);
}
void PlatformSdks::SetFormPost(std::shared_ptr<IFormPostClient> client) { All().formPost.value = std::move(client); }
void PlatformSdks::SetAdMediation(std::shared_ptr<IAdMediationSdk> sdk) { All().adMediation.value = std::move(sdk); }
void PlatformSdks::SetMailComposer(std::shared_ptr<IMailComposer> composer) {
  All().mailComposer.value = std::move(composer);
}
void PlatformSdks::SetLocalNotifications(std::shared_ptr<ILocalNotifications> notifications) {
  All().localNotifications.value = std::move(notifications);
}
void PlatformSdks::SetPushMessaging(std::shared_ptr<IPushMessaging> messaging) {
  All().pushMessaging.value = std::move(messaging);
}
void PlatformSdks::SetPhotoGallery(std::shared_ptr<IPhotoGallery> gallery) {
  All().photoGallery.value = std::move(gallery);
}

// Releases the slots' shares one after another in declaration order and builds nothing; each new
// default waits for its getter.
void PlatformSdks::Reset() { All() = Slots{}; }

}  // namespace engine
