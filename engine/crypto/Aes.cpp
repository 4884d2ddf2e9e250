/*
 * Encrypts and decrypts whole buffers with AES-CBC through OpenSSL's EVP interface. Both public
 * functions go through Run, which checks key, IV and input sizes before it creates a context, then
 * does set-up, update and final in that order. Failures leave as CryptoError, and the context is
 * freed on every path by its owning pointer.
 */
#include "engine/crypto/Aes.h"

#include <climits>
#include <memory>
#include <string>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace engine::crypto {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const noexcept { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

enum class Direction { Encrypt, Decrypt };

// Drops OpenSSL's queued error records so a failure here never shows up in someone else's check.
[[noreturn]] void Fail(const std::string& message) {
    ERR_clear_error();
    throw CryptoError(message);
}

const EVP_CIPHER* CipherForKey(const ByteView& key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default:
            Fail("AES key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
    }
}

Bytes Run(Direction direction, ByteView input, ByteView key, ByteView iv) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    if (iv.size() != kAesBlockSize) {
        Fail("AES IV must be " + std::to_string(kAesBlockSize) + " bytes, got " + std::to_string(iv.size()));
    }
    // EVP takes and returns lengths as int; the block held back leaves room for the padding that
    // encryption adds.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) Fail("AES input is too large");

    const bool encrypt = direction == Direction::Encrypt;
    // Encryption may take empty input, but padded cipher text has at least one block, so zero
    // bytes can't be valid here.
    if (!encrypt && (input.empty() || input.size() % kAesBlockSize != 0)) {
        Fail("AES cipher text must be a non-empty multiple of " + std::to_string(kAesBlockSize) +
             " bytes, got " + std::to_string(input.size()));
    }

    Context context(EVP_CIPHER_CTX_new());
    if (!context) Fail("AES: out of memory");
    // PKCS#7 padding is EVP's default for CBC.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        Fail("AES: cannot set up the cipher");
    }

    // Large enough for either direction: encrypting 20 bytes reserves 36, of which update fills 16
    // and final 16, giving 32. Decrypting those 32 gives 16 from update and 4 from final.
    Bytes output(input.size() + kAesBlockSize);
    int written = 0;
    // With empty plain text the update is skipped, and final alone writes one block of padding.
    if (!input.empty() &&
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        Fail(encrypt ? "AES encryption failed"
                     : "AES decryption failed: bad padding (wrong key or damaged cipher text)");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

}  // namespace

Bytes AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return Run(Direction::Encrypt, plain, key, iv);
}

Bytes AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return Run(Direction::Decrypt, cipher, key, iv);
}

}  // namespace engine::crypto
