#include "frontend/DrawBatches.h"

#include <algorithm>
#include <tuple>

namespace tovrin::frontend {
namespace {

auto StateOrder(const DrawState& s) { return std::tie(s.mesh, s.texture, s.lit, s.mirrored); }

}  // namespace

void GroupDraws(std::vector<DrawItem>& items, std::vector<DrawInstance>& instances, std::vector<DrawBatch>& batches) {
    instances.clear();
    batches.clear();
    // Plain sorts: the stable ones would take a buffer from the heap every frame.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.seeThrough != b.seeThrough) return b.seeThrough;
        if (a.seeThrough) return a.distance > b.distance;
        return std::tuple_cat(StateOrder(a.state), std::tie(a.distance)) <
               std::tuple_cat(StateOrder(b.state), std::tie(b.distance));
    });

    // The nearest instance of each opaque group is its first, after the sort above.
    for (const DrawItem& item : items) {
        if (batches.empty() || batches.back().state != item.state || batches.back().seeThrough != item.seeThrough) {
            batches.push_back({item.state, static_cast<uint32_t>(instances.size()), 0, item.seeThrough});
        }
        batches.back().count++;
        instances.push_back(item.instance);
    }
    auto firstClearBatch =
        std::find_if(batches.begin(), batches.end(), [](const DrawBatch& b) { return b.seeThrough; });
    std::sort(batches.begin(), firstClearBatch, [&](const DrawBatch& a, const DrawBatch& b) {
        return std::tie(items[a.first].distance, a.first) < std::tie(items[b.first].distance, b.first);
    });
}

}  // namespace tovrin::frontend
