#pragma once
// Marker of the data records (run state, player record, companion record, picture list); the
// registry shortcuts of IDataExt are reachable from any of them.
namespace ZEV {

class IData {
public:
  virtual ~IData() = default;
};

}  // namespace ZEV
