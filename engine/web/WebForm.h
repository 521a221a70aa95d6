#pragma once
// Fields of a POST sent as application/x-www-form-urlencoded.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
public:
    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // "name=value&..." with every byte but the unreserved ones percent-encoded.
    std::string Encoded() const;
    static std::string Escape(const std::string& text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
