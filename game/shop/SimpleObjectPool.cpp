/*
 * Keeps returned copies of a template in a list and reuses the latest one first, instantiating
 * only when no live copy is left. A PooledObject mark on each copy names its pool, and
 * ReturnObject checks it.
 */
#include "game/shop/SimpleObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/PooledObject.h"

namespace tovrin {

engine::GameObject* SimpleObjectPool::GetObject() {
    while (!idle.empty()) {
        engine::GameObject* object = idle.back().get();
        idle.pop_back();
        if (object) return object;  // a copy destroyed while idle is passed over
    }
    const engine::GameObject* original = prefab.get();
    if (!original) {
        engine::Debug::WarnFor(*this, "no template; nothing to hand out");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original);
    // New copies are switched off so that callers get them in the same state as reused ones.
    copy->SetActive(false);
    copy->AddComponent<PooledObject>()->pool = this;
    return copy;
}

void SimpleObjectPool::ReturnObject(engine::GameObject* object) {
    if (!object) return;
    const PooledObject* mark = object->GetComponent<PooledObject>();
    if (!mark || mark->pool.get() != this) {
        engine::Destroy(object);
        return;
    }
    object->SetActive(false);
    idle.emplace_back(object);
}

void SimpleObjectPool::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(prefab);
    // The copied list would name objects owned by the source pool; starting empty keeps two pools
    // from handing out the same one.
    idle.clear();
}

void SimpleObjectPool::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, prefab, "no template: the pool hands out nothing");
}

}  // namespace tovrin
