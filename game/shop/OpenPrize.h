#pragma once
// The prize-chest screen. Until the chests and their prize draws exist it takes the queued
// prizes at once: one frame after OpenRandomPrizes it reports all of them collected and closes.
#include <memory>

#include "engine/core/Component.h"
#include "game/shop/IOpenPrizeListener.h"

namespace tovrin {

class OpenPrize : public engine::Component {
public:
    // addOnClose: whether closing the screen credits anything of its own (the results never do).
    void Init(bool addOnClose);
    void OpenRandomPrizes(int count);
    // The one listener; a later call replaces it.
    void SetListener(std::shared_ptr<IOpenPrizeListener> listener);

    void Update() override;

    bool IsReady() const { return ready; }
    int queuedPrizes() const { return queued; }

private:
    bool ready = false;
    bool addOnClose = false;
    int queued = 0;
    long long openedAtFrame = -1;
    std::shared_ptr<IOpenPrizeListener> listener;
};

}  // namespace tovrin
