#include "game/contents/character_manage/character_manage.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/hero_stat/hero_stat.h"
#include "game/contents/character_manage/inventory/inventory.h"
#include "game/contents/character_manage/pet/pet_manage.h"
#include "game/contents/character_manage/pet_inventory/pet_inventory.h"
#include "game/contents/character_manage/skill/skill_manage.h"
#include "game/contents/character_manage/view/character_view.h"
#include "game/logic/log/log.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/stat/stat.h"

namespace packbound::contents::character_manage {
namespace {

using tutorial::tutorial_manager;

engine::point CLOSE_CENTER() { return {enums::WIDTH() - 52, 52}; }

/// Where the frame of the shortest screen begins on this one.
double frame_top() { return std::trunc((enums::HEIGHT() - duel::FRAME.y) / 2); }

/// The parts by type, as the screen made them.
using part_list = std::vector<engine::ref<manage_part_abstract>>;
pet::pet_manage& pet_part(const part_list& in_parts) {
    return static_cast<pet::pet_manage&>(*in_parts[character_manage::TYPE_PET_MANAGE]);
}
pet_inventory::pet_inventory& pet_inventory_part(const part_list& in_parts) {
    return static_cast<pet_inventory::pet_inventory&>(*in_parts[character_manage::TYPE_PET_INVENTORY]);
}

} // namespace

void character_manage::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, std::string(PATH) + "character_manage");
}

void character_manage::init_contents() {
    file_loader::getInstance().load_img(img_path("full_img/character_manage/bg.jpg"), {this, &character_manage::build},
                                        {this, [this](const std::string& in_url) { build(in_url, nullptr); }}, true);
}

void character_manage::build(const std::string&, engine::texture* in_background) {
    if (!in_background) return fail_load(*this);
    // The stage and the sheet keep the sizes of the shortest screen, in a frame in the middle of every screen; the
    // catcher and the picture cover the whole screen.
    const layout::fixed_frame frame;
    init_group();
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), enums::HEIGHT()}, theme::WHITE, 0.01, true);
    img_bg_layer_ = ui_util::init_img_using_texture(group_, in_background);
    img_bg_layer_->set_y(std::round((enums::HEIGHT() - img_bg_layer_->height()) / 2));

    view_ = group_->add_child(engine::make<view::character_view>(atlas_));
    view_->set_y(frame_top());
    btn_close_ = add_close_button(embed_image_common_name::btn_close,
                                  {CLOSE_CENTER().x - kit::CLOSE_SIZE / 2, CLOSE_CENTER().y - kit::CLOSE_SIZE / 2});
    complete_init();
    // Each part is made, placed, given its list and hidden before the next one, in type order.
    const auto add = [&](auto in_part) {
        group_->add_child(in_part.get());
        in_part->set_y(frame_top());
        in_part->init_list(atlas_);
        in_part->hide();
        part_vec_.emplace_back(in_part);
    };
    add(engine::make<hero_stat::hero_stat>(atlas_));
    add(engine::make<inventory::inventory>(atlas_));
    add(engine::make<skill::skill_manage>(atlas_));
    add(engine::make<pet::pet_manage>(atlas_));
    add(engine::make<pet_inventory::pet_inventory>(atlas_));
}

bool character_manage::add_event() {
    if (std::exchange(did_add_event_, true)) return false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this,
                                                   &character_manage::on_touch_unit);
    tutorial_manager::getInstance().add_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this,
                                                       &character_manage::on_tutorial_state);
    view_->add_event_listener(view::character_view::EVENT_SHOW_HERO_INFO, this, &character_manage::show_hero_info);
    view_->add_event_listener(view::character_view::EVENT_SHOW_PET_INFO, this, &character_manage::show_pet_info);
    view_->add_event_listener(view::character_view::EVENT_SELECT_MENU, this, &character_manage::on_select_menu);
    return true;
}

bool character_manage::remove_event() {
    if (!std::exchange(did_add_event_, false)) return false;
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this);
    tutorial_manager::getInstance().remove_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this);
    view_->remove_event_listener(view::character_view::EVENT_SHOW_HERO_INFO, this);
    view_->remove_event_listener(view::character_view::EVENT_SHOW_PET_INFO, this);
    view_->remove_event_listener(view::character_view::EVENT_SELECT_MENU, this);
    return true;
}

bool character_manage::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    add_event();
    remove_click_event();
    const int slot = obj::pet_info_manager::getInstance().get_slot_index(show_info_pet_index_);
    // Shown again over itself, the screen starts from the unit's first part, as a new one would.
    if (view_->current_view_type() == view::character_view::VIEW_TYPE_INVENTORY)
        view_->set_current_view_type(view::character_view::VIEW_TYPE_STAT);
    view_->refresh(show_info_is_hero_ ? 0 : std::max(slot, 0) + 1, show_info_pet_index_);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    logic::log::log::getInstance().track_page_view(logic::log::log_enum::PATH_INVENTORY);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_OUTGAME_BGM);
    return true;
}

void character_manage::set_arg(const character_manage_arg& in_arg) {
    show_info_is_hero_ = in_arg.is_hero;
    show_info_pet_index_ = in_arg.pet_index;
}

