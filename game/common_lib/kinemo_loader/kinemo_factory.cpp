#include "game/common_lib/kinemo_loader/kinemo_factory.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/log/log.h"

namespace packbound {

using engine::kinemo::armature;
using engine::kinemo::skeleton_data;

namespace {

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace("kinemo_factory", in_text); }

} // namespace

std::string kinemo_factory::file_url(std::string_view in_filename) { return enums::img_path(in_filename) + ".dbswf"; }

bool kinemo_factory::check_preloading(const std::string& in_name, armature_callback in_callback) {
    if (const auto found = loaded_.find(in_name); found != loaded_.end()) {
        deliver(in_name, found->second.data, in_callback);
        return true;
    }
    const auto parsing = waiters_.find(in_name);
    if (parsing == waiters_.end()) return false;
    std::vector<armature_callback>& waiters = parsing->second;
    const auto is_same = [&](const armature_callback& in_waiter) { return in_waiter.same_as(in_callback); };
    if (std::none_of(waiters.begin(), waiters.end(), is_same)) waiters.push_back(std::move(in_callback));
    return true;
}

bool kinemo_factory::load_data_using_byte_array(const std::string& in_name, std::string_view in_bytes,
                                                armature_callback in_callback, bool in_is_load_force) {
    if (in_name.empty()) return false;
    if (!in_is_load_force && check_preloading(in_name, in_callback)) return true;
    waiters_[in_name].push_back(std::move(in_callback));
    trace("parse " + in_name);
    skeleton_data::parse_async(in_name, in_bytes,
                               {this, [this, in_name](skeleton_data* in_data) { on_parsed(in_name, in_data); }});
    return true;
}

void kinemo_factory::on_parsed(const std::string& in_name, skeleton_data* in_data) {
    const auto waiters = waiters_.extract(in_name);
    if (!waiters) return;
    trace((in_data ? "parsed " : "no skeleton: ") + in_name);
    for (const armature_callback& waiter : waiters.mapped()) {
        in_data ? deliver(in_name, in_data, waiter) : waiter(nullptr);
    }
}

void kinemo_factory::deliver(const std::string& in_name, skeleton_data* in_data, const armature_callback& in_callback) {
    // A requester that is gone would never let go again.
    if (!in_callback) return;
    parsed& entry = loaded_[in_name];
    entry.data = in_data;
    ++entry.users;
    in_callback(engine::make<armature>(in_data));
}

bool kinemo_factory::remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_is_force) {
    if (in_key.empty() || in_armature_name.empty()) return false;
    if (const auto counted = loaded_.find(in_key);
        counted != loaded_.end() && !in_is_force && --counted->second.users > 0) {
        return false;
    }
    // The last user has let go: the data and its pictures go with the armatures still built from it.
    trace("free " + in_armature_name);
    loaded_.erase(in_key);
    loaded_.erase(in_armature_name);
    return true;
}

armature* kinemo_factory::build_armature(const std::string& in_name) const {
    const auto found = loaded_.find(in_name);
    return found == loaded_.end() ? nullptr : engine::make<armature>(found->second.data.get()).get();
}

int kinemo_factory::user_count(const std::string& in_name) const {
    const auto found = loaded_.find(in_name);
    return found == loaded_.end() ? 0 : found->second.users;
}

} // namespace packbound
