#pragma once
// The world's bend: two global shader values that every track material reads, and that the
// points pop-up reads back to stand where the bent track shows its obstacle.
namespace tovrin {

class WorldCurvature {
public:
    static void SetXCurvature(float value);
    static void SetYCurvature(float value);
};

}  // namespace tovrin
