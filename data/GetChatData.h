/*
 * Reads a chat history answer into two plain structs, the page and its rows, each with a table
 * that ties JSON keys to members. The page's table also takes in the entries of the general
 * response, so the envelope and the messages end up in one object. Nothing here sorts, filters or
 * checks the rows.
 */
#pragma once
// A page of a companion's chat history as the backend answers it.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct GetChatData : Response {
  struct M_DataRows {
    int64_t id = 0;
    int64_t userId = 0;
    int64_t botId = 0;  // the companion
    std::string from;   // "bot" for the companion's messages
    std::string content;  // option lines included
    std::string createdAt;
    std::string updatedAt;
    std::string deletedAt;

    static const engine::JsonTable<M_DataRows>& JsonTable() {
      static const auto table = engine::JsonTable<M_DataRows>()
                                    .Field("id", &M_DataRows::id)
                                    .Field("userId", &M_DataRows::userId)
                                    .Field("botId", &M_DataRows::botId)
                                    .Field("from", &M_DataRows::from)
                                    .Field("content", &M_DataRows::content)
                                    .Field("createdAt", &M_DataRows::createdAt)
                                    .Field("updatedAt", &M_DataRows::updatedAt)
                                    .Field("deletedAt", &M_DataRows::deletedAt);
      return table;
    }
  };

  // Comes from its own key and is not derived from rows, so the two can differ; use rows.size() to
  // bound a loop.
  int32_t count = 0;
  std::vector<M_DataRows> rows;

  static const engine::JsonTable<GetChatData>& JsonTable() {
    static const auto table = engine::JsonTable<GetChatData>()
                                  .Include(Response::JsonTable())
                                  .Field("count", &GetChatData::count)
                                  .Field("rows", &GetChatData::rows);
    return table;
  }
};

}  // namespace ZEV
