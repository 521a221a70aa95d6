#include "game/diagnostics/FPSLogger.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace tovrin {

void FPSLogger::Start() { fpsText = GetComponent<engine::Text>(); }

void FPSLogger::Update() {
    ++frameCount;
    if (frameInterval <= 0 || frameCount % frameInterval != 0) return;
    engine::Text* text = fpsText.get();
    if (!text) return;
    const float smooth = engine::Time::smoothDeltaTime();
    // A frozen clock has no rate; 0 rather than a division by nothing.
    const double fps = smooth > 0 ? std::trunc(1.0 / smooth) : 0.0;
    text->text(std::to_string(static_cast<long long>(fps)));
}

}  // namespace tovrin
