#pragma once
// A line or block of text in a named font.
#include <string>
#include <string_view>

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
    // Copied into the text's own buffer, which keeps its size: a text changed every frame
    // allocates nothing once it has been as long as it gets.
    void text(std::string_view t) { text_.assign(t.data(), t.size()); }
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
