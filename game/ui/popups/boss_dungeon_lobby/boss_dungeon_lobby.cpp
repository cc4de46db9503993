/*
 * Puts a nearly invisible, full-screen lobby over the field before a run and lets the player
 * inspect the party, swap pets, leave or start. The template `act_lobby` holds the whole flow for
 * two sets of widgets, and `boss_dungeon_lobby` adds only its floor text through the three text
 * hooks. `init_contents` builds the widgets, `show` starts hearing the game's touches, `hide`
 * stops that and drops the selection, and `on_dispose` takes everything down. Touches on units,
 * touches on the dark image and the pet arrows go through short-lived pickers that share the
 * lobby's stat panel, selected unit and arrows.
 */
#include "game/ui/popups/boss_dungeon_lobby/boss_dungeon_lobby.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups::boss_dungeon_lobby {
namespace {

constexpr double SUB_FRAME_X = 40;
constexpr double SUB_FRAME_PITCH = 185;
constexpr double SUB_FRAME_ABOVE_BOTTOM = 109;
constexpr int SUB_FRAMES = 4;
constexpr engine::rect FLOOR_BOX{234, 40, 300, 56};
constexpr double FLOOR_SIZE = 32;
// The buttons stand in the two top corners, the hub's small menus level with the middles of the large ones.
constexpr engine::point WORLD_PLACE{620, 24};
// The 120 button and a gap of 4, so the second button's top is at 24 + 124 = 148.
constexpr double BUTTON_STEP = 124;
constexpr double BUTTON_SIZE = 120;
// The large buttons' middle is at 620 + 60 = 680, which puts the small menus' left edge at the
// screen's width less 715.
constexpr double MENU_SIZE = 70;
/// The small menus' column mirrors the large buttons' column about the middle of the screen.
double MENU_X() { return enums::WIDTH() - (WORLD_PLACE.x + BUTTON_SIZE / 2) - MENU_SIZE / 2; }
constexpr engine::point STAT_PLACE{24, 290};
// The party stands at a fixed height above the bottom, so the arrow that sends it off keeps just above the hero.
constexpr double START_X = 290;
constexpr double START_ABOVE_BOTTOM = 874;

/// The lobby's way with the party on the field, over its panel, its selection and its pet arrows.
team_picker party_picker(engine::display_object* in_lobby, stages::world::ui::stat::stat* in_stat,
                         team_picker::selection& io_selected, pet_arrow* in_pet_arrow) {
    // A picker is made afresh for each call, so whatever must last between calls, above all the
    // selection, has to live in the lobby that passes it in.
    team_picker picker(in_lobby, in_stat, io_selected, in_pet_arrow);
    picker.show_accepted_arrows(true);
    return picker;
}

} // namespace

// The lobby keeps a reference to these rules, not a copy, so they must outlive it. The two flags
// make it hear the pet arrows from `init_contents` until `on_dispose`, and drop the outside close
// late in `show`.
const act_lobby_rules boss_dungeon_lobby::RULES{popup_enums::POPUP_BOSS_DUNGEON_LOBBY, "", "", true, true};

} // namespace packbound::ui::popups::boss_dungeon_lobby

