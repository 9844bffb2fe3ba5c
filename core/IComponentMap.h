#pragma once
#include <vector>

namespace ZEV {

// The id-keyed part of a component map that callers use without knowing its component type.
class IComponentMap {
public:
  virtual ~IComponentMap() = default;
  virtual const std::vector<int>& GetArrayObjID() = 0;
  virtual bool IsContain(int objID) const = 0;
  virtual void Remove(int objID) = 0;
  virtual void RemoveAll() = 0;
};

}  // namespace ZEV
