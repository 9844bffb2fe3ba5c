#pragma once
// Easing curves: each maps progress t in [0, 1] to an eased ratio, 0 at t = 0 and 1 at t = 1
// (the Back curves overshoot in between). Punch and jump are offset curves used by their tweens.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InQuart, OutQuint, OutExpo };

// The eased ratio of `ease` at progress t (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);

// Offset factor of a punch at progress t: starts and ends at 0, swings `vibrato` times around 0
// with a decaying amplitude; elasticity in [0, 1] scales how far the swings go past the origin.
float PunchValue(float t, int vibrato, float elasticity);

// Height factor of `jumps` arcs over progress t: 0 at every landing, 1 at the top of each arc.
float JumpValue(float t, int jumps);

}  // namespace engine
