#pragma once

#include "engine/runtime/crypto.h"

#include <string>
#include <string_view>

namespace packbound::logic::network {

/// Turns texts into Base64 cipher texts and back, under one key and IV. What is no cipher text decrypts to nothing.
class CryptoCode {
public:
    static constexpr const char* TYPE = "aes-cbc";

    CryptoCode(std::string in_key, std::string in_iv) : key_(std::move(in_key)), iv_(std::move(in_iv)) {}

    std::string encrypt(std::string_view in_str = {}) const { return engine::encrypt_text(in_str, key_, iv_); }
    std::string decrypt(std::string_view txt = {}) const { return engine::decrypt_text(txt, key_, iv_); }

private:
    std::string key_;
    std::string iv_;
};

} // namespace packbound::logic::network
