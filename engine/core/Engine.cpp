#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

Engine* g_current = nullptr;
uint64_t g_launches = 0;

// A safety net only: steps per frame are already bounded by the clamped frame length. Time past
// the cap is dropped, not carried on, so one stalled frame cannot make the next ones catch up.
constexpr int kMaxFixedStepsPerFrame = 100;
// Objects queued for destruction that the queues hold without growing.
constexpr std::size_t kDestroyRoom = 256;
constexpr std::size_t kFrameListRoom = 1024;  // components a frame list has room for at first
// Rounds of destroying what unloading a scene creates, before giving up on it.
constexpr int kMaxUnloadPasses = 8;

// Destroy flags only the object it was called on; its children go with it.
bool DestroyPendingInHierarchy(const GameObject* g) {
    for (; g; g = g->parent()) {
        if (g->destroyPending()) return true;
    }
    return false;
}

}  // namespace

Engine::Engine()
    : persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>("Untitled", -1)) {
    if (g_current) Debug::LogError("Engine: a second engine replaces the current one");
    // Room for a pool sweep's burst of destroys from the start, so none has to grow in play.
    for (auto* list : {&destroyQueue_, &flushObjects_}) list->reserve(kDestroyRoom);
    // Likewise for the frame lists, which new peaks of live components would grow.
    for (FrameList* list : {&updateOrder_, &fixedUpdateOrder_, &lateUpdateOrder_}) list->entries.reserve(kFrameListRoom);
    g_current = this;
    launchNumber_ = ++g_launches;
    Time::state() = TimeState{};
}

