#pragma once
// The Ed25519 keys of store receipts. A store signs receipts with its private key; the game only
// ever holds the public key and checks with it, the way a phone store's receipts are checked
// with the app's public key. No key that signs lives in the game's settings or code.
//
// The sandbox store stands in for a platform's store: at first use it makes its own key pair in
// its own folder under the data folder (SandboxKeyFolder()), the private key readable by the
// owner only, and writes the public key as PEM beside it for the game to read.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace services {

class ReceiptSigningKey {
public:
    // A fresh key pair; none when the system's random source or OpenSSL fails.
    static std::optional<ReceiptSigningKey> Generate();
    // The key of a PEM private key text; none when it is not an Ed25519 private key.
    static std::optional<ReceiptSigningKey> FromPrivatePem(std::string_view pem);
    // The pair kept in `folder`, made there at first use. On failure gives nothing and sets
    // `error` to a sentence naming the file and the reason.
    static std::optional<ReceiptSigningKey> LoadOrCreate(const std::string& folder, std::string& error);

    // The signature of `message`, in lower-case hexadecimal.
    std::string Sign(std::string_view message) const;
    std::string PublicKeyPem() const;

private:
    explicit ReceiptSigningKey(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}
    std::string PrivateKeyPem() const;
    std::shared_ptr<evp_pkey_st> key_;
};

// Whether `hexSignature` is an Ed25519 signature of `message` by the PEM public key; false for
// anything that is not such a key or signature.
bool VerifySignature(std::string_view publicKeyPem, std::string_view message, std::string_view hexSignature);

inline constexpr const char* kSandboxPrivateKeyFile = "receipt_signing_key.pem";
inline constexpr const char* kSandboxPublicKeyFile = "receipt_public_key.pem";
// "<data folder>/sandbox_store" and the public key file in it.
std::string SandboxKeyFolder();
std::string SandboxPublicKeyPath();

}  // namespace services
