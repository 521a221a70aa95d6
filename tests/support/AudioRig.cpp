/*
 * Adds audio sources to the run manager's object and the runner, in the slot order that
 * WorldAudioManager's constants index, and hands them back so a test can watch each one. The slot
 * number decides the clip and whether it loops.
 */
#include "tests/support/AudioRig.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"

namespace tovrin_test {
namespace {

// An object the scene already has is used as it is, so the sources join its other components; a
// second one of the same name is never made.
engine::GameObject* Named(std::string_view name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g : engine::GameObject::Create(std::string(name));
}

// A null clip leaves the source without a sound of its own. Looping clips are made 30 long and the
// others 0.5, and none starts by itself on awake.
engine::AudioSource* Source(engine::GameObject* g, const char* clip, bool loop = false) {
    auto* s = g->AddComponent<engine::AudioSource>();
    if (clip) s->clip(engine::AudioClip::Create(clip, loop ? 30.0f : 0.5f));
    s->loop(loop);
    s->playOnAwake(false);
    return s;
}

}  // namespace

AudioRig AddAudioRig() {
    AudioRig rig;
    engine::GameObject* controller = Named(tovrin::objects::kGameController);
    const char* controllerClips[] = {"GameMusic", "MenuMusic",   "ButtonClick", "ToggleClick",
                                     "BackClick", "DayAmbience", "NightAmbience", "ChestOpen",
                                     "PrizeEmerge", "PrizeRelease", "CountTick"};
    // Names and slots are paired by index alone, so a new controller slot needs its name at the
    // same place in the list.
    for (std::size_t i = 0; i < rig.controller.size(); ++i) {
        const bool loop = i <= tovrin::WorldAudioManager::kMenuMusic || i == tovrin::WorldAudioManager::kDayAmbience ||
                          i == tovrin::WorldAudioManager::kNightAmbience;
        rig.controller[i] = Source(controller, controllerClips[i], loop);
    }
    engine::GameObject* runner = Named(tovrin::objects::kTovrin);
    for (std::size_t i = 0; i < rig.player.size(); ++i) {
        switch (i) {
            case tovrin::WorldAudioManager::kRunLoop: rig.player[i] = Source(runner, "RunLoop", true); break;
            case tovrin::WorldAudioManager::kGlideLoop: rig.player[i] = Source(runner, "GlideLoop", true); break;
            case tovrin::WorldAudioManager::kCrash: rig.player[i] = Source(runner, "CrashThud"); break;
            default: rig.player[i] = Source(runner, nullptr);
        }
    }
    return rig;
}

}  // namespace tovrin_test