Engine::~Engine() {
    // Shutdown is silent: routine frames go first (their locals may hold Refs), then objects.
    routines_.StopEverything();
    delayedCalls_.Clear();
    std::vector<GameObject*> doomed;
    doomed.swap(objects_);
    for (GameObject* g : doomed) {
        for (auto& c : g->components_) c->MarkDead();
        g->MarkDead();
    }
    for (GameObject* g : doomed) delete g;
    // Last registered first; a module may delete itself, so each leaves the list before it is told.
    while (!modules_.empty()) {
        IEngineModule* module = modules_.back();
        modules_.pop_back();
        module->OnEngineDestroyed();
    }
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        Debug::LogError("Engine: no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---- frame loop -------------------------------------------------------------------

void Engine::Frame(double unscaledDelta) {
    TimeState& t = Time::state();
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    t.frameCount++;
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    t.unscaledTime += unscaledDelta;
    t.realtimeSinceStartup += unscaledDelta;
    double gameDelta = std::min<double>(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = static_cast<float>(gameDelta);
    // A fifth of the way to each new frame length: one odd frame barely moves it.
    constexpr float kSmoothing = 0.2f;
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * kSmoothing;
    t.time += gameDelta;

    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameBegin();
    RunPendingStarts();

    accumulator_ += gameDelta;
    int steps = 0;
    // The step length is read at each use: a component may change it inside a step.
    while (t.fixedDeltaTime > 0 && accumulator_ + 1e-9 >= t.fixedDeltaTime) {
        if (++steps > kMaxFixedStepsPerFrame) {
            accumulator_ = 0;
            break;
        }
        double step = t.fixedDeltaTime;
        accumulator_ -= step;
        t.fixedTime += step;
        t.inFixedTimeStep = true;
        RefreshOrder();
        Walk(fixedUpdateOrder_, [](Component* c) { c->FixedUpdate(); });
        for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnPhysicsStep();
        t.inFixedTimeStep = false;
    }
    if (accumulator_ < 0) accumulator_ = 0;

    RunPendingStarts();

    RefreshOrder();
    Walk(updateOrder_, [](Component* c) { c->Update(); });

    delayedCalls_.RunDue();
    routines_.Tick();

    RefreshOrder();
    Walk(lateUpdateOrder_, [](Component* c) { c->LateUpdate(); });

    EndOfFrame();
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameEnd();
}

int Engine::RunFor(FrameClock& clock, double seconds) {
    int frames = 0;
    double end = Time::realtimeSinceStartup() + seconds;
    while (Time::realtimeSinceStartup() + 1e-9 < end && !quitRequested_) {
        Frame(clock);
        ++frames;
    }
    return frames;
}

void Engine::PassTime(double unscaledSeconds) {
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds <= 0) return;
    TimeState& t = Time::state();
    t.unscaledTime += unscaledSeconds;
    t.realtimeSinceStartup += unscaledSeconds;
    // The fixed clock keeps pace without stepping, so the next frame does not catch up on it.
    const double gameSeconds = unscaledSeconds * t.timeScale;
    t.time += gameSeconds;
    t.fixedTime += gameSeconds;
}

void Engine::RefreshOrder() {
    if (!orderDirty_) return;
    orderDirty_ = false;
    ++orderBuild_;
    nextOrderRank_ = 0;
    updateOrder_.entries.clear();
    fixedUpdateOrder_.entries.clear();
    lateUpdateOrder_.entries.clear();
    for (Scene* s : {persistentScene_.get(), activeScene_.get()}) {
        for (GameObject* root : s->roots_) CollectOrder(root);
    }
}

void Engine::CollectOrder(GameObject* object) {
    if (object->isTemplate_) return;
    for (auto& c : object->components_) {
        if (!c->frameMessages_) continue;
        c->orderRank_ = nextOrderRank_++;
        c->orderBuild_ = orderBuild_;
        if (!c->live_) continue;
        for (FrameList* list : {&updateOrder_, &fixedUpdateOrder_, &lateUpdateOrder_}) {
            if (c->frameMessages_ & list->message) list->entries.push_back(c.get());
        }
    }
    for (GameObject* child : object->children_) CollectOrder(child);
}

// ---- lifecycle --------------------------------------------------------------------

Engine::BuildScope::BuildScope() { Engine::Current().buildDepth_++; }

Engine::BuildScope::~BuildScope() {
    Engine& e = Engine::Current();
    if (--e.buildDepth_ == 0) e.AwakenAll();
}

void Engine::AwakenAll() {
    // A snapshot: an Awake may move its root to the persistent scene (DontDestroyOnLoad),
    // which would otherwise shift the list under the walk and skip the next root.
    std::vector<GameObject*> roots = persistentScene_->roots_;
    roots.insert(roots.end(), activeScene_->roots_.begin(), activeScene_->roots_.end());
    for (GameObject* root : roots) AwakenSubtree(root);
}

void Engine::AwakenSubtree(GameObject* object) {
    if (!object->activeInHierarchy_) return;
    for (std::size_t i = 0; i < object->components_.size() && object->activeInHierarchy_; ++i) {
        ActivateComponent(object->components_[i].get());
    }
    for (std::size_t i = 0; i < object->children_.size() && object->activeInHierarchy_; ++i) {
        AwakenSubtree(object->children_[i]);
    }
}

void Engine::ActivateComponent(Component* c) {
    if (buildDepth_ > 0 || c->destroyPending_) return;
    GameObject* g = c->gameObject_;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (g->activeInHierarchy_ && c->enabled_ && !c->live_ && !c->destroyPending_) {
        c->live_ = true;
        BecameLive(c);
        c->OnEnable();
        if (!c->started_) QueueStart(c);
    }
}

void Engine::DeactivateComponent(Component* c) {
    if (c->live_) {
        c->live_ = false;
        LeftLive(c);
        c->OnDisable();
    }
    // Routines end for good when their object goes inactive; delayed calls do not.
    if (c->routineCount_ > 0) routines_.StopAll(c);
}

template <class F>
void Engine::Walk(FrameList& list, F&& call) {
    list.walking = true;
    for (list.cursor = 0; list.cursor < static_cast<std::ptrdiff_t>(list.entries.size()); ++list.cursor) {
        Component* c = list.entries[static_cast<std::size_t>(list.cursor)];
        if (c->live_ && c->started_) call(c);
    }
    list.walking = false;
}

template <class F>
void Engine::ForEachListOf(Component* c, F&& change) {
    // A component new since the last rebuild has no place yet; the pending rebuild gives it one.
    if (!c->frameMessages_ || c->orderBuild_ != orderBuild_) return;
    for (FrameList* list : {&updateOrder_, &fixedUpdateOrder_, &lateUpdateOrder_}) {
        if (!(c->frameMessages_ & list->message)) continue;
        auto& e = list->entries;
        // Where c stands, or would stand, by its rank in frame order.
        auto at = std::lower_bound(e.begin(), e.end(), c->orderRank_,
                                   [](const Component* x, int32_t rank) { return x->orderRank_ < rank; });
        change(*list, at);
    }
}

void Engine::BecameLive(Component* c) {
    ForEachListOf(c, [c](FrameList& list, std::vector<Component*>::iterator at) {
        if (at != list.entries.end() && *at == c) return;
        const std::ptrdiff_t index = at - list.entries.begin();
        list.entries.insert(at, c);
        // Before the entry being told: it already passed, as it would have in a full list.
        if (list.walking && index <= list.cursor) ++list.cursor;
    });
}

void Engine::LeftLive(Component* c) {
    ForEachListOf(c, [c](FrameList& list, std::vector<Component*>::iterator at) {
        if (at == list.entries.end() || *at != c) return;
        const std::ptrdiff_t index = at - list.entries.begin();
        list.entries.erase(at);
        // At or before the entry being told: the walk goes on with the one that took its place.
        if (list.walking && index <= list.cursor) --list.cursor;
    });
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(Ref<Component>(c));
}

void Engine::RunPendingStarts() {
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroyPending_ || DestroyPendingInHierarchy(c->gameObject_)) continue;
        // Not active now: OnEnable queues it again later.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

// ---- objects ----------------------------------------------------------------------

GameObject* Engine::NewObject(GameObject::SharedText name, GameObject* parent, bool asTemplate) {
    Scene* scene = parent ? parent->scene_ : activeScene_.get();
    auto* g = new GameObject(std::move(name), scene);
    g->ownerSlot_ = objects_.size();
    objects_.push_back(g);
    if (asTemplate) {
        g->isTemplate_ = true;
        g->activeSelf_ = false;
    }
    Attach(g, parent);
    g->activeInHierarchy_ = g->activeSelf_ && (!parent || parent->activeInHierarchy_);
    MarkOrderDirty();
    return g;
}

void Engine::Attach(GameObject* object, GameObject* parent) {
    object->parent_ = parent;
    object->transform_.Reparented(parent != nullptr);
    if (parent) {
        parent->children_.push_back(object);
    } else {
        object->scene_->roots_.push_back(object);
    }
    MarkOrderDirty();
}

void Engine::Detach(GameObject* object) {
    auto erase = [object](auto& list) {
        auto it = std::find(list.begin(), list.end(), object);
        if (it != list.end()) list.erase(it);
    };
    if (object->parent_) {
        erase(object->parent_->children_);
    } else {
        erase(object->scene_->roots_);
    }
    object->parent_ = nullptr;
    object->transform_.Reparented(false);
    MarkOrderDirty();
}

GameObject* Engine::CloneRecursive(const GameObject* original, GameObject* parent, CloneScratch& scratch, bool isRoot) {
    GameObject* copy = NewObject(isRoot ? original->CloneName() : original->name_, parent, false);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->activeSelf_ = (isRoot && original->isTemplate_) ? true : original->activeSelf_;
    copy->activeInHierarchy_ = copy->activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy->transform_.CopyLocalFrom(original->transform_);
    copy->components_.reserve(original->components_.size());
    copy->componentClasses_.reserve(original->components_.size());
    copy->children_.reserve(original->children_.size());
    scratch.map.Add(original, copy);
    for (auto& c : original->components_) {
        if (c->destroyPending_) continue;
        if (!c->cloner_) {
            Debug::LogError("Instantiate: a component of '" + *original->name_ + "' cannot be copied; left out");
            continue;
        }
        std::unique_ptr<Component> cc = c->cloner_(*c);
        cc->gameObject_ = copy;
        cc->cloner_ = c->cloner_;
        cc->frameMessages_ = c->frameMessages_;
        cc->classIndex_ = c->classIndex_;
        scratch.map.Add(c.get(), cc.get());
        scratch.clones.push_back(cc.get());
        copy->components_.push_back(std::move(cc));
        copy->componentClasses_.push_back(c->classIndex_);
    }
    for (const GameObject* child : original->children_) {
        if (!child->destroyPending_) CloneRecursive(child, copy, scratch, false);
    }
    return copy;
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent) {
    return InstantiateWith(original, parent, nullptr);
}

GameObject* Engine::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                GameObject* parent) {
    const Pose pose{position, rotation};
    return InstantiateWith(original, parent, &pose);
}

GameObject* Engine::InstantiateWith(const GameObject* original, GameObject* parent, const Pose* pose) {
    if (!original) {
        Debug::LogError("Instantiate: no object to copy");
        return nullptr;
    }
    // One map and list per nesting depth, kept with their room: a copy made from inside a
    // RemapReferences gets its own.
    if (cloneDepth_ == cloneScratch_.size()) cloneScratch_.push_back(std::make_unique<CloneScratch>());
    CloneScratch& scratch = *cloneScratch_[cloneDepth_++];
    scratch.map.Clear();
    scratch.clones.clear();
    // Copied as a root, then moved: copied straight into the original's own subtree it would copy itself.
    GameObject* copy = CloneRecursive(original, nullptr, scratch, true);
    if (parent) copy->transform_.SetParent(parent->transform(), false);
    // The pose comes before the references and Awake, which may read it.
    if (pose) copy->transform_.SetPositionAndRotation(pose->position, pose->rotation);
    scratch.map.Seal();
    for (std::size_t i = 0; i < scratch.clones.size(); ++i) scratch.clones[i]->RemapReferences(scratch.map);
    scratch.clones.clear();
    --cloneDepth_;
    if (buildDepth_ == 0) AwakenSubtree(copy);
    return copy;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(component));
}