bool character_manage::hide(bool in_use_tween) {
    popup_taking::hide(in_use_tween);
    ui::popups::stat::show_on_hub();
    return true;
}

void character_manage::onHide() {
    remove_event();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_STOP_OUTGAME_BGM);
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void character_manage::on_dispose() {
    // A picture that comes late goes to nobody.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &character_manage::build});
    remove_event();
    img_bg_layer_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    for (engine::ref<manage_part_abstract>& part : part_vec_) part.dispose_and_reset();
    part_vec_.clear();
    select_part_.reset();
    view_.dispose_and_reset();
    popup_taking::on_dispose();
}

void character_manage::select_part(part_type in_type) {
    // A part that hid itself (the pet equipment of a pet not owned) is no longer shown, so choosing it shows it again.
    const bool is_same = select_part_.get() == part_vec_[in_type].get();
    if (is_same && select_part_->visible()) return;
    if (select_part_ && !is_same) select_part_->hide();
    part_vec_[in_type]->show();
    select_part_ = part_vec_[in_type];
}

void character_manage::show_hero_info() {
    select_part(TYPE_HERO_STAT);
    view_->select_menu(view::land_obj::menu_icon::menu_icon::MENU_ICON_HERO_STAT);
    view_->set_current_view_type(view::character_view::VIEW_TYPE_STAT);
}

void character_manage::show_pet_info(int in_pet_index) {
    select_part(TYPE_PET_MANAGE);
    pet_part(part_vec_).set_info(in_pet_index, view_->slot_index(), true);
}

void character_manage::on_select_menu(int in_menu) {
    switch (in_menu) {
    case view::land_obj::menu_icon::menu_icon::MENU_ICON_SKILL: return select_part(TYPE_SKILL_MANAGE);
    case view::land_obj::menu_icon::menu_icon::MENU_ICON_INVENTORY: return select_part(TYPE_INVENTORY);
    case view::land_obj::menu_icon::menu_icon::MENU_ICON_PET_SKILL:
        select_part(TYPE_PET_MANAGE);
        // For the pet that stands there: after slides in the equipment view the part was last given another one.
        pet_part(part_vec_).set_info(view_->character_index(), view_->slot_index(), false);
        pet_part(part_vec_).show_skill_info();
        return;
    case view::land_obj::menu_icon::menu_icon::MENU_ICON_PET_INVENTORY:
        select_part(TYPE_PET_INVENTORY);
        // A pet that the player does not own has no equipment, and the part hides itself.
        pet_inventory_part(part_vec_).set_info(view_->character_index());
        return;
    }
}

void character_manage::on_touch_unit(const std::optional<character_id>& in_unit) {
    // A touch that names no unit belongs to another screen's hero.
    if (!in_unit) return;
    if (in_unit->type == obj::unit_enum::UNIT_TYPE_HERO) return show_hero_info();
    if (in_unit->type != obj::unit_enum::UNIT_TYPE_PET) return;
    select_part(TYPE_PET_MANAGE);
    view_->set_current_view_type(view::character_view::VIEW_TYPE_STAT);
    view_->refresh_character_pet(in_unit->index);
    view_->select_menu(view::land_obj::menu_icon::menu_icon::MENU_ICON_PET);
    pet_part(part_vec_).set_info(in_unit->index, view_->slot_index(), false);
}

void character_manage::on_tutorial_state(int in_state) {
    using tutorial::tutorial_enum;
    tutorial_manager& guide = tutorial_manager::getInstance();
    if (!guide.is_playing(in_state == tutorial_enum::STATE_EQUIPMENT_BTN_FIND ? tutorial_enum::TYPE_EQUIPMENT_TAKE
                                                                              : tutorial_enum::TYPE_PET_TAKE))
        return;
    bool found = false;
    switch (in_state) {
    case tutorial_enum::STATE_INVENTORY_ARROW_FIND:
        // The arrow is mirrored, so it reaches one width to the left of its position.
        if (const engine::display_object* const arrow = view_->btn_arrow_right()) {
            position root;
            ui_util::get_root_pos(arrow, root);
            guide.next_step(0, engine::rect{root.x() - arrow->width(), root.y(), arrow->width(), arrow->height()});
            found = true;
        }
        break;
    case tutorial_enum::STATE_PET_ACCESSORY_BTN_FIND: found = view_->tuto_pet_accessory_btn_find(); break;
    case tutorial_enum::STATE_EQUIPMENT_BTN_FIND: found = view_->tuto_equipment_btn_find(); break;
    case tutorial_enum::STATE_PET_ACCESSORY_FIND:
    case tutorial_enum::STATE_PET_EQUIP_BTN_FIND:
        // Only the pet's equipment, when it is the part on show, points at its own accessory and button.
        found = select_part_.get() == part_vec_[TYPE_PET_INVENTORY].get() &&
                pet_inventory_part(part_vec_).tuto_pet_inventory_find(in_state);
        break;
    default: return;
    }
    if (!found) guide.end();
}

} // namespace packbound::contents::character_manage
