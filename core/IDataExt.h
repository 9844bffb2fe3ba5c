#pragma once
// Registry reads offered on any data record, the same reads as the component shortcuts of that
// name; the record they are called on plays no part.
#include "core/Controllers.h"
#include "core/IData.h"
#include "core/Pool.h"
#include "core/ShortcutTypes.h"

namespace ZEV {

class IDataExt {
public:
  template <typename T = ZEV::ServicesController>
  static T* Services(const IData& /*data*/) {
    return ::Controllers::Get<T>();
  }
  template <typename T = ZEV::Game>
  static T* Game(const IData& /*data*/) {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::GamePlayGroup>
  static T* GamePlay(const IData& /*data*/) {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::PlayerSecret>
  static T* PlayerData(const IData& /*data*/) {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::UIGroup>
  static T* UI(const IData& /*data*/) {
    return Pool::Get<T>();
  }
  template <typename T = ZEV::GameConfig>
  static T* Config(const IData& /*data*/) {
    return Pool::Get<T>();
  }
};

}  // namespace ZEV
