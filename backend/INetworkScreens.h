#pragma once
// What the start-up chain hands to screens built elsewhere: the styles to the creation screen
// and the avatar load of the start screen. The scene wires it; tests fake it. The default does
// nothing.
namespace ZEV {

struct StyleResponse;

class INetworkScreens {
public:
  virtual ~INetworkScreens() = default;
  // The creation screen rebuilds its style cards from the list.
  virtual void InitStyleData(const StyleResponse& styles) = 0;
  // The start screen loads the companions' avatar pictures (not awaited).
  virtual void LoadAllAvatar() = 0;
};

}  // namespace ZEV
