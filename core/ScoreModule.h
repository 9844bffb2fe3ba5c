#pragma once
// The best-score service over a key-value store and a leaderboard, both borrowed from the services
// hub, which outlives it.
#include "core/IScoreService.h"

namespace ZEV {

class IDataService;
class ILeaderBoardService;

class ScoreModule : public IScoreService {
public:
  ScoreModule(IDataService* data, ILeaderBoardService* leaderBoard)
      : dataService(data), leaderBoardService(leaderBoard) {}

  IDataService* dataService;
  ILeaderBoardService* leaderBoardService;
};

}  // namespace ZEV
