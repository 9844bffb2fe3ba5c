#pragma once
// Where game code finds the phone's SDKs, which on a phone are process-wide. Each slot holds the
// desktop stand-in until something replaces it (a test installs its fakes; Reset puts fresh
// desktop stand-ins back). Main thread only.
#include <memory>

#include "engine/platform/IAdMediationSdk.h"
#include "engine/platform/IAdvertisingId.h"
#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/IAttributionSdk.h"
#include "engine/platform/IFormPostClient.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/IMailComposer.h"
#include "engine/platform/IPushMessaging.h"
#include "engine/platform/IPhotoGallery.h"
#include "engine/platform/IReviewPrompt.h"
#include "engine/platform/ISocialSdk.h"

namespace engine {

class PlatformSdks {
public:
  static IAnalyticsSdk& Analytics();
  static ISocialSdk& Social();
  static IAttributionSdk& Attribution();
  static IReviewPrompt& Review();
  static IAdvertisingId& AdvertisingId();
  static IFormPostClient& FormPost();
  static IAdMediationSdk& AdMediation();
  static IMailComposer& MailComposer();
  static ILocalNotifications& LocalNotifications();
  static IPushMessaging& PushMessaging();
  static IPhotoGallery& PhotoGallery();

  // Null puts a fresh desktop stand-in back in that slot.
  static void SetAnalytics(std::shared_ptr<IAnalyticsSdk> sdk);
  static void SetSocial(std::shared_ptr<ISocialSdk> sdk);
  static void SetAttribution(std::shared_ptr<IAttributionSdk> sdk);
  static void SetReview(std::shared_ptr<IReviewPrompt> prompt);
  static void SetAdvertisingId(std::shared_ptr<IAdvertisingId> source);
  static void SetFormPost(std::shared_ptr<IFormPostClient> client);
  static void SetAdMediation(std::shared_ptr<IAdMediationSdk> sdk);
  // The installed advert SDK as shared (the desktop one hands its overlay a weak reference).
  static std::shared_ptr<IAdMediationSdk> AdMediationShared();
  static void SetMailComposer(std::shared_ptr<IMailComposer> composer);
  static void SetLocalNotifications(std::shared_ptr<ILocalNotifications> notifications);
  static void SetPushMessaging(std::shared_ptr<IPushMessaging> messaging);
  static void SetPhotoGallery(std::shared_ptr<IPhotoGallery> gallery);
  // Every slot back to a fresh desktop stand-in.
  static void Reset();
};

}  // namespace engine
