#pragma once
// A line or block of text in a named font.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }
    const std::string& font() const { return font_; }
    void font(std::string name) { font_ = std::move(name); }
    int fontSize() const { return fontSize_; }
    void fontSize(int size);  // at least 1
    TextAnchor alignment() const { return alignment_; }
    void alignment(TextAnchor a) { alignment_ = a; }

private:
    std::string text_;
    std::string font_ = "Arial";
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
