/*
 * Carries the mute flags between the audio manager and two toggles, negated both ways, since a
 * toggle shows "on" and the manager stores "muted".
 */
#include "game/audio/MusicButton.h"

#include "engine/core/Object.h"
#include "game/audio/WorldAudioManager.h"

namespace tovrin {

void MusicButton::Start() {
    const WorldAudioManager* audio = WorldAudioManager::Instance();
    // Without a manager the toggles keep the state the scene gave them.
    if (!audio) return;
    // Showing the stored state is no click: neither the mute nor the toggle sound follows.
    if (engine::Toggle* music = mMusicToggle.get()) music->SetIsOnWithoutNotify(!audio->IsMusicMuted());
    if (engine::Toggle* sfx = mSFXToggle.get()) sfx->SetIsOnWithoutNotify(!audio->IsSfxMuted());
}

// Points a clone at its own toggles instead of the original's.
void MusicButton::RemapReferences(const engine::CloneMap& map) { map.MapAll(mMusicToggle, mSFXToggle); }

// A toggle just switched on passes false, which unmutes.
void MusicButton::onMusicButtonClickd() {
    WorldAudioManager* audio = WorldAudioManager::Instance();
    if (engine::Toggle* music = mMusicToggle.get(); music && audio) audio->SetMusicMuted(!music->isOn());
}

void MusicButton::onSFXToggleClicked() {
    WorldAudioManager* audio = WorldAudioManager::Instance();
    if (engine::Toggle* sfx = mSFXToggle.get(); sfx && audio) audio->SetSfxMuted(!sfx->isOn());
}

}  // namespace tovrin
