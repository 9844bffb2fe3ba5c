#pragma once
#include <functional>
#include <string>

namespace ZEV {

// The leaderboard service (created, never used by the game).
class ILeaderBoardService {
public:
  using Done = std::function<void(bool)>;
  virtual ~ILeaderBoardService() = default;
  virtual void ConnectService(Done callback) = 0;
  virtual int GetPlayerScore(const std::string& leaderBoardID, int defaultValue) = 0;
  virtual int GetPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int defaultValue) = 0;
  virtual void SubmitPlayerScore(const std::string& leaderBoardID, int value, Done callback) = 0;
  virtual void SubmitPlayerScore(const std::string& boardId1, int value1, const std::string& boardId2, int value2, Done callback) = 0;
  virtual std::string GetLastResult() = 0;
};

}  // namespace ZEV
