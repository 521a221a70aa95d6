/*
 * Reads clip recipes from JSON and mixes them into samples. Load checks the file's size and hands
 * its text to Parse, which runs Read on each entry and keeps those that pass. SynthesizeClip later
 * takes one recipe, lets Render add up its tones, noises and melodies, blends a loop's end into
 * its start and scales the result to the recipe's peak. Render does not check the recipe again, so
 * it leans on the limits Read enforces. The same recipe, rate and seed give the same samples.
 */
#include "engine/audio/SoundTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SynthTuning {
    float longestClip = 600;     // seconds; a longer entry is damaged
    float lowestTone = 20;       // Hz, the audible range
    float highestTone = 20000;
    float loopCrossfade = 0.05f;  // seconds of a loop's end laid over its start
    float leastPeak = 0.01f;
};
constexpr SynthTuning kSynth{};

using Json = nlohmann::json;

// A value of the wrong type counts as missing. Required keys are therefore read with a fallback of
// -1, which the range check that follows refuses.
float Number(const Json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    return (it != j.end() && it->is_number()) ? it->get<float>() : fallback;
}

bool Wave(const Json& j, engine::Wave& out) {
    const auto it = j.find("wave");
    // No wave key leaves the caller's default in place; a wave that is not a string or has an
    // unknown name fails the part.
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    const std::string& w = it->get_ref<const std::string&>();
    if (w == "sine") out = Wave::Sine;
    else if (w == "square") out = Wave::Square;
    else if (w == "triangle") out = Wave::Triangle;
    else if (w == "saw") out = Wave::Saw;
    else return false;
    return true;
}

bool Audible(float hz) { return hz >= kSynth.lowestTone && hz <= kSynth.highestTone; }

bool Timed(float start, float length, float attack, float release) {
    // The lower bounds also catch a part that starts after the clip ends: with start 3 in a 2 s
    // clip, the default length is -1. The sum is finite only if all four values are.
    return start >= 0 && length >= 0 && attack >= 0 && release >= 0 && std::isfinite(start + length + attack + release);
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 and 57 gives 220.
float MidiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Empty when the entry is whole; else why it cannot be played.
std::string Read(const Json& j, ClipRecipe& out) {
    if (!j.is_object()) return "is not an object";
    out.length = Number(j, "length", -1);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(out.length >= 0 && out.length <= kSynth.longestClip)) return "has no length from 0 to 600 s";
    if (const auto loop = j.find("loop"); loop != j.end()) {
        if (!loop->is_boolean()) return "has a loop flag that is not true or false";
        out.loop = loop->get<bool>();
    }
    out.peak = Number(j, "peak", out.peak);
    if (!(out.peak >= kSynth.leastPeak && out.peak <= 1)) return "has a peak outside (0, 1]";
    // Checked before the loops below, because walking a JSON object would yield its values as
    // though it were a list. A missing list is fine and reads as empty.
    for (const char* list : {"tones", "noises", "melodies"}) {
        const auto it = j.find(list);
        if (it != j.end() && !it->is_array()) return std::string("has ") + list + " that are not a list";
    }
    for (const Json& t : j.value("tones", Json::array())) {
        if (!t.is_object()) return "has a tone that is not an object";
        ToneRecipe tone;
        tone.start = Number(t, "start", 0);
        // Without a length the tone lasts to the clip's end, and without a "to" it keeps its
        // starting pitch.
        tone.length = Number(t, "length", out.length - tone.start);
        tone.fromHz = Number(t, "from", -1);
        tone.toHz = Number(t, "to", tone.fromHz);
        tone.gain = Number(t, "gain", 1);
        tone.attack = Number(t, "attack", tone.attack);
        tone.release = Number(t, "release", tone.release);
        if (!Audible(tone.fromHz) || !Audible(tone.toHz)) return "has a tone outside 20 Hz to 20 kHz";
        if (!Timed(tone.start, tone.length, tone.attack, tone.release) || !Wave(t, tone.wave)) {
            return "has a tone with a bad time or wave";
        }
        out.tones.push_back(tone);
    }
    for (const Json& n : j.value("noises", Json::array())) {
        if (!n.is_object()) return "has a noise that is not an object";
        NoiseRecipe noise;
        noise.start = Number(n, "start", 0);
        noise.length = Number(n, "length", out.length - noise.start);
        noise.gain = Number(n, "gain", 1);
        noise.attack = Number(n, "attack", noise.attack);
        noise.release = Number(n, "release", noise.release);
        noise.cutoffHz = Number(n, "cutoff", noise.cutoffHz);
        if (!Audible(noise.cutoffHz)) return "has a noise cut off outside 20 Hz to 20 kHz";
        if (!Timed(noise.start, noise.length, noise.attack, noise.release)) return "has a noise with a bad time";
        out.noises.push_back(noise);
    }
    for (const Json& m : j.value("melodies", Json::array())) {
        if (!m.is_object()) return "has a melody that is not an object";
        MelodyRecipe melody;
        melody.noteSeconds = Number(m, "note", melody.noteSeconds);
        melody.gain = Number(m, "gain", 1);
        // A note has to fit in the clip, so the default 0.25 s note is refused in a 0.2 s clip.
        // The lower bound also keeps Render from dividing by zero.
        if (!(melody.noteSeconds > 0.01f && melody.noteSeconds <= out.length) || !Wave(m, melody.wave)) {
            return "has a melody with a bad note length or wave";
        }
        const auto notes = m.find("notes");
        if (notes == m.end() || !notes->is_array() || notes->empty()) return "has a melody without notes";
        for (const Json& note : *notes) {
            if (!note.is_number_integer()) return "has a melody note that is not a whole number";
            const int n = note.get<int>();
            // The rest is let through before the range check, since MidiHz(0) is about 8 Hz and
            // would fail it. The notes that pass are 16 (20.6 Hz) to 135 (19.9 kHz).
            if (n != 0 && !Audible(MidiHz(n))) return "has a melody note outside 20 Hz to 20 kHz";
            melody.notes.push_back(n);
        }
        out.melodies.push_back(std::move(melody));
    }
    return {};
}

