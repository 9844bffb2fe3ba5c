#pragma once
// Base of every backend answer record: the envelope's status text and message. No operation
// reads them, so statusCode is read leniently (a number arrives as its text) rather than
// warning over a field nobody uses.
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct Response {
  std::string statusCode;
  std::string messenger;

  void SetStatusCode(engine::JsonNode value);
  static const engine::JsonTable<Response>& JsonTable();
};

}  // namespace ZEV
