/*
 * Makes, stores and uses the Ed25519 key pair behind receipts, on top of OpenSSL. LoadOrCreate
 * gives the store a signing key that stays the same from run to run and keeps the public key file
 * in step with it. Sign turns a message into hexadecimal text, and VerifySignature reverses that
 * with nothing but the public PEM. Both kinds of PEM enter through ReadPem, which turns away other
 * key types, so the signing code can count on Ed25519 and its fixed signature size.
 */
#include "services/purchasing/ReceiptKeys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "engine/crypto/Digest.h"
#include "engine/files/AtomicFile.h"
#include "services/common/Files.h"
#include "services/common/ServiceSettings.h"

namespace services {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSignatureSize = 64;
constexpr std::size_t kMaxKeyFileBytes = 64 * 1024;

// Takes over the caller's reference: EVP_PKEY_free runs when the last copy goes, so copies of a
// ReceiptSigningKey share one OpenSSL key.
std::shared_ptr<EVP_PKEY> Own(EVP_PKEY* key) { return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free); }

// Gives empty text when OpenSSL fails. The private key is written without a passphrase, as the
// null cipher asks.
std::string Pem(bool privatePart, EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio) return {};
    const int ok = privatePart ? PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr)
                               : PEM_write_bio_PUBKEY(bio, key);
    std::string text;
    if (ok == 1) {
        char* data = nullptr;
        // The data pointer leads into the BIO's own buffer, so the text must be copied before
        // BIO_free.
        const long size = BIO_get_mem_data(bio, &data);
        if (size > 0) text.assign(data, static_cast<std::size_t>(size));
    }
    BIO_free(bio);
    return text;
}

std::shared_ptr<EVP_PKEY> ReadPem(bool privatePart, std::string_view pem) {
    // The upper bound also keeps the size within int for the cast below.
    if (pem.empty() || pem.size() > kMaxKeyFileBytes) return nullptr;
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return nullptr;
    EVP_PKEY* key = privatePart ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr)
                                : PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // PEM text can hold an RSA or EC key just as well; such a key is freed here and treated like
    // unreadable text.
    if (key && EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return key ? Own(key) : nullptr;
}

// Decodes two digits to a byte, in either case: "4f" gives 4 * 16 + 15 = 79. An odd length or a
// foreign character gives nothing, while empty text gives an empty vector, which VerifySignature
// then refuses by its size.
std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(hex.size() / 2);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return out;
}

}  // namespace

std::optional<ReceiptSigningKey> ReceiptSigningKey::Generate() {
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // The chain stops at the first step that fails, and EVP_PKEY_CTX_free accepts a null context,
    // so one exit serves each case.
    const bool ok = ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key) == 1;
    EVP_PKEY_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return ReceiptSigningKey(Own(key));
}

std::optional<ReceiptSigningKey> ReceiptSigningKey::FromPrivatePem(std::string_view pem) {
    auto key = ReadPem(true, pem);
    if (!key) return std::nullopt;
    return ReceiptSigningKey(std::move(key));
}

// A key that was read is used, a refused read ends in an error, and any other outcome leads to a
// new pair. Refused must not fall through to the creating branch, which writes to the private
// key's path.
std::optional<ReceiptSigningKey> ReceiptSigningKey::LoadOrCreate(const std::string& folder, std::string& error) {
    const fs::path privatePath = fs::path(folder) / kSandboxPrivateKeyFile;
    const fs::path publicPath = fs::path(folder) / kSandboxPublicKeyFile;
    std::optional<ReceiptSigningKey> key;
    FileRead read = ReadRegularFile(privatePath.string(), kMaxKeyFileBytes);
    if (read.outcome == FileRead::Outcome::Refused) {
        error = read.error;
        return std::nullopt;
    }
    if (read.outcome == FileRead::Outcome::Read) {
        key = FromPrivatePem(read.bytes);
        if (!key) {
            // Never replaced: receipts already handed out were signed with it.
            error = privatePath.string() + " is not an Ed25519 private key";
            return std::nullopt;
        }
    } else {
        std::error_code ec;
        // A folder that exists already is not an error here, so ec reports real failures only.
        fs::create_directories(folder, ec);
        if (ec) {
            error = "Cannot create " + folder + ": " + ec.message();
            return std::nullopt;
        }
        key = Generate();
        if (!key) {
            error = "Cannot make a receipt key pair";
            return std::nullopt;
        }
        // Owner-only from the first byte written.
        if (!engine::files::WriteFileAtomically(privatePath, key->PrivateKeyPem(), error, 0600)) return std::nullopt;
    }
    const std::string publicPem = key->PublicKeyPem();
    // The public file is derived from the private key, so a missing or differing one is simply
    // written again. An equal one is left alone, which spares a write at each start.
    if (ReadWholeFile(publicPath.string(), kMaxKeyFileBytes) != publicPem) {
        std::string why;
        if (!WriteFileAtomic(publicPath.string(), publicPem, &why)) {
            error = "Cannot write the public key: " + why;
            return std::nullopt;
        }
    }
    return key;
}

std::string ReceiptSigningKey::Sign(std::string_view message) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char signature[kSignatureSize];
    // On input the capacity of the buffer, on output the length of the signature. The 64 bytes
    // become 128 hexadecimal digits.
    std::size_t size = sizeof signature;
    // The digest argument is null because Ed25519 does its own hashing; OpenSSL offers it only
    // through the one-shot call that takes the whole message.
    const bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_.get()) == 1 &&
                    EVP_DigestSign(ctx, signature, &size, reinterpret_cast<const unsigned char*>(message.data()),
                                   message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    return engine::crypto::ToHex(std::span<const unsigned char>(signature, size));
}

std::string ReceiptSigningKey::PublicKeyPem() const { return Pem(false, key_.get()); }
std::string ReceiptSigningKey::PrivateKeyPem() const { return Pem(true, key_.get()); }

bool VerifySignature(std::string_view publicKeyPem, std::string_view message, std::string_view hexSignature) {
    const auto key = ReadPem(false, publicKeyPem);
    const auto signature = FromHex(hexSignature);
    // Checks the decoded length before OpenSSL sees the signature: exactly 128 hexadecimal digits
    // pass.
    if (!key || !signature || signature->size() != kSignatureSize) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key.get()) == 1 &&
                    EVP_DigestVerify(ctx, signature->data(), signature->size(),
                                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

std::string SandboxKeyFolder() { return JoinPath(DataFolder(), "sandbox_store"); }
std::string SandboxPublicKeyPath() { return JoinPath(SandboxKeyFolder(), kSandboxPublicKeyFile); }

}  // namespace services
