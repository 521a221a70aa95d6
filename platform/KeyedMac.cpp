/*
 * Computes HMAC-SHA-256 with the key's work done once. SetKey leaves two hash states that have
 * each taken in one padded key block, and Of finishes copies of them for a message, so the stored
 * states stay ready for the next one.
 */
#include "platform/KeyedMac.h"

#include <openssl/crypto.h>

// The one-block hash calls are OpenSSL 3's deprecated low-level interface; its EVP contexts
// allocate on every copy, which is what this class avoids.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tovrin::platform {
namespace {

struct MacTuning {
    std::size_t blockBytes = SHA256_CBLOCK;
    unsigned char innerPad = 0x36;
    unsigned char outerPad = 0x5c;
};
constexpr MacTuning kTuning{};

}  // namespace

void KeyedMac::SetKey(std::string_view key) {
    Clear();
    std::array<unsigned char, SHA256_CBLOCK> block{};
    // Keys over 64 bytes are replaced by their 32-byte digest, others are used as they are; the
    // zeros already in block pad out the rest.
    if (key.size() > kTuning.blockBytes) {
        SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), block.data());
    } else {
        for (std::size_t i = 0; i < key.size(); ++i) block[i] = static_cast<unsigned char>(key[i]);
    }
    std::array<unsigned char, SHA256_CBLOCK> pad{};
    // A key byte 0x41 becomes 0x77 here and 0x1d in the outer pad.
    for (std::size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ kTuning.innerPad;
    keyed_ = SHA256_Init(&inner_) == 1 && SHA256_Update(&inner_, pad.data(), pad.size()) == 1;
    for (std::size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ kTuning.outerPad;
    keyed_ = keyed_ && SHA256_Init(&outer_) == 1 && SHA256_Update(&outer_, pad.data(), pad.size()) == 1;
    OPENSSL_cleanse(block.data(), block.size());
    OPENSSL_cleanse(pad.data(), pad.size());
    if (!keyed_) Clear();
}

void KeyedMac::Clear() {
    OPENSSL_cleanse(&inner_, sizeof inner_);
    OPENSSL_cleanse(&outer_, sizeof outer_);
    keyed_ = false;
}

bool KeyedMac::Of(std::string_view message, Digest& out) const {
    if (!keyed_) return false;
    Digest innerDigest{};
    SHA256_CTX ctx = inner_;
    bool ok = SHA256_Update(&ctx, message.data(), message.size()) == 1 && SHA256_Final(innerDigest.data(), &ctx) == 1;
    // The outer hash takes the inner digest, not the message; when the inner hash failed, out is
    // left untouched.
    ctx = outer_;
    ok = ok && SHA256_Update(&ctx, innerDigest.data(), innerDigest.size()) == 1 && SHA256_Final(out.data(), &ctx) == 1;
    OPENSSL_cleanse(&ctx, sizeof ctx);
    OPENSSL_cleanse(innerDigest.data(), innerDigest.size());
    return ok;
}

}  // namespace tovrin::platform
