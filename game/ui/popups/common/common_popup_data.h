#pragma once

#include <string>
#include <vector>

#include "engine/runtime/callback.h"

namespace packbound {

/// One button of the general message popup.
struct common_popup_btn_data {
    static constexpr int BTN_OK = 0;
    static constexpr int BTN_CANCEL = 1;
    static constexpr int BTN_CONFIRM = 2;

    int index = BTN_CONFIRM;
    /// Without one the button only closes the popup.
    engine::callback<> callback;
    /// A caption of its own, which only the duel's message popup shows.
    std::string str;
};

/// A message with its buttons, left to right.
struct common_popup_data {
    std::string desc;
    std::vector<common_popup_btn_data> btn_data_vec;

    const common_popup_btn_data* get_btn_data(int in_index) const {
        return in_index >= 0 && in_index < std::ssize(btn_data_vec) ? &btn_data_vec[in_index] : nullptr;
    }
};

} // namespace packbound
