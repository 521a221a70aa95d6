/*
 * Each switch is written down first and then passed on to the real manager, so the game behaves as
 * usual while the journal grows. A test reads the journal back as plain names or as the matching
 * calls with their times. The optional values, when set, replace what the upgrade tables would
 * give.
 */
#pragma once
// The real power-up manager, with a journal of the calls that switch the runner's and the
// throwing modes, and fixed lengths in place of the upgrade tables when a test sets them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin_test {

class RecordingPowerUps : public tovrin::PowerUpManager {
public:
    // Both clocks are kept because they drift apart when the time scale is not 1: at 0.5, two
    // unscaled seconds are one second of game time.
    struct Call {
        std::string what;
        double gameTime;
        double unscaledTime;
    };

    void SetShieldActive(bool on) override {
        // Recording before the base call keeps the order right: a switch that the base class makes
        // from inside this one comes after it in the journal. Repeats are kept, so switching on
        // twice gives two entries.
        Record(on ? "shield on" : "shield off");
        PowerUpManager::SetShieldActive(on);
    }
    void SetBoneActive(bool on) override {
        Record(on ? "bone on" : "bone off");
        PowerUpManager::SetBoneActive(on);
    }
    void SetFireActive(bool on) override {
        Record(on ? "fire on" : "fire off");
        PowerUpManager::SetFireActive(on);
    }
    void SetEggActive(bool on) override {
        Record(on ? "egg on" : "egg off");
        PowerUpManager::SetEggActive(on);
    }
    void SetFeatherActive(bool on) override {
        Record(on ? "feather on" : "feather off");
        PowerUpManager::SetFeatherActive(on);
    }
    void SetGracePeriod(bool on) override {
        Record(on ? "grace on" : "grace off");
        PowerUpManager::SetGracePeriod(on);
    }

    // One value serves all four durations. The test is whether a value is set, so a length of 0 is
    // used as given and does not fall back to the tables.
    float GetBoneDuration() override { return timedSeconds ? *timedSeconds : PowerUpManager::GetBoneDuration(); }
    float GetFireDuration() override { return timedSeconds ? *timedSeconds : PowerUpManager::GetFireDuration(); }
    float GetFeatherDuration() override { return timedSeconds ? *timedSeconds : PowerUpManager::GetFeatherDuration(); }
    float GetEggDuration() override { return timedSeconds ? *timedSeconds : PowerUpManager::GetEggDuration(); }
    float GetThrowSpeed() override { return throwSpeed ? *throwSpeed : PowerUpManager::GetThrowSpeed(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
    // The pointers lead into the journal itself and may dangle once another switch is recorded, so
    // use them before stepping on. No match gives an empty list.
    std::vector<const Call*> Find(const std::string& what) const {
        std::vector<const Call*> out;
        for (const Call& c : calls) {
            if (c.what == what) out.push_back(&c);
        }
        return out;
    }

    std::vector<Call> calls;
    std::optional<float> timedSeconds;
    std::optional<float> throwSpeed;

private:
    void Record(std::string what) {
        calls.push_back({std::move(what), engine::Time::time(), engine::Time::unscaledTime()});
    }
};

}  // namespace tovrin_test
