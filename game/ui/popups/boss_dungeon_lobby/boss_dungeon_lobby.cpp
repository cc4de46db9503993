#include "game/ui/popups/boss_dungeon_lobby/boss_dungeon_lobby.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups {
namespace {

constexpr double SUB_FRAME_X = 40;
constexpr double SUB_FRAME_PITCH = 185;
constexpr double SUB_FRAME_ABOVE_BOTTOM = 109;
constexpr int SUB_FRAMES = 4;
constexpr engine::rect FLOOR_BOX{234, 40, 300, 56};
constexpr double FLOOR_SIZE = 32;
constexpr engine::point STAT_PLACE{24, 140};
constexpr engine::point START_PLACE{290, 150};
constexpr engine::point WORLD_PLACE{620, 24};
constexpr double BUTTON_STEP = 124;
constexpr engine::rect INVENTORY_CAPTION{14, 5, 98, 28};
constexpr double ARROW_GAP = 70;
// The hub's own menus, along the left edge above the reserve pets.
constexpr double MENU_X = 16;
constexpr double PLATFORM_ABOVE_BOTTOM = 470;
constexpr double SAVE_ABOVE_BOTTOM = 346;
// A team pet can be exchanged with more than three pets owned, a reserve pet only with five.
constexpr int FEWEST_FOR_TEAM = 4;
constexpr int FEWEST_FOR_RESERVE = 5;

} // namespace

const act_lobby_rules boss_dungeon_lobby::RULES{popup_enums::POPUP_BOSS_DUNGEON_LOBBY, true, "", ""};
const act_lobby_rules fire_mountain_lobby::RULES{popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY, false,
                                                 "성 밖으로 나갈까요?\n(입장할 때 사용한\n열쇠는 사라집니다.)",
                                                 "나가기"};

void act_lobby::init_contents() {
    init_group();
    group_width_ = enums::WIDTH;
    group_height_ = enums::HEIGHT();
    const double bottom = enums::HEIGHT();
    for (int frame = 0; frame < SUB_FRAMES; ++frame) {
        engine::image* const mark = ui_util::init_img(group_, atlas_, "sub" + std::to_string(frame + 1),
                                                      SUB_FRAME_X + SUB_FRAME_PITCH * frame, 0);
        if (mark) mark->set_y(bottom - SUB_FRAME_ABOVE_BOTTOM - mark->height() / 2);
        if (mark) mark->set_touchable(false);
    }
    txt_floor_ = kit::add_text(group_, FLOOR_BOX, {}, theme::LABEL.sized(FLOOR_SIZE));
    txt_floor_->set_font(font_finder::floor_font());
    stat_ = group_->add_child(engine::make<stages::world::stat>());
    stat_->set_position(STAT_PLACE.x, STAT_PLACE.y);
    stat_->hide();

    engine::texture* const arrow = common_texture(embed_image_common_name::select_character_arrow_left);
    btn_pet_left_ = ui_util::init_btn_using_texture(group_, arrow, {this, [this] { change_pet(-1); }}, 0, 0);
    btn_pet_right_ = ui_util::init_btn_using_texture(group_, arrow, {this, [this] { change_pet(1); }}, 0, 0);
    btn_pet_right_->set_scale_x(-1);
    btn_pet_left_->set_visible(false);
    btn_pet_right_->set_visible(false);

    engine::sprite* const start = ui_util::init_sprite(group_, START_PLACE.x, START_PLACE.y);
    deco_options at_rest;
    at_rest.play_after_init = false;
    start_arrow_ = deco_util::init_deco(start, "kinemo/worldmap/start_btn", 0, 0, at_rest,
                                        {this, [](decoration* in_deco) { in_deco->start_ani("normal"); }});
    start_arrow_->set_touchable(true);
    ui_util::on_tap(start, {this, &act_lobby::on_start});

    stages::world::add_menu(group_, stages::world::menu_enum::TYPE_PLATFORM, MENU_X, bottom - PLATFORM_ABOVE_BOTTOM);
    stages::world::add_menu(group_, stages::world::menu_enum::TYPE_SYNC, MENU_X, bottom - SAVE_ABOVE_BOTTOM);
    ui_util::init_btn(group_, atlas_.get(), "btn_world", {this, &act_lobby::on_world}, WORLD_PLACE.x, WORLD_PLACE.y);
    engine::button* const inventory =
        ui_util::init_btn_using_texture(group_, common_texture(embed_image_common_name::btn_inventory),
                                        {this, &act_lobby::on_inventory}, WORLD_PLACE.x, WORLD_PLACE.y + BUTTON_STEP);
    kit::add_text(inventory->contents(), INVENTORY_CAPTION, lang_text(lang_enum::MENU_INVENTORY),
                  theme::LABEL.sized(theme::SIZE_CAPTION), text_align::left);
    complete_init();
}

