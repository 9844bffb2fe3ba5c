#pragma once
// The parameter of a bus event: a sender and five object references, all empty by default. What
// each event puts in them is a contract between its raiser and its listeners. A value type; the
// empty parameter costs nothing to make or pass. Engine objects in it are held weakly, so a
// delayed event never hands a listener a destroyed sender.
#include "core/ObjectRef.h"

namespace ZEV {

struct EventParam {
  ObjectRef sender;
  ObjectRef p0;
  ObjectRef p1;
  ObjectRef p2;
  ObjectRef p3;
  ObjectRef p4;

  EventParam() = default;
  EventParam(ObjectRef senderRef, ObjectRef param0 = {}, ObjectRef param1 = {}, ObjectRef param2 = {},
             ObjectRef param3 = {}, ObjectRef param4 = {})
      : sender(std::move(senderRef)),
        p0(std::move(param0)),
        p1(std::move(param1)),
        p2(std::move(param2)),
        p3(std::move(param3)),
        p4(std::move(param4)) {}

  // The shared empty parameter.
  static const EventParam& Empty() {
    static const EventParam s_Empty;
    return s_Empty;
  }
};

}  // namespace ZEV
