#pragma once
// A rectangle of a texture, in the texture's pixels, with a pivot as a fraction of the
// rectangle. Images share sprites.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Sprite {
public:
    // A negative or non-finite size is logged and taken as 0; the pivot is not clamped,
    // as a pivot outside the rectangle is legitimate.
    static std::shared_ptr<Sprite> Create(std::string texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    struct Token {};

public:
    // Only Create can name the token; it lets make_shared reach the constructor.
    Sprite(Token, std::string texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit)
        : name_(texture), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

private:
    std::string name_;
    std::string texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
