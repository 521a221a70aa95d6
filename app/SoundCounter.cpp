/*
 * Joins the audio output as a sink on construction and leaves it on destruction; in between, a
 * play event with a clip raises either that name's counter or the silent count.
 */
#include "app/SoundCounter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace tovrin::app {

SoundCounter::SoundCounter(const engine::SoundTable& table) {
    // Filled before AddSink, so the first event already finds the table's names.
    for (const auto& [name, recipe] : table.recipes()) plays_.emplace(name, 0);
    engine::AudioOutput::AddSink(this);
}

SoundCounter::~SoundCounter() { engine::AudioOutput::RemoveSink(this); }

void SoundCounter::OnPlay(const engine::AudioPlayEvent& event) {
    // An event without a clip counts nowhere.
    if (!event.clip) return;
    const auto it = plays_.find(event.clip->name());
    if (it == plays_.end()) {
        // Counted apart, so an unknown name never takes memory in play either.
        ++silentPlays_;
        return;
    }
    ++it->second;
}

std::map<std::string, long long> SoundCounter::Heard() const {
    std::map<std::string, long long> heard;
    for (const auto& [name, n] : plays_) {
        if (n > 0) heard.emplace(name, n);
    }
    return heard;
}

}  // namespace tovrin::app
