#pragma once

#include "config/settings.h"
#include "engine/runtime/setting.h"
#include "engine/runtime/singleton.h"
#include "game/logic/network/CryptoCode.h"

#include <string>
#include <string_view>

namespace packbound::logic::util {

/// The one cipher of the server protocol and of the local saves.
class util_crypt {
public:
    // The game's pair, shared with the server and with every save already stored; kept in the settings.
    static constexpr const engine::setting& CRYPTO_KEY = settings::CRYPTO_KEY;
    static constexpr const engine::setting& CRYPTO_IV = settings::CRYPTO_IV;

    util_crypt() : crypto_(CRYPTO_KEY.value(), CRYPTO_IV.value()) {}

    /// Made with its cipher on first use.
    static util_crypt& getInstance() { return engine::instance<util_crypt>(); }

    /// The empty text stays empty; anything else is the cipher's Base64 text.
    std::string encrypt(std::string_view in_str) const {
        return in_str.empty() ? std::string() : crypto_.encrypt(in_str);
    }
    /// The empty text stays empty; anything else is the plain text up to its first zero byte.
    std::string decrypt(std::string_view in_str) const {
        return in_str.empty() ? std::string() : crypto_.decrypt(in_str);
    }

private:
    network::CryptoCode crypto_;
};

} // namespace packbound::logic::util
