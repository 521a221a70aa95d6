#pragma once
// What the prize screen tells whoever opened it, in the order it happens.
namespace tovrin {

class IOpenPrizeListener {
public:
    virtual ~IOpenPrizeListener() = default;
    virtual void OnChestOpened() = 0;
    virtual void OnOpeningSpedUp() = 0;
    virtual void OnAllPrizesCollected() = 0;
};

}  // namespace tovrin
