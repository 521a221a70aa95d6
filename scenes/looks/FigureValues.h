#pragma once
// The stand-in figures' looks: each part's primitive, size, joint and paint, read apart from
// the code that builds them. World units: the runner is 14 tall and stands on y 0.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "game/core/Tags.h"

namespace tovrin::scenes {

struct FigurePartLook {
    std::string_view name;
    int parent = -1;  // an earlier part, or -1 for the object the figure belongs to
    engine::PrimitiveType shape = engine::PrimitiveType::Box;
    engine::Vector3 size;
    engine::Vector3 joint;   // where it turns, in its parent's space
    engine::Vector3 centre;  // from the joint to its middle, in its own space
    int paint = 0;
    engine::Vector3 degrees{};  // the built turn of a part the poser leaves alone
};

struct FigureLook {
    std::vector<engine::Color> paints;
    std::vector<FigurePartLook> parts;  // the posed parts first, in the pose table's order
    int posedParts = 0;
    bool skinnedRoot = false;  // the root carries the body's SkinnedMeshRenderer
};

struct FigureValues {
    using P = engine::PrimitiveType;
    enum HumanPaint { kShirt, kSkin, kLegs, kShoes, kHat, kWood };
    enum BeastPaint { kCoat, kDark, kLight };

    // The shirt's pink is the runner's own: a screenshot check finds it by it.
    FigureLook runner{
        {{0.95f, 0.2f, 0.55f, 1}, {0.78f, 0.52f, 0.36f, 1}, {0.16f, 0.22f, 0.48f, 1}, {0.96f, 0.96f, 0.9f, 1}},
        {
            {objects::kTovrinBody, -1, P::Capsule, {4.0f, 4.6f, 2.6f}, {0, 10, 0}, {}, kShirt},
            {"Pelvis", 0, P::Box, {3.4f, 1.4f, 2.2f}, {0, -2.2f, 0}, {}, kLegs},
            {"Head", 0, P::Sphere, {2.4f, 2.4f, 2.4f}, {0, 2.0f, 0}, {0, 0.8f, 0}, kSkin},
            {"UpperArmL", 0, P::Capsule, {1.2f, 2.6f, 1.2f}, {-2.5f, 1.7f, 0}, {0, -1.3f, 0}, kShirt},
            {"LowerArmL", 3, P::Capsule, {1.0f, 2.4f, 1.0f}, {0, -1.3f, 0}, {0, -1.2f, 0}, kSkin},
            {"HandL", 4, P::Sphere, {1.1f, 1.1f, 1.1f}, {0, -1.2f, 0}, {0, -0.45f, 0}, kSkin},
            {"UpperArmR", 0, P::Capsule, {1.2f, 2.6f, 1.2f}, {2.5f, 1.7f, 0}, {0, -1.3f, 0}, kShirt},
            {"LowerArmR", 6, P::Capsule, {1.0f, 2.4f, 1.0f}, {0, -1.3f, 0}, {0, -1.2f, 0}, kSkin},
            {"HandR", 7, P::Sphere, {1.1f, 1.1f, 1.1f}, {0, -1.2f, 0}, {0, -0.45f, 0}, kSkin},
            {"UpperLegL", 1, P::Capsule, {1.7f, 3.6f, 1.7f}, {-0.95f, -0.2f, 0}, {0, -1.8f, 0}, kLegs},
            {"LowerLegL", 9, P::Capsule, {1.4f, 3.4f, 1.4f}, {0, -1.8f, 0}, {0, -1.7f, 0}, kSkin},
            {"FootL", 10, P::Box, {1.5f, 0.8f, 2.6f}, {0, -1.7f, 0}, {0, -0.2f, 0.5f}, kShoes},
            {"UpperLegR", 1, P::Capsule, {1.7f, 3.6f, 1.7f}, {0.95f, -0.2f, 0}, {0, -1.8f, 0}, kLegs},
            {"LowerLegR", 12, P::Capsule, {1.4f, 3.4f, 1.4f}, {0, -1.8f, 0}, {0, -1.7f, 0}, kSkin},
            {"FootR", 13, P::Box, {1.5f, 0.8f, 2.6f}, {0, -1.7f, 0}, {0, -0.2f, 0.5f}, kShoes},
        },
        15,
        true};

