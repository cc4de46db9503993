#include "game/ui/popups/developer/developer.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/log/log.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::ui::popups {
namespace {

constexpr engine::point LEFT_FIGURE{200, 570};
constexpr engine::point RIGHT_FIGURE{475, 570};

} // namespace

void developer::init() {
    show_loading_circle(*this);
    file_loader::getInstance().load_img(img_path("full_img/developer/bg.jpg"), {this, &developer::on_picture},
                                        {this, [this](const std::string& in_url) { on_picture(in_url, nullptr); }},
                                        true);
}

// The picture is the panel: it builds the credits as it arrives. Without it the credits never show, and say nothing;
// the circle must not stay behind.
void developer::on_picture(const std::string& /*in_url*/, engine::texture* in_picture) {
    if (!in_picture) {
        popup_manager::getInstance().remove_item(popup_enums::POPUP_DEVELOPER);
        return;
    }
    init_group();
    img_bg_ = ui_util::init_img_using_texture(group_, in_picture);
    img_bg_->set_touchable(true);
    deco_left_ = deco_util::init_deco(group_, "kinemo/dev/writer", "writer", LEFT_FIGURE.x, LEFT_FIGURE.y, false);
    deco_right_ = deco_util::init_deco(group_, "kinemo/dev/painter", "painter", RIGHT_FIGURE.x, RIGHT_FIGURE.y, false);
    complete_init();
}

bool developer::show(popup_arg in_arg) {
    if (!popup_base::show(in_arg)) return false;
    // The picture hears touches from a show to the end of its hide; a second subscription is refused.
    if (!img_bg_->has_event_listener(engine::TOUCH)) {
        img_bg_->add_event_listener(engine::TOUCH, img_bg_.get(), [this](const engine::touch_event& in_touch) {
            // Once a showing.
            if (ui_util::is_touch_end(in_touch, img_bg_.get()) && claim_click(*this)) hide();
        });
    }
    deco_util::set_visible_deco(deco_left_, true);
    deco_util::set_visible_deco(deco_right_, true);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    logic::log::log::getInstance().track_event(
        logic::log::log_enum::CATEGORY_DEVELOPER_SHOW,
        logic::stage_data::stage_data_manager::getInstance().current_stage_for_log());
    return true;
}

bool developer::hide(bool in_use_tween) {
    popup::hide(in_use_tween);
    // The figures stop and vanish at once, while the picture fades.
    deco_util::set_visible_deco(deco_left_, false);
    deco_util::set_visible_deco(deco_right_, false);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

// A picture that comes after this builds nothing.
void developer::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &developer::on_picture});
    deco_left_.dispose_and_reset();
    deco_right_.dispose_and_reset();
    popup_base::on_dispose();
}

void developer::onHide() {
    if (img_bg_) img_bg_->remove_event_listener(engine::TOUCH, img_bg_.get());
    popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