// The phase counts whole cycles, not radians, and only its fraction matters. At a quarter cycle
// the sine is at 1 and the triangle crosses 0; the triangle peaks at half a cycle. engine::Wave is
// spelled out because the function Wave above hides the enum.
float Oscillator(engine::Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
        case Wave::Square: return p < 0.5 ? 0.6f : -0.6f;  // a square is loud for its peak
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
    }
    return 0;
}

// Rises over attack, falls over release, never past the part's own length.
float Envelope(double t, double length, double attack, double release) {
    if (t < 0 || t >= length) return 0;
    double e = 1;
    if (attack > 0 && t < attack) e = t / attack;
    // Taking the smaller value settles an overlap of rise and fall. In a 0.04 s part with attack
    // 0.005 and release 0.05, t = 0.004 gives min(0.8, 0.72) = 0.72, and such a part never reaches
    // full level.
    if (release > 0 && length - t < release) e = std::min(e, (length - t) / release);
    return static_cast<float>(e);
}

// A loop's part that lasts to the clip's end goes on over the overhang, so the end runs into it.
double Reach(const ClipRecipe& r, double start, double length, double overhang) {
    // The small tolerance absorbs float rounding in start + length. In a 2 s loop with 0.05 s
    // overhang, a part from 0.5 lasting 1.5 grows to 1.55, while one lasting 1 stays as it is. A
    // clip that does not loop has no overhang.
    return start + length >= r.length - 1e-6 ? length + overhang : length;
}

// Mixes every part into `out` from sample 0 for `frames` samples; the clip's own length ends
// `overhang` seconds before that.
void Render(const ClipRecipe& r, int rate, uint32_t seed, double overhang, std::vector<float>& out) {
    const double dt = 1.0 / rate;
    const std::size_t frames = out.size();
    for (ToneRecipe tone : r.tones) {
        tone.length = static_cast<float>(Reach(r, tone.start, tone.length, overhang));
        double phase = 0;
        const auto first = static_cast<std::size_t>(std::lround(tone.start * rate));
        for (std::size_t i = first; i < frames; ++i) {
            const double t = static_cast<double>(i) * dt - tone.start;
            if (t >= tone.length) break;
            const double glide = tone.length > 0 ? t / tone.length : 0;
            out[i] += tone.gain * Envelope(t, tone.length, tone.attack, tone.release) * Oscillator(tone.wave, phase);
            // The phase is summed sample by sample, so a glide bends the pitch without a jump in
            // the wave. A tone from 400 to 800 Hz runs at 600 halfway; at 48000 samples a second,
            // 480 Hz adds 0.01 cycle each time.
            phase += (tone.fromHz + (tone.toHz - tone.fromHz) * glide) * dt;
        }
    }
    // The shifts below can never leave a state of 0, so the lowest bit is forced on. All noises of
    // a clip draw from this one sequence, so reordering them changes the sound.
    uint32_t state = seed | 1u;
    for (NoiseRecipe noise : r.noises) {
        noise.length = static_cast<float>(Reach(r, noise.start, noise.length, overhang));
        // The share of the gap to the new value that the filter closes per sample: about 0.41 for
        // 4000 Hz at 48000 samples a second. A higher cutoff brings it nearer 1, which lets more
        // through.
        const double k = 1.0 - std::exp(-2 * std::numbers::pi * noise.cutoffHz * dt);
        double filtered = 0;
        const auto first = static_cast<std::size_t>(std::lround(noise.start * rate));
        for (std::size_t i = first; i < frames; ++i) {
            const double t = static_cast<double>(i) * dt - noise.start;
            if (t >= noise.length) break;
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Maps the 32-bit state to the range from -1 up to just under 1.
            const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
            filtered += k * (white - filtered);
            out[i] += noise.gain * Envelope(t, noise.length, noise.attack, noise.release) * static_cast<float>(filtered);
        }
    }
    for (const MelodyRecipe& melody : r.melodies) {
        const double note = melody.noteSeconds;
        const double edge = std::min(0.01, note / 4);  // each note starts and ends at rest, so none clicks
        double phase = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) * dt;
            // With 0.25 s notes, t = 0.6 falls in index 2, 0.1 s into it; the modulo starts the
            // tune over when the list runs out. The list must not be empty, which Read ensures.
            const auto index = static_cast<std::size_t>(t / note);
            const int n = melody.notes[index % melody.notes.size()];
            if (n == 0) continue;
            const double within = t - static_cast<double>(index) * note;
            out[i] += melody.gain * Envelope(within, note, edge, note / 2) * Oscillator(melody.wave, phase);
            phase += MidiHz(n) * dt;
        }
    }
}

