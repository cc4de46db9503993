/*
 * Turns skeleton bytes into shared data and hands each requester an armature built from it,
 * counting users by name. A request either is answered from parsed data, waits in ready_vec_
 * behind a parse in flight, or starts a parse and enters loading_vec_. on_parsed stores the data,
 * answers the request that started the parse and then the waiters. remove_data takes users off
 * again and frees the data with the last one, so deliveries and releases must balance.
 */
#include "game/common_lib/kinemo_loader/kinemo_factory.h"

#include <algorithm>
#include <exception>

#include "engine/kinemo/rig.h"
#include "game/logic/enums.h"
#include "game/logic/log/log.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound {

using engine::kinemo::armature;
using engine::kinemo::skeleton_data;

namespace {

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace("kinemo_factory", in_text); }

} // namespace

std::string kinemo_file_url(std::string_view in_filename) { return img_path(in_filename) + ".dbswf"; }

bool kinemo_factory::check_preloading(const std::string& in_name, armature_callback in_callback) {
    if (in_name.empty()) return false;
    if (loaded_dic_.contains(in_name)) {
        // Counted before the handler runs, so a handler that lets go at once gives back its own
        // use and not that of another. The use counts even with an empty handler or one that
        // throws.
        add_user(in_name);
        try {
            if (in_callback) call_back(in_name, in_callback);
        } catch (const std::exception& in_error) {
            trace(std::string("error: ") + in_error.what());
        }
        return true;
    }
    const auto has_name = [&](const load_data& in_entry) { return in_entry.name() == in_name; };
    if (std::ranges::none_of(loading_vec_, has_name)) return false;
    // The same handler waiting twice for one name gets one slot, hence one answer and one use.
    const auto is_same = [&](const std::optional<load_data>& in_slot) {
        return in_slot && in_slot->name() == in_name && in_slot->callback().same_as(in_callback);
    };
    if (std::ranges::none_of(ready_vec_, is_same)) ready_vec_.emplace_back(load_data{in_name, std::move(in_callback)});
    return true;
}

bool kinemo_factory::load_data_using_byte_array(const std::string& in_name, std::string_view in_bytes,
                                                armature_callback in_callback, bool in_is_load_force) {
    if (in_name.empty()) return false;
    // The handler is passed as a copy, since it is still needed below when the name turns out to
    // be unknown.
    if (!in_is_load_force && check_preloading(in_name, in_callback)) return true;
    // Entered before the parse starts, so that later requests for the name wait for it and do not
    // parse again.
    loading_vec_.emplace_back(in_name, std::move(in_callback));
    trace("parse " + in_name);
    skeleton_data::parse_async(in_name, in_bytes,
                               {this, [this, in_name](skeleton_data* in_data) { on_parsed(in_name, in_data); }});
    return true;
}

void kinemo_factory::on_parsed(const std::string& in_name, skeleton_data* in_data) {
    const auto has_name = [&](const load_data& in_entry) { return in_entry.name() == in_name; };
    try {
        // Stored before any handler runs, because build_armature looks for the data here. A forced
        // parse of a known name replaces what was held.
        if (in_data) data_dic_[in_name] = in_data;
        const auto first = std::ranges::find_if(loading_vec_, has_name);
        if (first == loading_vec_.end()) return;
        // A copy, because the handler may ask for more skeletons and so move the entries of
        // loading_vec_. For the same reason the entry is searched for again before it is erased.
        const load_data request = *first;
        if (in_data) {
            trace("parsed " + in_name);
            loaded_dic_[in_name] = in_name;
            add_user(in_name);
            if (request.callback()) call_back(in_name, request.callback());
        } else {
            // Bytes that are no skeleton: the requester and its waiters are told with nothing, and nobody is counted.
            trace("no skeleton: " + in_name);
            if (request.callback()) request.callback()(nullptr);
        }
        if (const auto again = std::ranges::find_if(loading_vec_, has_name); again != loading_vec_.end()) {
            loading_vec_.erase(again);
        }
        // The entry is gone by now, so after a failed parse a waiter that asks again is told to
        // fetch the file and does not wait for a parse that has ended.
        serve_waiters(in_name, in_data != nullptr);
    } catch (const std::exception& in_error) {
        trace(std::string("error: ") + in_error.what());
    }
}

