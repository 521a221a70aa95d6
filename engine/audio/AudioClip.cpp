/*
 * Builds shared clips, first replacing a NaN, infinite or negative length with 0 so that each
 * clip's length is finite and non-negative.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    if (!std::isfinite(length) || length < 0) {
        Debug::LogWarning("AudioClip '" + name + "': length " + std::to_string(length) + " is not usable; taken as 0");
        length = 0;
    }
    return std::make_shared<AudioClip>(Token{}, std::move(name), length);
}

}  // namespace engine