void act_lobby::refresh() {
    remove_click_event();
    set_dark_alpha(0, false);
    if (!is_listening_) {
        is_listening_ = true;
        game_manager& game = game_manager::getInstance();
        game.add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, &act_lobby::select);
        game.add_event_listener(game_enum::EVENT_DARK_IMG_TOUCH, this, [this] { unselect(true); });
    }
    set_team_touchable(true);
    txt_floor_->set_visible(rules_.shows_floor);
    if (rules_.shows_floor)
        txt_floor_->set_text(
            fill_text("{0}-1", logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count() + 1));
}

void act_lobby::set_team_touchable(bool in_touchable) {
    const game_manager& game = game_manager::getInstance();
    if (game.hero) game.hero->set_touchable(in_touchable);
    if (!game.pet_list) return;
    game.pet_list->set_touch(in_touchable);
    game.pet_list->set_touch_sub(in_touchable);
}

void act_lobby::select(obj::unit* in_unit) {
    if (!in_unit) return;
    if (in_unit == selected_.get()) {
        const bool is_hero = in_unit == game_manager::getInstance().hero.get();
        obj::hero_manager::getInstance().show_manage_popup(is_hero, is_hero ? -1 : in_unit->index());
        return;
    }
    unselect(false);
    in_unit->show_front();
    in_unit->set_visible_circle(true);
    selected_ = in_unit;
    if (in_unit == game_manager::getInstance().hero.get()) {
        stat_->refresh_hero(logic::dress::full_set::full_set_manager::getInstance().current_full_set_index());
        stat_->show();
    } else {
        stat_->refresh_pet(in_unit->index());
        offer_arrows(in_unit);
    }
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, true);
}

void act_lobby::unselect(bool in_hide_dark_layer) {
    if (obj::unit* const unit = selected_.get()) {
        unit->show_back();
        unit->set_visible_circle(false);
    }
    selected_ = nullptr;
    arrow_pet_ = -1;
    btn_pet_left_->set_visible(false);
    btn_pet_right_->set_visible(false);
    if (!in_hide_dark_layer) return;
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
    stat_->hide();
}

bool act_lobby::offer_arrows(obj::unit* in_pet) {
    const obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    const int index = in_pet->index();
    const int fewest = pets.get_slot_index(index) >= 0 ? FEWEST_FOR_TEAM : FEWEST_FOR_RESERVE;
    if (index < 0 || pets.data_length() < fewest) return false;
    arrow_pet_ = index;
    const double y = in_pet->center_y() - group_->y();
    btn_pet_left_->set_position(in_pet->center_x() - ARROW_GAP - btn_pet_left_->width() / 2, y);
    btn_pet_right_->set_position(in_pet->center_x() + ARROW_GAP + btn_pet_right_->width() / 2, y);
    btn_pet_left_->set_visible(true);
    btn_pet_right_->set_visible(true);
    return true;
}

void act_lobby::change_pet(int in_offset) {
    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    int changed = -1;
    if (const int slot = pets.get_slot_index(arrow_pet_); slot >= 0) {
        if (pets.change_use_pet(slot, in_offset)) changed = pets.get_use_index(slot);
    } else if (const int reserve = pets.get_sub_slot_index(arrow_pet_); reserve >= 0) {
        if (pets.change_sub_use_pet(reserve, in_offset)) changed = pets.get_sub_use_index(reserve);
    }
    const obj::pet_list* const field = game_manager::getInstance().pet_list.get();
    if (changed < 0 || !field) return;
    // The replaced pet has left the field already, so its selection ends without touching the field.
    selected_ = nullptr;
    obj::unit* const joined = field->get_pet(changed) ? static_cast<obj::unit*>(field->get_pet(changed))
                                                      : static_cast<obj::unit*>(field->get_sub_pet(changed));
    if (joined) select(joined);
}

void act_lobby::on_inventory() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE);
}

void act_lobby::on_start() {
    if (!claim_click()) return;
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    hide();
}

void act_lobby::on_world() {
    if (did_click_) return;
    play_click();
    const std::string button = *rules_.exit_button ? rules_.exit_button : lang_text(lang_enum::TXT_CONFIRM);
    const std::string question = *rules_.exit_question ? rules_.exit_question : lang_text(lang_enum::EXIT_GAME_WARNING);
    popup_manager::getInstance().show_common_confirm_popup(
        button, question, {this, [this] {
                               if (!claim_click()) return;
                               hide();
                               game_manager::getInstance().dispatch_event(EventIDManager::BACK);
                           }});
}

bool act_lobby::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    game_manager::getInstance().remove_event_listeners(this);
    is_listening_ = false;
    set_team_touchable(false);
    unselect(true);
    return true;
}

} // namespace packbound::ui::popups