std::vector<std::string> Engine::ConfigurationReport() const {
    std::vector<std::string> lines;
    std::vector<std::string> said;
    for (const GameObject* object : objects_) {
        if (!object || object->destroyPending()) continue;
        for (const auto& component : object->components()) {
            said.clear();
            component->ReportConfiguration(said);
            if (said.empty()) continue;
            std::string path = object->name();
            for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
            if (object->isTemplate()) path += " (template)";
            for (const std::string& sentence : said) lines.push_back(path + ": " + Debug::PrefixFor(*component) + sentence);
        }
    }
    return lines;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistentScene_.get()) return;
    Detach(root);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = persistentScene_.get();
        for (GameObject* c : g->children_) stack.push_back(c);
    }
    Attach(root, nullptr);
}

void Engine::EndOfFrame() {
    FlushDestroys();
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        auto ops = std::move(pendingLoadOps_);
        pendingLoadOps_.clear();
        LoadSceneNow(name);
        for (auto& op : ops) {
            op->progress = 1;
            op->isDone = true;
        }
    }
}

void Engine::FlushDestroys() {
    // The queues are swapped with lists kept for the purpose, so both keep their room; a
    // flush started from inside this one (a scene loaded by OnDestroy) uses lists of its own.
    std::vector<Ref<Component>> ownComponents;
    std::vector<Ref<GameObject>> ownObjects;
    const bool nested = flushing_;
    flushing_ = true;
    auto& components = nested ? ownComponents : flushComponents_;
    auto& objects = nested ? ownObjects : flushObjects_;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        components.swap(componentDestroyQueue_);
        for (auto& r : components) {
            if (Component* c = r.get()) DestroyComponentNow(c);
        }
        components.clear();
        objects.swap(destroyQueue_);
        for (auto& r : objects) {
            if (GameObject* g = r.get()) DestroyNow(g);
        }
        objects.clear();
    }
    flushing_ = nested;
}

