#pragma once

namespace ZEV {

// Elapsed time added up frame by frame (picture requests are timed with it).
class TimeCounter {
public:
  float TimePassed() const { return m_TimePassed; }
  void AddTime(float deltaTime) { m_TimePassed += deltaTime; }

private:
  float m_TimePassed = 0;
};

}  // namespace ZEV
