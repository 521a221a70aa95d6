/*
 * Keeps a flat disc under the caster and sets its size and opacity from the caster's height.
 * LateUpdate works out one height and gives it to ScaleAt and AlphaAt, which use the same share of
 * fadeHeight, so the disc is at its smallest just as it vanishes.
 */
#include "game/looks/BlobShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace tovrin {

void BlobShadow::Start() {
    disc_ = GetComponent<engine::Renderer>();
    if (!disc_) engine::Debug::WarnFor(*this, "no renderer on the shadow's object; nothing is drawn");
}

void BlobShadow::RemapReferences(const engine::CloneMap& map) { map.MapAll(caster, disc_); }

void BlobShadow::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, caster, "no caster: the shadow stays where it was built");
}

float BlobShadow::ScaleAt(float height) const {
    // With the defaults a height of 20 gives t = 0.5 and a scale of 1 - 0.65 * 0.5 = 0.675. A
    // fadeHeight of 0 or less counts as fully risen, which avoids a division by zero.
    const float t = fadeHeight > 0 ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 1.0f;
    return 1.0f + (smallest - 1.0f) * t;
}

float BlobShadow::AlphaAt(float height) const {
    const float t = fadeHeight > 0 ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 1.0f;
    // At the same height of 20 this gives 0.45 * 0.5 = 0.225.
    return alpha * (1.0f - t);
}

void BlobShadow::LateUpdate() {
    engine::Transform* from = caster.get();
    if (!from) return;
    const engine::Vector3 at = from->position();
    // Below the ground (the egg's dive) nothing is cast on it.
    const float height = at.y < groundY - lift ? fadeHeight : std::max(at.y - groundY, 0.0f);
    // Only x and z follow the caster; the identity rotation keeps the disc level however the
    // caster turns.
    transform()->SetPositionAndRotation({at.x, groundY + lift, at.z}, engine::Quaternion::identity());
    const float s = ScaleAt(height);
    transform()->localScale({s, 1, s});
    if (engine::Renderer* r = disc_.get()) {
        // Its own material, made once at first use: each shadow fades on its own.
        const auto& m = r->material();
        if (m) {
            engine::Color c = m->color();
            c.a = AlphaAt(height);
            m->color(c);
        }
    }
}

}  // namespace tovrin
