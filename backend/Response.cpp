/*
 * Maps the envelope's two fields, the status through a setter that turns strings, numbers and
 * booleans into text: 200 becomes "200", while null, an object or an array leaves it empty.
 */
#include "backend/Response.h"

namespace ZEV {

void Response::SetStatusCode(engine::JsonNode value) {
  if (value.is_string())
    statusCode = value.get<std::string>();
  else if (value.is_number() || value.is_boolean())
    statusCode = value.dump();
  else
    statusCode.clear();
}

const engine::JsonTable<Response>& Response::JsonTable() {
  static const auto table = engine::JsonTable<Response>()
                                .Property("statusCode", &Response::statusCode, &Response::SetStatusCode)
                                .Field("messenger", &Response::messenger);
  return table;
}

}  // namespace ZEV
