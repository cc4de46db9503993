#include "game/common_lib/kinemo_loader/kinemo_loader_queue.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"

namespace packbound {

bool kinemo_loader_queue::push_data(const std::string& in_path, const std::string& in_armature_name) {
    if (is_cleared_ || in_path.empty() || in_armature_name.empty()) return false;
    entry added{in_path, in_armature_name};
    if (std::find(entries_.begin(), entries_.end(), added) != entries_.end()) return false;
    entries_.push_back(std::move(added));
    return true;
}

bool kinemo_loader_queue::start_load() {
    if (is_cleared_) return false;
    if (finished_ == entries_.size()) {
        dispatch_event(EVENT_COMPLETE_LOAD);
        return false;
    }
    const entry head = entries_[finished_];
    if (!kinemo_factory::getInstance().check_preloading(head.armature_name,
                                                        {this, &kinemo_loader_queue::finish_head})) {
        file_loader::getInstance().load_obj(head.path, {this, &kinemo_loader_queue::on_bytes});
    }
    return true;
}

void kinemo_loader_queue::on_bytes(const std::string* in_bytes) {
    if (finished_ == entries_.size()) return;
    if (!in_bytes) return finish_head(nullptr);
    const std::string name = entries_[finished_].armature_name;
    kinemo_factory::getInstance().load_data_using_byte_array(name, *in_bytes,
                                                             {this, &kinemo_loader_queue::finish_head});
}

void kinemo_loader_queue::finish_head(engine::kinemo::armature*) {
    // The armature itself is not wanted. One that comes after a clear stays counted: the queue has let go already.
    if (finished_ == entries_.size()) return;
    ++finished_;
    start_load();
}

void kinemo_loader_queue::clear(bool in_is_force) {
    is_cleared_ = true;
    entries_.resize(std::exchange(finished_, 0));
    for (const entry& loaded : std::exchange(entries_, {})) {
        kinemo_factory::getInstance().remove_data(loaded.armature_name, in_is_force);
    }
}

void kinemo_loader_queue::on_dispose() {
    clear(false);
    event_dispatcher::on_dispose();
}

} // namespace packbound
