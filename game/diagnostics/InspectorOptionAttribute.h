#pragma once
// An option the scene editor's inspector offers on a field; the running game never reads it.
#include <string>
#include <utility>

namespace tovrin {

struct InspectorOptionAttribute {
    InspectorOptionAttribute(std::string optionName, bool optionOn) : name(std::move(optionName)), on(optionOn) {}
    std::string name;
    bool on;
};

}  // namespace tovrin
