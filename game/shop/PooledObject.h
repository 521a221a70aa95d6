#pragma once
// Names the SimpleObjectPool that made the instance it sits on, so only that pool takes it back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class SimpleObjectPool;

class PooledObject : public engine::Component {
public:
    engine::Ref<SimpleObjectPool> pool;
};

}  // namespace tovrin
