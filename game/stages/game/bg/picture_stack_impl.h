#pragma once

// What a piece of scenery does while it loads, for a piece that keeps its fields in an order of its own to
// instantiate.
#include "engine/runtime/timer.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/stages/game/bg/picture_stack.h"
#include "game/ui/util/vexel/util.h"

#include <utility>

namespace packbound::stages {

template <class Fields> void picture_stack_of<Fields>::load(std::vector<std::string> in_paths) {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &picture_stack_of::on_picture});
    engine::clear_timers(this, &picture_stack_of::complete);
    remove_children(true);
    this->img_vec_.clear();
    this->path_vec_ = std::move(in_paths);
    if constexpr (picture_fields::keeps_loaded<Fields>) this->is_loaded_ = false;
    load_held_paths();
}

template <class Fields> void picture_stack_of<Fields>::load_held_paths() {
    if constexpr (picture_fields::keeps_in_load<Fields>) {
        this->is_in_load_ = true;
        load_next();
        this->is_in_load_ = false;
    } else {
        load_next();
    }
}

template <class Fields> void picture_stack_of<Fields>::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &picture_stack_of::on_picture});
    // Only a piece that reports on a later turn has a report waiting.
    if (!reports_at_once()) engine::clear_timers(this, &picture_stack_of::complete);
    free_extras();
    // The pictures go before the paths still to come.
    for (const engine::ref<engine::image>& picture : this->img_vec_) picture->dispose();
    this->img_vec_.clear();
    if constexpr (!picture_fields::keeps_paths_at_dispose<Fields>) {
        this->path_vec_.clear();
        if constexpr (picture_fields::keeps_loaded<Fields>) this->is_loaded_ = false;
    }
    engine::sprite::on_dispose();
}

template <class Fields> void picture_stack_of<Fields>::load_next() {
    if (this->path_vec_.empty()) {
        // Pictures already in memory arrive within `load`, before the owner can listen: those report a turn later.
        if constexpr (picture_fields::keeps_in_load<Fields>) {
            if (!reports_at_once() && this->is_in_load_) return engine::post({this, &picture_stack_of::complete});
        }
        return complete();
    }
    const std::string path = next_path();
    drop_next_path();
    file_loader::fail_callback failed;
    if (hears_missing()) failed = {this, [this](const std::string& in_url) { on_picture(in_url, nullptr); }};
    file_loader::getInstance().load_img(img_path(path), {this, &picture_stack_of::on_picture}, std::move(failed), true);
}

// A path that comes again right after is shown from the same texture instead of being read again.
template <class Fields>
void picture_stack_of<Fields>::on_picture(const std::string& in_url, engine::texture* in_texture) {
    if (!in_texture && stops_at_missing()) {
        this->path_vec_.clear();
        return;
    }
    std::size_t copies = 1;
    while (!this->path_vec_.empty() && img_path(next_path()) == in_url) {
        drop_next_path();
        ++copies;
    }
    for (; in_texture && copies > 0; --copies)
        this->img_vec_.emplace_back(ui_util::init_img_using_texture(this, in_texture))
            ->set_blending(!in_url.ends_with(".jpg"));
    load_next();
}

template <class Fields> const std::string& picture_stack_of<Fields>::next_path() const {
    return takes_paths_from_end() ? this->path_vec_.back() : this->path_vec_.front();
}

template <class Fields> void picture_stack_of<Fields>::drop_next_path() {
    if (takes_paths_from_end())
        this->path_vec_.pop_back();
    else
        this->path_vec_.erase(this->path_vec_.begin());
}

template <class Fields> void picture_stack_of<Fields>::complete() {
    arrange({this->img_vec_.begin(), this->img_vec_.end()});
    if constexpr (picture_fields::keeps_loaded<Fields>) this->is_loaded_ = true;
    report_loaded();
}

template <class Fields>
void picture_stack_of<Fields>::stack_upward(const std::vector<engine::image*>& in_pictures, double in_bottom) {
    for (engine::image* const picture : in_pictures) {
        in_bottom -= picture->height();
        picture->set_y(in_bottom);
        if (picture == in_pictures.front()) in_bottom += SEAM_OVERLAP;
    }
}

} // namespace packbound::stages
