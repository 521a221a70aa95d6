#pragma once
// HMAC-SHA-256 under one key, the key's padded blocks hashed once: a check in play copies two
// hash states and takes nothing from the heap, as OpenSSL's HMAC calls do on every use.
#include <openssl/sha.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace tovrin::platform {

class KeyedMac {
public:
    static constexpr std::size_t kDigestBytes = SHA256_DIGEST_LENGTH;
    using Digest = std::array<unsigned char, kDigestBytes>;

    KeyedMac() = default;
    ~KeyedMac() { Clear(); }
    KeyedMac(const KeyedMac&) = delete;
    KeyedMac& operator=(const KeyedMac&) = delete;

    void SetKey(std::string_view key);
    // Wipes the keyed states; Of then fails until the next SetKey.
    void Clear();
    bool HasKey() const { return keyed_; }
    // False without a key or when hashing fails.
    bool Of(std::string_view message, Digest& out) const;

private:
    SHA256_CTX inner_{};
    SHA256_CTX outer_{};
    bool keyed_ = false;
};

}  // namespace tovrin::platform
