/*
 * Wraps OpenSSL and zlib in functions that take views and return new strings. Both AES directions
 * end in run_aes, which works on whole 16-byte blocks with the library's padding off; encryption
 * fills up with zeros first. encrypt_text and decrypt_text join the cipher to base64 and turn a
 * failure into an empty text, where the steps beneath them give an empty optional. No state is
 * kept between calls.
 */
#include "engine/runtime/crypto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <memory>

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

// Built at compile time: 0 to 63 for a base64 digit, -1 for any other byte, '=' included.
constexpr auto BASE64_VALUES = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < BASE64_DIGITS.size(); ++i) {
        values[static_cast<unsigned char>(BASE64_DIGITS[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

const unsigned char* bytes_of(std::string_view in_text) {
    return reinterpret_cast<const unsigned char*>(in_text.data());
}

unsigned char* writable_bytes_of(std::string& in_text) { return reinterpret_cast<unsigned char*>(in_text.data()); }

// Works in place: the string comes in by value, is overwritten and moved out. OpenSSL takes key
// and IV as bare pointers and the length as an int, so the sizes must be checked first.
std::optional<std::string> run_aes(std::string in_blocks, std::string_view in_key, std::string_view in_iv,
                                   bool in_encrypt) {
    if (in_key.size() != AES_BLOCK_SIZE || in_iv.size() != AES_BLOCK_SIZE || in_blocks.size() % AES_BLOCK_SIZE != 0 ||
        in_blocks.size() > INT_MAX) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    int written = 0;
    // With padding off, one update puts out every block, so no final call is needed.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytes_of(in_key), bytes_of(in_iv), in_encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), writable_bytes_of(in_blocks), &written, bytes_of(in_blocks),
                         static_cast<int>(in_blocks.size()));
    return done ? std::optional(std::move(in_blocks)) : std::nullopt;
}

} // namespace

std::optional<std::string> aes_cbc_encrypt(std::string_view in_plain, std::string_view in_key, std::string_view in_iv) {
    std::string blocks(in_plain);
    // Rounds up to whole blocks, and resize adds zeros: 20 bytes become 35 / 16 * 16 = 32, while
    // 16 stay 16.
    blocks.resize((blocks.size() + AES_BLOCK_SIZE - 1) / AES_BLOCK_SIZE * AES_BLOCK_SIZE);
    return run_aes(std::move(blocks), in_key, in_iv, true);
}

std::optional<std::string> aes_cbc_decrypt(std::string_view in_cipher, std::string_view in_key,
                                           std::string_view in_iv) {
    return run_aes(std::string(in_cipher), in_key, in_iv, false);
}

std::string encrypt_text(std::string_view in_text, std::string_view in_key, std::string_view in_iv) {
    return base64_encode(aes_cbc_encrypt(in_text, in_key, in_iv).value_or(""));
}

std::string decrypt_text(std::string_view in_text, std::string_view in_key, std::string_view in_iv) {
    std::string text = aes_cbc_decrypt(base64_decode(in_text).value_or(""), in_key, in_iv).value_or("");
    // Cuts the zeros that encryption filled in. Without a zero, find gives npos and min keeps the
    // whole text.
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}

std::string sha1(std::string_view in_bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    EVP_Digest(in_bytes.data(), in_bytes.size(), writable_bytes_of(digest), &size, EVP_sha1(), nullptr);
    digest.resize(size);
    return digest;
}

std::string base64_encode(std::string_view in_bytes) {
    // Four digits for each started group of three bytes, plus room for the zero that
    // EVP_EncodeBlock appends: 5 bytes need 8 + 1.
    std::string text((in_bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int size = EVP_EncodeBlock(writable_bytes_of(text), bytes_of(in_bytes), static_cast<int>(in_bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::optional<std::string> base64_decode(std::string_view in_text) {
    if (in_text.size() % 4 != 0) {
        return std::nullopt;
    }
    // A third '=' stays in the text and fails the digit lookup.
    for (int padding = 0; padding < 2 && in_text.ends_with('='); ++padding) {
        in_text.remove_suffix(1);
    }
    std::string bytes;
    bytes.reserve(in_text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int bit_count = 0;
    for (const char digit : in_text) {
        const std::int8_t value = BASE64_VALUES[static_cast<unsigned char>(digit)];
        if (value < 0) {
            return std::nullopt;
        }
        // At most 6 bits wait for the next digit, so the mask only sheds bits already written. For
        // "TWE=", T and W give 19 << 6 | 22 = 1238, whose upper 8 of 12 bits are 77, 'M'. The 2
        // bits left over after the 'a' are dropped.
        bits = (bits << 6 | static_cast<std::uint32_t>(value)) & 0xFFFF;
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            bytes += static_cast<char>(bits >> bit_count & 0xFF);
        }
    }
    return bytes;
}

std::string hex_encode(std::string_view in_bytes) {
    std::string text;
    for (const unsigned char byte : in_bytes) {
        text += HEX_DIGITS[byte >> 4];
        text += HEX_DIGITS[byte & 0xF];
    }
    return text;
}

std::optional<std::string> hex_decode(std::string_view in_text) {
    if (in_text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (; !in_text.empty(); in_text.remove_prefix(2)) {
        std::uint8_t byte = 0;
        // Both characters must be consumed: "4G" stops after the 4 and fails. Digits of either
        // case are read.
        if (std::from_chars(in_text.data(), in_text.data() + 2, byte, 16).ptr != in_text.data() + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::optional<std::string> inflate(std::string_view in_packed, std::size_t in_max_size) {
    z_stream stream{};
    // Negative window bits mean raw deflate, without zlib header or checksum. avail_in is an
    // unsigned int, hence the size limit.
    if (in_packed.size() > UINT_MAX || inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = bytes_of(in_packed);
    stream.avail_in = static_cast<uInt>(in_packed.size());

    std::string bytes;
    std::array<char, 16384> chunk;
    int result = Z_OK;
    // A cut-off stream ends the loop with Z_BUF_ERROR once no progress is possible. The limit is
    // tested between chunks, so up to 16384 bytes too many may be unpacked before the return
    // refuses them.
    while (result == Z_OK && bytes.size() <= in_max_size) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = ::inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END && bytes.size() <= in_max_size ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace engine
