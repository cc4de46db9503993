#include "game/logic/network/server_info_manager.h"

#include <algorithm>

namespace packbound::logic::network {

bool server_info_manager::reset() {
    ip_vec_.clear();
    return true;
}

bool server_info_manager::push_ip(const std::string& in_ip) {
    // An empty field is no address: listed, it would read as an empty list while the session thinks it has one.
    if (in_ip.empty() || std::find(ip_vec_.begin(), ip_vec_.end(), in_ip) != ip_vec_.end()) return false;
    ip_vec_.push_back(in_ip);
    return true;
}

bool server_info_manager::set_aside_last_ip() {
    if (ip_vec_.size() >= 2) ip_vec_.pop_back();
    return !ip_vec_.empty();
}

std::string server_info_manager::ip() {
    if (ip_vec_.empty()) return {};
    if (++ip_index_ >= ip_vec_.size()) ip_index_ = 0;
    return ip_vec_[ip_index_];
}

} // namespace packbound::logic::network
