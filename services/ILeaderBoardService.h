/*
 * An abstract interface for connecting to a leaderboard, submitting and reading scores, and
 * showing boards. A score can be read in two ways: GetPlayerScore returns a number directly and
 * takes a default, while RequestPlayerScore hands it to a callback.
 */
#pragma once
#include <functional>
#include <string>

namespace ZEV {

// The leaderboard service (created, never used by the game).
class ILeaderBoardService {
public:
  using Done = std::function<void(bool)>;
  using ScoreDone = std::function<void(int)>;
  virtual ~ILeaderBoardService() = default;
  virtual void ConnectService(Done callback) = 0;
  virtual int GetPlayerScore(const std::string& leaderBoardID, int defaultValue) = 0;
  // Two texts before the number select the score-table form; one text selects the plain form.
  virtual int GetPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int defaultValue) = 0;
  virtual void SubmitPlayerScore(const std::string& leaderBoardID, int value, Done callback) = 0;
  // One callback covers both boards, so a caller gets a single bool for the pair.
  virtual void SubmitPlayerScore(const std::string& boardId1, int value1, const std::string& boardId2, int value2, Done callback) = 0;
  virtual void SubmitPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID, int value,
                                 Done callback) = 0;
  virtual void ShowLeaderBoard() = 0;
  virtual void ShowLeaderBoard(const std::string& leaderBoardID) = 0;
  virtual void ShowLeaderBoard(const std::string& tableScoreName, const std::string& leaderBoardID) = 0;
  // A bare nullptr as second argument does not compile: it converts equally well to std::string
  // and to Done, so pass an empty Done instead.
  virtual void ShowLeaderBoard(const std::string& leaderBoardID, Done callback) = 0;
  virtual void RequestPlayerScore(const std::string& leaderBoardID, ScoreDone callback) = 0;
  virtual void RequestPlayerScore(const std::string& tableScoreName, const std::string& leaderBoardID,
                                  ScoreDone callback) = 0;
  virtual void RequestPlayerScoreEvent(const std::string& leaderBoardID) = 0;
  virtual void ShowLeaderBoardCache() = 0;
  virtual void ShowLeaderBoardCache(const std::string& leaderBoardID) = 0;
  virtual void SetIsCache(bool isCache) = 0;
  virtual std::string GetLastResult() = 0;
};

}  // namespace ZEV
