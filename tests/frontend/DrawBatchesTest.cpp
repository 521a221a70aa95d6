/*
 * GroupDraws turns a list of draw items into one instance array and batches that each cover a
 * range of it. Grouped builds the items from short shape descriptions, runs the grouping, checks
 * that the ranges cover each instance exactly once with the right state, and returns the shape ids
 * batch by batch. The test then compares only those ids, order included.
 */
#include "frontend/DrawBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin::frontend {
namespace {

// One shape to draw; `id` rides in the instance's red channel so a batch's instances
// can be told apart after the grouping.
struct Shape {
    // Also the shape's index in its list: Grouped uses it to find the shape again, so the two have
    // to agree.
    int id;
    uint32_t mesh;
    float distance;
    bool seeThrough = false;
    uint32_t texture = 0;
    bool lit = true;
    bool mirrored = false;
};

std::vector<std::vector<int>> Grouped(const std::vector<Shape>& shapes) {
    std::vector<DrawItem> items;
    for (const Shape& s : shapes) {
        DrawItem item;
        item.state = {s.mesh, s.texture, s.lit, s.mirrored};
        item.distance = s.distance;
        item.seeThrough = s.seeThrough;
        item.instance.color[0] = static_cast<float>(s.id);
        items.push_back(item);
    }
    std::vector<DrawInstance> instances;
    std::vector<DrawBatch> batches;
    GroupDraws(items, instances, batches);
    std::vector<std::vector<int>> out;
    std::vector<int> drawn(instances.size(), 0);
    for (const DrawBatch& b : batches) {
        std::vector<int>& ids = out.emplace_back();
        for (uint32_t i = b.first; i < b.first + b.count; ++i) {
            // Stops before reading past the array, so that a wrong range is reported as a failure
            // instead of a crash.
            if (i >= instances.size()) {
                ADD_FAILURE() << "a batch reaches past the instances";
                break;
            }
            drawn[i]++;
            const Shape& s = shapes[static_cast<std::size_t>(instances[i].color[0])];
            EXPECT_EQ(b.state, (DrawState{s.mesh, s.texture, s.lit, s.mirrored})) << "shape " << s.id;
            EXPECT_EQ(b.seeThrough, s.seeThrough) << "shape " << s.id;
            ids.push_back(s.id);
        }
    }
    // Together with the counts below, this catches lost, repeated and invented instances, which
    // the lists of ids alone might not explain.
    EXPECT_EQ(instances.size(), shapes.size());
    for (int times : drawn) EXPECT_EQ(times, 1) << "an instance is left out or drawn twice";
    return out;
}

TEST(DrawBatches, GroupsByMeshAndMaterialStateInTheOrderDrawingNeeds) {
    struct Case {
        const char* what;
        std::vector<Shape> shapes;  // ids are the indices
        std::vector<std::vector<int>> batches;
    };
    // In the first case mesh 2 has its nearest shape at 5 and mesh 7 at 10, so mesh 2 goes first,
    // even though its other shape at 50 is the farthest of all. In the fourth, shapes 0, 2 and 3
    // share mesh 1, but shape 1 lies between them at 20: joining 0 with 2 would draw 2 before the
    // farther 1, so only 2 and 3 share a draw.
    const Case cases[] = {
        {"opaque shapes of one mesh share a draw, nearest group first and nearest first inside",
         {{0, 7, 30}, {1, 2, 5}, {2, 7, 10}, {3, 2, 50}},
         {{1, 3}, {2, 0}}},
        {"a texture, unlit or mirrored shape does not join the plain ones of its mesh",
         {{0, 1, 1}, {1, 1, 2, false, 9}, {2, 1, 3, false, 0, false}, {3, 1, 4, false, 0, true, true}, {4, 1, 5}},
         {{0, 4}, {1}, {2}, {3}}},
        {"see-through shapes come after every opaque one, farthest first",
         {{0, 1, 3, true}, {1, 2, 40}, {2, 3, 9, true}},
         {{1}, {2}, {0}}},
        {"see-through shapes join only their neighbours in that order",
         {{0, 1, 30, true}, {1, 2, 20, true}, {2, 1, 10, true}, {3, 1, 8, true}},
         {{0}, {1}, {2, 3}}},
        {"a see-through shape never shares a draw with an opaque one of its mesh",
         {{0, 1, 5}, {1, 1, 6, true}},
         {{0}, {1}}},
        {"nothing to draw", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Grouped(c.shapes), c.batches) << c.what;
    }
}

}  // namespace
}  // namespace tovrin::frontend
