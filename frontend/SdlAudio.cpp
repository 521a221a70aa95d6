/*
 * Plays the game's sound through an SDL output device. Open starts the audio subsystem, opens a
 * paused stereo float device, registers a mixer with the engine and then unpauses. From there SDL
 * calls Callback on its own thread to pull mixed frames, while Update hands the listener's volume
 * to the mixer from the game's side. The mixer fetches clips through Load, which delivers stereo
 * floats at the device's rate from a WAV file or a synthesized recipe. Close takes all this down
 * in an order that keeps the mixer alive until the callback has stopped.
 */
#include "frontend/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace tovrin::frontend {
namespace {

struct AudioFormat {
    int rate = 48000;            // samples per second
    // 1024 frames at 48000 a second are about 21 ms of sound per callback.
    Uint16 bufferFrames = 1024;  // small enough that a jump sounds with the jump
};
constexpr AudioFormat kFormat{};

// A clip name that could leave the sound folder is no file of ours.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
           name.find('\0') == std::string_view::npos;
}

// While the sound library looks for a device it prints its own complaints (ALSA's, mostly)
// straight to standard error; the game says it once, in its own words, after.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        // Keeps a second descriptor for the real standard error, which the destructor puts back.
        // If the copy fails, nothing is redirected, since there would be no way to return.
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // Flushed while the redirection still holds, so text buffered meanwhile goes to /dev/null
        // too.
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open(const std::filesystem::path& soundFolder, const std::filesystem::path& soundTable) {
    folder_ = soundFolder;
    int started = 0;
    {
        // The inner block ends the redirection before the warning below is logged.
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (started != 0) {
        engine::Debug::LogWarning(std::string("Window: no sound (") + SDL_GetError() + "); the game plays silent");
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kFormat.rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kFormat.bufferFrames;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    {
        QuietStderr quiet;
        // Only the frequency may differ from what was asked; SDL converts format and channel count
        // itself. Callback can therefore count on interleaved stereo floats, and only the rate has
        // to be read back.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (device_ == 0) {
        engine::Debug::LogWarning(std::string("Window: no sound output (") + SDL_GetError() +
                                  "); the game plays silent");
        Close();
        return false;
    }
    // The rate and the table are set before the mixer exists, because Load uses both to make
    // clips.
    rate_ = have.freq;
    table_ = engine::SoundTable::Load(soundTable);
    // Made before the callback can run, removed after it has stopped.
    mixer_ = std::make_unique<AudioMixer>([this](const std::string& name) { return Load(name); });
    engine::AudioOutput::AddSink(mixer_.get());
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Each step checks its own state, so this also works after a half-finished Open and when called
// twice. The sink is unregistered first, then closing the device ends the callbacks, and only then
// is the mixer they use destroyed.
void SdlAudio::Close() {
    if (mixer_) engine::AudioOutput::RemoveSink(mixer_.get());
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.reset();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudio::Update() {
    if (mixer_) mixer_->Update(engine::AudioListener::volume());
}

void SdlAudio::Callback(void* self, Uint8* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // A frame is two floats, 8 bytes: a length of 8192 gives 1024 frames.
    int frames = length / static_cast<int>(2 * sizeof(float));
    if (audio->mixer_) {
        audio->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
    } else {
        std::memset(stream, 0, static_cast<std::size_t>(length));
    }
}

// A recording wins over the recipe; a name in neither plays silent, said once (the mixer asks once).
std::shared_ptr<const ClipSamples> SdlAudio::Load(const std::string& clipName) const {
    if (!SafeName(clipName)) return nullptr;
    const std::filesystem::path file = folder_ / (clipName + ".wav");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return LoadWav(file);
    const engine::ClipRecipe* recipe = table_.Find(clipName);
    if (!recipe) {
        engine::Debug::LogWarning("Window: no recording and no recipe for the sound \"" + clipName + "\"; it plays silent");
        return nullptr;
    }
    const std::vector<float> mono = engine::SynthesizeClip(*recipe, rate_, clipName);
    auto samples = std::make_shared<ClipSamples>();
    samples->frames.resize(mono.size() * 2);
    // Recipes yield one channel, so each sample is written to left and right: mono sample 3 fills
    // slots 6 and 7.
    for (std::size_t i = 0; i < mono.size(); ++i) samples->frames[2 * i] = samples->frames[2 * i + 1] = mono[i];
    return samples;
}

std::shared_ptr<const ClipSamples> SdlAudio::LoadWav(const std::filesystem::path& file) const {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        engine::Debug::LogWarning("Window: sound file " + file.string() + " cannot be read (" + SDL_GetError() +
                                  "); the clip plays silent");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate_) < 0) {
        engine::Debug::LogWarning("Window: sound file " + file.string() +
                                  " has a format that cannot be converted; silent");
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage, not just the input.
    // For example, 1000 bytes of 16-bit mono are 500 samples, which become 4000 bytes as stereo
    // floats at the same rate.
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        engine::Debug::LogWarning("Window: sound file " + file.string() + " cannot be converted; silent");
        return nullptr;
    }
    // The converted length is known only after the conversion; without one, the input bytes
    // already have the device's format.
    int outBytes = cvt.needed ? cvt.len_cvt : static_cast<int>(bytes);
    auto samples = std::make_shared<ClipSamples>();
    samples->frames.resize(static_cast<std::size_t>(outBytes) / sizeof(float));
    std::memcpy(samples->frames.data(), buffer.data(), samples->frames.size() * sizeof(float));
    return samples;
}

}  // namespace tovrin::frontend
