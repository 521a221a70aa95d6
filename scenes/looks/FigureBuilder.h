#pragma once
// Builds a stand-in figure from primitives: its parts as child objects, posed by a FigurePoser
// on the object the figure belongs to.
#include <vector>

#include "game/looks/FigurePose.h"
#include "scenes/looks/FigureValues.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace tovrin {
class BlobShadow;
class FigurePoser;
}

namespace tovrin::scenes {

struct Figure {
    FigurePoser* poser = nullptr;
    std::vector<engine::GameObject*> parts;  // in the look's order; parts[0] is the root
};

// Parts without colliders or bodies, sharing one material per paint. A null animator poses
// the figure from its owner's own motion.
Figure BuildFigure(engine::GameObject* owner, const FigureLook& look, const FigurePoseTable& poses,
                   engine::Animator* animator);

// A shadow disc of that width under the caster, hung under `holder` so it hides with it.
BlobShadow* BuildBlobShadow(engine::GameObject* holder, engine::Transform* caster, float diameter);

}  // namespace tovrin::scenes
