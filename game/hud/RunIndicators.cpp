/*
 * Fills the caller's two references, then prints what the caller's reader returns for the driver.
 * Both are assigned before the check, so a failed lookup also clears the one kept from an earlier
 * enable.
 */
#include "game/hud/RunIndicators.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/levels/Level1GameManager.h"

namespace tovrin {

void ShowRunIndicator(engine::Component& indicator, engine::Ref<Level1GameManager>& levelManager,
                      engine::Ref<engine::Text>& indicatorText, int (*read)(const Level1GameManager&)) {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    levelManager = controller ? controller->GetComponent<Level1GameManager>() : nullptr;
    indicatorText = indicator.GetComponent<engine::Text>();
    if (!levelManager || !indicatorText) {
        engine::Debug::WarnFor(indicator, "no level driver or no text on this object; nothing is shown");
        return;
    }
    // The longest 32-bit int, -2147483648, takes 11 characters, so it fits. to_chars writes no
    // closing zero, so the length comes from its end pointer: 1234 gives 4.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, read(*levelManager));
    indicatorText->text(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace tovrin
