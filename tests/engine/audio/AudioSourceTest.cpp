/*
 * Follows AudioSource playback frame by frame without listening to anything: an AudioRecorder
 * collects the plays, stops and listener changes, and isPlaying and time show the source's own
 * state. Tests build a source, step the engine and compare both views. Play time is counted in
 * game time, so frame length, pitch and time scale decide in which frame a clip ends.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using Kind = AudioRecorder::Kind;

// Frames of 1/8 s add up exactly, so "the length has passed" lands on a known frame.
constexpr double kFrame = 0.125;

class AudioSourceTest : public tovrin_test::SceneFixture {
protected:
    // Set before any source exists, so the frame counts in the tests rest on frames of 0.125 s.
    AudioSourceTest() { SetFrameLength(kFrame); }

    AudioSource* MakeSource(const std::string& name, float clipLength, bool loop = false) {
        AudioSource* source = Make(name)->AddComponent<AudioSource>();
        // Switched off so that the recorder holds only what a test asks for; the tests of playing
        // on awake build their sources themselves.
        source->playOnAwake(false);
        source->clip(AudioClip::Create(name + "-clip", clipLength));
        source->loop(loop);
        return source;
    }

    // Frames stepped until the source stops playing, up to a limit.
    int FramesUntilSilent(AudioSource* source, int limit = 100) {
        // Checks before stepping, so a source that is already silent gives 0. A result equal to
        // the limit means it was still playing.
        for (int frames = 0; frames < limit; ++frames) {
            if (!source->isPlaying()) return frames;
            Step();
        }
        return limit;
    }

    // Being a member of the derived fixture, it is created after the SceneFixture base and
    // destroyed before it.
    AudioRecorder recorder;
};

struct LengthCase {
    const char* name;
    float clipLength;
    float pitch;
    bool loop;
    int framesPlaying;  // frames after Play during which isPlaying is still true
};

class AudioSourceLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioSourceLengthTest, StopsPlayingOnceTheClipLengthHasPassedInGameTime) {
    const LengthCase& c = GetParam();
    AudioSource* source = MakeSource("sfx", c.clipLength, c.loop);
    source->pitch(c.pitch);
    Step();
    source->Play();
    // 0.5 s at pitch 1 is 4 frames of 0.125 s. Pitch 2 or -2 uses the clip up twice as fast, in 2
    // frames.
    EXPECT_EQ(FramesUntilSilent(source), c.framesPlaying);
}

// Clips shorter than a frame, even of length 0, still play for one. The 100 of the looping case is
// the default limit of FramesUntilSilent, not a moment at which it ends.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceLengthTest,
                         ::testing::Values(LengthCase{"halfSecond", 0.5f, 1, false, 4},
                                           LengthCase{"doublePitchPlaysInHalfTheTime", 0.5f, 2, false, 2},
                                           LengthCase{"negativePitchPlaysBackwardsAtThatSpeed", 0.5f, -2, false, 2},
                                           LengthCase{"shorterThanAFrameStillPlaysItsFrame", 0.01f, 1, false, 1},
                                           LengthCase{"zeroLengthPlaysOneFrame", 0, 1, false, 1},
                                           LengthCase{"loopNeverEnds", 0.5f, 1, true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PausedPlaybackResumesWhereItStopped) {
    AudioSource* source = MakeSource("music", 0.5f);
    Step();
    source->Play();
    Step(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // These ten frames must not count: 2 of the clip's 4 frames were played before the pause, so
    // time stays at 0.25 and 2 frames remain.
    Step(10);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_EQ(FramesUntilSilent(source), 2);
}

TEST_F(AudioSourceTest, NothingAdvancesWhileTheListenerIsPausedOrTimeIsFrozen) {
    AudioSource* source = MakeSource("music", 0.5f);
    Step();
    source->Play();
    Step();
    AudioListener::pause(true);
    Step(10);
    // A paused listener holds playback in place but the source still counts as playing, unlike
    // after its own Pause.
    EXPECT_TRUE(source->isPlaying());
    AudioListener::pause(false);
    Time::timeScale(0);
    Step(10);
    Time::timeScale(1);
    // Of 21 frames only the first one moved the clip, leaving 3 of its 4.
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    EXPECT_EQ(FramesUntilSilent(source), 3);
    EXPECT_EQ(recorder.Count(Kind::ListenerPause), 1);
    EXPECT_EQ(recorder.Count(Kind::ListenerUnPause), 1);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndAreRecordedWithTheirVolume) {
    AudioSource* music = MakeSource("music", 10, true);
    music->volume(0.5f);
    AudioSource* sfx = MakeSource("sfx", 1);
    auto coin = AudioClip::Create("coin", 0.2f);
    Step();

    music->Play();
    music->PlayOneShot(coin, 0.4f);
    sfx->PlayOneShot(coin);

    auto played = recorder.Played();
    // Stops here if the count is off, since the checks below index the entries. They come in the
    // order of the calls.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].kind, Kind::Play);
    EXPECT_EQ(played[0].source.get(), music);
    EXPECT_EQ(played[0].clipName, "music-clip");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(played[1].kind, Kind::OneShot);
    EXPECT_EQ(played[1].source.get(), music);
    EXPECT_EQ(played[1].clipName, "coin");
    // The one-shot's own volume is multiplied by that of its source: 0.4 * 0.5 = 0.2. The sfx
    // source has both at the default of 1.
    EXPECT_FLOAT_EQ(played[1].volume, 0.2f);
    EXPECT_EQ(played[2].source.get(), sfx);
    EXPECT_FLOAT_EQ(played[2].volume, 1.0f);

    // A one-shot neither interrupts the clip nor counts as the source playing.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_EQ(recorder.Count(Kind::Stop), 0);
}

TEST_F(AudioSourceTest, MutedSourcesStillPlayAndSayTheyAreMuted) {
    AudioSource* source = MakeSource("sfx", 1);
    source->mute(true);
    Step();
    source->Play();
    // Mute does not stop playback: the source still runs and the entry carries the flag.
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(recorder.Played().size(), 1u);
    EXPECT_TRUE(recorder.Played()[0].mute);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEnableAndDeactivationStops) {
    auto jingle = AudioClip::Create("jingle", 3);
    // Inside the build bracket the clip is assigned before the source comes alive, so it has
    // something to play at EndBuild.
    BeginBuild();
    GameObject* go = Make("jingler");
    auto* source = go->AddComponent<AudioSource>();
    source->clip(jingle);
    EndBuild();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(recorder.Count(Kind::Play), 1);

    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder.Count(Kind::Stop), 1);

    // No one calls Play here: enabling the source again starts it, which makes the second recorded
    // play.
    go->SetActive(true);
    EXPECT_EQ(recorder.Count(Kind::Play), 2);
}

TEST_F(AudioSourceTest, ACopyStartsWithTheSettingsButNotThePlayback) {
    GameObject* tpl = GameObject::CreateTemplate("pickup");
    auto* source = tpl->AddComponent<AudioSource>();
    source->clip(AudioClip::Create("sparkle", 1));
    source->volume(0.3f);
    GameObject* copy = Instantiate(tpl);

    auto played = recorder.Played();
    // One entry only: the template stays silent although playOnAwake is left at its default, and
    // the live copy plays.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].sourceName, "pickup(Clone)");
    EXPECT_FLOAT_EQ(played[0].volume, 0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, RequestsThatCannotPlayAreLoggedAndIgnored) {
    AudioSource* noClip = Make("empty")->AddComponent<AudioSource>();
    AudioSource* disabled = MakeSource("off", 1);
    disabled->enabled(false);
    Step();

    noClip->Play();
    noClip->PlayOneShot(nullptr);
    disabled->Play();
    // Passes a valid clip, so being disabled is the only reason to refuse.
    disabled->PlayOneShot(disabled->clip());

    EXPECT_TRUE(recorder.entries().empty());
    EXPECT_FALSE(noClip->isPlaying());
    EXPECT_FALSE(disabled->isPlaying());
    // Two calls fail for want of a clip and two because the source is disabled; each logs its own
    // warning.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 4);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayingOne) {
    AudioSource* source = MakeSource("music", 10);
    Step();
    source->Play();
    // The new clip does not take over the playback: the source stays silent until it is played
    // again.
    source->clip(AudioClip::Create("other", 10));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder.Count(Kind::Stop), 1);
}

TEST_F(AudioSourceTest, ListenerStateBelongsToTheEngine) {
    AudioListener::volume(0.25f);
    AudioListener::pause(true);
    // Volume and pause are reached through statics, yet a new engine starts at full volume and not
    // paused.
    RestartEngine();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
}  // namespace engine
