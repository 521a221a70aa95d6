#pragma once
// A component that writes every message it gets into a shared log as "label.Message",
// so a test can compare the order of calls with a table. Hooks let a test act inside
// a message (destroy, deactivate, add components) the way game code would.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::test {

using CallLog = std::vector<std::string>;

enum class Msg { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy, Count };

inline const char* MsgName(Msg m) {
    static constexpr const char* kNames[] = {"Awake",      "OnEnable",  "Start",    "FixedUpdate",
                                             "Update",     "LateUpdate", "OnDisable", "OnDestroy"};
    return kNames[static_cast<int>(m)];
}

class Probe : public Component {
public:
    using Hook = std::function<void(Probe&)>;

    Probe(CallLog* log, std::string label) : log_(log), label_(std::move(label)) {}
    // For hooks that must be in place before AddComponent runs Awake.
    Probe(CallLog* log, std::string label, Msg m, Hook hook) : Probe(log, std::move(label)) { On(m, std::move(hook)); }

    void Awake() override { Note(Msg::Awake); }
    void OnEnable() override { Note(Msg::OnEnable); }
    void Start() override { Note(Msg::Start); }
    void FixedUpdate() override { Note(Msg::FixedUpdate); }
    void Update() override { Note(Msg::Update); }
    void LateUpdate() override { Note(Msg::LateUpdate); }
    void OnDisable() override { Note(Msg::OnDisable); }
    void OnDestroy() override { Note(Msg::OnDestroy); }

    // Runs right after the message is logged; cleared after one use when once is set.
    Probe& On(Msg m, Hook hook, bool once = false) {
        hooks_[static_cast<int>(m)] = {std::move(hook), once};
        return *this;
    }
    const std::string& label() const { return label_; }
    void label(std::string l) { label_ = std::move(l); }
    CallLog* log() const { return log_; }

private:
    struct Slot {
        Hook hook;
        bool once = false;
    };
    void Note(Msg m) {
        log_->push_back(label_ + "." + MsgName(m));
        Slot& s = hooks_[static_cast<int>(m)];
        if (!s.hook) return;
        Hook h = s.hook;  // the hook may replace itself
        if (s.once) s.hook = nullptr;
        h(*this);
    }

    CallLog* log_;
    std::string label_;
    std::array<Slot, static_cast<int>(Msg::Count)> hooks_{};
};

// The entries of the log whose message is one of the given ones, in order.
inline CallLog Only(const CallLog& log, std::initializer_list<std::string_view> messages) {
    CallLog out;
    for (const std::string& line : log) {
        std::string_view msg = std::string_view(line).substr(line.find('.') + 1);
        for (std::string_view m : messages) {
            if (msg == m) {
                out.push_back(line);
                break;
            }
        }
    }
    return out;
}

// The entries of the log that belong to one label.
inline CallLog Of(const CallLog& log, std::string_view label) {
    CallLog out;
    for (const std::string& line : log) {
        if (std::string_view(line).substr(0, line.find('.')) == label) out.push_back(line);
    }
    return out;
}

}  // namespace engine::test
