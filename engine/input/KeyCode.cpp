/*
 * Turns a key into its log name by using the key's value as an index into a table.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",   "Space",  "Return", "Escape", "Backspace", "Tab",    "UpArrow", "DownArrow", "LeftArrow",
    "RightArrow", "A",  "B",      "C",      "D",         "E",      "F",       "G",         "H",
    "I",      "J",      "K",      "L",      "M",         "N",      "O",       "P",         "Q",
    "R",      "S",      "T",      "U",      "V",         "W",      "X",       "Y",         "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",    "Alpha5", "Alpha6",  "Alpha7",    "Alpha8",
    "Alpha9", "Mouse0",
};
// The array is sized by the key count, so a missing name would leave the last slot empty and fail
// here.
static_assert(kNames.back() == "Mouse0", "one name per key, in enum order");

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // Values cast from outside the enum must not index past the table.
    return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

}  // namespace engine
