#pragma once
// Stores the runner's gender the first launch asks for: male 2, female 1, saved at once.
#include "engine/core/Component.h"

namespace tovrin {

class GenderSelector : public engine::Component {
public:
    static constexpr int kMale = 2;
    static constexpr int kFemale = 1;

    void onMaleSelected();
    void onFemaleSelected();
};

}  // namespace tovrin
