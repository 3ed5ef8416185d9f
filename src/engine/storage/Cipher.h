#pragma once

#include "engine/base/Result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS#7 padding. A sealed text is a 16-byte initialisation vector and then the blocks.
namespace ironhold::Cipher {

using Key = std::array<std::uint8_t, 32>;

/// Draws a fresh vector each time.
Result<std::string> Encrypt(std::string_view plain, const Key& key);
Result<std::string> Decrypt(std::string_view sealed, const Key& key);

} // namespace ironhold::Cipher
