#pragma once
// The live particles of the frame's particle systems as camera-facing sprites. The systems
// keep only each particle's time left and their start colour, so the window gives them the rest
// of their look: each flies out
// from its emitter along a direction of its own, fading and shrinking as its life runs out,
// all at the system's scale (a pop-up's burst is scaled with its distance from the camera).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
class ParticleSystem;
}

namespace tovrin::frontend {

struct ParticleLook {
    float size = 0.2f;                             // world units across at birth, at scale 1
    float endSize = 0.5f;                          // of the birth size, at the end of life
    float fadeFrom = 0.5f;                         // of the life left: solid until then, clear at the end
    float spreadSpeed = 3;                         // world units a second outward, at scale 1
    // Births this far apart in seconds take neighbouring directions of a low-discrepancy
    // sequence, so a frame's emission spreads evenly around the emitter.
    float birthsPerSecond = 60;
};
inline constexpr ParticleLook kParticleLook{};

// What each sprite carries to the vertex shader, packed as the shader reads it.
struct ParticleSprite {
    float position[3];  // the centre, in the world
    float size;         // across, in world units
    float color[4];
};

// Appends a sprite for every live particle of the active, enabled systems to `sprites`
// (emptied first); `now` is the scaled game time. Keeps the list's capacity.
void CollectParticleSprites(const std::vector<engine::ParticleSystem*>& systems, engine::TimeStamp now,
                            std::vector<ParticleSprite>& sprites, const ParticleLook& look = kParticleLook);

}  // namespace tovrin::frontend
