#pragma once
// A component that writes every contact message it gets into a shared log as
// "label.Message:other", so a test can compare what arrived, and in which order, with a
// list. Hooks let a test act inside a message the way game code would.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine::test {

using ContactLog = std::vector<std::string>;

class ContactProbe : public Component {
public:
    ContactProbe(ContactLog* log, std::string label) : log_(log), label_(std::move(label)) {}

    void OnTriggerEnter(Collider& other) override {
        Note("OnTriggerEnter", other.name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("OnTriggerExit", other.name()); }
    void OnCollisionEnter(const Collision& c) override {
        Note("OnCollisionEnter", c.gameObject ? c.gameObject->name() : "?");
        lastCollision = c;
    }

    std::function<void(Collider&)> onTriggerEnter;
    Collision lastCollision;

private:
    void Note(const char* message, const std::string& other) { log_->push_back(label_ + "." + message + ":" + other); }

    ContactLog* log_;
    std::string label_;
};

}  // namespace engine::test
