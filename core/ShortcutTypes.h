#pragma once
// The types the component shortcuts reach. Each is defined by the subsystem that owns it; the
// shortcuts only need the names, and a caller includes the real header to use what it gets.
namespace ZEV {

class ServicesController;
class ToastGroup;
class Game;
class GamePlayGroup;
class PlayerSecret;
class UIGroup;
class GameConfig;
class ServiceData;
class ZarvoGirlFriendController;
class DebugGroup;

}  // namespace ZEV
