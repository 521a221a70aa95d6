#pragma once
// Which of its two pictures an information panel shows: the first with the day look, the
// second with the night look.
namespace tovrin {

enum class InfoPanelIcon : int { DAY_ICON = 0, NIGHT_ICON = 1 };

}  // namespace tovrin
