/*
 * Builds the hub's two layers of controls from tables of places and takes them down again. Both
 * layers keep their menus in a list that is searched by type, so a menu that was not built is
 * simply not found. A tap on the start arrow sets the game type and then raises EVENT_ENTER_GAME,
 * which stage_world listens for; from there on the arrow is dead until reset(). The floor sign is
 * written from either the campaign's or the bridge's progress, depending on the bridge mode.
 */
#include "game/stages/world/scene/ui_scene.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/event/event_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/stages/world/object/scenery.h"
#include "game/stages/world/stage_world.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::stages::world::scene {
namespace {

using namespace ui::menu::menu_enum;
using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::stage_data::stage_data_manager;

// One row of either table. The type also serves as the key for find_menu(), so a type should stand
// once per layer. The y counts down from the top in UPPER_MENUS and up from the bottom in
// LOWER_MENUS.
struct menu_place {
    int type;
    double x;
    double y;
};

constexpr engine::point OPTION_PLACE{641, 17};
constexpr engine::rect OPTION_CAPTION_BOX{5, 5, 115, 110};
constexpr menu_place UPPER_MENUS[] = {
    {TYPE_DUNGEON, 641, 191}, {TYPE_INFINITE_BRIDGE, 649, 321}, {TYPE_EVENT, 25, 160}};
constexpr engine::point START_ARROW_PLACE{337, 399};
// The text is centred both ways in this box, so a floor of one digit or of four stays around the
// same middle, 405 + 187 / 2 = 498.5 across and 213 + 41 / 2 = 233.5 down.
constexpr engine::rect FLOOR_BOX{405, 213, 187, 41};

// These are measured up from the bottom of the screen.
constexpr menu_place LOWER_MENUS[] = {{TYPE_LEVELUP, 641, 266}, {TYPE_MAP, 641, 144},       {TYPE_INVENTORY, 641, 387},
                                      {TYPE_CARD, 10, 430},     {TYPE_SHOP, 10, 604},       {TYPE_PLATFORM, 96, 83},
                                      {TYPE_SYNC, 15, 83},      {TYPE_BLACKSMITH, 10, 311}, {TYPE_PLUS_EVENT, 15, 187}};
// init() takes the y of this and the next two places from the screen height, so a larger number
// stands higher: the stat panel at 632 begins 78 above the arrows at 554.
constexpr engine::point ARROWS_PLACE{260, 554};
constexpr engine::point STAT_PLACE{490, 632};
constexpr engine::point ITEMS_PLACE{500, 207};

// The floor in the number font, unoutlined, on the map's own ground.
constexpr theme::color CAMPAIGN_COLOR = 0xFFDC1A;
constexpr double FLOOR_SIZE = 32;
constexpr theme::color BRIDGE_COLOR = 0x00CCCC;
constexpr double DOLLS_FADE_SEC = 0.1;

} // namespace

ui_scene::ui_scene(stage_world* in_owner) : owner_(in_owner) {}

// Defined here because the header only declares buff_doll_list and stage_world, while the class
// holds references to both; their full types are included in this file.
ui_scene::~ui_scene() = default;

// Takes the first match in the order of making. Callers have to expect null, since the plus menu
// is built only under conditions and the list is empty after disposal.
ui::menu::menu_abstract* find_menu(const menu_list& in_menus, int in_type) {
    for (ui::menu::menu_abstract* const held : in_menus) {
        if (held->type() == in_type) return held;
    }
    return nullptr;
}

void refresh_menu(const menu_list& in_menus, int in_type) {
    if (ui::menu::menu_abstract* const found = find_menu(in_menus, in_type)) found->refresh();
}

void ui_btm_scene::init() {
    for (const menu_place& place : LOWER_MENUS) {
        // Every other type is built without conditions; only the plus menu needs an open event and
        // its own picture.
        if (place.type != TYPE_PLUS_EVENT) {
            menu_vec_.push_back(ui::menu::add_menu(this, place.type, place.x, enums::HEIGHT() - place.y));
            continue;
        }
        // Built only while an event is open, so once per arrival.
        engine::texture* const plus = outgame_texture(embed_image_outgame_name::plus_icon);
        // Without the picture the menu is left out altogether, and find_menu() then gives null for
        // its type.
        if (logic::event::event_manager::getInstance().is_exist_event() && plus)
            menu_vec_.push_back(ui::menu::add_menu(this, place.type, place.x, enums::HEIGHT() - place.y, plus));
    }
    // Subscribed whether or not the plus menu was built; refresh_menu() does nothing when it finds
    // none.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_EVENT_REFRESH, this,
                                                   [this] { refresh_menu(menu_vec_, TYPE_PLUS_EVENT); });
    did_add_event_ = true;
}

void ui_btm_scene::on_dispose() {
    // The exchange reads and clears the flag in one step, so a disposal before init(), or a second
    // one, does not unsubscribe again.
    if (std::exchange(did_add_event_, false)) game_manager::getInstance().remove_event_listeners(this);
    // The menus go in the order they were made, before the layer's other children.
    for (ui::menu::menu_abstract* const held : menu_vec_) held->dispose();
    // The list holds plain pointers, so it is emptied as soon as the menus are disposed; a later
    // btn_map() or card() then gives null instead of a dead menu.
    menu_vec_.clear();
    ui_sprite::on_dispose();
}

