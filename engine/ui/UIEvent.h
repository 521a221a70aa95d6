#pragma once
// A control's listener list, called in the order listeners were added. A call runs over
// the list as it was when the call began, so listeners added or removed by a listener
// take effect from the next call. A listener given as (component, method) is skipped
// once its component is destroyed, and a copy made by Instantiate re-points it at the
// copied component when that lies inside the copied objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using ListenerId = uint64_t;

    UIEvent() = default;
    // A copy gets calls of its own, never shared with the original's.
    UIEvent(const UIEvent& other) : entries_(other.entries_), lastId_(other.lastId_) {
        for (Entry& e : entries_) e.call = std::make_shared<const Call>(*e.call);
        snapshot_.reserve(entries_.size());
    }
    UIEvent& operator=(const UIEvent& other) {
        if (this != &other) *this = UIEvent(other);
        return *this;
    }
    UIEvent(UIEvent&&) noexcept = default;
    UIEvent& operator=(UIEvent&&) noexcept = default;

    ListenerId AddListener(std::function<void(Args...)> call) {
        if (!call) return 0;
        Entry e;
        e.id = ++lastId_;
        e.call = std::make_shared<const Call>([c = std::move(call)](Object*, Args... args) { c(args...); });
        Append(std::move(e));
        return lastId_;
    }

    template <class T>
    ListenerId AddListener(T* target, void (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, T>, "a (target, method) listener needs an engine object");
        if (!target || !method) return 0;
        Entry e;
        e.id = ++lastId_;
        e.target = Ref<Object>(static_cast<Object*>(target));
        e.hasTarget = true;
        e.call = std::make_shared<const Call>([method](Object* o, Args... args) {
            if (T* t = dynamic_cast<T*>(o)) (t->*method)(args...);
        });
        Append(std::move(e));
        return lastId_;
    }

    void RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { entries_.clear(); }

    // Listeners whose target is still alive.
    int GetListenerCount() const {
        int n = 0;
        for (const Entry& e : entries_) n += (!e.hasTarget || e.target) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        // The outermost call reuses one kept list (a nested call makes its own), and an entry
        // copy shares its call, so a click in steady play takes nothing from the heap.
        std::vector<Entry> nested;
        std::vector<Entry>& snapshot = invoking_ ? nested : snapshot_;
        const bool outermost = !invoking_;
        invoking_ = true;
        snapshot.assign(entries_.begin(), entries_.end());
        for (const Entry& e : snapshot) {
            if (!e.hasTarget) {
                (*e.call)(nullptr, args...);
            } else if (Object* o = e.target.get()) {
                (*e.call)(o, args...);
            }
        }
        snapshot.clear();
        if (outermost) invoking_ = false;
    }

    // Called from the owning control's RemapReferences.
    void RemapTargets(const CloneMap& map) {
        for (Entry& e : entries_) {
            if (e.hasTarget) e.target = map.Map(e.target);
        }
    }

private:
    using Call = std::function<void(Object*, Args...)>;
    struct Entry;

    // The snapshot's room is made as listeners are added (while building), not at the first
    // click; never during a call, which is walking the snapshot.
    void Append(Entry&& e) {
        entries_.push_back(std::move(e));
        if (!invoking_) snapshot_.reserve(entries_.size());
    }

    struct Entry {
        ListenerId id = 0;
        Ref<Object> target;
        bool hasTarget = false;
        std::shared_ptr<const Call> call;
    };

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    std::vector<Entry> snapshot_;
    bool invoking_ = false;
};

}  // namespace engine
