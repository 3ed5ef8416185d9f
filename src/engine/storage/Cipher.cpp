/*
 * Encrypts and decrypts text with OpenSSL. Both directions go through Run, which reports any
 * failing step as a Failure. Encrypt puts its random vector in front of the blocks, and Decrypt
 * cuts the same 16 bytes off again and hands them back as the vector.
 */
#include "engine/storage/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

namespace ironhold {
namespace {

constexpr int blockSize = 16;

// The numbers are what EVP_CipherInit_ex expects for its direction argument, so they must not
// change.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Result<std::string> Run(Direction direction, std::string_view input, const Cipher::Key& key, std::string_view vector) {
    // OpenSSL counts in int. Leaving room for one more block keeps the output's length within int
    // too.
    if (input.size() > std::numeric_limits<int>::max() - blockSize)
        return Failure{"the text is too long"};
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    // Padding adds 1 to 16 bytes, so one extra block is enough. For 20 bytes, 36 are reserved and
    // 32 used, and the resize below cuts the rest.
    std::string output(input.size() + blockSize, '\0');
    int length = 0;
    int lastLength = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), Bytes(vector),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &length, Bytes(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + length, &lastLength))
        return Failure{direction == Direction::Decrypt ? "the key is wrong or the text damaged" : "the cipher failed"};
    output.resize(static_cast<std::size_t>(length + lastLength));
    return output;
}

} // namespace

Result<std::string> Cipher::Encrypt(std::string_view plain, const Key& key) {
    std::string vector(blockSize, '\0');
    // Success is exactly 1; a failure may also be -1, which would pass a plain truth test.
    if (RAND_bytes(WritableBytes(vector), blockSize) != 1)
        return Failure{"the system has no random bytes"};
    const Result<std::string> blocks = Run(Direction::Encrypt, plain, key, vector);
    return blocks ? vector + *blocks : blocks;
}

Result<std::string> Cipher::Decrypt(std::string_view sealed, const Key& key) {
    // Even an empty text is padded to a full block, so 16 bytes or fewer cannot hold any content.
    if (sealed.size() <= blockSize)
        return Failure{"the text is cut short"};
    return Run(Direction::Decrypt, sealed.substr(blockSize), key, sealed.substr(0, blockSize));
}

} // namespace ironhold
