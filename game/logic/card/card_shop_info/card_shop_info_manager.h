#pragma once

#include <vector>

#include "engine/runtime/singleton.h"

namespace packbound::logic::card::card_shop_info {

/// The cards on offer for the select pick. It lives in memory only.
class card_shop_info {
public:
    // The names a stored form would give its two values.
    static constexpr const char* KEY_INFO = "i";
    static constexpr const char* KEY_REFRESH_COOLTIME_END_SEC = "c_e";

    /// Rolls two different cards; true.
    bool refresh_info();
    /// False for a card that is not on offer.
    bool remove_item(int in_index);
    bool set_cooltime(double in_end_sec) {
        refresh_cooltime_end_sec_ = in_end_sec;
        return true;
    }

    const std::vector<int>& index_vec() const { return index_vec_; }
    double refresh_cooltime_end_sec() const { return refresh_cooltime_end_sec_; }

private:
    std::vector<int> index_vec_;
    double refresh_cooltime_end_sec_ = 1;
};

/// Holds the select offer and announces its changes on the game's event hub.
class card_shop_info_manager : public engine::singleton<card_shop_info_manager> {
public:
    bool refresh(bool in_need_dispatch);
    /// False, and no event, for a card that is not on offer.
    bool remove_item(int in_index);
    bool set_cooltime(double in_end_sec) { return info_.set_cooltime(in_end_sec); }
    double get_cooltime_end_sec() const { return info_.refresh_cooltime_end_sec(); }
    const card_shop_info& info() const { return info_; }
    /// A new empty offer; true.
    bool reset() {
        info_ = {};
        return true;
    }

private:
    card_shop_info info_;
};

} // namespace packbound::logic::card::card_shop_info
