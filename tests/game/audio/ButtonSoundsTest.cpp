/*
 * Checks which audio source sounds when buttons and toggles are used, and how the mute settings
 * are shown, stored and obeyed. Build wires a small scene and steps it once; a test then clicks or
 * switches, and compares the recorder's list of played sources with the expected one. The settings
 * toggles pass their changes to MusicButton, and the tests look for the effect in both
 * WorldAudioManager and SharedPreferences. Build must run before the widget pointers are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioSourceMuter.h"
#include "game/audio/BackButtonSound.h"
#include "game/audio/ButtonClickSound.h"
#include "game/audio/MusicButton.h"
#include "game/audio/TogglerSwitchSound.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/SharedPreferences.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::WorldAudioManager;

// The audio manager with its sources, a plain button, a back button and a toggle that each
// carry their sound, and the settings' pair of toggles.
class ButtonSoundsTest : public SceneFixture {
protected:
    // The reset sits here and not in Build, because one test builds twice and needs the mutes
    // stored in between to survive. Resetting on both sides keeps stored flags from passing
    // between tests.
    ButtonSoundsTest() { engine::PlayerPrefs::ResetForTests(); }
    ~ButtonSoundsTest() override { engine::PlayerPrefs::ResetForTests(); }

    // Can be called again after RestartEngine: it then points the fixture's raw pointers at the
    // new scene's objects.
    void Build() {
        BeginBuild();
        sources = AddAudioRig();
        Make("WorldAudioManager")->AddComponent<WorldAudioManager>();
        button = Make("Start")->AddComponent<engine::Button>();
        button->onClick().AddListener([this] { ++clicks; });  // the button's own action, first
        button->gameObject()->AddComponent<tovrin::ButtonClickSound>();
        back = Make("Close")->AddComponent<engine::Button>();
        back->gameObject()->AddComponent<tovrin::BackButtonSound>();
        toggle = Make("Switch")->AddComponent<engine::Toggle>();
        toggle->gameObject()->AddComponent<tovrin::TogglerSwitchSound>();
        settings = Make("Settings")->AddComponent<tovrin::MusicButton>();
        // The fixture and MusicButton share the same toggle, so a test switching `musicToggle`
        // drives the real settings handler through the listener below.
        settings->mMusicToggle = musicToggle = Make("Music")->AddComponent<engine::Toggle>();
        settings->mSFXToggle = sfxToggle = Make("Sfx")->AddComponent<engine::Toggle>();
        musicToggle->onValueChanged().AddListener([this](bool) { settings->onMusicButtonClickd(); });
        sfxToggle->onValueChanged().AddListener([this](bool) { settings->onSFXToggleClicked(); });
        EndBuild();
        Step();
    }
    WorldAudioManager* audio() const { return WorldAudioManager::Instance(); }
    // Lists the sources in the order they played, so one comparison checks the source, the order
    // and the number of sounds.
    std::vector<const engine::AudioSource*> Heard() const {
        std::vector<const engine::AudioSource*> out;
        for (const auto& e : heard.Played()) out.push_back(e.source.get());
        return out;
    }
    // `i` is one of WorldAudioManager's constants, such as kUI.
    const engine::AudioSource* Controller(int i) const { return sources.controller[static_cast<std::size_t>(i)]; }

    AudioRig sources;
    engine::Button* button = nullptr;
    engine::Button* back = nullptr;
    engine::Toggle* toggle = nullptr;
    tovrin::MusicButton* settings = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* sfxToggle = nullptr;
    int clicks = 0;
    // Keeps adding up until Clear is called, so a test with several phases has to clear it between
    // them.
    engine::AudioRecorder heard;
};

TEST_F(ButtonSoundsTest, ButtonsClickOnTheirSourcesAndStayQuietButWorkingWhileEffectsAreOff) {
    Build();
    button->Click();
    back->Click();
    EXPECT_EQ(Heard(), (std::vector<const engine::AudioSource*>{Controller(WorldAudioManager::kUI),
                                                                  Controller(WorldAudioManager::kBackButton)}));
    audio()->SetSfxMuted(true);
    // Drops the two sounds of the first half; without this the emptiness check below would see
    // them.
    heard.Clear();
    button->Click();
    back->Click();
    EXPECT_TRUE(heard.Played().empty());
    // One click from before the mute and one after; unlike the recorder, this counter is not
    // cleared.
    EXPECT_EQ(clicks, 2) << "the button still acts";
}

TEST_F(ButtonSoundsTest, ATogglerSoundsWhenSwitchedOnAndOff) {
    Build();
    toggle->isOn(true);
    toggle->isOn(false);
    // The parentheses make a vector of two equal entries, one sound for each switch.
    EXPECT_EQ(Heard(), (std::vector<const engine::AudioSource*>(2, Controller(WorldAudioManager::kToggle))));
}

// A toggle shows the opposite of its flag: on means not muted. Each change is checked in the
// running manager as well as in the store, since either could be right without the other.
TEST_F(ButtonSoundsTest, TheSettingsTogglesShowTheStoredMutesAndStoreEachChange) {
    Build();
    EXPECT_TRUE(musicToggle->isOn()) << "a first launch: music on";
    EXPECT_TRUE(sfxToggle->isOn());
    EXPECT_TRUE(heard.Played().empty()) << "showing the state is no click";

    musicToggle->isOn(false);
    EXPECT_TRUE(audio()->IsMusicMuted());
    EXPECT_TRUE(tovrin::SharedPreferences::GetIsMusicMute());
    sfxToggle->isOn(false);
    EXPECT_TRUE(audio()->IsSfxMuted());
    EXPECT_TRUE(tovrin::SharedPreferences::GetIsSFXMute());

    // The next launch reads both flags back.
    RestartEngine();
    Build();
    // Both toggles come up off without being touched, so the state can only come from the stored
    // flags.
    EXPECT_FALSE(musicToggle->isOn());
    EXPECT_FALSE(sfxToggle->isOn());
    EXPECT_TRUE(audio()->IsMusicMuted());
    sfxToggle->isOn(true);
    EXPECT_FALSE(tovrin::SharedPreferences::GetIsSFXMute());
}

// The muter takes up the effects switch at the moment it is enabled and does not follow later
// changes. One source is enabled before the switch and one after it, to show both sides.
TEST_F(ButtonSoundsTest, AMuterMutesItsSourceWhenEnabledAfterTheSwitchOnly) {
    Build();
    BeginBuild();
    auto* before = Make("Before")->AddComponent<engine::AudioSource>();
    before->gameObject()->AddComponent<tovrin::AudioSourceMuter>();
    auto* after = Make("After")->AddComponent<engine::AudioSource>();
    after->gameObject()->AddComponent<tovrin::AudioSourceMuter>();
    // Deactivated while still building, so that its first enabling in play comes after effects are
    // switched off.
    after->gameObject()->SetActive(false);
    EndBuild();
    EXPECT_FALSE(before->mute());

    sfxToggle->isOn(false);
    EXPECT_FALSE(before->mute()) << "enabled before the change, it keeps playing";
    after->gameObject()->SetActive(true);
    EXPECT_TRUE(after->mute());
    // Going off and on again enables the muter anew, and this time it finds effects muted.
    before->gameObject()->SetActive(false);
    before->gameObject()->SetActive(true);
    EXPECT_TRUE(before->mute());
}

}  // namespace
}  // namespace tovrin_test
