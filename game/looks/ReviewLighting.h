#pragma once
// For the figures' review scene: the day look and the night look in turn, so one run of the
// scene shows the figures under both.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace tovrin {

class ReviewLighting : public engine::Component {
public:
    struct Look {
        engine::Color sky;
        engine::Color ambient;
        engine::Color sun;
    };

    void Start() override;
    void Update() override;
    bool showingNight() const { return night_; }

    Look day;
    Look night;
    float secondsEach = 4;  // day first
    engine::Ref<engine::Camera> view;  // its background is the sky

private:
    void Apply(bool night);
    bool night_ = false;
    float startedAt_ = 0;
};

}  // namespace tovrin
