/*
 * Turns its object off in Awake alone, so changing the flag later has no effect.
 */
#include "game/menus/DisableInLocation.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {

void DisableInLocation::Awake() {
    if (mDisableOutsideEthiopia && !SharedPreferences::GetLocationEthiopia()) gameObject()->SetActive(false);
}

}  // namespace tovrin
