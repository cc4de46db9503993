#pragma once

#include "config/settings.h"
#include "engine/runtime/singleton.h"
#include "game/logic/network/CryptoCode.h"

namespace packbound::logic::util {

/// The one cipher of the server protocol and of the local saves.
class util_crypt : public network::CryptoCode, public engine::singleton<util_crypt> {
public:
    util_crypt() : CryptoCode(settings::CRYPTO_KEY.value(), settings::CRYPTO_IV.value()) {}
};

} // namespace packbound::logic::util