void ui_scene::init() {
    btn_option_ = kit::init_text_btn(this, common_texture(embed_image_common_name::btn_option),
                                     {this,
                                      [] {
                                          play_click();
                                          popup_manager::getInstance().show(popup_enums::POPUP_OPTION);
                                          tutorial::advance_tutorial();
                                      }},
                                     lang_text(lang_enum::MENU_OPTION), OPTION_PLACE.x, OPTION_PLACE.y,
                                     {OPTION_CAPTION_BOX, theme::SIZE_CAPTION, theme::WHITE});
    if (btn_option_) btn_option_->text_halign(text_align_enum::LEFT);
    for (const menu_place& place : UPPER_MENUS)
        menu_vec_.push_back(ui::menu::add_menu(this, place.type, place.x, place.y));
    // It plays "normal" once loaded, and keeps the end of "touch" once touched, until the hub is built again.
    deco_start_arrow_ = deco_util::init_deco(this, "kinemo/worldmap/start_btn", "start_btn", START_ARROW_PLACE.x,
                                             START_ARROW_PLACE.y, false, 1, 1, "", "", {}, -1, false);
    deco_start_arrow_->start_ani("normal");
    kit::on_tap(deco_start_arrow_,
                {this, [this] {
                     // Holds off a second tap while the team is already on its way. The flag is
                     // raised only after the check below has passed, so a refused start can be
                     // tried again.
                     if (is_start_) return;
                     const bool is_bridge = infinite_bridge_info_manager::getInstance().is_mode();
                     game_manager& game = game_manager::getInstance();
                     // The type has to be set before the event goes out: the hub's listener picks
                     // the team's movement by it, and later the loading picture and the next
                     // stage. A start in bridge mode skips the campaign's own check.
                     game.game_type(is_bridge ? game_enum::GAME_TYPE_INFINITE_DUNGEON : game_enum::GAME_TYPE_NORMAL);
                     if (!is_bridge && !stage_data_manager::getInstance().check_enable_start(true)) return;

                     is_start_ = true;
                     deco_start_arrow_->start_ani("touch");
                     play_click();
                     game.dispatch_event(game_enum::EVENT_ENTER_GAME);
                     tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_INTRO);
                 }});
    txt_stage_ = ui_util::init_text(this, FLOOR_BOX.x, FLOOR_BOX.y, FLOOR_BOX.width, FLOOR_BOX.height, FLOOR_SIZE,
                                    CAMPAIGN_COLOR, font_finder::number_font_vexel(), text_align_enum::CENTER,
                                    text_align_enum::CENTER);

    // The arrows stand under the stat panel and the item slots, which are added after them.
    select_character_arrow_ = add_child(engine::make<world::select_character_arrow>());
    select_character_arrow_->set_position(ARROWS_PLACE.x, enums::HEIGHT() - ARROWS_PLACE.y);
    select_character_arrow_->hide();
    stat_ = add_child(engine::make<ui::stat::stat>());
    stat_->set_position(STAT_PLACE.x, enums::HEIGHT() - STAT_PLACE.y);
    stat_item_ = add_child(engine::make<stat_item_list>());
    stat_item_->set_position(ITEMS_PLACE.x, enums::HEIGHT() - ITEMS_PLACE.y);
    buff_doll_list_ = add_child(engine::make<buff_doll_list>());
    buff_doll_list_->set_position(BUFF_DOLL_LIST_PLACE.x, BUFF_DOLL_LIST_PLACE.y);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_EVENT_REFRESH, this,
                                                   [this] { refresh_menu(menu_vec_, TYPE_EVENT); });
    did_add_event_ = true;
}

void ui_scene::on_dispose() {
    // Guards against unsubscribing twice, as in ui_btm_scene::on_dispose().
    if (std::exchange(did_add_event_, false)) game_manager::getInstance().remove_event_listeners(this);
    btn_option_.dispose_and_reset();
    txt_stage_.dispose_and_reset();
    deco_start_arrow_.dispose_and_reset();
    buff_doll_list_.dispose_and_reset();
    select_character_arrow_.dispose_and_reset();
    stat_.dispose_and_reset();
    stat_item_.dispose_and_reset();
    for (ui::menu::menu_abstract* const held : menu_vec_) held->dispose();
    menu_vec_.clear();
    // The hub holds this layer and the layer holds the hub, so the reference is dropped here to
    // break the ring.
    owner_ = nullptr;
    ui_sprite::on_dispose();
}

bool ui_scene::reset() {
    // The panel stands for all the parts: init() makes them together and on_dispose() releases
    // them together, so the ones used below need no checks of their own.
    if (!stat_) return false;
    buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
    buff_doll_list_->show(DOLLS_FADE_SEC);
    select_character_arrow_->hide();
    stat_->hide();
    stat_item_->hide();
    refresh_stage();
    for (ui::menu::menu_abstract* const held : menu_vec_) held->refresh();
    // Makes the start arrow answer again, after a new arrival as well as after a gate that led
    // nowhere.
    is_start_ = false;
    sprite::set_visible(true);
    return true;
}

// The number and the colour are chosen by the same mode. On stage 12 of the bridge the sign reads
// "12F" in BRIDGE_COLOR, and on stage 12 of the campaign "12F" in CAMPAIGN_COLOR.
bool ui_scene::refresh_stage() {
    if (!txt_stage_) return false;
    const infinite_bridge_info_manager& bridge = infinite_bridge_info_manager::getInstance();
    const int floor = bridge.is_mode() ? bridge.current_stage() : stage_data_manager::getInstance().current_stage();
    txt_stage_->set_text(std::to_string(floor) + "F");
    txt_stage_->set_color(bridge.is_mode() ? BRIDGE_COLOR : CAMPAIGN_COLOR);
    return true;
}

} // namespace packbound::stages::world::scene
