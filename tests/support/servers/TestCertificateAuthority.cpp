/*
 * Makes a self-signed authority and a server certificate signed by it, both in memory, for a TLS
 * test server. The constructor builds them in that order, because the second needs the first one's
 * name and key, then writes the authority's certificate alone to a fresh temporary folder. The
 * object owns the keys, certificates and folder until its destructor.
 */
#include "tests/support/servers/TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace tovrin_test {
namespace {

struct CertTuning {
    long validSeconds = 24L * 3600;
};
constexpr CertTuning kTuning{};

EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("test CA: no key");
    return key;
}

// The context supplies the issuer and the subject to values that are computed from them, such as
// the "hash" key identifier. X509_add_ext stores a copy, so the extension made here is still ours
// to free.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test CA: bad extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer makes the certificate self-signed: it takes its own subject as issuer and is
// signed with its own key. The caller owns the result.
X509* NewCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey) {
    X509* cert = X509_new();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Validity starts a minute in the past, so the certificate can be used at once.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), kTuning.validSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert;
    if (issuer) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        // A client that connects by IP address checks it against the IP entry here, not against
        // the common name.
        AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    }
    // Signing comes last because the signature covers the names, dates, key and extensions set
    // above.
    if (!X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256())) throw std::runtime_error("test CA: cannot sign");
    return cert;
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority() {
    caKey_ = NewKey();
    caCert_ = NewCertificate(caKey_, "Tovrin test authority", 1, nullptr, nullptr);
    serverKey_ = NewKey();
    serverCert_ = NewCertificate(serverKey_, "127.0.0.1", 2, caCert_, caKey_);
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-ca-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("test CA: no folder");
    folder_ = pattern;
    caFile_ = folder_ + "/ca.pem";
    FILE* out = std::fopen(caFile_.c_str(), "w");
    if (!out) throw std::runtime_error("test CA: cannot write " + caFile_);
    PEM_write_X509(out, caCert_);
    std::fclose(out);
}

TestCertificateAuthority::~TestCertificateAuthority() {
    X509_free(serverCert_);
    EVP_PKEY_free(serverKey_);
    X509_free(caCert_);
    EVP_PKEY_free(caKey_);
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace tovrin_test
