#pragma once
// The product's own addresses (contact, social page, store page, privacy page), read from
// data/product.json so they change without a new build. The file is outside input: a damaged
// one or an entry of the wrong kind costs one log line and the built-in values stand; a store
// or privacy address that is not absolute https is dropped, and its button then hides.
#include <filesystem>
#include <string>
#include <string_view>

namespace tovrin {

class ProductSettings {
public:
    std::string contactAddress;
    std::string socialPage;
    std::string storePage;    // empty when refused
    std::string privacyPage;  // empty when refused

    static ProductSettings Defaults();
    // source names the file in log lines.
    static ProductSettings Parse(std::string_view bytes, std::string_view source);
    // The launch's settings: read at the first call and kept.
    static const ProductSettings& Game();
    // For tests: read this file at the next Game() instead; an empty path goes back to data/.
    static void UseFile(const std::filesystem::path& file);
};

}  // namespace tovrin