namespace packbound::ui::popups::boss_dungeon_lobby {

template <class Widgets> void act_lobby<Widgets>::init_contents() {
    init_group();
    group_width_ = enums::WIDTH();
    group_height_ = enums::HEIGHT();
    const double bottom = enums::HEIGHT();
    // Nearly invisible and untouched: it makes the lobby the whole screen, and touches go through to the field.
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), bottom}, theme::BLACK, 0.01, false);
    // The frames "sub1" to "sub4" are placed at x 40, 225, 410 and 595, all 109 above the bottom.
    for (int frame = 0; frame < SUB_FRAMES; ++frame) {
        // Each frame hangs just under the place where its reserve pet stands.
        this->sub_marks_.emplace_back(ui_util::init_img(group_, atlas_, "sub" + std::to_string(frame + 1),
                                                        SUB_FRAME_X + SUB_FRAME_PITCH * frame,
                                                        bottom - SUB_FRAME_ABOVE_BOTTOM));
    }
    add_own_texts();
    stat_ = group_->add_child(engine::make<stages::world::ui::stat::stat>());
    // Empty until a fighter is chosen: its lines are only filled by a refresh.
    stat_->set_position(STAT_PLACE.x, STAT_PLACE.y);

    // The widgets live in the base `Widgets`, which depends on the template argument, so they are
    // found only through `this->`; `group_` and `stat_` need no such help.
    this->pet_arrow_ = group_->add_child(engine::make<pet_arrow>());
    if (rules_.hears_arrows_while_hidden)
        party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).listen_to_arrows(true);

    this->start_arrow_ = deco_util::init_deco(group_, "kinemo/worldmap/start_btn", "start_btn", START_X,
                                              bottom - START_ABOVE_BOTTOM, false, 1, 1, "", "",
                                              {this,
                                               [this](decoration* in_deco) {
                                                   // Loaded once: the arrow stops hearing it and starts its rest.
                                                   in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
                                                   in_deco->start_ani(ANI_NAME_NORMAL);
                                               }},
                                              -1, false);
    kit::on_tap(this->start_arrow_.get(), {this, &act_lobby<Widgets>::on_start});

    // Centres a 70 menu on a 120 button: 24 + 25 = 49, so both have their middle at 84. The save
    // menu below keeps the same match, as it is moved by the same step as the inventory button.
    const double menu_y = WORLD_PLACE.y + (BUTTON_SIZE - MENU_SIZE) / 2;
    this->btn_platform_ =
        stages::world::ui::menu::add_menu(group_, stages::world::ui::menu::menu_enum::TYPE_PLATFORM, MENU_X(), menu_y);
    this->btn_save_ = stages::world::ui::menu::add_menu(group_, stages::world::ui::menu::menu_enum::TYPE_SYNC, MENU_X(),
                                                        menu_y + BUTTON_STEP);
    this->btn_world_ = ui_util::init_btn(group_, atlas_.get(), "btn_world", "", {this, &act_lobby<Widgets>::on_world},
                                         WORLD_PLACE.x, WORLD_PLACE.y, true);
    this->btn_inventory_ = ui_util::init_btn_using_texture(
        group_, common_texture(embed_image_common_name::btn_inventory), nullptr,
        {this, &act_lobby<Widgets>::on_inventory}, WORLD_PLACE.x, WORLD_PLACE.y + BUTTON_STEP, true);
    complete_init();
}

template <class Widgets> bool act_lobby<Widgets>::show(popup_arg in_arg) {
    // When the base refuses the showing, no listener is added and the team's touches stay as they
    // were.
    if (!popup_base::show(in_arg)) return false;
    // Touches go through the backdrop to the field.
    if (img_dark_) img_dark_->set_touchable(false);
    if (!rules_.drops_outside_close_last) remove_click_event();
    // Guards against a second showing without a hide between, which would register the listeners
    // twice and answer one touch twice. `hide` and `on_dispose` clear the flag along with the
    // listeners, and the two must stay in step.
    if (!did_add_event_) {
        did_add_event_ = true;
        game_manager& game = game_manager::getInstance();
        game.add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, [this](obj::unit::unit* in_unit) {
            party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).select(in_unit);
        });
        game.add_event_listener(game_enum::EVENT_DARK_IMG_TOUCH, this, [this] {
            party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).unselect(true);
        });
        // A lobby that hears its arrows while hidden has already started listening in
        // `init_contents`.
        if (!rules_.hears_arrows_while_hidden)
            party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).listen_to_arrows(true);
    }
    set_team_touchable(true);
    if (rules_.drops_outside_close_last) remove_click_event();
    // Filled at every showing, since the clear count can have grown since the last one.
    refresh_own_texts();
    return true;
}

void boss_dungeon_lobby::add_own_texts() {
    txt_floor_ = stages::game_ui::add_bitmap_text(group_, FLOOR_BOX, FLOOR_SIZE, font_finder::floor_font());
}

void boss_dungeon_lobby::refresh_own_texts() {
    // The row about to be played is one past those cleared: a count of 0 gives "1-1", a count of 7
    // gives "8-1".
    txt_floor_->set_text(
        fill_text("{0}-1", logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count() + 1));
}