void kinemo_factory::serve_waiters(const std::string& in_name, bool in_is_parsed) {
    // The count is fixed up front, so requests that handlers add during this pass are left for a
    // later one. The second bound covers a list that has become shorter meanwhile.
    const std::size_t count = ready_vec_.size();
    for (std::size_t i = 0; i < count && i < ready_vec_.size(); ++i) {
        if (!ready_vec_[i] || ready_vec_[i]->name() != in_name) continue;
        const load_data waiter = *ready_vec_[i];
        if (waiter.callback()) {
            if (in_is_parsed) {
                call_back(in_name, waiter.callback());
            } else {
                waiter.callback()(nullptr);
            }
        }
        // Emptied and not erased, so the indexes of the other slots hold during the loop.
        ready_vec_[i].reset();
        // A waiter that went meanwhile is counted all the same: a request cannot be withdrawn.
        if (in_is_parsed) add_user(in_name);
    }
    // With waiters for A, B and A, the arrival of A empties slots 0 and 2, and B keeps the list at
    // three slots. Once B is served too, the list is cleared.
    if (std::ranges::none_of(ready_vec_, [](const auto& in_slot) { return in_slot.has_value(); })) ready_vec_.clear();
}

void kinemo_factory::add_user(const std::string& in_name) {
    // A name not counted yet starts at zero, so its first user makes it 1.
    if (!in_name.empty()) ++loaded_count_dic_[in_name];
}

// Errors are the caller's to catch: one raised while a parse is being delivered ends that delivery's steps.
void kinemo_factory::call_back(const std::string& in_name, const armature_callback& in_callback) const {
    // The record lives only for the length of the call. A handler that wants the armature longer
    // must hold the armature itself, not the pointer to the record.
    const std::optional<armature_data> built = ui::util::kinemo::util::set_armature(in_name);
    in_callback(built ? &*built : nullptr);
}

bool kinemo_factory::remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_is_force) {
    if (in_key.empty() || in_armature_name.empty()) return false;
    if (const auto counted = loaded_count_dic_.find(in_key); counted != loaded_count_dic_.end()) {
        // With two users the first release leaves 1 and returns false; the second reaches 0 and
        // goes on to free. Forced, the count is dropped whatever it is. A name without a count
        // goes straight to the freeing below.
        if (!in_is_force && --counted->second >= 1) return false;
        loaded_count_dic_.erase(counted);
    }
    // The data and its pictures go; armatures still built from it keep their own hold on it.
    trace("free " + in_armature_name);
    // From here on check_preloading no longer knows the name as parsed, so the next requester has
    // to bring the bytes again.
    loaded_dic_.erase(in_key);
    if (const auto data = data_dic_.find(in_armature_name); data != data_dic_.end()) {
        data->second->dispose();
        data_dic_.erase(data);
    }
    return true;
}

armature* kinemo_factory::build_armature(const std::string& /*in_armature_name*/,
                                         const std::string& in_data_name) const {
    // A file holds one armature, named as its data.
    const auto found = data_dic_.find(in_data_name);
    return found == data_dic_.end() ? nullptr : engine::make<armature>(found->second.get()).get();
}

const engine::kinemo::picture* kinemo_factory::get_texture_display(const std::string& in_atlas_name,
                                                                   std::string_view in_texture_name) const {
    // Counts no user, so the lookup does not keep the atlas in; it must be held through a delivery
    // of its own.
    const auto found = data_dic_.find(in_atlas_name);
    return found == data_dic_.end() ? nullptr : found->second->contents().find_picture(in_texture_name);
}

} // namespace packbound
