/*
 * Keeps scores in a map keyed by board id. The submissions without a score table write to the map
 * and the plain GetPlayerScore reads it back. Where a callback is used, it runs before the method
 * returns.
 */
#pragma once
#include <map>

#include "services/ILeaderBoardService.h"

namespace ZEV {

// A leaderboard kept in memory; every call succeeds. The forms with a score table, showing and
// requesting do nothing and never call back: there is no board to show or ask.
class LeaderBoardMock : public ILeaderBoardService {
public:
  void ConnectService(Done callback) override {
    if (callback) callback(true);
  }
  int GetPlayerScore(const std::string& leaderBoardID, int defaultValue) override {
    // Using find keeps a read from adding a zero entry, which would hide the default on later
    // reads.
    auto it = data.find(leaderBoardID);
    return it == data.end() ? defaultValue : it->second;
  }
  // The map is not consulted here: after 50 is submitted to a board, asking for it through a table
  // still gives the default.
  int GetPlayerScore(const std::string&, const std::string&, int defaultValue) override { return defaultValue; }
  void SubmitPlayerScore(const std::string& leaderBoardID, int value, Done callback) override {
    // The latest value wins, not the highest: 90 followed by 40 leaves 40.
    data[leaderBoardID] = value;
    if (callback) callback(true);
  }
  void SubmitPlayerScore(const std::string& boardId1, int value1, const std::string& boardId2, int value2, Done callback) override {
    data[boardId1] = value1;
    // Written second, so value2 stays if both ids are equal.
    data[boardId2] = value2;
    if (callback) callback(true);
  }
  void SubmitPlayerScore(const std::string&, const std::string&, int, Done) override {}
  void ShowLeaderBoard() override {}
  void ShowLeaderBoard(const std::string&) override {}
  void ShowLeaderBoard(const std::string&, const std::string&) override {}
  void ShowLeaderBoard(const std::string&, Done) override {}
  void RequestPlayerScore(const std::string&, ScoreDone) override {}
  void RequestPlayerScore(const std::string&, const std::string&, ScoreDone) override {}
  void RequestPlayerScoreEvent(const std::string&) override {}
  void ShowLeaderBoardCache() override {}
  void ShowLeaderBoardCache(const std::string&) override {}
  void SetIsCache(bool) override {}
  std::string GetLastResult() override { return ""; }

  std::map<std::string, int> data;
};

}  // namespace ZEV
