#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/shop/shop_enum.h"

namespace packbound::logic::event {

/// A bonus or a sale (shop_enum::PROMOTION_TYPE_*) on one kind of goods.
struct event_data {
    int goods_type = shop::shop_enum::TYPE_NONE;
    int kind = shop::shop_enum::PROMOTION_TYPE_ADD;
    /// A percentage, or for a bonus on items an amount.
    unsigned sale_value = 0;
    /// On the server-corrected clock.
    double end_sec = 0;

    /// Whether its end has passed.
    bool is_expired() const;
};

/// The events of the game: a gift for visiting its social page, and the bonuses and sales on goods that a server
/// may announce, of which this edition has none.
class event_manager : public engine::singleton<event_manager> {
public:
    /// Empty unless an event lists some.
    std::vector<event_data> promotions;

    /// The first bonus or sale (shop_enum::PROMOTION_TYPE_*) on the goods, running or not; null when there is none.
    const event_data* get_data(int in_goods_type, int in_kind) const;

    /// True until the gift has been taken.
    bool is_exist_event() const;
    /// Called when the application is active again; true when the player has come back from the page for the gift.
    bool check_like_complete();
    /// The community page has no gift.
    bool check_cafe_complete() { return false; }
};

/// Grants what the events promise.
class connect_manager : public engine::singleton<connect_manager> {
public:
    static constexpr double LIKE_GOLD = 100000;
    static constexpr double LIKE_RUBY = 50;

    /// False when the gift has been taken already.
    bool like_complete();
};

} // namespace packbound::logic::event
