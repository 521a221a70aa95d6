/*
 * Turns a pose table into part transforms once per frame. LateUpdate takes a clip and a time in
 * passes from the held state, else from the animator, else from the object's own motion. Sample
 * then blends that clip's keys into target_, LerpPose eases from from_ toward it into shown_, and
 * Write places the parts. Parts must be added in the table's order, since a part's place in parts_
 * is its index into a pose. The table's restClip and gaitClip are used unchecked and must be valid
 * indices into clips.
 */
#include "game/looks/FigurePoser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tovrin {
namespace {

struct FigurePoserTuning {
    float easeSeconds = 0.1f;  // a new state blends in over this
    float stillDistance = 1e-4f;  // motion below this per frame is standing
};
constexpr FigurePoserTuning kTuning{};

void LerpPose(const FigurePose& a, const FigurePose& b, float t, FigurePose& out) {
    out.rootOffset = engine::Vector3::LerpUnclamped(a.rootOffset, b.rootOffset, t);
    for (std::size_t i = 0; i < out.degrees.size(); ++i) {
        out.degrees[i] = engine::Vector3::LerpUnclamped(a.degrees[i], b.degrees[i], t);
    }
}

}  // namespace

void FigurePoser::AddPart(engine::Transform* part, const engine::Vector3& joint, const engine::Vector3& centre) {
    if (parts_.size() >= static_cast<std::size_t>(FigurePose::kMaxParts)) {
        engine::Debug::WarnFor(*this, "a figure has room for " + std::to_string(FigurePose::kMaxParts) +
                                          " posed parts; the rest stay as built");
        return;
    }
    parts_.push_back({part, joint, centre});
}

void FigurePoser::Start() {
    // Without this starting place the first frame could take the distance from the default place
    // for motion and start the gait.
    lastPlace_ = transform()->localPosition();
    lastFixedTime_ = engine::Time::fixedTime();
}

void FigurePoser::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(animator);
    for (Part& p : parts_) map.MapAll(p.transform);
}

void FigurePoser::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, poses, "no pose table: the figure keeps its built pose");
    if (parts_.empty()) out.emplace_back("no parts: nothing to pose");
}

int FigurePoser::ClipFor(int stateHash) const {
    const auto& clips = poses->clips;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // The first match wins if two clips share a hash.
        if (clips[i].stateHash == stateHash) return static_cast<int>(i);
    }
    return poses->restClip;
}

void FigurePoser::Sample(const FigureClip& clip, float passes, FigurePose& out) const {
    if (clip.keyCount <= 1) {
        out = clip.keys[0];
        return;
    }
    float at = 0;
    if (clip.cycle) {
        // With 4 keys, 2.9 passes give 0.9 * 4 = 3.6: key 3, blended 0.6 of the way to key 0.
        at = (passes - std::floor(passes)) * static_cast<float>(clip.keyCount);
    } else {
        at = std::clamp(passes, 0.0f, 1.0f) * static_cast<float>(clip.keyCount - 1);
    }
    // The fraction of a tiny negative pass can round up to 1, which makes `at` 4 of 4 keys. The
    // key is then held at 3, and the weight of 1 still lands on key 0.
    const int key = std::min(static_cast<int>(at), clip.keyCount - 1);
    const int next = clip.cycle ? (key + 1) % clip.keyCount : std::min(key + 1, clip.keyCount - 1);
    LerpPose(clip.keys[static_cast<std::size_t>(key)], clip.keys[static_cast<std::size_t>(next)],
             at - static_cast<float>(key), out);
}

void FigurePoser::LateUpdate() {
    if (!poses || poses->clips.empty() || parts_.empty()) return;
    // Until a clip has been shown clip_ is -1, and a pose is written even at a dt of 0.
    const float dt = engine::Time::deltaTime();
    // A paused game holds the pose; a standing gait would otherwise read as a stop.
    if (dt <= 0 && clip_ >= 0) return;

    int clip = poses->restClip;
    float passes = 0;
    if (heldState != 0) {
        clip = ClipFor(heldState);
        passes = heldTime;
    } else if (engine::Animator* a = animator.get()) {
        const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
        clip = ClipFor(info.shortNameHash);
        passes = info.normalizedTime;
    } else {
        // Movers move in fixed steps: a frame without one tells nothing, the first still one a stop.
        const engine::Vector3 place = transform()->localPosition();
        const float moved = engine::Vector3::Distance(place, lastPlace_);
        lastPlace_ = place;
        const engine::TimeStamp stepped = engine::Time::fixedTime();
        if (moved > kTuning.stillDistance) {
            moving_ = true;
        } else if (stepped != lastFixedTime_) {
            moving_ = false;
        }
        lastFixedTime_ = stepped;
        if (moving_) {
            // With a stride of 24, moving 6 adds 0.25 of a pass. The sum survives a stop, so the
            // gait goes on from where it left off; the lower bound keeps a stride of 0 from
            // dividing by zero.
            gaitPasses_ += moved / std::max(poses->strideLength, 1e-3f);
            clip = poses->gaitClip;
            passes = gaitPasses_;
        }
    }

    if (clip != clip_) {
        // The gait stops at once; a new animator state blends in from what is shown.
        from_ = shown_;
        // Starting at the full ease time skips the blend. The first clip needs that because shown_
        // is not yet a pose anyone has seen. Otherwise a dt of 0.025 gives a first weight of 0.25.
        eased_ = clip_ < 0 || !animator ? kTuning.easeSeconds : dt;
        clip_ = clip;
    } else {
        eased_ += dt;
    }
    Sample(poses->clips[static_cast<std::size_t>(clip)], passes, target_);
    const float w = kTuning.easeSeconds > 0 ? std::min(1.0f, eased_ / kTuning.easeSeconds) : 1.0f;
    LerpPose(from_, target_, w, shown_);
    Write();
}

void FigurePoser::Write() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        engine::Transform* t = parts_[i].transform.get();
        // A missing part is passed over without shifting the indices of the others.
        if (!t) continue;
        const engine::Quaternion turn = engine::Quaternion::Euler(shown_.degrees[i]);
        // Turning the centre as well swings the part about its joint, not its middle: joint (0,
        // 10, 0) and centre (0, -2, 0) at x -90 put the part at (0, 10, 2).
        engine::Vector3 at = parts_[i].joint + turn * parts_[i].centre;
        if (i == 0) at = at + shown_.rootOffset;
        t->localPosition(at);
        t->localRotation(turn);
    }
}

}  // namespace tovrin
