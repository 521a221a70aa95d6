/*
 * Checks the game's sounds from two sides: the clips the loaded scene holds, and the recipes they
 * should come from. The first test loads the full game scene, gathers clips from its audio sources
 * and from the audio manager's own fields, then looks each one up by name in the sound table. The
 * second needs no scene: it synthesizes every recipe in that table and measures the samples. Both
 * read the same table, loaded once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::WorldAudioManager;

constexpr int kMixerRate = 48000;  // the window's mixer rate

// Loaded on the first call and kept until the program ends, so the references and recipe pointers
// taken from it stay valid.
const engine::SoundTable& Table() {
    static const engine::SoundTable table = engine::SoundTable::Load(WorldAudioManager::SoundTablePath());
    return table;
}

class FullGameSoundTest : public SceneFixture {};

TEST_F(FullGameSoundTest, EveryClipTheSceneMakesHasARecipeOfTheSameLength) {
    tovrin::scenes::RegisterGameScenes();
    engineInstance->LoadSceneNow(tovrin::scenes::kFullGameScene);
    std::map<std::string, float> clips;
    // Keyed by name, so a clip reached through several sources counts once; if two clips share a
    // name, the later length wins. Empty clip slots are skipped.
    auto note = [&](const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip) clips[clip->name()] = clip->length();
    };
    for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) note(source->clip());
    const WorldAudioManager* audio = WorldAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    for (const auto& clip : audio->actionClips) note(clip);
    for (const auto& clip : audio->captureClips) note(clip);
    for (const auto* list : {&audio->obstacleClips, &audio->plantClips, &audio->swallowClips}) {
        for (const auto& clip : *list) note(clip);
    }
    for (const auto* clip : {&audio->upgradeClip, &audio->purchaseClip, &audio->crashClip, &audio->koloClip,
                             &audio->gemClip, &audio->prizeBoxClip, &audio->powerUpPickupClip,
                             &audio->powerUpPickupClip2}) {
        note(*clip);
    }
    // Without this floor, a scene that made no clips would pass, as the loop below would have
    // nothing to check.
    EXPECT_GE(clips.size(), 30u);
    for (const auto& [name, length] : clips) {
        const engine::ClipRecipe* recipe = Table().Find(name);
        ASSERT_NE(recipe, nullptr) << name;
        EXPECT_FLOAT_EQ(recipe->length, length) << name;
    }
    // Both tagged objects carry their whole list of sources: nothing was missing.
    EXPECT_EQ(engine::GameObject::Find(tovrin::objects::kGameController)->GetComponents<engine::AudioSource>().size(),
              static_cast<std::size_t>(WorldAudioManager::kControllerSourceCount));
    EXPECT_EQ(engine::GameObject::Find(tovrin::objects::kTovrin)->GetComponents<engine::AudioSource>().size(),
              static_cast<std::size_t>(WorldAudioManager::kPlayerSourceCount));
    EXPECT_FALSE(log.Contains("WorldAudioManager"));
}

TEST(FullGameSoundTableTest, EachRecipeSoundsForItsLengthWithinFullScaleAndLoopsWithoutAClick) {
    ASSERT_GE(Table().recipes().size(), 34u);
    for (const auto& [name, recipe] : Table().recipes()) {
        const std::vector<float> s = engine::SynthesizeClip(recipe, kMixerRate, name);
        // Length in seconds times the rate, rounded: 0.5 s must give 24000 samples.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(recipe.length * kMixerRate))) << name;
        double energy = 0;
        float peak = 0;
        float steepest = 0;  // the largest step from one sample to the next inside the clip
        for (std::size_t i = 0; i < s.size(); ++i) {
            energy += static_cast<double>(s[i]) * s[i];
            peak = std::max(peak, std::abs(s[i]));
            if (i > 0) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(peak, 1.0f) << name;
        // Mean square in decibels, hence 10 and not 20: an RMS of 0.01 gives 0.0001, or -40 dB.
        // Pure silence gives minus infinity and fails.
        const double rmsDb = 10 * std::log10(energy / static_cast<double>(s.size()));
        EXPECT_GT(rmsDb, -40.0) << name;
        if (recipe.loop) {
            // Looping puts the first sample right after the last, so that jump may be no larger
            // than one already inside the clip: from 0.02 to -0.01 is 0.03, which passes if the
            // steepest step is 0.05.
            EXPECT_LE(std::abs(s.front() - s.back()), steepest) << name << " clicks where it starts again";
        }
    }
}

}  // namespace
}  // namespace tovrin_test
