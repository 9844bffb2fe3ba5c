/*
 * Decodes a nested answer: the envelope, an optional data object, and inside it a count with the
 * rows. Both nested types and the response have their own table, so a new column needs a member
 * and a matching Field line in M_Row. A reader has to test data before it goes on to the rows.
 */
#pragma once
// The picture styles: a row's key is what requests and companions carry, its value the name that
// cards show.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct StyleResponse : Response {
  struct M_Data {
    struct M_Row {
      std::string id;
      std::string keyGroup;
      std::string key;
      std::string type;
      std::string value;
      std::string stringValue;
      std::string numberValue;
      std::string dateValue;
      std::string description;
      std::string createdById;
      // The one numeric column; the others stay text, even numberValue and the dates, so a reader
      // that wants to calculate with them must parse them first.
      int32_t order = 0;
      std::string createdAt;
      std::string deletedAt;

      static const engine::JsonTable<M_Row>& JsonTable() {
        static const auto table = engine::JsonTable<M_Row>()
                                      .Field("id", &M_Row::id)
                                      .Field("keyGroup", &M_Row::keyGroup)
                                      .Field("key", &M_Row::key)
                                      .Field("type", &M_Row::type)
                                      .Field("value", &M_Row::value)
                                      .Field("stringValue", &M_Row::stringValue)
                                      .Field("numberValue", &M_Row::numberValue)
                                      .Field("dateValue", &M_Row::dateValue)
                                      .Field("description", &M_Row::description)
                                      .Field("createdById", &M_Row::createdById)
                                      .Field("order", &M_Row::order)
                                      .Field("createdAt", &M_Row::createdAt)
                                      .Field("deletedAt", &M_Row::deletedAt);
        return table;
      }
    };

    // Read as a field of its own and not computed from rows, so nothing here keeps it equal to
    // rows.size(); loop over rows itself.
    int32_t count = 0;
    std::vector<M_Row> rows;

    static const engine::JsonTable<M_Data>& JsonTable() {
      static const auto table =
          engine::JsonTable<M_Data>().Field("count", &M_Data::count).Field("rows", &M_Data::rows);
      return table;
    }
  };

  // Optional so that an answer without the object can be told from one whose list of rows is
  // empty.
  std::optional<M_Data> data;

  static const engine::JsonTable<StyleResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<StyleResponse>().Include(Response::JsonTable()).Field("data", &StyleResponse::data);
    return table;
  }
};

}  // namespace ZEV
