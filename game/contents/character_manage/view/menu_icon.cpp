#include "game/contents/character_manage/view/menu_icon.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/skill/data/local_data.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage::view::land_obj::menu_icon {
namespace {

constexpr const char* SKELETON_FOLDER = "kinemo/inventory/";
constexpr double ICON_RING_SCALE = 1;
// From the ring's middle.
constexpr engine::rect CAPTION{-90, 20, 180, 36};
constexpr engine::rect SKILL_PICTURE{-46, -96, 92, 92};
// Where the ring's skeleton has its middle.
constexpr engine::point SKILL_RING_CENTER{60, 60};

} // namespace

menu_icon::menu_icon(double in_ring_scale, bool in_has_caption) {
    init_deco_select(in_ring_scale);
    if (in_has_caption) init_text();
}

void menu_icon::init_text() {
    txt_name_ = ui_util::init_text(this, ring_middle_.x + CAPTION.x, ring_middle_.y + CAPTION.y, CAPTION.width,
                                   CAPTION.height, theme::SIZE_BODY, theme::LIGHT, font_finder::title_font_vexel(),
                                   text_align_enum::CENTER, text_align_enum::CENTER);
}

void menu_icon::init_deco_select(double in_ring_scale) {
    deco_select_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select_btm", 0, 0);
    deco_select_->set_rect_info(0, 0, in_ring_scale, in_ring_scale);
    ring_middle_ = {RING_MIDDLE.x * in_ring_scale, RING_MIDDLE.y * in_ring_scale};
}

void menu_icon::add_touch(engine::display_object* in_target, engine::callback<> in_callback) {
    touch_area_ = in_target;
    ui_util::on_tap(in_target, std::move(in_callback));
}

void menu_icon::set_selected(bool in_selected) {
    if (deco_select_) deco_select_->set_visible(in_selected);
    set_enabled(!in_selected);
}

menu_icon::menu_icon(const std::string& in_skeleton, int in_caption_id, engine::callback<> in_callback)
    : menu_icon(ICON_RING_SCALE, false) {
    // The emblem itself takes the touch; the selection ring lies under it and the caption above it.
    deco_icon_ = deco_util::init_deco(this, SKELETON_FOLDER + in_skeleton, 0, 0);
    init_text();
    set_text(lang_text(in_caption_id));
    add_touch(deco_icon_, std::move(in_callback));
}

menu_icon_pet_skill::menu_icon_pet_skill(engine::callback<> in_callback) {
    // The picture says what it opens: no caption and no ring on the ground, only its own ring over it.
    pic_ = kit::add_pic(this, SKILL_PICTURE);
    ring_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select", 0, 0);
    ring_->set_rect_info(SKILL_PICTURE.center().x - SKILL_RING_CENTER.x,
                         SKILL_PICTURE.center().y - SKILL_RING_CENTER.y);
    ring_->set_touchable(false);
    add_touch(pic_, std::move(in_callback));
}

void menu_icon::set_emblem_place(engine::point in_place) {
    if (deco_icon_) deco_icon_->set_position(in_place.x, in_place.y);
}

bool menu_icon_pet_skill::set_info(int in_skill_index) {
    pic_->reset();
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    return skill && pic_->set_pic_using_url("", skill->icon_file_path());
}

void menu_icon_pet_skill::set_selected(bool in_selected) {
    menu_icon::set_selected(in_selected);
    ring_->set_visible(in_selected);
}

} // namespace packbound::contents::character_manage::view::land_obj::menu_icon
