#pragma once
// One list of listeners for one event. Add appends (no duplicate check), Remove takes
// out the first live equal entry, and a walk re-reads the length before each step, so
// listeners added during a walk are told in it. Removing during a walk shifts the open
// walks' positions, so no other listener misses the notification. Destroyed listeners
// are passed over.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class ListenerList {
public:
    ListenerList() = default;
    // A copy takes the entries, never the original's open walks.
    ListenerList(const ListenerList& other) : entries_(other.entries_) {}
    ListenerList& operator=(const ListenerList& other) {
        entries_ = other.entries_;
        return *this;
    }

    void Add(T* listener) {
        if (!listener) return;
        if (!walks_) PruneDead();
        entries_.push_back(Ref<T>(listener));
    }

    void Remove(T* listener) {
        if (!listener) return;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].get() == listener) {
                EraseAt(i);
                return;
            }
        }
    }

    // Room for this many entries, so adding up to there takes nothing from the heap.
    void Reserve(std::size_t n) { entries_.reserve(n); }

    bool Contains(const T* listener) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Ref<T>& r) { return r.get() == listener; });
    }

    // Live entries, counting duplicates.
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Ref<T>& r) { return r.get() != nullptr; }));
    }
    bool empty() const { return size() == 0; }
    void Clear() {
        while (!entries_.empty()) EraseAt(entries_.size() - 1);
    }

    template <class F>
    void ForEach(F&& f) {
        // Open walks are chained through the callers' frames, so a walk takes nothing from the heap.
        Walk walk{0, walks_};
        walks_ = &walk;
        while (walk.next < entries_.size()) {
            Ref<T> entry = entries_[walk.next];  // a copy: the call may grow the list
            ++walk.next;
            if (T* t = entry.get()) f(*t);
        }
        walks_ = walk.outer;
        if (!walks_) PruneDead();
    }

    template <class... P, class... A>
    void Notify(void (T::*method)(P...), A&&... args) {
        ForEach([&](T& t) { (t.*method)(args...); });
    }

private:
    void EraseAt(std::size_t i) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        for (Walk* w = walks_; w; w = w->outer) {
            if (i < w->next) --w->next;
        }
    }
    void PruneDead() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Ref<T>& r) { return r.expired(); }),
                       entries_.end());
    }

    struct Walk {
        std::size_t next;  // the entry this walk tells next
        Walk* outer;       // the walk this one runs inside, if any
    };

    std::vector<Ref<T>> entries_;
    Walk* walks_ = nullptr;  // the innermost open walk
};

}  // namespace engine
