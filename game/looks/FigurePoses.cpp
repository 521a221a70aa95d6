/*
 * Builds the three pose tables that a FigurePoser can play. Pose fills one key by part index, Hold
 * and Cycle wrap keys into a clip under the hash of a state name, and HumanStride, Carried and
 * Trot work out the keys that follow a pattern. The names must match the animator's states
 * exactly, because clips are found by hash and a state without one gets the rest clip. The order
 * of the clips matters too: restClip and gaitClip are indices, and the runner and the farmer leave
 * both at 0, their Idle.
 */
#include "game/looks/FigurePoses.h"

#include <initializer_list>
#include <utility>

#include "engine/anim/Animator.h"

namespace tovrin {
namespace {

using engine::Vector3;

// Angles in degrees. A hanging limb swings forward with a negative x, a torso leans forward
// with a positive x; a positive z tips a part's top toward -x (the figure's left).
struct FigurePosesTuning {
    // The swing to each side of the middle, so 40 puts 80 degrees between the thighs at full
    // stride.
    float runHip = 40;
    float runKneeBack = 55;  // the leg behind folds up
    float runKneeFront = 15;
    float runKneePassing = 35;
    float runArm = 35;
    // Elbows bend the other way from knees: a negative x brings the forearm forward, a positive x
    // folds the shin back.
    float runElbow = -75;
    float runLean = 10;
    // Applied both up and down, so the root travels 0.6 between its lowest and highest key.
    float runBob = 0.3f;
    float strafeLean = 16;
    float bumpLean = 22;
    // Held by the farmer: the torso's centre at his carrying hands; the dog holds it lower.
    float farmerCarryLift = 2.0f;
    float dogCarryLift = -2.5f;
    float lyingDrop = -8.7f;  // the torso's centre down to its half thickness above the ground
    float farmerRunHip = 32;
    float trotLeg = 28;
    float trotShin = 30;
    float tailRest = -40;
    float tailWag = 20;
};
constexpr FigurePosesTuning kTuning{};

using Angles = std::initializer_list<std::pair<int, Vector3>>;

FigurePose Pose(Angles angles, Vector3 rootOffset = {}) {
    FigurePose p;
    p.rootOffset = rootOffset;
    // Parts that are not named keep a rotation of zero. The index is not checked here, so it must
    // stay below kMaxParts.
    for (const auto& [part, degrees] : angles) p.degrees[static_cast<std::size_t>(part)] = degrees;
    return p;
}

FigureClip Hold(const char* state, const FigurePose& pose) {
    FigureClip c;
    // keyCount stays at its default of 1, so Sample returns this one key whatever the time.
    c.stateHash = engine::Animator::StringToHash(state);
    c.keys[0] = pose;
    return c;
}

FigureClip Cycle(const char* state, const FigurePose& a, const FigurePose& b, const FigurePose& c,
                 const FigurePose& d) {
    FigureClip clip;
    clip.stateHash = engine::Animator::StringToHash(state);
    clip.cycle = true;
    clip.keyCount = 4;
    // The keys fall at 0, 0.25, 0.5 and 0.75 of a pass, and d blends back into a, so the first key
    // must not be repeated as the last.
    clip.keys = {a, b, c, d};
    return clip;
}

// One key of a two-legged run: `side` 1 has the left leg forward, -1 the right, 0 passing.
FigurePose HumanStride(float side, float hip, float lean, float bob) {
    const auto& t = kTuning;
    // With side 1 and a hip of 40 the left thigh is at -40 with its knee at 15, and the right
    // thigh at 40 with its knee at 55. The arms swing against the legs, the left at 35 and the
    // right at -35. The root is raised by bob while the legs pass and lowered by it at either full
    // stride.
    const float kneeL = side > 0 ? t.runKneeFront : side < 0 ? t.runKneeBack : t.runKneePassing;
    const float kneeR = side < 0 ? t.runKneeFront : side > 0 ? t.runKneeBack : t.runKneePassing;
    return Pose({{kTorso, {lean, 0, 0}},
                 {kUpperLegL, {-side * hip, 0, 0}},
                 {kLowerLegL, {kneeL, 0, 0}},
                 {kUpperLegR, {side * hip, 0, 0}},
                 {kLowerLegR, {kneeR, 0, 0}},
                 {kUpperArmL, {side * t.runArm, 0, 4}},
                 {kLowerArmL, {t.runElbow, 0, 0}},
                 {kUpperArmR, {-side * t.runArm, 0, -4}},
                 {kLowerArmR, {t.runElbow, 0, 0}}},
                {0, side == 0 ? bob : -bob, 0});
}

// Limbs hanging from a torso held level on its back.
FigurePose Carried(float lift) {
    // The 90 on the upper limbs is the opposite of the torso's -90, so a limb that turns with the
    // torso points straight down again.
    return Pose({{kTorso, {-90, 0, 0}},
                 {kHead, {20, 0, 0}},
                 {kUpperArmL, {90, 0, 10}},
                 {kUpperArmR, {90, 0, -10}},
                 {kUpperLegL, {90, 0, 0}},
                 {kUpperLegR, {90, 0, 0}},
                 {kLowerLegL, {10, 0, 0}},
                 {kLowerLegR, {10, 0, 0}}},
                {0, lift, 0});
}

FigurePoseTable BuildRunner() {
    const auto& t = kTuning;
    FigurePoseTable table;
    auto& c = table.clips;
    // Idle has to stay the first clip, because index 0 is what a state without a clip falls back
    // to. On the left arm a negative z moves the hand outward, on the right arm a positive z does;
    // the poses below rely on this mirroring.
    c.push_back(Hold("Idle", Pose({{kUpperArmL, {0, 0, -8}}, {kUpperArmR, {0, 0, 8}}, {kLowerArmL, {-10, 0, 0}},
                                   {kLowerArmR, {-10, 0, 0}}})));
    c.push_back(Hold("Intro", Pose({{kTorso, {20, 0, 0}},
                                    {kUpperLegL, {-35, 0, 0}},
                                    {kLowerLegL, {45, 0, 0}},
                                    {kUpperLegR, {-5, 0, 0}},
                                    {kLowerLegR, {40, 0, 0}},
                                    {kUpperArmL, {30, 0, 0}},
                                    {kUpperArmR, {-40, 0, 0}},
                                    {kLowerArmL, {-60, 0, 0}},
                                    {kLowerArmR, {-60, 0, 0}}},
                                   {0, -0.8f, 0})));
    // A passing key stands between the two strides, so the root rises and falls twice in a pass:
    // 0.3, -0.3, 0.3, -0.3.
    c.push_back(Cycle("Run", HumanStride(0, t.runHip, t.runLean, t.runBob), HumanStride(1, t.runHip, t.runLean, t.runBob),
                      HumanStride(0, t.runHip, t.runLean, t.runBob), HumanStride(-1, t.runHip, t.runLean, t.runBob)));
    // The legs are tucked unevenly, by 100 and 90 degrees, and the root offset of 4.5 comes on top
    // of any height the object itself gains.
    c.push_back(Hold("Jump", Pose({{kTorso, {15, 0, 0}},
                                   {kUpperLegL, {-100, 0, 0}},
                                   {kLowerLegL, {120, 0, 0}},
                                   {kUpperLegR, {-90, 0, 0}},
                                   {kLowerLegR, {115, 0, 0}},
                                   {kUpperArmL, {-20, 0, -50}},
                                   {kUpperArmR, {-20, 0, 50}},
                                   {kLowerArmL, {-40, 0, 0}},
                                   {kLowerArmR, {-40, 0, 0}}},
                                  {0, 4.5f, 0})));
    // At 85 degrees the arms are spread almost level to both sides.
    c.push_back(Hold("Glide", Pose({{kTorso, {25, 0, 0}},
                                    {kUpperArmL, {0, 0, -85}},
                                    {kUpperArmR, {0, 0, 85}},
                                    {kUpperLegL, {15, 0, 0}},
                                    {kUpperLegR, {20, 0, 0}},
                                    {kLowerLegL, {20, 0, 0}},
                                    {kLowerLegR, {25, 0, 0}}},
                                   {0, 1, 0})));
    // The slide on the ground and the dive in the air: curled up, the head down by the knees.
    c.push_back(Hold("RollDown", Pose({{kTorso, {70, 0, 0}},
                                       {kHead, {-20, 0, 0}},
                                       {kUpperLegL, {-110, 0, 0}},
                                       {kUpperLegR, {-110, 0, 0}},
                                       {kLowerLegL, {130, 0, 0}},
                                       {kLowerLegR, {130, 0, 0}},
                                       {kUpperArmL, {-60, 0, 0}},
                                       {kUpperArmR, {-60, 0, 0}},
                                       {kLowerArmL, {-60, 0, 0}},
                                       {kLowerArmR, {-60, 0, 0}}},
                                      {0, -5.5f, 0})));
    // Half the run's hip swings the legs 20 each way, and a bob of 0 keeps the root at its rest
    // height. Hold copies the pose, so the same variable can serve both sides with only the
    // torso's z changed in between.
    FigurePose lean = HumanStride(1, t.runHip * 0.5f, t.runLean, 0);
    lean.degrees[kTorso].z = t.strafeLean;
    c.push_back(Hold("StrafeLeft", lean));
    lean.degrees[kTorso].z = -t.strafeLean;
    c.push_back(Hold("StrafeRight", lean));
    // Knocked off the side it hit.
    FigurePose bump = HumanStride(-1, t.runHip * 0.5f, 0, 0);
    // A negative z tips the torso's top to the figure's right, away from a hit on its left. The
    // arms fly out unevenly, 50 on the side of the hit and 30 on the other.
    bump.degrees[kTorso].z = -t.bumpLean;
    bump.degrees[kUpperArmL].z = -50;
    bump.degrees[kUpperArmR].z = 30;
    c.push_back(Hold("BumpLeft", bump));
    // All three z values have to be set again, since bump still holds those of the left side.
    bump.degrees[kTorso].z = t.bumpLean;
    bump.degrees[kUpperArmL].z = -30;
    bump.degrees[kUpperArmR].z = 50;
    c.push_back(Hold("BumpRight", bump));
    // Arms turned by 150 go past level and end 30 degrees short of straight up.
    c.push_back(Hold("CollectReward", Pose({{kUpperArmL, {0, 0, -150}},
                                            {kUpperArmR, {0, 0, 150}},
                                            {kLowerArmL, {0, 0, -20}},
                                            {kLowerArmR, {0, 0, 20}},
                                            {kUpperLegL, {-20, 0, 0}},
                                            {kLowerLegL, {40, 0, 0}}},
                                           {0, 0.6f, 0})));
    // The right arm throws: wound up over the shoulder, conjuring with both hands, then through.
    FigurePose windUp = HumanStride(1, t.runHip * 0.6f, t.runLean, 0);
    // Assigning whole vectors drops the stride's swing from the throwing arm, while the legs and
    // the left arm keep theirs.
    windUp.degrees[kUpperArmR] = {-160, 0, 10};
    windUp.degrees[kLowerArmR] = {-90, 0, 0};
    c.push_back(Hold("Throw", windUp));
    // The opposite stride from the wind-up, so the legs change over between the two states.
    FigurePose conjure = HumanStride(-1, t.runHip * 0.6f, t.runLean, 0);
    conjure.degrees[kUpperArmL] = {-80, 0, 15};
    conjure.degrees[kUpperArmR] = {-80, 0, -15};
    conjure.degrees[kLowerArmL] = {-20, 0, 0};
    conjure.degrees[kLowerArmR] = {-20, 0, 0};
    c.push_back(Hold("ConjureFire", conjure));
    FigurePose through = HumanStride(-1, t.runHip * 0.6f, t.runLean + 10, 0);
    // Turning the torso by -20 about y brings the right shoulder forward with the throw, and the
    // lean here is 10 + 10 = 20.
    through.degrees[kTorso].y = -20;
    through.degrees[kUpperArmR] = {-70, 0, 0};
    through.degrees[kLowerArmR] = {-10, 0, 0};
    c.push_back(Hold("ThrowFinish", through));
    // "Collision" falls forward, face down; any other end falls on its back.
    c.push_back(Hold("Crash", Pose({{kTorso, {90, 0, 0}},
                                    {kHead, {-30, 0, 0}},
                                    {kUpperArmL, {-150, 0, -20}},
                                    {kUpperArmR, {-140, 0, 20}},
                                    {kUpperLegL, {0, 0, -8}},
                                    {kUpperLegR, {0, 0, 8}},
                                    {kLowerLegR, {30, 0, 0}}},
                                   {0, t.lyingDrop, 2})));
    // The root offset is added in the parent's space and does not turn with the torso, so y still
    // lowers the body and z still shifts it along the ground: 2 back here, the way it falls, and 2
    // forward in the crash.
    c.push_back(Hold("Dead", Pose({{kTorso, {-90, 0, 0}},
                                   {kHead, {10, 0, 0}},
                                   {kUpperArmL, {0, 0, -60}},
                                   {kUpperArmR, {0, 0, 60}},
                                   {kUpperLegL, {0, 0, -10}},
                                   {kUpperLegR, {0, 0, 10}}},
                                  {0, t.lyingDrop, -2})));
    // Both carries share one pose and differ only in height, 2 above the rest place for the farmer
    // and 2.5 below it for the dog.
    c.push_back(Hold("CarriedByFarmer", Carried(t.farmerCarryLift)));
    c.push_back(Hold("CarriedByDog", Carried(t.dogCarryLift)));
    return table;
}

// Two-legged with a stick in the right hand; the carry holds both forearms out level.
FigurePoseTable BuildFarmer() {
    const auto& t = kTuning;
    FigurePoseTable table;
    auto& c = table.clips;
    // First for the same reason as the runner's: index 0 is the fallback clip.
    c.push_back(Hold("Idle", Pose({{kUpperArmR, {-30, 0, 0}}, {kLowerArmR, {-50, 0, 0}}})));
    FigurePose stride[4] = {HumanStride(0, t.farmerRunHip, 6, 0.2f), HumanStride(1, t.farmerRunHip, 6, 0.2f),
                            HumanStride(0, t.farmerRunHip, 6, 0.2f), HumanStride(-1, t.farmerRunHip, 6, 0.2f)};
    for (FigurePose& p : stride) {
        // Set in all four keys, so the right arm keeps still through the cycle while the left one
        // goes on swinging by runArm.
        p.degrees[kUpperArmR] = {-60, 0, 0};  // the stick raised
        p.degrees[kLowerArmR] = {-60, 0, 0};
    }
    c.push_back(Cycle("Running", stride[0], stride[1], stride[2], stride[3]));
    // Where each part turns with the one it hangs from, the torso's -4, the upper arm's -50 and
    // the forearm's -30 add up to -84, close to the -90 that is level.
    c.push_back(Hold("CarryingAway", Pose({{kTorso, {-4, 0, 0}},
                                           {kUpperArmL, {-50, 0, 10}},
                                           {kUpperArmR, {-50, 0, -10}},
                                           {kLowerArmL, {-30, 0, 0}},
                                           {kLowerArmR, {-30, 0, 0}}})));
    return table;
}

// A trot: the diagonal legs swing together.
FigurePose Trot(float side) {
    const auto& t = kTuning;
    // The shins fold by the full 30 while the legs pass, to clear the ground, and by 30 * 0.4 = 12
    // at full stride.
    const float bend = side == 0 ? t.trotShin : t.trotShin * 0.4f;
    // With side 1 the front left and back right legs are at -28, forward, and the other two at 28.
    // The tail is at -40 + 15 = -25 and wags 20 to one side, then to the other with side -1. Front
    // and back shins fold in opposite directions.
    return Pose({{kBeastBody, {0, 0, 0}},
                 {kBeastHead, {side * 4, 0, 0}},
                 {kBeastTail, {t.tailRest + 15, side * t.tailWag, 0}},
                 {kLegFrontL, {-side * t.trotLeg, 0, 0}},
                 {kLegBackR, {-side * t.trotLeg, 0, 0}},
                 {kLegFrontR, {side * t.trotLeg, 0, 0}},
                 {kLegBackL, {side * t.trotLeg, 0, 0}},
                 {kShinFrontL, {-bend, 0, 0}},
                 {kShinFrontR, {-bend, 0, 0}},
                 {kShinBackL, {bend, 0, 0}},
                 {kShinBackR, {bend, 0, 0}}},
                {0, side == 0 ? 0.3f : -0.2f, 0});
}

FigurePoseTable BuildFourLegged() {
    FigurePoseTable table;
    table.clips.push_back(Hold("Stand", Pose({{kBeastTail, {kTuning.tailRest, 0, 0}}})));
    table.clips.push_back(Cycle("Trot", Trot(0), Trot(1), Trot(0), Trot(-1)));
    // These two indices follow the order of the pushes above: 0 is Stand, 1 is Trot. A clip put in
    // before them would shift both.
    table.restClip = 0;
    table.gaitClip = 1;
    // With four keys to a pass, the figure reaches a new key every 6 units it moves.
    table.strideLength = 24;
    return table;
}

}  // namespace

const FigurePoseTable& FigurePoses::Runner() {
    // The table is built on the first call and lives until the program ends, so a FigurePoser can
    // keep a plain pointer to it. It is const because figures share it; whatever differs between
    // them is kept in the poser. The other two tables work the same way.
    static const FigurePoseTable table = BuildRunner();
    return table;
}

const FigurePoseTable& FigurePoses::Farmer() {
    static const FigurePoseTable table = BuildFarmer();
    return table;
}

// Of the three tables this is the one whose gait clip differs from its rest clip, so it can show a
// figure without an animator moving as well as standing.
const FigurePoseTable& FigurePoses::FourLegged() {
    static const FigurePoseTable table = BuildFourLegged();
    return table;
}

}  // namespace tovrin
