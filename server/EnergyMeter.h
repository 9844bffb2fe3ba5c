#pragma once

#include <cstdint>

namespace sorrel::server {

// Energy regeneration: one point every cool-down below the maximum. The stored state is the
// balance and the moment the running countdown began; settling it at a later time adds the
// points earned since. At or above the maximum nothing is added and the countdown waits full.
class EnergyMeter {
public:
    struct State {
        double energy = 0;
        int64_t anchorMs = 0;
    };

    EnergyMeter(double maxEnergy, int coolDownSeconds);

    State Settle(State state, int64_t nowMs) const;
    // Seconds until the next point, for a settled state.
    double SecondsToNext(const State& state, int64_t nowMs) const;

private:
    double m_Max;
    int64_t m_CoolDownMs;
};

} // namespace sorrel::server
