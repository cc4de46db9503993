#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and byte encodings. Bytes travel in std::string; every function may be called from any thread.
namespace engine {

inline constexpr std::size_t AES_BLOCK_SIZE = 16;

/// AES-128-CBC after filling the last block with zeros. Nothing unless key and IV are 16 bytes each.
std::optional<std::string> aes_cbc_encrypt(std::string_view in_plain, std::string_view in_key, std::string_view in_iv);
/// The reverse, padding left in place. Nothing unless the input is whole blocks.
std::optional<std::string> aes_cbc_decrypt(std::string_view in_cipher, std::string_view in_key, std::string_view in_iv);

/// Base64 of the encrypted text; empty for an empty text or an unusable key.
std::string encrypt_text(std::string_view in_text, std::string_view in_key, std::string_view in_iv);
/// The text up to its first zero byte; empty for anything that is no cipher text.
std::string decrypt_text(std::string_view in_text, std::string_view in_key, std::string_view in_iv);

/// The 20 bytes of the SHA-1 digest.
std::string sha1(std::string_view in_bytes);

/// Standard alphabet, "=" padding, no line breaks.
std::string base64_encode(std::string_view in_bytes);
std::optional<std::string> base64_decode(std::string_view in_text);

/// Two upper-case digits a byte.
std::string hex_encode(std::string_view in_bytes);
std::optional<std::string> hex_decode(std::string_view in_text);

/// Unpacks a raw deflate stream. Nothing when it is damaged, cut off or would grow past the limit.
std::optional<std::string> inflate(std::string_view in_packed, std::size_t in_max_size);

} // namespace engine
