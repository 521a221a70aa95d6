#pragma once
// The sound card through SDL audio: opens the default output, hands the mixer to the
// engine's audio output, and loads clips as `<sound folder>/<clip name>.wav`, converted
// once to the card's format; a clip without a recording is made from its recipe in the
// sound table. No card, or neither file nor recipe: silence.
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/audio/SoundTable.h"
#include "frontend/AudioMixer.h"

namespace tovrin::frontend {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False (logged) when there is no output device; the game then plays silent.
    bool Open(const std::filesystem::path& soundFolder, const std::filesystem::path& soundTable);
    void Close();
    // Once a frame, on the game's thread.
    void Update();

private:
    static void Callback(void* self, Uint8* stream, int length);
    std::shared_ptr<const ClipSamples> Load(const std::string& clipName) const;
    std::shared_ptr<const ClipSamples> LoadWav(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    engine::SoundTable table_;
    std::unique_ptr<AudioMixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    bool subsystem_ = false;
};

}  // namespace tovrin::frontend
