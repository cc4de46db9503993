#pragma once

#include <vector>

#include "engine/runtime/singleton.h"

namespace packbound::logic::card::card_shop_info {

/// The cards on offer for the select pick. It lives in memory only.
struct card_shop_info {
    std::vector<int> index_vec;
    double refresh_cooltime_end_sec = 1;
};

/// Rolls the select offer and announces its changes on the game's event hub.
class card_shop_info_manager : public engine::singleton<card_shop_info_manager> {
public:
    const card_shop_info& info() const { return info_; }

    void refresh(bool in_need_dispatch);
    /// False for a card that is not on offer.
    bool remove_item(int in_index);
    void set_cooltime(double in_end_sec) { info_.refresh_cooltime_end_sec = in_end_sec; }
    double get_cooltime_end_sec() const { return info_.refresh_cooltime_end_sec; }
    void reset() { info_ = {}; }

private:
    card_shop_info info_;
};

} // namespace packbound::logic::card::card_shop_info
