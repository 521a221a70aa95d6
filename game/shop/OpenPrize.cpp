#include "game/shop/OpenPrize.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tovrin {

void OpenPrize::Init(bool addOnCloseFlag) {
    addOnClose = addOnCloseFlag;
    ready = true;
}

void OpenPrize::OpenRandomPrizes(int count) {
    if (!ready) engine::Debug::LogWarning("OpenPrize: prizes opened before Init; opening them anyway");
    if (count < 1) {
        engine::Debug::LogWarning("OpenPrize: " + std::to_string(count) + " prizes asked for; nothing to open");
        return;
    }
    queued = count;
    openedAtFrame = engine::Time::frameCount();
}

void OpenPrize::SetListener(std::shared_ptr<IOpenPrizeListener> newListener) { listener = std::move(newListener); }

void OpenPrize::Update() {
    if (queued < 1 || engine::Time::frameCount() <= openedAtFrame) return;
    queued = 0;
    ready = false;
    // Held for the call: the listener may set a new one or close the screen.
    std::shared_ptr<IOpenPrizeListener> told = listener;
    gameObject()->SetActive(false);
    if (told) told->OnAllPrizesCollected();
}

}  // namespace tovrin
