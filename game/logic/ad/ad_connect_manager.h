/*
 * Pairs public calls that each return a bool with private handlers that receive a server reply by
 * const reference.
 */
#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::network {
// A forward declaration is enough because the handlers take the reply only by reference.
class reply;
}

namespace packbound::logic::ad {

/// The server requests about adverts and offer walls.
class ad_connect_manager : public engine::object, public engine::singleton<ad_connect_manager> {
public:
    bool complete_req(int in_ad_type);
    bool reward_ad_version_get();
    bool tnkad_get();
    bool nas_ad_complete(int in_ruby);

private:
    void on_complete(const network::reply& in_reply);
    void on_reward_ad_version(const network::reply& in_reply);
    void on_offer_ruby(const network::reply& in_reply);
};

} // namespace packbound::logic::ad
