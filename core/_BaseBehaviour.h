#pragma once
// The base of the game's components: registry shortcuts to the subsystems' singletons and the
// SetActive helpers. Each shortcut is one registry read (Controllers or Pool), so it is null (or a
// fresh default record, for plain data) until the owner has registered. The shortcuts are
// templates whose type is the target by default: `Game()` reads Pool::Get<ZEV::Game>(), resolved
// where it is called, so this header needs only the targets' names.
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/Pool.h"
#include "core/ShortcutTypes.h"

namespace engine {
class Node;
class Component;
}  // namespace engine

namespace ZEV {

class _BaseBehaviour : public ::BaseBehaviour {
public:
  // Sets the active flag of this component's own node.
  virtual void SetActive(bool isActive);
  // Sets the active flag of gameObj; null is ignored.
  virtual void SetActive(engine::Node* gameObj, bool isActive);
  // Sets the active flag of the component's node; null is ignored.
  virtual void SetActive(engine::Component* component, bool isActive);

protected:
  template <typename T = ZEV::ServicesController>
  static T* Services() {
    return ::Controllers::Get<T>();
  }
  template <typename T = ZEV::ToastGroup>
  static T* ToastGroup() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::Game>
  static T* Game() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::GamePlayGroup>
  static T* GamePlay() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::PlayerSecret>
  static T* PlayerData() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::UIGroup>
  static T* UI() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::GameConfig>
  static T* Config() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::ServiceData>
  static T* ServiceData() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::ZarvoGirlFriendController>
  static T* Network() {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::DebugGroup>
  static T* DebugGroup() {
    return Pool::Get<T>();
  }
};

}  // namespace ZEV
