#include "game/world/Platform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"

namespace tovrin {

void Platform::OnEnable() {
    // Shown before the pools wake (a world built ahead of them), or in a scene without any,
    // the platform carries no box this time.
    ObjectPooler* pools = ObjectPooler::Instance();
    if (!pools) return;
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

void Platform::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, prizeBoxMarker, "no prize-box marker: the platform carries no prize box");
}

}  // namespace tovrin
