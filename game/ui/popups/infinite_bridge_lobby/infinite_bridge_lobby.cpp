/*
 * Builds the lobby in front of a bridge floor: the start arrow, the rebirth sign with its keeper
 * button, the menus and the battle controls, over a field whose fighters can be picked. The lobby
 * opens only when its own parts are built and the rebirth sign has loaded, whichever comes last.
 * From show to hide it listens to the game manager for touches and setting changes, and passes
 * touches to a team picker. Starting, leaving and rebirth each claim the one click, hide the lobby
 * and then dispatch an event that other code acts on.
 */
#include "game/ui/popups/infinite_bridge_lobby/infinite_bridge_lobby.h"

#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/infinite_bridge_result/btn_rebirth.h"
#include "game/ui/popups/infinite_bridge_result/btn_rebirth_keeper_info.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::ui::popups {

namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::infinite_bridge::infinite_bridge_manager;

// The floor in the numbers of the battle's own floor plate, large over the bridge.
constexpr engine::rect FLOOR_BOX{184, 118, 400, 64};
constexpr double FLOOR_SIZE = 52;
// The start arrow hangs above the hero, whose place follows the screen's middle.
constexpr double START_ABOVE_MIDDLE = 240;
constexpr double START_X = 337;
constexpr engine::point HUD_COLUMN{684, 108};
// Counted down from the column's top: pause at 108, speed at 108 + 82 = 190 and control at 108 + 2
// * 82 = 272.
constexpr double HUD_BUTTON_STEP = 82;
// The way home and the bag at the bottom left, under the keeper's button and the rebirth sign.
constexpr double MENU_X = 24;
constexpr double MENU_ABOVE_BOTTOM = 136;
constexpr double MENU_STEP = 124;
// The hub's own menus, in the top corner across from the battle's controls.
constexpr engine::point HUB_MENU_PLACE{16, 108};
constexpr double HUB_MENU_STEP = 124;
constexpr double STAT_X = 500;
constexpr double STAT_ABOVE_UNIT = 140;
// The rebirth sign over the two pictures, the keeper's round button at its shoulder.
constexpr double REBIRTH_X = MENU_X + 122;
// Measured from the bottom, 136 + 192 = 328. On a screen 1280 high the pictures stand at 1144, the
// sign at 952 and the keeper's button at 952 - 86 = 866.
constexpr double REBIRTH_ABOVE_BOTTOM = MENU_ABOVE_BOTTOM + 192;
constexpr engine::point KEEPER_FROM_REBIRTH{70, -86};
constexpr double BACKING_ALPHA = 0.01;

infinite_bridge_info_manager& progress() { return infinite_bridge_info_manager::getInstance(); }

// The floor below the current one is the last that was cleared.
bool offers_rebirth() {
    // On floor 8 this asks about floor 7; on floor 1 it asks about 0.
    return infinite_bridge_manager::getInstance().is_enable_rebirth(progress().current_stage() - 1);
}

/// The lobby's way with the party on the field, over its panel, its selection and its pet arrows.
team_picker party_picker(infinite_bridge_lobby* in_lobby, stages::world::ui::stat::stat* in_stat,
                         team_picker::selection& io_selected, boss_dungeon_lobby::pet_arrow* in_pet_arrow) {
    // Each call makes a new picker, so the choice has to live in the lobby's selected_unit_,
    // passed by reference, for a later picker to find and undo it.
    return team_picker(in_lobby, in_stat, io_selected, in_pet_arrow, STAT_ABOVE_UNIT);
}

} // namespace

