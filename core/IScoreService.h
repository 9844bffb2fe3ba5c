#pragma once
namespace ZEV {

// The best-score service. Its operations (best scores per leaderboard, local and server scores,
// submissions) serve no flow of this game, so none is declared; the services hub still builds one
// (ServicesController::Score).
class IScoreService {
public:
  virtual ~IScoreService() = default;
};

}  // namespace ZEV
