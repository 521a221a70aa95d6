#pragma once
// A note the scene editor's inspector shows beside a field; the running game never reads it.
#include <string>
#include <utility>

namespace tovrin {

struct InspectorNoteAttribute {
    InspectorNoteAttribute(std::string headingText, std::string noteText)
        : heading(std::move(headingText)), note(std::move(noteText)) {}
    std::string heading;
    std::string note;
};

}  // namespace tovrin
