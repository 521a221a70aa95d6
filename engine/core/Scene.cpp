/*
 * Keeps an ordered list of scene names with their builders and turns load calls into requests to
 * the engine. Each load call looks the scene up first, so an unknown name or index is logged and
 * never reaches the engine. No builder runs here: an accepted request carries the scene's name,
 * plus an AsyncOperation in the async form.
 */
#include "engine/core/Scene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<SceneManager::Entry>& Registry() {
    // Built on first use, so registering from another file's static initialiser works whatever the
    // initialisation order.
    static std::vector<SceneManager::Entry> registry;
    return registry;
}

}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) {
    for (auto& e : Registry()) {
        if (e.name == name) {
            // A repeated name swaps the builder in place, so its build index and those after it
            // stay the same.
            e.builder = std::move(builder);
            return;
        }
    }
    Registry().push_back({std::move(name), std::move(builder)});
}

void SceneManager::ClearRegistry() { Registry().clear(); }

bool SceneManager::IsRegistered(std::string_view name) { return Lookup(name) != nullptr; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

// The result points into the vector: a later Register that adds an entry, or ClearRegistry, can
// leave it dangling.
const SceneManager::Entry* SceneManager::Lookup(std::string_view name) {
    for (auto& e : Registry()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

const SceneManager::Entry* SceneManager::Lookup(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
    return &Registry()[static_cast<std::size_t>(buildIndex)];
}

void SceneManager::LoadScene(std::string_view name) {
    if (!Lookup(name)) {
        Debug::LogError("SceneManager: no scene named '" + std::string(name) + "'");
        return;
    }
    Engine::Current().RequestLoad(std::string(name), nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    const Entry* e = Lookup(buildIndex);
    if (!e) {
        Debug::LogError("SceneManager: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Engine::Current().RequestLoad(e->name, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Lookup(name)) {
        Debug::LogError("SceneManager: no scene named '" + std::string(name) + "'");
        op->isDone = true;  // nothing to wait for; the caller's wait must end
        return op;
    }
    Engine::Current().RequestLoad(std::string(name), op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

}  // namespace engine
