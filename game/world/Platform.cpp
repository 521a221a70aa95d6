#include "game/world/Platform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"

namespace tovrin {

void Platform::OnEnable() {
    const engine::Transform* marker = prizeBoxMarker.get();
    ObjectPooler* pools = ObjectPooler::Instance();
    if (!marker || !pools) {
        if (missingLog_.First()) {
            engine::Debug::WarnFor(*this, marker ? "no object pools in the scene; the platform carries no prize box"
                                                 : "no prize-box marker; the platform carries no prize box");
        }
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