uint32_t Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    // This is 32-bit FNV-1a. The cast keeps the hash the same on platforms where char is signed
    // and where it is not.
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

}  // namespace

SoundTable SoundTable::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error code form reports a missing file without throwing, and the size is known before
    // any of the text is read.
    const auto bytes = std::filesystem::file_size(file, error);
    if (error) {
        Debug::LogWarning("SoundTable: no sound table at " + file.string() + "; every clip plays silent");
        return {};
    }
    if (bytes > kMaxFileBytes) {
        Debug::LogWarning("SoundTable: " + file.string() + " is larger than 1 MB; every clip plays silent");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text.substr(0, kMaxFileBytes), file.string());
}

SoundTable SoundTable::Parse(std::string_view text, std::string_view origin) {
    SoundTable table;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the check
    // below turns into one log line.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    const auto sounds = document.is_object() ? document.find("sounds") : document.end();
    if (document.is_discarded() || sounds == document.end() || !sounds->is_object()) {
        Debug::LogWarning("SoundTable: " + std::string(origin) + " is not an object of sounds; every clip plays silent");
        return table;
    }
    for (const auto& [name, entry] : sounds->items()) {
        // A fresh recipe per entry, since Read may have filled part of it before it fails; a
        // refused one is dropped whole and the other entries still load.
        ClipRecipe recipe;
        if (const std::string why = Read(entry, recipe); !why.empty()) {
            Debug::LogWarning("SoundTable: sound \"" + name + "\" " + why + "; it plays silent");
            continue;
        }
        table.recipes_.emplace(name, std::move(recipe));
    }
    return table;
}

// Null for a name that is unknown or was skipped. The pointer leads into the table, so it must not
// outlive it.
const ClipRecipe* SoundTable::Find(std::string_view name) const {
    const auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : &it->second;
}

std::vector<float> SynthesizeClip(const ClipRecipe& recipe, int rate, std::string_view seed) {
    const auto frames = static_cast<std::size_t>(std::lround(static_cast<double>(recipe.length) * rate));
    // At 48000 samples a second the fade is 2400 samples. A loop of 0.04 s has 1920, so its fade
    // is held to half of that, 960.
    const auto fade = recipe.loop ? std::min(frames / 2, static_cast<std::size_t>(kSynth.loopCrossfade * rate)) : 0;
    // A loop is made a little longer and its overhang laid over its start, so the end runs on into it.
    std::vector<float> samples(frames + fade, 0.0f);
    Render(recipe, rate, Hash(seed), static_cast<double>(fade) / rate, samples);
    for (std::size_t i = 0; i < fade; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(fade);
        // Sample 0 becomes samples[frames], the one that would have followed the last kept sample,
        // so the repeat joins up. Halfway through the fade both count equally, and after it the
        // start stands alone.
        samples[i] = samples[i] * in + samples[frames + i] * (1 - in);
    }
    samples.resize(frames);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak > 0) {
        // Gains only set the balance between parts, since the mix is scaled as a whole: a loudest
        // sample of 1.4 with peak 0.7 halves everything, and a quiet mix is raised. This has to
        // follow the fade, which alters samples. A silent clip skips it, as it would divide by
        // zero.
        const float scale = recipe.peak / peak;
        for (float& s : samples) s = std::clamp(s * scale, -1.0f, 1.0f);
    }
    return samples;
}

}  // namespace engine
