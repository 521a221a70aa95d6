#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/track/Obstacle.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

// The sanitizer's allocator knows where each heap block begins and how long it is; the
// test reads a copy's components through it. Weak, so a build without it skips the test.
extern "C" {
__attribute__((weak)) int __sanitizer_get_ownership(const volatile void* p);
__attribute__((weak)) std::size_t __sanitizer_get_allocated_size(const volatile void* p);
// A pool's chunk is one heap block whose free slots are poisoned: they hold nothing to read.
__attribute__((weak)) void* __asan_region_is_poisoned(void* begin, std::size_t size);
}

namespace tovrin::scenes {
namespace {

using engine::Component;
using engine::GameObject;

bool AllocatorKnown() { return __sanitizer_get_ownership && __sanitizer_get_allocated_size; }

// Where the objects of one subtree live: every object and component block, and the life
// token that each Ref to one of them carries.
struct Footprint {
    struct Block {
        std::uintptr_t begin;
        std::uintptr_t end;
        std::string what;
    };
    std::vector<Block> blocks;
    std::unordered_set<std::uintptr_t> tokens;

    const Block* Hit(std::uintptr_t word) const {
        for (const Block& b : blocks) {
            if (word >= b.begin && word < b.end) return &b;
        }
        return nullptr;
    }
};

std::string PathOf(const GameObject* g) {
    std::string path = g->name();
    for (const GameObject* p = g->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string ClassOf(const Component* c) { return typeid(*c).name(); }

template <class F>
void ForEachInTree(GameObject* root, const F& f) {
    f(root);
    for (GameObject* child : root->children()) ForEachInTree(child, f);
}

Footprint FootprintOf(GameObject* root) {
    Footprint out;
    ForEachInTree(root, [&](GameObject* g) {
        const auto begin = reinterpret_cast<std::uintptr_t>(g);
        out.blocks.push_back({begin, begin + sizeof(GameObject), PathOf(g)});
        out.tokens.insert(reinterpret_cast<std::uintptr_t>(g->lifeToken().get()));
        for (const auto& c : g->components()) {
            const void* start = dynamic_cast<const void*>(c.get());
            const auto b = reinterpret_cast<std::uintptr_t>(start);
            out.blocks.push_back({b, b + __sanitizer_get_allocated_size(start), PathOf(g) + " " + ClassOf(c.get())});
            out.tokens.insert(reinterpret_cast<std::uintptr_t>(c->lifeToken().get()));
        }
    });
    return out;
}

// Pointer-sized words of a heap block, and of the plain heap blocks it points at directly
// (the buffers of a component's lists of references). Other engine objects are not entered:
// what they point at is theirs, not the copy's.
void ScanBlock(const void* start, bool followBuffers, const std::unordered_set<std::uintptr_t>& objects,
               std::vector<std::uintptr_t>& words) {
    const std::size_t size = __sanitizer_get_allocated_size(start);
    const auto* bytes = static_cast<const unsigned char*>(start);
    for (std::size_t at = 0; at + sizeof(std::uintptr_t) <= size; at += alignof(std::uintptr_t)) {
        if (__asan_region_is_poisoned &&
            __asan_region_is_poisoned(const_cast<unsigned char*>(bytes + at), sizeof(std::uintptr_t))) {
            continue;
        }
        std::uintptr_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        words.push_back(word);
        const void* target = reinterpret_cast<const void*>(word);
        if (followBuffers && word != 0 && !objects.count(word) && __sanitizer_get_ownership(target)) {
            ScanBlock(target, false, objects, words);
        }
    }
}

// The block starts of every object and component of the scene.
std::unordered_set<std::uintptr_t> SceneObjects() {
    std::unordered_set<std::uintptr_t> out;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        ForEachInTree(root, [&](GameObject* g) {
            out.insert(reinterpret_cast<std::uintptr_t>(g));
            for (const auto& c : g->components()) {
                out.insert(reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(c.get())));
            }
        });
    }
    return out;
}

// What each component of the copy still points at inside the original.
std::vector<std::string> ReferencesIntoOriginal(GameObject* copy, const Footprint& original) {
    std::vector<std::string> found;
    const std::unordered_set<std::uintptr_t> objects = SceneObjects();
    ForEachInTree(copy, [&](GameObject* g) {
        for (const auto& c : g->components()) {
            std::vector<std::uintptr_t> words;
            ScanBlock(dynamic_cast<const void*>(c.get()), true, objects, words);
            for (std::uintptr_t word : words) {
                const Footprint::Block* hit = original.Hit(word);
                if (hit || original.tokens.count(word)) {
                    found.push_back(PathOf(g) + " " + ClassOf(c.get()) + " -> " +
                                    (hit ? hit->what : std::string("a life token of the original")));
                }
            }
        }
    });
    return found;
}

class TemplateRemapTest : public tovrin_test::SceneFixture {
protected:
    test::StoreSandbox sandbox;
};

// Every template the game scene builds is copied; no reference of the copy may still point
// at the template's own objects (a forgotten remap line leaves the copy steering the template).
TEST_F(TemplateRemapTest, CopiesOfEveryFullGameTemplatePointOnlyAtThemselves) {
    if (!AllocatorKnown()) GTEST_SKIP() << "needs the sanitizer build's allocator";
    engine::Random::InitState(7);
    RegisterGameScenes();
    engineInstance->LoadSceneNow(kFullGameScene);
    Step();

    std::vector<GameObject*> templates;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->isTemplate()) templates.push_back(root);
    }
    ASSERT_FALSE(templates.empty());
    bool sawObstacle = false;
    for (GameObject* tpl : templates) {
        SCOPED_TRACE(tpl->name());
        sawObstacle = sawObstacle || tpl->GetComponent<Obstacle>() != nullptr;
        const Footprint original = FootprintOf(tpl);
        GameObject* copy = engine::Instantiate(tpl);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(ReferencesIntoOriginal(copy, original), std::vector<std::string>{});
    }
    EXPECT_TRUE(sawObstacle) << "the obstacle templates were not found among the scene's roots";
}

}  // namespace
}  // namespace tovrin::scenes
