#include "game/world/Platform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"

namespace tovrin {

void Platform::OnEnable() {
    // A scene without pools (a test bench, a menu) has no boxes to give; a platform without
    // its marker is a fault of the scene.
    ObjectPooler* pools = ObjectPooler::Instance();
    if (!pools) {
        if (missingLog_.First()) engine::Debug::Log(engine::Debug::PrefixFor(*this) + "no object pools; no prize box");
        return;
    }
    const engine::Transform* marker = prizeBoxMarker.get();
    if (!marker) {
        if (missingLog_.First()) engine::Debug::WarnFor(*this, "no prize-box marker; the platform carries no prize box");
        return;
    }
    PrizeBox* box = pools->GetPrizeBox();
    if (!box) return;
    prizeBox = box;
    box->transform()->position(marker->position());
    box->transform()->rotation(marker->rotation());
    box->gameObject()->SetActive(true);
}

void Platform::OnDisable() {
    if (PrizeBox* box = prizeBox.get()) box->gameObject()->SetActive(false);
}

// A copy takes its own box when it is first shown.
void Platform::RemapReferences(const engine::CloneMap& map) {
    Obstacle::RemapReferences(map);
    map.MapAll(prizeBoxMarker);
    prizeBox.reset();
}

}  // namespace tovrin
