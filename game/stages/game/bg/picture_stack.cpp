#include "game/stages/game/bg/picture_stack.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

#include <utility>

namespace packbound::stages {

void picture_stack::load(std::vector<std::string> in_paths) {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &picture_stack::on_picture});
    engine::clear_timers(this, &picture_stack::complete);
    remove_children(true);
    img_vec_.clear();
    path_vec_ = std::move(in_paths);
    is_loaded_ = false;
    is_in_load_ = true;
    load_next();
    is_in_load_ = false;
}

void picture_stack::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &picture_stack::on_picture});
    engine::clear_timers(this, &picture_stack::complete);
    free_extras();
    // The pictures go before the paths still to come.
    for (const engine::ref<engine::image>& picture : img_vec_) picture->dispose();
    img_vec_.clear();
    path_vec_.clear();
    is_loaded_ = false;
    engine::sprite::on_dispose();
}

void picture_stack::load_next() {
    if (path_vec_.empty()) {
        // Pictures already in memory arrive within `load`, before the owner can listen: those report a turn later.
        if (reports_at_once() || !is_in_load_) return complete();
        return engine::post({this, &picture_stack::complete});
    }
    const std::string path = next_path();
    drop_next_path();
    file_loader::fail_callback failed;
    if (hears_missing()) failed = {this, [this](const std::string& in_url) { on_picture(in_url, nullptr); }};
    file_loader::getInstance().load_img(img_path(path), {this, &picture_stack::on_picture}, std::move(failed), true);
}

// A path that comes again right after is shown from the same texture instead of being read again.
void picture_stack::on_picture(const std::string& in_url, engine::texture* in_texture) {
    if (!in_texture && stops_at_missing()) {
        path_vec_.clear();
        return;
    }
    std::size_t copies = 1;
    while (!path_vec_.empty() && img_path(next_path()) == in_url) {
        drop_next_path();
        ++copies;
    }
    for (; in_texture && copies > 0; --copies)
        img_vec_.emplace_back(ui_util::init_img_using_texture(this, in_texture))
            ->set_blending(!in_url.ends_with(".jpg"));
    load_next();
}

const std::string& picture_stack::next_path() const {
    return takes_paths_from_end() ? path_vec_.back() : path_vec_.front();
}

void picture_stack::drop_next_path() {
    if (takes_paths_from_end())
        path_vec_.pop_back();
    else
        path_vec_.erase(path_vec_.begin());
}

void picture_stack::complete() {
    arrange({img_vec_.begin(), img_vec_.end()});
    is_loaded_ = true;
    report_loaded();
}

void picture_stack::stack_upward(const std::vector<engine::image*>& in_pictures, double in_bottom) {
    for (engine::image* const picture : in_pictures) {
        in_bottom -= picture->height();
        picture->set_y(in_bottom);
        if (picture == in_pictures.front()) in_bottom += SEAM_OVERLAP;
    }
}

} // namespace packbound::stages
