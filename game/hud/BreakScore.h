#pragma once
// The floating "+points" over a broken obstacle, reached through its class-wide instance.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tovrin {

class BreakScore : public engine::Component {
public:
    static BreakScore* Instance() { return instance.get(); }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows "+" and the points over the target; nothing when the target is behind the camera.
    void Show(engine::GameObject* target, int points);

    // Scene value: the pop-up's text; may be unset in a headless scene.
    engine::Ref<engine::Text> label;

    // The last pop-up shown and how many were shown, for the run summary and tests.
    const std::string& lastText() const { return lastText_; }
    int shownCount() const { return shownCount_; }

private:
    static engine::Ref<BreakScore> instance;
    std::string lastText_;
    int shownCount_ = 0;
};

}  // namespace tovrin
