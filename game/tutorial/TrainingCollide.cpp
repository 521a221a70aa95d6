/*
 * Writes a log line when a collider whose object has the runner's tag enters; one without an
 * object is ignored.
 */
#include "game/tutorial/TrainingCollide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tovrin {

void TrainingCollide::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject* object = other.gameObject();
    if (object && object->CompareTag(tags::kTovrin)) engine::Debug::Log("On Trigger");
}

}  // namespace tovrin