void infinite_bridge_lobby::init_contents() {
    init_group();
    // A nearly clear ground the size of the screen gives the lobby its area, and lets every touch through.
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), enums::HEIGHT()}, theme::BLACK, BACKING_ALPHA, false);
    txt_floor_ = stages::game_ui::add_bitmap_text(group_, FLOOR_BOX, FLOOR_SIZE, font_finder::floor_font());
    stat_ = group_->add_child(engine::make<stages::world::ui::stat::stat>());
    // Empty until a fighter is chosen: its lines are only filled by a refresh.
    stat_->set_position(STAT_X, 0);
    pet_arrow_ = group_->add_child(engine::make<boss_dungeon_lobby::pet_arrow>());
    // Paired with the call in on_dispose that turns the listening off again; hide does not undo
    // it.
    party_picker(this, stat_.get(), selected_unit_, pet_arrow_.get()).listen_to_arrows(true);
    deco_start_ = deco_util::init_deco(group_, "kinemo/worldmap/start_btn", "start_btn", START_X,
                                       enums::HEIGHT() * 0.5 - START_ABOVE_MIDDLE, false);
    // The floor starts once, whether at once or from the keeper's warning.
    const engine::callback<> start{this, [this] {
                                       // The claim fails once another way out has taken the click,
                                       // so the event is not sent a second time.
                                       if (!claim_click(*this)) return;
                                       hide();
                                       game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
                                   }};
    kit::on_tap(deco_start_, {this, [this, start] {
                                  // The tap only reads the flag and leaves the claim to start. If
                                  // it claimed here, start would be refused when the warning calls
                                  // it, and the floor would never begin.
                                  if (did_click_) return;
                                  play_click();
                                  // True means that the warning has taken over and holds start as
                                  // its way on; false starts the floor at once.
                                  if (!infinite_bridge_manager::getInstance().check_show_rebirth_keeper_warning_popup(
                                          progress().current_stage(), start))
                                      start();
                              }});

    menu_platform_ = stages::world::ui::menu::add_menu(group_, stages::world::ui::menu::menu_enum::TYPE_PLATFORM,
                                                       HUB_MENU_PLACE.x, HUB_MENU_PLACE.y);
    menu_sync_ = stages::world::ui::menu::add_menu(group_, stages::world::ui::menu::menu_enum::TYPE_SYNC,
                                                   HUB_MENU_PLACE.x, HUB_MENU_PLACE.y + HUB_MENU_STEP);
    const double menu_top = enums::HEIGHT() - MENU_ABOVE_BOTTOM;
    btn_world_ = ui_util::init_btn(group_, atlas_, "btn_world", "",
                                   {this,
                                    [this] {
                                        if (did_click_) return;
                                        play_click();
                                        // The result can be ignored, as the flag was tested two
                                        // steps above; the claim is made to shut out the other
                                        // buttons.
                                        claim_click(*this);
                                        hide();
                                        game_manager::getInstance().dispatch_event(EventIDManager::BACK);
                                    }},
                                   MENU_X, menu_top, true);
    btn_inventory_ =
        ui_util::init_btn_using_texture(group_, common_texture(embed_image_common_name::btn_inventory), nullptr,
                                        {this,
                                         [] {
                                             play_click();
                                             // Opening the bag claims nothing and hides nothing,
                                             // so the lobby is still there with its choices
                                             // afterwards.
                                             popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE);
                                         }},
                                        MENU_X + MENU_STEP, menu_top, true);

    // The lobby shows itself once its rebirth sign has loaded too.
    engine::ref<btn_rebirth> rebirth = engine::make<btn_rebirth>(
        engine::callback<>{this, [this] {
                               if (did_click_) return;
                               play_click();
                               // Read at the tap, so the question fits the reservation of that
                               // moment: -1 asks plainly, while 12 gives the warning that names
                               // floor 12.
                               const int reserved = progress().reserve_stage();
                               infinite_bridge_manager::getInstance().show_common_popup(
                                   lang_text(lang_enum::TXT_CONFIRM),
                                   reserved == -1 ? lang_text(lang_enum::REBIRTH_CONFIRM)
                                                  : lang_text(lang_enum::REBIRTH_WARNING, reserved),
                                   {this, [this] {
                                        // Claimed on confirming and not on the tap, so that
                                        // turning the question down leaves the lobby usable.
                                        if (!claim_click(*this)) return;
                                        hide();
                                        game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH_BG_LOAD);
                                    }});
                           }});
    // Attached before the sign joins the group, so that a load finishing from then on is heard.
    rebirth->add_event_listener(btn_rebirth::EVENT_LOADED, this, [this] {
        is_loaded_rebirth_btn_ = true;
        complete_init();
    });
    rebirth_ = group_->add_child(rebirth.get());
    // Hidden until show has asked whether a rebirth is on offer.
    rebirth_->hide();
    rebirth_->set_position(REBIRTH_X, enums::HEIGHT() - REBIRTH_ABOVE_BOTTOM);
    // Takes the last cleared floor, one below the current, as offers_rebirth does. The value is
    // fixed when the lobby is built.
    keeper_ = group_->add_child(engine::make<btn_rebirth_keeper_info>(atlas_, progress().current_stage() - 1));
    // Reads the sign's position, so the sign must be placed first.
    keeper_->set_position(rebirth_->x() + KEEPER_FROM_REBIRTH.x, rebirth_->y() + KEEPER_FROM_REBIRTH.y);

    btn_control_ = group_->add_child(engine::make<stages::game_ui::btn_control>());
    btn_control_->set_position(HUD_COLUMN.x, HUD_COLUMN.y + 2 * HUD_BUTTON_STEP);
    // The same column as the battle's controls.
    btn_pause_ =
        ui_util::init_btn(group_, ingame_atlas(), embed_image_ingame_name::hud_btn_pause, "",
                          {this,
                           [] {
                               play_click();
                               popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
                           }},
                          HUD_COLUMN.x, HUD_COLUMN.y, true);
    btn_speed_ = group_->add_child(engine::make<stages::game_ui::btn_speed>());
    btn_speed_->set_position(HUD_COLUMN.x, HUD_COLUMN.y + HUD_BUTTON_STEP);
    // Set after the last part is made. If the sign loads earlier, its call to complete_init does
    // nothing yet, and the call below opens the lobby.
    is_loaded_atlas_ = true;
    complete_init();
}