void Engine::DestroyComponentNow(Component* c) {
    DeactivateComponent(c);
    if (c->awoken_) c->OnDestroy();
    if (c->routineCount_ > 0) routines_.StopAll(c);
    if (c->invokeCount_ > 0) delayedCalls_.Cancel(c);
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        auto& classes = c->gameObject_->componentClasses_;
        classes.erase(classes.begin() + (it - list.begin()));
        list.erase(it);
        doomed->MarkDead();
    }
    MarkOrderDirty();
}

void Engine::DestroyNow(GameObject* object) {
    // A list per nesting depth, kept with its room (an OnDestroy may load a scene at once).
    if (destroyDepth_ == subtreeScratch_.size()) subtreeScratch_.emplace_back();
    std::vector<GameObject*>& subtree = subtreeScratch_[destroyDepth_++];
    subtree.clear();
    subtree.push_back(object);
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* child : subtree[i]->children_) subtree.push_back(child);
    }
    // Mark first, so nothing in OnDisable can wake the subtree up again.
    for (GameObject* g : subtree) {
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
    }
    object->RefreshActiveInHierarchy(false);
    for (GameObject* g : subtree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_) c->OnDestroy();
        }
    }
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            if (c->routineCount_ > 0) routines_.StopAll(c.get());
            if (c->invokeCount_ > 0) delayedCalls_.Cancel(c.get());
        }
    }
    Detach(object);
    DeleteSubtree(object);
    --destroyDepth_;
}

