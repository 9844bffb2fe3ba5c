#pragma once
// The services hub's configuration as the consent step of start-up hands it on: null until the
// hub has registered.
namespace ZEV {

class ServicesConfig;

ServicesConfig* ServicesConfigForConsent();

}  // namespace ZEV
