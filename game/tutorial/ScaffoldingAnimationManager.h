/*
 * Declares three hint plays and a long run of inline names that forward to two of them. The
 * forwarding names hold no state of their own; whichever play comes first fills the one animator
 * reference, and the others reuse it, so they can be called in any order.
 */
#pragma once
// The first-time hint animator on a widget: each play fires one trigger on the object's
// animation controller, taken the first time it is needed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
// The inline bodies below never touch the Animator itself, so a declaration is enough here.
class Animator;
}

namespace tovrin {

class ScaffoldingAnimationManager : public engine::Component {
public:
    void PlayZoomInOut();
    void PlayBobbing();
    void PlayBobbingSmallAndColorChange();
    // Other names of the same two plays, one per caller of the hint screens.
    void PlayBobbingAlt() { PlayBobbing(); }
    // The number in a name selects nothing: each of these ends in the same trigger as PlayBobbing,
    // so a change to that method reaches all of them. A hint that needs another animation must get
    // a body of its own.
    void PlayBobbingAlt3() { PlayBobbing(); }
    void PlayBobbingAlt4() { PlayBobbing(); }
    void PlayBobbingAlt5() { PlayBobbing(); }
    void PlayBobbingAlt6() { PlayBobbing(); }
    void PlayBobbingAlt7() { PlayBobbing(); }
    void PlayBobbingAlt8() { PlayBobbing(); }
    void PlayBobbingAlt9() { PlayBobbing(); }
    void PlayBobbingAlt10() { PlayBobbing(); }
    void PlayBobbingAlt11() { PlayBobbing(); }
    void PlayBobbingAlt12() { PlayBobbing(); }
    void PlayBobbingAlt13() { PlayBobbing(); }
    // From here on the names lead to the small bob with the colour change, not to PlayBobbing, so
    // the same number can stand in both groups and play different animations.
    void PlayBobbingSmallAndColorChangeAlt() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt3() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt4() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt5() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt6() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt7() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt8() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt9() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt10() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt11() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt12() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt13() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt14() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt15() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt16() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt17() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt18() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt19() { PlayBobbingSmallAndColorChange(); }
    void PlayBobbingSmallAndColorChangeAlt20() { PlayBobbingSmallAndColorChange(); }

private:
    // Empty until the first play that finds an Animator on the object.
    engine::Ref<engine::Animator> animator;
};

}  // namespace tovrin
