/*
 * Works through a list of skeleton files strictly one at a time, always on the front entry of the
 * pending list. start_load asks the factory first and reads the file only when that answers false.
 * Bytes pass through on_bytes into the factory, and both routes end in finish_head, which moves
 * the entry to the finished list and calls start_load for the next. The completion event is sent
 * from the start_load call that finds the pending list empty.
 */
#include "game/common_lib/kinemo_loader/kinemo_loader_queue.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"

namespace packbound {

bool kinemo_loader_queue::push_data(const std::string& in_path, const std::string& in_armature_name) {
    if (!load_data_vec_ || in_path.empty() || in_armature_name.empty()) return false;
    const auto is_same = [&](const kinemo_loader_data& in_entry) {
        return in_entry.path() == in_path && in_entry.armature_name() == in_armature_name;
    };
    if (std::ranges::any_of(*load_data_vec_, is_same) || std::ranges::any_of(loaded_data_vec_, is_same)) return false;
    load_data_vec_->emplace_back(in_path, in_armature_name);
    return true;
}

bool kinemo_loader_queue::start_load() {
    if (!load_data_vec_) return false;
    if (load_data_vec_->empty()) {
        dispatch_event(EVENT_COMPLETE_LOAD);
        return false;
    }
    // A copy, because finish_head erases the front entry and a reference to it would dangle if
    // that happened inside the calls below.
    const kinemo_loader_data head = load_data_vec_->front();
    if (!kinemo_factory::getInstance().check_preloading(head.armature_name(),
                                                        {this, &kinemo_loader_queue::finish_head})) {
        file_loader::getInstance().load_obj(head.path(), {this, &kinemo_loader_queue::on_bytes},
                                            {this, [this](const std::string& in_url) { on_bytes(in_url, nullptr); }});
    }
    return true;
}

void kinemo_loader_queue::on_bytes(const std::string& in_path, const std::string* in_bytes) {
    if (!in_bytes) return finish_head(nullptr);
    // After a clear there is no list to look in, and finish_head then returns without doing
    // anything.
    if (!load_data_vec_) return finish_head(nullptr);
    const auto entry = std::ranges::find(*load_data_vec_, in_path, &kinemo_loader_data::path);
    if (entry == load_data_vec_->end()) return finish_head(nullptr);
    const std::string name = entry->armature_name();
    kinemo_factory::getInstance().load_data_using_byte_array(name, *in_bytes,
                                                             {this, &kinemo_loader_queue::finish_head});
}

void kinemo_loader_queue::finish_head(const armature_data*) {
    // The armature itself is not wanted. One that comes after a clear stays counted: the queue has let go already.
    if (!load_data_vec_ || load_data_vec_->empty()) return;
    // Failed entries move over as well, so push_data refuses them later. With A and B pending,
    // finishing A starts B, and finishing B leaves the list empty, which sends the event.
    loaded_data_vec_.push_back(std::move(load_data_vec_->front()));
    load_data_vec_->erase(load_data_vec_->begin());
    start_load();
}

bool kinemo_loader_queue::clear(bool in_is_force) {
    // Dropping the list itself, not just its entries, makes push_data and start_load answer false
    // from here on.
    load_data_vec_.reset();
    for (const kinemo_loader_data& loaded : loaded_data_vec_) {
        kinemo_factory::getInstance().remove_data(loaded.armature_name(), loaded.armature_name(), in_is_force);
    }
    loaded_data_vec_.clear();
    return true;
}

} // namespace packbound
