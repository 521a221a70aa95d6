#pragma once
// A named sound of a known length. Sources share clips; the window's sink maps the name
// to decoded samples, the headless build only needs the length.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A negative or non-finite length is logged and taken as 0.
    static std::shared_ptr<AudioClip> Create(std::string name, float length);

    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const { return length_; }

private:
    struct Token {};

public:
    // Only Create can name the token; it lets make_shared reach the constructor.
    AudioClip(Token, std::string name, float length) : name_(std::move(name)), length_(length) {}

private:
    std::string name_;
    float length_;
};

}  // namespace engine
