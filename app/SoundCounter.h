#pragma once
// A sink that counts the plays of each clip name while it lives, for the run summary; the
// names of the sound table get their counters up front, so counting them takes no memory.
#include <map>
#include <string>

#include "engine/audio/IAudioSink.h"
#include "engine/audio/SoundTable.h"

namespace tovrin::app {

class SoundCounter : public engine::IAudioSink {
public:
    explicit SoundCounter(const engine::SoundTable& table);
    ~SoundCounter() override;
    SoundCounter(const SoundCounter&) = delete;
    SoundCounter& operator=(const SoundCounter&) = delete;

    void OnPlay(const engine::AudioPlayEvent& event) override;

    // Plays by clip name, names heard at least once only.
    std::map<std::string, long long> Heard() const;
    // Plays of names the table lacks, which the window plays silent.
    long long silentPlays() const { return silentPlays_; }

private:
    std::map<std::string, long long, std::less<>> plays_;
    long long silentPlays_ = 0;
};

}  // namespace tovrin::app
