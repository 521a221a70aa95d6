#pragma once
// Demonstrates the house-ad fetcher: asks it once when started and logs the address it gets.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/online/LocalAdFetcher.h"

namespace tovrin {

class AdExample : public engine::Component, public LocalAdFetcher::AdUrlCallback {
public:
    engine::Ref<LocalAdFetcher> adFetcher;

    void Start() override;
    void OnAdUrl(const std::string& url) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace tovrin
