#pragma once
// A zone of the tutorial level that notes in the log when the runner comes in.
#include "engine/core/Component.h"

namespace tovrin {

class TrainingCollide : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tovrin
