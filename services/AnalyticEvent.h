#pragma once
// The base of the analytics event classes: a name, a value (1) and fresh parameters that start
// with the player's: energy and gold balances, chat count, companion count and picture count.
// Made, pushed once through ServicesController::PushEvent, and dropped.
#include <string>

#include "services/EventParams.h"

namespace ZEV {

class PlayerSecret;

class AnalyticEvent {
public:
  virtual ~AnalyticEvent() = default;
  virtual std::string Name() const { return "EVENT"; }
  virtual float GetValue() const { return 1; }
  virtual EventParams GetParams();

  // The player record given, else the one registered in Pool.
  PlayerSecret* DataPlayer() const;

protected:
  PlayerSecret* m_DataPlayer = nullptr;
};

}  // namespace ZEV
