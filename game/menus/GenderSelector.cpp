/*
 * Writes the chosen gender's code straight to SharedPreferences; the component keeps no state.
 */
#include "game/menus/GenderSelector.h"

#include "game/core/SharedPreferences.h"

namespace tovrin {

void GenderSelector::onMaleSelected() { SharedPreferences::SetGender(kMale); }

void GenderSelector::onFemaleSelected() { SharedPreferences::SetGender(kFemale); }

}  // namespace tovrin
