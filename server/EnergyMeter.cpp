/*
 * Works out energy balances on demand from a stored balance and time, with no timer running. A
 * state goes through Settle first, and SecondsToNext then reads the settled result.
 */
#include "server/EnergyMeter.h"

#include <algorithm>
#include <cmath>

namespace sorrel::server {

// The cool-down is at least 1 ms because Settle divides by it.
EnergyMeter::EnergyMeter(double maxEnergy, int coolDownSeconds)
    : m_Max(maxEnergy), m_CoolDownMs(std::max<int64_t>(1, static_cast<int64_t>(coolDownSeconds) * 1000))
{
}

EnergyMeter::State EnergyMeter::Settle(State state, int64_t nowMs) const
{
    if (state.energy >= m_Max) {
        state.anchorMs = nowMs;
        return state;
    }
    if (nowMs <= state.anchorMs) {
        return state;
    }
    const int64_t earned = (nowMs - state.anchorMs) / m_CoolDownMs;
    const double room = std::ceil(m_Max - state.energy);
    if (static_cast<double>(earned) >= room) {
        state.energy = std::max(state.energy, m_Max);
        state.anchorMs = nowMs;
        return state;
    }
    state.energy += static_cast<double>(earned);
    // The anchor moves by whole cool-downs, so a part-spent one still counts: with 60 s and room
    // to spare, 150 s adds 2 points and leaves 30 s running.
    state.anchorMs += earned * m_CoolDownMs;
    return state;
}

double EnergyMeter::SecondsToNext(const State& state, int64_t nowMs) const
{
    if (state.energy >= m_Max) {
        return static_cast<double>(m_CoolDownMs) / 1000.0;
    }
    const int64_t left = m_CoolDownMs - std::max<int64_t>(0, nowMs - state.anchorMs);
    return static_cast<double>(std::max<int64_t>(0, left)) / 1000.0;
}

} // namespace sorrel::server
