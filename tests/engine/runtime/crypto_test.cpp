/*
 * Checks hashing, encryption, base64 and inflate against known answers and broken input, then the
 * escaping and parsing of form data. The functions are called directly, without the engine
 * fixture, and a refusal shows as an empty text or an empty optional.
 */
#include "engine/runtime/crypto.h"
#include "engine/runtime/url_variables.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(crypto, matches_the_published_vectors) {
    const std::string key = *hex_decode("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = *hex_decode("000102030405060708090a0b0c0d0e0f");
    const std::string plain = *hex_decode("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    EXPECT_EQ(hex_encode(*aes_cbc_encrypt(plain, key, iv)),
              "7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2");
    EXPECT_EQ(hex_encode(sha1("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(crypto, texts_are_padded_with_zeros_and_garbage_decrypts_to_nothing) {
    const std::string key(16, 'k'), iv(16, 'v');
    // Sixteen bytes fill one AES block and gain no second one, so base64 gives 24 characters;
    // seventeen are padded to 32 bytes, which gives 44.
    EXPECT_EQ(encrypt_text(std::string(16, 'a'), key, iv).size(), 24u);
    EXPECT_EQ(encrypt_text(std::string(17, 'a'), key, iv).size(), 44u);
    for (const char* text : {"", "a", "exactly 16 bytes", "勇者と仲間たち, 용사"})
        EXPECT_EQ(decrypt_text(encrypt_text(text, key, iv), key, iv), text);
    // The padding is zeros, so decrypting ends the text at its first zero byte and "cd" is lost.
    EXPECT_EQ(decrypt_text(encrypt_text(std::string("ab\0cd", 5), key, iv), key, iv), "ab");
    for (const char* garbage : {"not base64!!", "Zm9v", "Zg=", "====", "Z=g="})
        EXPECT_EQ(decrypt_text(garbage, key, iv), "");
    EXPECT_EQ(encrypt_text("text", "short", iv), "");
}

TEST(crypto, inflate_refuses_cut_off_and_oversized_streams) {
    // The limit is inclusive: "hello" fits into 5 bytes, while a limit of 4 yields nothing rather
    // than a shortened text.
    EXPECT_EQ(inflate(*hex_decode("cb48cdc9c90700"), 5), "hello");
    EXPECT_EQ(inflate(*hex_decode("cb48cdc9c90700"), 4), std::nullopt);
    EXPECT_EQ(inflate(*hex_decode("cb48cdc9"), 100), std::nullopt);
}

TEST(url_variables, escape_what_would_change_a_form) {
    const url_variables form{{"a b", "x&y=+/é"}, {"count", -3}, {"cost", 1e9}};
    EXPECT_EQ(form.to_string(), "a%20b=x%26y%3D%2B%2F%C3%A9&count=-3&cost=1000000000");
    EXPECT_EQ(url_variables::parse(form.to_string()).get("a b"), "x&y=+/é");
    // A plus becomes a space, while the malformed escapes %zz and %4 stay as they were written.
    EXPECT_EQ(url_variables::parse("&&=&a=1+%zz%4&b").get("a"), "1 %zz%4");
}

} // namespace
