/*
 * Builds the icons, turns a touch on an emblem or a skill picture into the icon's callback, and
 * lights the ring of a selected one. The base's init calls virtual steps, so a kind of icon swaps
 * a single step or the whole order. Selecting also stops the touches, so the callback stays quiet
 * until unselect. The flag did_add_event_ pairs each add_event with one remove_event.
 */
#include "game/contents/character_manage/view/menu_icon.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/skill/data/local_data.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage::view::land_obj::menu_icon {
namespace {

// From the ring's middle.
constexpr engine::rect CAPTION{-90, 20, 180, 36};
// The skill's picture stands on the ground where an emblem stands on its ring: it is placed by the same middle.
constexpr engine::rect SKILL_PICTURE{RING_MIDDLE.x - 46, RING_MIDDLE.y - 96, 92, 92};
// Where the ring's skeleton has its middle.
constexpr engine::point SKILL_RING_CENTER{60, 60};

/// Calls back when a touch ends on what it began on.
void call_on_touch_end(const engine::touch_event& in_touch, const engine::display_object* in_target,
                       const engine::callback<>& in_callback) {
    // An icon made without a callback holds an empty one, which must not be called.
    if (in_callback && ui_util::is_touch_end(in_touch, in_target)) in_callback();
}

} // namespace

void menu_icon::init() {
    init_deco_select();
    init_icon();
    init_text();
    // Last, because add_event gives up while there is no emblem to listen on.
    add_event();
}

// The box is centred on the ring: its left is 58.33 - 90 = -31.67 and, 180 wide, it ends at
// 148.33; its top is 23.33 + 20 = 43.33.
engine::text_field* add_caption(engine::container* in_icon, theme::color in_color) {
    return ui_util::init_text(in_icon, RING_MIDDLE.x + CAPTION.x, RING_MIDDLE.y + CAPTION.y, CAPTION.width,
                              CAPTION.height, theme::SIZE_BODY, in_color, font_finder::title_font_vexel(),
                              text_align_enum::CENTER, text_align_enum::CENTER);
}

void menu_icon::init_text() { txt_name_ = add_caption(this, theme::LIGHT); }

void menu_icon::init_deco_select() {
    deco_select_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select_btm",
                                        "inventory_select_btm", 0, 0, false);
}

bool menu_icon::add_event() {
    // Without an emblem the flag stays false, so a later call can still succeed once there is one.
    if (did_add_event_ || !deco_icon_) return false;
    did_add_event_ = true;
    // Registered under this icon as owner, which is how remove_event finds it again.
    deco_icon_->add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        call_on_touch_end(in_touch, deco_icon_.get(), callback_);
    });
    return true;
}

bool menu_icon::remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    if (deco_icon_) deco_icon_->remove_event_listeners(this);
    return true;
}

// The selection ring does not come back with the icon: hide puts it out and select lights it.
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
    // Must come before the emblem is let go, or the listener, which captures this icon, could no
    // longer be taken off it.
    remove_event();
    txt_name_.reset();
    deco_select_.reset();
    deco_icon_.reset();
    callback_ = {};
    sprite::on_dispose();
}

bool menu_icon::select() {
    // Through the virtual enabled, so the same code stops touches on an emblem or on a pet skill's
    // picture.
    enabled(false);
    if (deco_select_) deco_select_->set_visible(true);
    return true;
}

bool menu_icon::unselect() {
    enabled(true);
    if (deco_select_) deco_select_->set_visible(false);
    return true;
}

// Neither deco_icon_ nor txt_name_ is set here, so the base's show and hide switch just the icon
// and its ring. It has to run before select, unselect or set_info, which use pic_ unchecked.
void menu_icon_pet_skill::init() {
    // The picture says what it opens: no caption and no ring on the ground, only its own ring over it.
    pic_ = kit::add_pic(this, SKILL_PICTURE);
    pic_->set_touchable(true);
    init_deco_select();
    add_event();
}

// Replaces the base's version, which would refuse for want of an emblem.
bool menu_icon_pet_skill::add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    pic_->add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        call_on_touch_end(in_touch, pic_.get(), callback_);
    });
    return true;
}

bool menu_icon_pet_skill::remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    if (pic_) pic_->remove_event_listeners(this);
    return true;
}

// As the base's dispose, with the picture in the emblem's turn.
void menu_icon_pet_skill::on_dispose() {
    remove_event();
    txt_name_.reset();
    deco_select_.reset();
    pic_.reset();
    callback_ = {};
    engine::sprite::on_dispose();
}

void menu_icon_pet_skill::init_deco_select() {
    deco_select_ =
        deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select", "inventory_select", 0, 0, false);
    // The picture's middle is (58.33, -26.67), so the ring's origin goes to (-1.67, -86.67) and
    // the two middles meet.
    deco_select_->set_rect_info(SKILL_PICTURE.center().x - SKILL_RING_CENTER.x,
                                SKILL_PICTURE.center().y - SKILL_RING_CENTER.y, 1, 1);
}

bool menu_icon_pet_skill::set_info(int in_skill_index) {
    pic_->set_visible(true);
    // Cleared before the lookup, so an unknown skill does not leave the previous pet's picture
    // standing.
    pic_->reset();
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    if (!skill) return false;
    pic_->set_pic_using_url("", skill->icon_file_path());
    return true;
}

} // namespace packbound::contents::character_manage::view::land_obj::menu_icon
