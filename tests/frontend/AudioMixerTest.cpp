/*
 * A real AudioSource plays clips, AudioOutput passes its calls on to an AudioMixer registered as a
 * sink, and the tests read the mixed samples back. The mixer gets the samples of a clip by name
 * through a function that returns null when there is no recording. Update takes the listener's
 * volume and drops voices whose source is gone, while Mix moves the voices on and writes the
 * frames. The sound values are constant, so each expected sample is a plain product or sum of
 * volumes.
 */
#include "frontend/AudioMixer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::frontend {
namespace {

// Clips "step" (4 frames at 0.5) and "beep" (3 frames at 0.1) have sound files; every
// other clip has none yet.
class AudioMixerTest : public tovrin_test::SceneFixture {
protected:
    AudioMixerTest() {
        recorded["step"] = Constant(4, 0.5f);
        recorded["beep"] = Constant(3, 0.1f);
        engine::AudioOutput::AddSink(&mixer);
        speaker = Make("Speaker")->AddComponent<engine::AudioSource>();
        // Otherwise the source might start by itself, and the tests count voices from the first
        // explicit Play.
        speaker->playOnAwake(false);
    }
    // The output was given the address of a member, so it has to be removed before the mixer is
    // destroyed.
    ~AudioMixerTest() override { engine::AudioOutput::RemoveSink(&mixer); }

    static std::shared_ptr<const ClipSamples> Constant(int frames, float value) {
        auto s = std::make_shared<ClipSamples>();
        // Samples are interleaved left and right, two to a frame: 4 frames make 8 values.
        s->frames.assign(static_cast<std::size_t>(2 * frames), value);
        return s;
    }

    // The left channel of the next `frames` frames.
    std::vector<float> Left(int frames) {
        // The buffer starts at 99 so that a sample Mix fails to write shows up, even where silence
        // is expected.
        std::vector<float> out(static_cast<std::size_t>(2 * frames), 99.0f);
        mixer.Mix(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<std::size_t>(2 * i)]);
        return left;
    }

    std::map<std::string, std::shared_ptr<const ClipSamples>> recorded;
    std::vector<std::string> asked;
    // The function uses recorded and asked, which are declared above the mixer and so are built
    // before it and destroyed after it.
    AudioMixer mixer{[this](const std::string& name) -> std::shared_ptr<const ClipSamples> {
        asked.push_back(name);
        auto it = recorded.find(name);
        return it == recorded.end() ? nullptr : it->second;
    }};
    engine::AudioSource* speaker = nullptr;
    std::shared_ptr<engine::AudioClip> step = engine::AudioClip::Create("step", 1);
    std::shared_ptr<engine::AudioClip> beep = engine::AudioClip::Create("beep", 1);
};

TEST_F(AudioMixerTest, AClipWithoutASoundFileIsSilentWithoutComplaint) {
    speaker->clip(engine::AudioClip::Create("KoloCollect", 0.4f));
    speaker->Play();
    speaker->Play();
    speaker->PlayOneShot(engine::AudioClip::Create("KoloCollect", 0.4f));
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(Left(3), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(asked, std::vector<std::string>{"KoloCollect"});  // looked up once, then remembered
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(AudioMixerTest, ARecordedClipPlaysAtTheSourceAndListenerVolumeThenEnds) {
    speaker->clip(step);
    speaker->volume(0.5f);
    speaker->Play();
    mixer.Update(0.5f);
    // Clip 0.5 times source 0.5 times listener 0.5 gives 0.125 for the clip's 4 frames, then
    // silence. The finished voice is gone without another Update.
    EXPECT_EQ(Left(6), (std::vector<float>{0.125f, 0.125f, 0.125f, 0.125f, 0, 0}));
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioMixerTest, PlayRestartsWhileOneShotsLayerOnTop) {
    speaker->clip(step);
    speaker->Play();
    EXPECT_EQ(Left(2), (std::vector<float>{0.5f, 0.5f}));
    speaker->Play();  // from the start again, not a second copy
    speaker->PlayOneShot(beep, 2.0f);
    EXPECT_EQ(mixer.voiceCount(), 2);
    // The restarted step lasts 4 frames and the beep 3: frames 0 to 2 are 0.5 + 0.2, frame 3 is
    // 0.5 alone and frame 4 is silent. Without the restart, step would have had only 2 frames
    // left.
    std::vector<float> mixed = Left(5);
    EXPECT_NEAR(mixed[0], 0.5f + 2 * 0.1f, 1e-6f);  // the one-shot at the source's volume times its scale
    EXPECT_NEAR(mixed[2], 0.7f, 1e-6f);
    EXPECT_NEAR(mixed[3], 0.5f, 1e-6f);
    EXPECT_EQ(mixed[4], 0);
}

TEST_F(AudioMixerTest, StopPauseAndMuteSilenceTheSource) {
    speaker->clip(step);
    // Looping rules out the end of the clip as the reason for a silence.
    speaker->loop(true);
    speaker->Play();
    speaker->Pause();
    EXPECT_EQ(Left(2), (std::vector<float>{0, 0}));
    speaker->UnPause();
    EXPECT_EQ(Left(1), (std::vector<float>{0.5f}));
    speaker->mute(true);
    EXPECT_EQ(Left(1), (std::vector<float>{0}));
    speaker->mute(false);
    engine::AudioListener::pause(true);
    EXPECT_EQ(Left(1), (std::vector<float>{0}));
    // The listener's pause is static and would silence later tests if it were left on.
    engine::AudioListener::pause(false);
    EXPECT_EQ(Left(1), (std::vector<float>{0.5f}));
    speaker->Stop();
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(Left(1), (std::vector<float>{0}));
}

TEST_F(AudioMixerTest, ALoopingClipWrapsAndSpeedFollowsPitch) {
    speaker->clip(beep);
    speaker->loop(true);
    speaker->Play();
    for (float v : Left(10)) EXPECT_NEAR(v, 0.1f, 1e-6f);
    speaker->loop(false);
    // Ten frames are three rounds of 3 plus one, so 2 frames are left, and at double speed they
    // are used up within the next two output frames.
    speaker->pitch(2);  // what is left of the 3 frames goes twice as fast
    Left(2);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioMixerTest, ASourceThatIsGoneStopsSounding) {
    speaker->clip(step);
    speaker->loop(true);
    speaker->Play();
    engineInstance.reset();  // shutdown tells the sinks nothing
    EXPECT_EQ(mixer.voiceCount(), 1);
    // The looping voice would never end by itself; it is Update that notices the missing source
    // and drops it.
    mixer.Update(1);
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(Left(1), (std::vector<float>{0}));
}

}  // namespace
}  // namespace tovrin::frontend
