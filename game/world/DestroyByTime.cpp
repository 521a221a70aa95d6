/*
 * Destroys the whole owning object, not just this component, once the call delayed by Start comes
 * due.
 */
#include "game/world/DestroyByTime.h"

#include "engine/core/Engine.h"

namespace tovrin {

void DestroyByTime::DestroyObject() { engine::Destroy(gameObject()); }

}  // namespace tovrin
