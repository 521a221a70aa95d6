/*
 * While warping, sends four global bend values to the shader each Update and shifts the marker by
 * the late pair. On each axis a source queue holds the coming ramp and a delay queue holds values
 * already shown once, so a value passes through both. Start must come before the first pump, since
 * its zeros set the lag.
 */
#include "game/world/TunnelWarp.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace tovrin {
namespace {

// Made once: a warp writes all four every frame.
const std::string& Name(int which) {
    static const std::string names[] = {"_XCurvatureT2", "_XCurvatureT", "_YCurvatureT2", "_YCurvatureT"};
    return names[which];
}

float SmoothStep(float a, float b, float t) { return a + (b - a) * (3 * t * t - 2 * t * t * t); }

}  // namespace

// Unrolls the ring from its oldest value, so `head` can return to 0; `capacity` must not be below
// `count`.
void TunnelWarp::Queue::Grow(std::size_t capacity) {
    std::vector<float> grown(capacity);
    for (std::size_t i = 0; i < count; ++i) grown[i] = (*this)[i];
    data.swap(grown);
    head = 0;
}

void TunnelWarp::Queue::reserve(std::size_t capacity) {
    if (capacity > data.size()) Grow(capacity);
}

void TunnelWarp::Queue::push(float v) {
    if (count == data.size()) Grow(data.empty() ? 16 : 2 * data.size());
    data[(head + count) % data.size()] = v;
    ++count;
}

float TunnelWarp::Queue::pop() {
    if (count == 0) return 0;
    const float v = data[head];
    head = (head + 1) % data.size();
    --count;
    return v;
}

void TunnelWarp::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(tunnelRoot);
    // The copy's own Start makes its marker; keeping this one would hide and move the source's.
    warpMarker.reset();
}

void TunnelWarp::Start() {
    if (engine::GameObject* source = warpMarkerTemplate.get()) {
        warpMarker = engine::Instantiate(source, tunnelRoot.get());
    }
    HideMarker();
    // A queue holds at most a delay's zeros and one ramp beyond what is left of the last.
    for (Queue* queue : {&xSource, &xDelay}) queue->reserve(2 * static_cast<std::size_t>(XRamp()) + 2);
    for (Queue* queue : {&ySource, &yDelay}) queue->reserve(2 * static_cast<std::size_t>(YRamp()) + 2);
    QueueZeros();
    if (engine::GameObject* marker = warpMarker.get()) warpMarkerBase = marker->transform()->position();
}

void TunnelWarp::Update() {
    if (isWarping) PumpCurvature();
}

void TunnelWarp::QueueZeros() {
    for (int i = 0; i < XRamp() / 2; ++i) xDelay.push(0);
    for (int i = 0; i < YRamp() / 2; ++i) yDelay.push(0);
}

void TunnelWarp::PumpCurvature() {
    RefillQueues();
    const float nx = xSource.pop();
    // Pushing before popping keeps the lag constant: a ramp of 200 gives 100 zeros, so a value
    // comes out 100 pumps after it went in.
    xDelay.push(nx);
    engine::Shader::SetGlobalFloat(Name(0), nx);
    const float x = xDelay.pop();
    engine::Shader::SetGlobalFloat(Name(1), x);
    const float ny = ySource.pop();
    yDelay.push(ny);
    engine::Shader::SetGlobalFloat(Name(2), ny);
    const float y = yDelay.pop();
    engine::Shader::SetGlobalFloat(Name(3), y);
    FollowCurvature(x, y);
}

void TunnelWarp::RefillQueues() {
    // The last value is kept back as the next ramp's start, so the walk has no jump.
    if (xSource.size() == 1) {
        QueueRamp(xSource, XRamp());
    } else if (xSource.empty()) {
        StartRampFromZero(xSource, XRamp());
    }
    if (ySource.size() == 1) {
        QueueRamp(ySource, YRamp());
    } else if (ySource.empty()) {
        StartRampFromZero(ySource, YRamp());
    }
}

void TunnelWarp::StartRampFromZero(Queue& queue, int n) {
    queue.push(0);
    QueueRamp(queue, n);
}

void TunnelWarp::QueueRamp(Queue& queue, int n) {
    const float target = static_cast<float>(engine::Random::Range(kTargetLow, kTargetHigh));
    // Taken out here and put back as step 0, so it is shown once. The ramp ends just short of its
    // target, at t = 199/200 for 200 values.
    const float from = queue.pop();
    for (int i = 0; i < n; ++i) {
        queue.push(SmoothStep(from, target, static_cast<float>(i) / static_cast<float>(n)));
    }
}

void TunnelWarp::FollowCurvature(float x, float y) {
    if (engine::GameObject* marker = warpMarker.get()) {
        // Measured from the fixed base, so offsets never add up: x = 10, y = 2 gives (-50, -30).
        marker->transform()->position(warpMarkerBase + engine::Vector3{kMarkerXPerBend * x, kMarkerYPerBend * y, 0});
    }
}

void TunnelWarp::ShowMarker() {
    if (engine::GameObject* marker = warpMarker.get()) marker->SetActive(true);
}

void TunnelWarp::HideMarker() {
    if (engine::GameObject* marker = warpMarker.get()) marker->SetActive(false);
}

}  // namespace tovrin
