#pragma once
// Where the three lanes lie across the track. The runner and everything the track places
// in the lanes (obstacles, pick-ups, Kolo lines) read these, so they always agree.
namespace tovrin::LaneLayout {

inline constexpr int kLaneCount = 3;
inline constexpr int kLeftLane = 0;
inline constexpr int kMiddleLane = 1;
inline constexpr int kRightLane = 2;

// x distance between neighbouring lane centres; the middle lane is at x 0. The lane-shifting
// obstacle's stops at -27, 0 and 27 and the glide's snap at +-20 are laid out for this spacing.
inline constexpr float kLaneSpacing = 27.0f;

// Centre x of lane 0 (left), 1 (middle) or 2 (right).
constexpr float LaneX(int lane) { return static_cast<float>(lane - kMiddleLane) * kLaneSpacing; }

}  // namespace tovrin::LaneLayout
