#pragma once
// A throw-away certificate authority for the tests' TLS server: its own key and certificate,
// and one server certificate for 127.0.0.1 and localhost that it signed. The authority's
// certificate is written to a file a client can be pointed at.
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace tovrin_test {

class TestCertificateAuthority {
public:
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    // PEM file of the authority's certificate.
    const std::string& caFile() const { return caFile_; }
    X509* serverCertificate() const { return serverCert_; }
    EVP_PKEY* serverKey() const { return serverKey_; }

private:
    EVP_PKEY* caKey_ = nullptr;
    X509* caCert_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCert_ = nullptr;
    std::string folder_;
    std::string caFile_;
};

}  // namespace tovrin_test
