#pragma once
// A number that counts up on its text in about ten quick steps, one a frame, written into a
// format ("{0}" takes the number, in the "n0" form), with one tick sound per count.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace tovrin {

class TextNumberCountAnimator : public engine::Component {
public:
    // Counts from 0 to value; a count still running is dropped. On an inactive object the
    // value shows at once.
    void CountTo(int value, std::string_view format);
    // Writes value into the format on the text.
    void ShowValue(int value);

    void RemapReferences(const engine::CloneMap& map) override;

    // Taken from this object, with the font of the language, at the first count.
    engine::Ref<engine::Text> countText;
    std::string formatText;
    int targetValue = 0;
    int shownValue = 0;
    engine::RoutineHandle countRoutine;

private:
    engine::Routine CountUp();

    bool textTaken = false;
    // Reused at every step, so a warm count allocates nothing.
    std::string numberBuffer;
    std::string lineBuffer;
};

}  // namespace tovrin
