#include "game/powerups/KoloMeter.h"

#include "engine/core/GameObject.h"
#include "game/powerups/KoloBar.h"

namespace tovrin {

void KoloMeter::Spend(float amount) {
    meterValue -= amount;
    if (KoloBar* bar = koloBar.get()) bar->SetTarget(meterValue);
}

void KoloMeter::RemapReferences(const engine::CloneMap& map) { koloBar = map.Map(koloBar); }

}  // namespace tovrin
