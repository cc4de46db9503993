#pragma once

#include <string>
#include <vector>

#include "engine/runtime/callback.h"

namespace packbound {

/// One button of the general message popup, of a kind that the popup names (`common_popup::BTN_OK` ...). The three
/// records are fixed when made.
class common_popup_btn_data {
public:
    common_popup_btn_data(unsigned in_index, engine::callback<> in_callback, std::string in_str = {})
        : index_(in_index), callback_(std::move(in_callback)), str_(std::move(in_str)) {}

    unsigned index() const { return index_; }
    /// Without one the button only closes the popup.
    const engine::callback<>& callback() const { return callback_; }
    /// A caption of its own, which only the duel's message popup shows.
    const std::string& str() const { return str_; }

private:
    unsigned index_;
    engine::callback<> callback_;
    std::string str_;
};

/// The message of the general message popup, localised and filled in by the caller.
class common_popup_desc_data {
public:
    common_popup_desc_data(std::string in_desc = {}) : desc_(std::move(in_desc)) {}

    const std::string& desc() const { return desc_; }

private:
    std::string desc_;
};

/// A message with its buttons, left to right.
class common_popup_data {
public:
    common_popup_data() = default;
    common_popup_data(common_popup_desc_data in_desc_data, std::vector<common_popup_btn_data> in_btn_data_vec)
        : desc_data_(std::move(in_desc_data)), btn_data_vec_(std::move(in_btn_data_vec)) {}

    const common_popup_desc_data& desc_data() const { return desc_data_; }
    const std::vector<common_popup_btn_data>& btn_data_vec() const { return btn_data_vec_; }
    const common_popup_btn_data* get_btn_data(int in_index) const {
        return in_index >= 0 && in_index < std::ssize(btn_data_vec_) ? &btn_data_vec_[in_index] : nullptr;
    }

private:
    common_popup_desc_data desc_data_;
    std::vector<common_popup_btn_data> btn_data_vec_;
};

} // namespace packbound