void infinite_bridge_lobby::complete_init() {
    // Reached from two sides, in either order; the first finds one flag missing and waits. Passing
    // it on early could let show use buttons that are not made yet.
    if (is_loaded_atlas_ && is_loaded_rebirth_btn_) popup_base::complete_init();
}

bool infinite_bridge_lobby::hide(bool in_use_tween) {
    // When the base refuses, the listeners and the selection stay as they are.
    if (!popup_base::hide(in_use_tween)) return false;
    // Drops in one call what show registered under this owner, so that touches on the field no
    // longer choose a fighter.
    game_manager::getInstance().remove_event_listeners(this);
    set_team_touchable(false);
    party_picker(this, stat_.get(), selected_unit_, pet_arrow_.get()).unselect(true);
    return true;
}

bool infinite_bridge_lobby::show(popup_arg in_arg) {
    if (!popup_base::show(in_arg)) return false;
    // The clear backdrop lets every touch through to the field.
    if (img_dark_) img_dark_->set_touchable(false);
    remove_click_event();
    game_manager& game = game_manager::getInstance();
    // Registered on each successful show and removed by hide. A listener added here needs this
    // same owner, or that removal will miss it.
    game.add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, [this](obj::unit::unit* in_unit) {
        party_picker(this, stat_.get(), selected_unit_, pet_arrow_.get()).select(in_unit);
    });
    game.add_event_listener(game_enum::EVENT_DARK_IMG_TOUCH, this, [this] {
        party_picker(this, stat_.get(), selected_unit_, pet_arrow_.get()).unselect(true);
    });
    game.add_event_listener(game_enum::EVENT_REFRESH_SPEED, this, [this] { btn_speed_->refresh(); });
    game.add_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this, [this] { btn_control_->refresh(); });
    // hide turns this off again, so fighters answer touches for the lobby only while it is up.
    set_team_touchable(true);

    const int floor = progress().current_stage();
    txt_floor_->set_text(fill_text("{0}F", floor));
    // Both branches are needed: the sign and the keeper's button follow the answer at each show,
    // whatever state they were in.
    offers_rebirth() ? rebirth_->show() : rebirth_->hide();
    offers_rebirth() ? keeper_->show() : keeper_->hide();
    // The events above tell only of later changes, so the two buttons take the present settings
    // here.
    btn_speed_->refresh();
    btn_control_->refresh();
    return true;
}

void infinite_bridge_lobby::onHide() {
    popup_base::onHide();
    // Comes last because the manager gives up its entry for the lobby here; add nothing after it
    // that uses members.
    popup_manager::getInstance().remove_item(id_of(*this));
}

void infinite_bridge_lobby::on_dispose() {
    // Repeats the removal in hide, for a lobby disposed of without a completed hide; otherwise the
    // callbacks would keep pointing at it.
    game_manager::getInstance().remove_event_listeners(this);
    // The sign is still empty if the lobby goes before init_contents has run.
    if (rebirth_) rebirth_->remove_event_listeners(this);
    party_picker(this, stat_.get(), selected_unit_, pet_arrow_.get()).listen_to_arrows(false);
    popup_base::on_dispose();
}

} // namespace packbound::ui::popups
