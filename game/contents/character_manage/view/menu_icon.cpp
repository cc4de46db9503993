#include "game/contents/character_manage/view/menu_icon.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/skill/data/local_data.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage::view::land_obj::menu_icon {
namespace {

constexpr const char* SKELETON_FOLDER = "kinemo/inventory/";
// From the ring's middle.
constexpr engine::rect CAPTION{-90, 20, 180, 36};
constexpr engine::rect SKILL_PICTURE{-46, -96, 92, 92};
// Where the ring's skeleton has its middle.
constexpr engine::point SKILL_RING_CENTER{60, 60};

} // namespace

void menu_icon::init() {
    init_deco_select();
    init_icon();
    init_text();
    add_event();
}

void menu_icon::init_text() {
    txt_name_ = ui_util::init_text(this, RING_MIDDLE.x + CAPTION.x, RING_MIDDLE.y + CAPTION.y, CAPTION.width,
                                   CAPTION.height, theme::SIZE_BODY, theme::LIGHT, font_finder::title_font_vexel(),
                                   text_align_enum::CENTER, text_align_enum::CENTER);
}

void menu_icon::init_deco_select() {
    deco_select_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select_btm",
                                        "inventory_select_btm", 0, 0, false);
}

bool menu_icon::add_event() {
    if (did_add_event_ || !touch_area_) return false;
    did_add_event_ = true;
    touch_area_->add_event_listener(engine::TOUCH, this, &menu_icon::on_touch);
    return true;
}

bool menu_icon::remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    if (touch_area_) touch_area_->remove_event_listener(engine::TOUCH, this, &menu_icon::on_touch);
    return true;
}

void menu_icon::on_touch(const engine::touch_event& in_touch) {
    if (callback_ && ui_util::is_touch_end(in_touch, touch_area_.get())) callback_();
}

void menu_icon::show() {
    if (deco_icon_) deco_icon_->set_visible(true);
    set_visible(true);
}

void menu_icon::hide() {
    if (deco_icon_) deco_icon_->set_visible(false);
    if (deco_select_) deco_select_->set_visible(false);
    set_visible(false);
}

void menu_icon::on_dispose() {
    remove_event();
    txt_name_.reset();
    deco_select_.reset();
    release_icon();
    callback_ = {};
    sprite::on_dispose();
}

bool menu_icon::select() {
    enabled(false);
    if (deco_select_) deco_select_->set_visible(true);
    return true;
}

bool menu_icon::unselect() {
    enabled(true);
    if (deco_select_) deco_select_->set_visible(false);
    return true;
}

// The emblem itself takes the touch; the selection ring lies under it and the caption above it.
void menu_icon::make_icon(const std::string& in_skeleton) {
    deco_icon_ = deco_util::init_deco(this, SKELETON_FOLDER + in_skeleton, in_skeleton, 0, 0, false);
    if (deco_icon_) deco_icon_->set_touchable(true);
    set_touch_area(deco_icon_);
}

void menu_icon_pet_skill::init() {
    // The picture says what it opens: no caption and no ring on the ground, only its own ring over it.
    pic_ = kit::add_pic(this, SKILL_PICTURE);
    pic_->set_touchable(true);
    init_deco_select();
    set_touch_area(pic_);
    add_event();
}

void menu_icon_pet_skill::init_deco_select() {
    deco_select_ =
        deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select", "inventory_select", 0, 0, false);
    deco_select_->set_rect_info(SKILL_PICTURE.center().x - SKILL_RING_CENTER.x,
                                SKILL_PICTURE.center().y - SKILL_RING_CENTER.y, 1, 1);
}

void menu_icon::set_emblem_place(engine::point in_place) {
    if (deco_icon_) deco_icon_->set_position(in_place.x, in_place.y);
}

bool menu_icon_pet_skill::set_info(int in_skill_index) {
    pic_->set_visible(true);
    pic_->reset();
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    if (!skill) return false;
    pic_->set_pic_using_url("", skill->icon_file_path());
    return true;
}

} // namespace packbound::contents::character_manage::view::land_obj::menu_icon
