#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/event.h"

namespace packbound {

class armature_data;

/// One file of a preload list and the name it is parsed under; fixed when made.
class kinemo_loader_data {
public:
    kinemo_loader_data(std::string in_path, std::string in_armature_name)
        : path_(std::move(in_path)), armature_name_(std::move(in_armature_name)) {}

    const std::string& path() const { return path_; }
    const std::string& armature_name() const { return armature_name_; }

private:
    std::string path_;
    std::string armature_name_;
};

/// Preloads a list of skeleton files one after another, so that a battle builds its figures without reading a file.
class kinemo_loader_queue : public engine::event_dispatcher {
public:
    /// `in_path` is a whole address (kinemo_file_url). False for an entry that this queue has had before.
    bool push_data(const std::string& in_path, const std::string& in_armature_name);
    /// Call it once, and again only after EVENT_COMPLETE_LOAD. With nothing pending it sends that and answers false.
    bool start_load();
    /// Ends the queue for good and releases what it loaded; forced, whoever else uses it. True.
    bool clear(bool in_is_force);

    /// Sent when nothing is pending any more. A file that cannot be loaded is passed over.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

private:
    void on_bytes(const std::string& in_path, const std::string* in_bytes);
    void finish_head(const armature_data* in_data);

    /// The pending entries, the head being worked on, gone once the queue is cleared; and those finished, loaded or
    /// not.
    std::optional<std::vector<kinemo_loader_data>> load_data_vec_{std::in_place};
    std::vector<kinemo_loader_data> loaded_data_vec_;
};

} // namespace packbound
