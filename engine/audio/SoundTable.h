#pragma once
// The recipes the game's clips are made from: per clip name a length, tones with pitch glides,
// noise bursts, melodies and a loop flag, read from a JSON file. Clips stay a name and a
// length; only a sink that wants samples asks for a recipe.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw };

// Times in seconds from the clip's start; each part rises over `attack` and falls over `release`.
struct ToneRecipe {
    float start = 0;
    float length = 0;
    float fromHz = 440;
    float toHz = 440;  // the pitch glides evenly from fromHz to toHz
    float gain = 1;
    float attack = 0.005f;
    float release = 0.05f;
    Wave wave = Wave::Sine;
};

struct NoiseRecipe {
    float start = 0;
    float length = 0;
    float gain = 1;
    float attack = 0.005f;
    float release = 0.05f;
    float cutoffHz = 4000;  // a one-pole low-pass; lower is duller
};

// Notes one after another from the start, repeated to the clip's end; 0 is a rest, others are
// MIDI note numbers.
struct MelodyRecipe {
    std::vector<int> notes;
    float noteSeconds = 0.25f;
    float gain = 1;
    Wave wave = Wave::Triangle;
};

struct ClipRecipe {
    float length = 0;
    bool loop = false;
    float peak = 0.7f;  // the loudest sample after mixing, in (0, 1]
    std::vector<ToneRecipe> tones;
    std::vector<NoiseRecipe> noises;
    std::vector<MelodyRecipe> melodies;
};

class SoundTable {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // A missing, oversized or damaged file logs one line and gives an empty table.
    static SoundTable Load(const std::filesystem::path& file);
    // `origin` names the text in log lines. Entries that cannot be played are skipped, one line each.
    static SoundTable Parse(std::string_view text, std::string_view origin);

    const ClipRecipe* Find(std::string_view name) const;
    const std::map<std::string, ClipRecipe, std::less<>>& recipes() const { return recipes_; }
    bool empty() const { return recipes_.empty(); }

private:
    std::map<std::string, ClipRecipe, std::less<>> recipes_;
};

// The clip's samples at `rate` per second, one channel, exactly round(length * rate) of them,
// each within [-1, 1]. A loop ends where it begins, so repeating it gives no click. `seed`
// makes the noise of a clip the same at every launch.
std::vector<float> SynthesizeClip(const ClipRecipe& recipe, int rate, std::string_view seed);

}  // namespace engine
