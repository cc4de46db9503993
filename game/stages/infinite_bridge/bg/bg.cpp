#include "game/stages/infinite_bridge/bg/bg.h"

#include "engine/vexel/image.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"
#include "game/stages/game/bg/picture_stack.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>

namespace packbound::stages::infinite_bridge {

namespace {

constexpr int COPIES = 3;

} // namespace

namespace bg {

template <int Step> strip<Step>::strip(std::string in_path) {
    // A picture that cannot be read is not answered: no copies, no "event_loaded".
    kit::on_first_joining(
        this, {this, [this, path = std::move(in_path)] {
                   file_loader::getInstance().load_img(img_path(path), {this, &strip::on_loaded}, nullptr, true);
               }});
}

template <int Step> void strip<Step>::on_loaded(const std::string& in_url, engine::texture* in_texture) {
    if (!in_texture) return;
    // A JPEG is drawn opaque.
    for (int copy = 0; copy < COPIES; ++copy)
        img_vec_.emplace_back(ui_util::init_img_using_texture(this, in_texture))
            ->set_blending(!in_url.ends_with(".jpg"));
    img_height_ = std::floor(img_vec_.front()->height());
    // The first at 0; the second overlaps it by 3 units, and the third stands directly above the second.
    for (int copy = 0; copy < COPIES; ++copy) img_vec_[copy]->set_y(copy == 0 ? 0 : SEAM_OVERLAP - copy * img_height_);
    dispatch_event(EVENT_LOADED);
}

template <int Step> bool strip<Step>::move(double in_amount) {
    set_y(y() + Step * in_amount);
    // The jump is one picture; whatever passed the bottom is let go.
    if (y() >= enums::HEIGHT()) reset_pos(0);
    return true;
}

template <int Step> bool strip<Step>::reset_pos(double in_intro_y) {
    set_y(enums::HEIGHT() - (in_intro_y == 0 ? img_height_ : in_intro_y));
    return true;
}

template <int Step> void strip<Step>::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &strip::on_loaded});
    for (const engine::ref<engine::image>& copy : img_vec_) ui_util::clear_img(copy.get());
    img_vec_.clear();
    img_height_ = 0;
    engine::sprite::on_dispose();
}

template class strip<1>;
template class strip<50>;

} // namespace bg

void bg_list::made() {
    kit::on_first_joining(this, {this, [this] { init(); }});
}

void bg_list::init() {
    set_touchable(false);
    // Both are made and listened to before either joins the screen, so that a picture already in memory is heard.
    const engine::ref<bg_btm> made_btm = engine::make<bg_btm>();
    const engine::ref<bg> made_bg = engine::make<bg>();
    bg_btm_ = made_btm;
    bg_ = made_bg;
    const auto heard = [this](bool& io_is_loaded) {
        io_is_loaded = true;
        if (is_loaded_bg_btm_ && is_loaded_bg_) dispatch_event(EVENT_COMPLETE_LOAD);
    };
    bg_btm_->add_event_listener(bg_btm::EVENT_LOADED, this, [this, heard] { heard(is_loaded_bg_btm_); });
    bg_->add_event_listener(bg::EVENT_LOADED, this, [this, heard] { heard(is_loaded_bg_); });
    add_child(bg_btm_.get());
    add_child(bg_.get());
}

bool bg_list::reset(double in_intro_y) {
    set_y(0);
    bg_btm_->reset_pos(in_intro_y);
    bg_->reset_pos(in_intro_y);
    return true;
}

bool bg_list::move_btm(double in_seconds) { return bg_btm_->move(in_seconds); }

} // namespace packbound::stages::infinite_bridge
