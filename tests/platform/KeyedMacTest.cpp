/*
 * Compares KeyedMac with OpenSSL's HMAC-SHA256 over a spread of keys and messages, then checks
 * what replacing and clearing the key does. Reference computes the expected digest from the same
 * bytes. A KeyedMac keeps its key between calls to Of until SetKey replaces it or Clear drops it.
 */
#include "platform/KeyedMac.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

namespace tovrin_test {
namespace {

using tovrin::platform::KeyedMac;

// OpenSSL's one-shot HMAC is the reference the stored checks were always made with.
KeyedMac::Digest Reference(const std::string& key, const std::string& message) {
    KeyedMac::Digest out{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out.data(), &length);
    return out;
}

TEST(KeyedMac, MatchesHmacSha256ForKeysShorterEqualAndLongerThanABlock) {
    const std::string messages[] = {"", "tovrin.protected.v1.key-id", std::string(200, 'm')};
    // SHA-256 works in 64-byte blocks, and HMAC hashes a longer key first: 64 is the last length
    // used as it stands, 65 the first one hashed.
    for (const std::string& key : {std::string("k"), std::string(64, 'x'), std::string(65, 'y'), std::string(300, 'z')}) {
        KeyedMac mac;
        mac.SetKey(key);
        // One mac signs three messages in a row, so state left over from one would spoil the next
        // digest.
        for (const auto& message : messages) {
            KeyedMac::Digest digest{};
            ASSERT_TRUE(mac.Of(message, digest));
            EXPECT_EQ(digest, Reference(key, message)) << key.size() << " byte key, " << message.size() << " bytes";
        }
    }
}

TEST(KeyedMac, ANewKeyReplacesTheOldAndAClearedOneSignsNothing) {
    KeyedMac mac;
    mac.SetKey("first");
    mac.SetKey("second");
    KeyedMac::Digest digest{};
    ASSERT_TRUE(mac.Of("value", digest));
    EXPECT_EQ(digest, Reference("second", "value"));
    mac.Clear();
    EXPECT_FALSE(mac.HasKey());
    EXPECT_FALSE(mac.Of("value", digest));
}

}  // namespace
}  // namespace tovrin_test