    // A head taller and broader, in overalls, with a straw hat and a stick in the right hand.
    FigureLook farmer{
        {{0.62f, 0.36f, 0.22f, 1}, {0.8f, 0.54f, 0.4f, 1}, {0.24f, 0.3f, 0.55f, 1}, {0.3f, 0.2f, 0.12f, 1},
         {0.88f, 0.78f, 0.42f, 1}, {0.45f, 0.3f, 0.15f, 1}},
        {
            {"Torso", -1, P::Capsule, {4.8f, 5.0f, 3.0f}, {0, 10.6f, 0}, {}, kShirt},
            {"Pelvis", 0, P::Box, {4.0f, 1.6f, 2.6f}, {0, -2.4f, 0}, {}, kLegs},
            {"Head", 0, P::Sphere, {2.6f, 2.6f, 2.6f}, {0, 2.2f, 0}, {0, 0.9f, 0}, kSkin},
            {"UpperArmL", 0, P::Capsule, {1.4f, 2.8f, 1.4f}, {-2.9f, 1.8f, 0}, {0, -1.4f, 0}, kShirt},
            {"LowerArmL", 3, P::Capsule, {1.2f, 2.6f, 1.2f}, {0, -1.4f, 0}, {0, -1.3f, 0}, kSkin},
            {"HandL", 4, P::Sphere, {1.2f, 1.2f, 1.2f}, {0, -1.3f, 0}, {0, -0.5f, 0}, kSkin},
            {"UpperArmR", 0, P::Capsule, {1.4f, 2.8f, 1.4f}, {2.9f, 1.8f, 0}, {0, -1.4f, 0}, kShirt},
            {"LowerArmR", 6, P::Capsule, {1.2f, 2.6f, 1.2f}, {0, -1.4f, 0}, {0, -1.3f, 0}, kSkin},
            {"HandR", 7, P::Sphere, {1.2f, 1.2f, 1.2f}, {0, -1.3f, 0}, {0, -0.5f, 0}, kSkin},
            {"UpperLegL", 1, P::Capsule, {1.9f, 3.8f, 1.9f}, {-1.1f, -0.3f, 0}, {0, -1.9f, 0}, kLegs},
            {"LowerLegL", 9, P::Capsule, {1.6f, 3.6f, 1.6f}, {0, -1.9f, 0}, {0, -1.8f, 0}, kLegs},
            {"FootL", 10, P::Box, {1.7f, 0.9f, 2.8f}, {0, -1.8f, 0}, {0, -0.05f, 0.5f}, kShoes},
            {"UpperLegR", 1, P::Capsule, {1.9f, 3.8f, 1.9f}, {1.1f, -0.3f, 0}, {0, -1.9f, 0}, kLegs},
            {"LowerLegR", 12, P::Capsule, {1.6f, 3.6f, 1.6f}, {0, -1.9f, 0}, {0, -1.8f, 0}, kLegs},
            {"FootR", 13, P::Box, {1.7f, 0.9f, 2.8f}, {0, -1.8f, 0}, {0, -0.05f, 0.5f}, kShoes},
            {"HatBrim", 2, P::Cylinder, {4.4f, 0.3f, 4.4f}, {0, 1.0f, 0}, {}, kHat},
            {"HatCrown", 2, P::Cylinder, {2.6f, 1.6f, 2.6f}, {0, 1.8f, 0}, {}, kHat},
            {"Stick", 8, P::Cylinder, {0.45f, 9.0f, 0.45f}, {0, -0.3f, 0}, {}, kWood, {70, 0, 0}},
        },
        15};

    FigureLook dog = FourLegged({{0.6f, 0.42f, 0.26f, 1}, {0.25f, 0.17f, 0.1f, 1}, {0.9f, 0.85f, 0.75f, 1}},
                                {4.4f, 4.0f, 10.0f}, 6.0f, 1.0f);
    // Heavier, sloping down to the back, with rounder ears.
    FigureLook hyena = FourLegged({{0.72f, 0.6f, 0.4f, 1}, {0.2f, 0.16f, 0.12f, 1}, {0.5f, 0.42f, 0.3f, 1}},
                                  {5.0f, 4.6f, 11.0f}, 6.4f, 1.2f);

    // The dog's build, scaled: body size, body centre height, and the ears' height.
    static FigureLook FourLegged(const std::vector<engine::Color>& paints, const engine::Vector3& body, float bodyY,
                                 float ears) {
        const float legX = 0.32f * body.x;
        const float legZ = 0.36f * body.z;
        const float hipY = -0.4f * body.y;
        const float shin = 0.5f * (bodyY + hipY);  // the legs reach the ground standing
        const engine::Vector3 upper{1.3f, shin, 1.3f};
        const engine::Vector3 lower{1.1f, shin, 1.1f};
        const engine::Vector3 half{0, -0.5f * shin, 0};
        return FigureLook{
            paints,
            {
                {"Body", -1, P::Box, body, {0, bodyY, 0}, {}, kCoat},
                {"Head", 0, P::Box, {3.0f, 3.0f, 3.4f}, {0, 0.3f * body.y, 0.5f * body.z}, {0, 0.9f, 1.2f}, kCoat},
                {"Tail", 0, P::Capsule, {0.7f, 3.6f, 0.7f}, {0, 0.35f * body.y, -0.5f * body.z}, {0, 1.8f, 0}, kDark},
                {"LegFrontL", 0, P::Capsule, upper, {-legX, hipY, legZ}, half, kCoat},
                {"LegFrontR", 0, P::Capsule, upper, {legX, hipY, legZ}, half, kCoat},
                {"LegBackL", 0, P::Capsule, upper, {-legX, hipY, -legZ}, half, kCoat},
                {"LegBackR", 0, P::Capsule, upper, {legX, hipY, -legZ}, half, kCoat},
                {"ShinFrontL", 3, P::Capsule, lower, half, half, kDark},
                {"ShinFrontR", 4, P::Capsule, lower, half, half, kDark},
                {"ShinBackL", 5, P::Capsule, lower, half, half, kDark},
                {"ShinBackR", 6, P::Capsule, lower, half, half, kDark},
                {"Snout", 1, P::Box, {1.6f, 1.3f, 2.0f}, {0, -0.4f, 2.2f}, {}, kLight},
                {"EarL", 1, P::Box, {0.7f, 1.4f * ears, 0.5f}, {-0.9f, 1.9f + 0.3f * ears, -0.6f}, {}, kDark},
                {"EarR", 1, P::Box, {0.7f, 1.4f * ears, 0.5f}, {0.9f, 1.9f + 0.3f * ears, -0.6f}, {}, kDark},
            },
            11};
    }
};

// The round shadows under the figures, by what casts them.
struct BlobShadowValues {
    float runner = 8;
    float farmer = 9;
    float fourLegged = 11;
    engine::Color color{0.03f, 0.03f, 0.05f, 0.45f};
    float fadeHeight = 40;
    float smallest = 0.35f;
};

inline const FigureValues kFigures{};
inline const BlobShadowValues kBlobShadows{};

}  // namespace tovrin::scenes