void boss_dungeon_lobby::onHide() {
    act_lobby::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void boss_dungeon_lobby::clear_own_texts() { txt_floor_ = kit::clear(txt_floor_.get()); }

template <class Widgets> void act_lobby<Widgets>::on_dispose() {
    game_manager::getInstance().remove_event_listeners(this);
    did_add_event_ = false;
    this->btn_world_ = kit::clear(this->btn_world_.get());
    this->btn_inventory_ = kit::clear(this->btn_inventory_.get());
    clear_own_texts();
    this->btn_platform_ = kit::clear(this->btn_platform_.get());
    this->btn_save_ = kit::clear(this->btn_save_.get());
    for (const engine::ref<engine::image>& mark : this->sub_marks_) kit::clear(mark.get());
    this->sub_marks_.clear();
    // This must come before the arrows and the stat panel are cleared, because the picker is
    // handed both.
    party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).listen_to_arrows(false);
    this->pet_arrow_ = kit::clear(this->pet_arrow_.get());
    // The arrow's touches and its load go unheard, and its skeleton data leaves the cache with it.
    if (this->start_arrow_) {
        // Two removals for two owners: the load callback is registered under the lobby, the touch
        // under the arrow itself.
        this->start_arrow_->remove_event_listeners(this);
        this->start_arrow_->remove_event_listener(engine::TOUCH, this->start_arrow_.get());
    }
    this->start_arrow_ = deco_util::clear_deco(this->start_arrow_.get());
    stat_ = kit::clear(stat_.get());
    selected_unit_ = {};
    popup_base::on_dispose();
}

template <class Widgets> void act_lobby<Widgets>::on_inventory() {
    // The lobby stays open under the character screen and no click is claimed, so its buttons
    // still work afterwards.
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE);
}

template <class Widgets> void act_lobby<Widgets>::on_start() {
    // The claim lets one tap through, so a quick second tap cannot start the run twice.
    if (!claim_click(*this)) return;
    play_click();
    // Sent before `hide`, while the selection and the lobby's listeners are still in place.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    hide();
}

template <class Widgets> void act_lobby<Widgets>::on_world() {
    // Only looks at the click and leaves it unclaimed: the player may turn the question down, and
    // the lobby must then still respond.
    if (did_click_) return;
    play_click();
    // The first character decides between the mode's text and the usual one. The pointer is read
    // to do so, so a mode without its own text must give an empty string, not null.
    const std::string button = *rules_.exit_button ? rules_.exit_button : lang_text(lang_enum::TXT_CONFIRM);
    const std::string question = *rules_.exit_question ? rules_.exit_question : lang_text(lang_enum::EXIT_GAME_WARNING);
    popup_manager::getInstance().show_common_confirm_popup(
        button, question, {this, [this] {
                               // Claimed only on confirmation, and refused if another choice has
                               // taken the click in the meantime.
                               if (!claim_click(*this)) return;
                               hide();
                               game_manager::getInstance().dispatch_event(EventIDManager::BACK);
                           }});
}

template <class Widgets> bool act_lobby<Widgets>::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    // Clearing the flag with the listeners lets the next showing register them again.
    game_manager::getInstance().remove_event_listeners(this);
    did_add_event_ = false;
    if (!rules_.hears_arrows_while_hidden)
        party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).listen_to_arrows(false);
    set_team_touchable(false);
    // Comes while the stat panel and arrows still exist, so the next showing starts with nobody
    // selected.
    party_picker(this, stat_.get(), selected_unit_, this->pet_arrow_.get()).unselect(true);
    return true;
}

} // namespace packbound::ui::popups::boss_dungeon_lobby

namespace packbound::ui::popups::boss_dungeon_lobby {
// The member bodies are in this source, and the header declares both instantiations `extern`. A
// lobby over another set of widgets needs its own line in both places, or it will not link.
template class act_lobby<act_lobby_widgets>;
template class act_lobby<floor_lobby_widgets>;
} // namespace packbound::ui::popups::boss_dungeon_lobby
