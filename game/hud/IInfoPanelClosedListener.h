#pragma once
// Told when the player presses OK on the information panel, so a checkpoint or the
// tutorial can go on from its hint.
namespace tovrin {

class IInfoPanelClosedListener {
public:
    virtual ~IInfoPanelClosedListener() = default;
    virtual void OnInfoPanelClosed() = 0;
};

}  // namespace tovrin
