#pragma once
// Bends the tunnel while a tunnel transition runs: per axis a smooth random walk, shown
// newest ("T2") and half a ramp late ("T"), one value per rendered frame. The walk keeps its
// place between warps. It also moves its marker against the bend.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace tovrin {

class TunnelWarp : public engine::Component {
public:
    // Targets are drawn from kTargetLow up to, not including, kTargetHigh.
    static constexpr int kTargetLow = -30;
    static constexpr int kTargetHigh = 30;
    // How far the marker moves per unit of bend on each axis.
    static constexpr float kMarkerXPerBend = -5;
    static constexpr float kMarkerYPerBend = -15;

    // A first-in first-out line of values that keeps its storage, so a steady warp
    // allocates nothing.
    class Queue {
    public:
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }
        void push(float v);
        float pop();  // 0 when empty
        void reserve(std::size_t capacity);  // room made ahead, so that pumping never grows it
        float operator[](std::size_t i) const { return data[(head + i) % data.size()]; }

    private:
        void Grow(std::size_t capacity);
        std::vector<float> data;
        std::size_t head = 0;
        std::size_t count = 0;
    };

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void PumpCurvature();
    void RefillQueues();
    void QueueRamp(Queue& queue, int n);
    void StartRampFromZero(Queue& queue, int n);
    void QueueZeros();
    void FollowCurvature(float x, float y);
    void ShowMarker();
    void HideMarker();
    void SetWarping(bool on) { isWarping = on; }

    Queue xSource;
    Queue xDelay;
    Queue ySource;
    Queue yDelay;
    // Scene values: values per ramp on each axis; below 1 counts as 1.
    int xRampFrames = 200;
    int yRampFrames = 300;
    engine::Ref<engine::GameObject> warpMarkerTemplate;
    engine::Ref<engine::GameObject> tunnelRoot;  // parent of the marker and of the tunnel piece
    bool isWarping = false;
    engine::Vector3 warpMarkerBase{};
    engine::Ref<engine::GameObject> warpMarker;

private:
    int XRamp() const { return xRampFrames < 1 ? 1 : xRampFrames; }
    int YRamp() const { return yRampFrames < 1 ? 1 : yRampFrames; }
};

}  // namespace tovrin
