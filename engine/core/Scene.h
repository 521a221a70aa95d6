#pragma once
// Scenes by name and build index, each made by a builder function. Loads happen at
// the end of the frame; objects kept with DontDestroyOnLoad survive them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    // Build indices follow registration order.
    static void Register(std::string name, SceneBuilder builder);
    static void ClearRegistry();
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene& GetActiveScene();

    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    static const Entry* Lookup(std::string_view name);
    static const Entry* Lookup(int buildIndex);
};

}  // namespace engine
