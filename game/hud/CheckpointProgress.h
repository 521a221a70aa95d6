#pragma once
// The progress both checkpoint panels show: count, target and the bar's whole percent.
namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace tovrin {

class CheckPoint;

struct CheckpointProgress {
    int count = 0;
    int target = 0;
    // The exact ceiling of count x 100 / target (15 of 25 is 60, 1 of 3 is 34); a target of 0
    // or less reads 100 once the count reaches it, else 0.
    int percent = 0;
    bool done = false;  // count at or above target
};

CheckpointProgress ProgressOf(CheckPoint& checkpoint);
// Count and target as plain integers, the bar at the percent; missing widgets are skipped.
void ShowProgress(const CheckpointProgress& progress, engine::Text* count, engine::Text* target,
                  engine::Slider* bar);

// The checkpoint being played, through the run manager's current level; null when there is none.
CheckPoint* CurrentCheckPoint();

}  // namespace tovrin