void Engine::DeleteSubtree(GameObject* object) {
    for (GameObject* child : object->children_) DeleteSubtree(child);
    object->children_.clear();
    for (auto& c : object->components_) c->MarkDead();
    object->MarkDead();
    GameObject* last = objects_.back();
    objects_[object->ownerSlot_] = last;
    last->ownerSlot_ = object->ownerSlot_;
    objects_.pop_back();
    delete object;
    MarkOrderDirty();
}

// ---- scenes, modules, messages ------------------------------------------------------

void Engine::RequestLoad(std::string name, std::shared_ptr<AsyncOperation> op) {
    pendingLoad_ = std::move(name);
    if (op) pendingLoadOps_.push_back(std::move(op));
}

void Engine::LoadSceneNow(std::string_view name) {
    const SceneManager::Entry* entry = SceneManager::Lookup(name);
    if (!entry) {
        Debug::LogError("SceneManager: no scene named '" + std::string(name) + "'");
        return;
    }
    // Unloading can make objects (an OnDestroy leaving debris); they go with the old scene.
    // A load asked for meanwhile waits for the next end of frame rather than nesting here.
    for (int pass = 0; !activeScene_->roots_.empty() && pass < kMaxUnloadPasses; ++pass) {
        std::vector<Ref<GameObject>> roots(activeScene_->roots_.begin(), activeScene_->roots_.end());
        for (auto& root : roots) {
            if (GameObject* g = root.get()) DestroyNow(g);
        }
        FlushDestroys();  // whatever OnDestroy asked to destroy
    }
    int index = 0;
    for (; index < SceneManager::sceneCountInBuildSettings(); ++index) {
        if (SceneManager::Lookup(index) == entry) break;
    }
    std::unique_ptr<Scene> old = std::move(activeScene_);
    activeScene_ = std::make_unique<Scene>(entry->name, index);
    if (!old->roots_.empty()) {
        Debug::LogError("SceneManager: objects kept appearing while '" + old->name() + "' unloaded; they stay in '" +
                        entry->name + "'");
        std::vector<GameObject*> stack = old->roots_;
        for (GameObject* root : old->roots_) activeScene_->roots_.push_back(root);
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->scene_ = activeScene_.get();
            for (GameObject* c : g->children_) stack.push_back(c);
        }
    }
    Time::state().levelLoadTime = Time::state().time;
    accumulator_ = 0;
    {
        BuildScope scope;
        entry->builder();
    }
    FlushDestroys();  // what the new scene's Awake calls destroyed goes before its first frame
    MarkOrderDirty();
}

void Engine::AddModule(IEngineModule* module) { modules_.push_back(module); }

void Engine::RemoveModule(IEngineModule* module) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), module), modules_.end());
}

void Engine::SendApplicationPause(bool paused) {
    ForEachObject([&](GameObject& g) {
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            if (c->awoken_ && c->enabled_) c->OnApplicationPause(paused);
        }
    });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachObject([&](GameObject& g) {
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            if (c->awoken_ && c->enabled_) c->OnApplicationFocus(focused);
        }
    });
}

void Engine::SendApplicationQuit() {
    ForEachObject([&](GameObject& g) {
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            if (c->awoken_) c->OnApplicationQuit();
        }
    });
}

}  // namespace engine
