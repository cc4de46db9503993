/*
 * Lets the player pick a stage and makes it the current one. Three values drive the display: the
 * difficulty, the chosen stage and the first stage of the floor in view. reset() loads them from
 * the stage data, touches, arrows and menus change them, and refresh_view() pushes them to the
 * labels, the stage view and the two panels. The choice is written back only when
 * check_select_stage() accepts it. init_contents() must have built the children before show()
 * hooks up the listeners, and on_dispose() unhooks them before it frees those children.
 */
#include "game/ui/popups/map/map.h"

#include <utility>

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/map/menu/menu.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/args/appear_info_arg.h"
#include "game/ui/popups/map/enemy/enemy_list.h"
#include "game/ui/popups/map/reward/reward_list.h"
#include "game/ui/popups/map/stage_view.h"

namespace packbound::ui::popups::map {

namespace {

namespace stage_data_enum = logic::stage_data::stage_data_enum;
using logic::stage_data::stage_data_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

constexpr double LEFT = 32;
constexpr engine::point ICON_PLACE{44, 42};
// The confirm's face is the larger slot, so the row starts high enough for its name to stay on the band.
constexpr engine::point FIRST_MENU{190, 34};
constexpr double MENU_STEP = 119;
constexpr engine::rect LABEL_ROW{LEFT, 188, 656, 56};
constexpr int LABEL_COUNT = 3;
constexpr double FLOOR_VIEW_Y = 252;
constexpr double PANELS_Y = 536;
constexpr double PANEL_STEP = 176;

stage_data_manager& progress() { return stage_data_manager::getInstance(); }

tab_info* add_label(engine::sprite* in_group, const engine::texture_atlas* in_atlas, int in_place) {
    const engine::rect box = kit::column(LABEL_ROW, in_place, LABEL_COUNT, theme::GRID);
    tab_info* const label = in_group->add_child(engine::make<tab_info>(in_atlas).get());
    label->set_position(box.x, box.y);
    return label;
}

// The place is one of menu_enum's values, so TYPE_SELECT, 3, lands at x = 190 + 119 * 3 = 547.
template <class Menu> Menu* add_menu(engine::sprite* in_group, int in_place, engine::ref<Menu> in_menu) {
    Menu* const menu = in_group->add_child(std::move(in_menu).get());
    menu->set_position(FIRST_MENU.x + MENU_STEP * in_place, FIRST_MENU.y);
    return menu;
}

} // namespace

void map::init_contents() {
    builds_close_later_ = true;
    close_clicks_ = false;
    init_panel({});
    img_icon_ = ui_util::init_img(group_, atlas_, "icon", ICON_PLACE.x, ICON_PLACE.y);
    txt_level_ = add_label(group_, atlas_.get(), 0);
    txt_floor_ = add_label(group_, atlas_.get(), 1);
    txt_stage_ = add_label(group_, atlas_.get(), 2);

    stage_view_ = group_->add_child(engine::make<stage_view>(atlas_));
    stage_view_->set_position(LEFT, FLOOR_VIEW_Y);

    const auto press = [this](void (map::*in_action)()) {
        return engine::callback<>{this, [this, in_action] { (this->*in_action)(); }};
    };
    menu_vec_.emplace_back(add_menu(group_, menu::menu_enum::TYPE_ITEM,
                                    engine::make<menu::menu_item>(atlas_.get(), press(&map::show_drops))));
    menu_vec_.emplace_back(add_menu(group_, menu::menu_enum::TYPE_DIFFICULTY,
                                    engine::make<menu::menu_difficulty>(atlas_.get(), press(&map::show_difficulties))));
    menu_vec_.emplace_back(
        add_menu(group_, menu::menu_enum::TYPE_LAST_FLOOR,
                 engine::make<menu::menu_last_floor>(atlas_.get(), press(&map::go_to_challenge_stage))));
    const auto confirm = [this] {
        // Only the confirmation waits for a close or a confirmation under way.
        if (did_click_) return;
        // The click sounds before the check, so it is heard even when the stage is refused.
        play_click();
        check_select_stage();
    };
    menu_vec_.emplace_back(add_menu(group_, menu::menu_enum::TYPE_SELECT,
                                    engine::make<menu::menu_select>(engine::callback<>{this, confirm})));
    add_panel_close();
    // The panels stand on the night grounds that the map's "bg" draws for them.
    reward_list_ = group_->add_child(engine::make<reward::reward_list>());
    reward_list_->set_position(LEFT, PANELS_Y);
    reward_list_->init_list(atlas_.get());
    enemy_list_ = group_->add_child(engine::make<enemy::enemy_list>());
    enemy_list_->set_position(LEFT, PANELS_Y + PANEL_STEP);
    enemy_list_->init_list(atlas_.get());

    complete_init();
}

bool map::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    reset();
    // The map hears its stages, arrows, a change of difficulty and the tutorial from its first show on, once.
    if (!stage_view_->has_event_listener(stage_view::EVENT_ARROW_LEFT)) {
        // The left arrow's listener stands for the whole set: on_dispose() tests the same one
        // before it removes them all. A listener added outside this block would be registered
        // again by a later show.
        game_manager::getInstance().add_event_listener(game_enum::EVENT_SELECT_STAGE_OVERVIEW, this,
                                                       &map::on_touch_stage);
        game_manager::getInstance().add_event_listener(game_enum::EVENT_CURRENT_LEVEL_REFRESH, this, &map::reset);
        tutorial_manager::getInstance().add_event_listener(
            tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this, [this](int in_state) {
                if (in_state != tutorial_enum::STATE_LEVEL_SELECT_BTN_FIND ||
                    !tutorial_manager::getInstance().is_playing(tutorial::tutorial_enum::TYPE_NONE))
                    return;
                const menu::menu_difficulty* const menu = get_level_select_menu();
                tutorial::point_tutorial_at(menu ? menu->btn() : nullptr);
            });
        // With floors of ten, a view that starts at 11 asks for 1 or 21. floor_start_ is read when
        // the arrow is pressed, and view_floor() drops a floor that does not exist.
        constexpr int FLOOR = stage_data_enum::MAX_STAGE_IN_FLOOR;
        stage_view_->add_event_listener(stage_view::EVENT_ARROW_LEFT, this,
                                        [this] { view_floor(floor_start_ - FLOOR); });
        stage_view_->add_event_listener(stage_view::EVENT_ARROW_RIGHT, this,
                                        [this] { view_floor(floor_start_ + FLOOR); });
        reward_list_->add_event();
        enemy_list_->add_event();
    }
    remove_click_event();
    // Hidden while the map is up; onHide() shows it again.
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    // Comes after the tutorial listener is in place, so that a state change raised here can reach
    // it.
    tutorial::advance_tutorial(tutorial_enum::TYPE_LEVEL_SELECT);
    return true;
}

// Searches by type, not by place, so the order of the menus does not matter. Null before
// init_contents() fills the list and after on_dispose() clears it.
menu::menu_difficulty* map::get_level_select_menu() const {
    for (const auto& menu : menu_vec_) {
        if (auto* const difficulty = dynamic_cast<menu::menu_difficulty*>(menu.get())) return difficulty;
    }
    return nullptr;
}

void map::onClose() {
    if (!claim_click(*this)) return;
    play_click();
    hide();
}

// Once the fade-out is over and the map is out of sight: the cloud check, the gold and ruby bar, then away for good.
void map::onHide() {
    popup_base::onHide();
    logic::save_data::save_data_manager::getInstance().sync();
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    popup_manager::getInstance().remove_item(id_of(*this));
}

void map::on_dispose() {
    // The listeners come off first because this goes through the stage view and both panels, which
    // are released below. A map that was built but never shown has none to remove.
    if (stage_view_->has_event_listener(stage_view::EVENT_ARROW_LEFT)) {
        game_manager::getInstance().remove_event_listeners(this);
        tutorial_manager::getInstance().remove_event_listeners(this);
        stage_view_->remove_event_listeners(this);
        reward_list_->remove_event();
        enemy_list_->remove_event();
    }
    // The floor view takes its stage buttons, and their cool-down clocks, with it.
    stage_view_.dispose_and_reset();
    txt_level_.dispose_and_reset();
    txt_floor_.dispose_and_reset();
    txt_stage_.dispose_and_reset();
    for (const engine::ref<menu::menu_abstract>& menu : menu_vec_) menu->dispose();
    menu_vec_.clear();
    reward_list_.dispose_and_reset();
    enemy_list_.dispose_and_reset();
    // The base goes last: both rows keep the map's atlas as a bare pointer, so they must be gone
    // before it is freed.
    panel_popup::on_dispose();
}

void map::reset() {
    select_level_ = progress().current_level();
    // A result below 1 becomes stage 1, so the floor start and the labels always work from a real
    // stage number.
    select_stage_ = std::max(1, progress().get_current_stage_using_level(select_level_));
    floor_start_ = stage_data_manager::get_stage_lv_floor_start(select_stage_);
    refresh_view(true);
}

// Paging passes false: the floor label and the stage buttons change, while the stage label and the
// panels still describe the chosen stage. This spares both rows a rebuild when their content would
// be the same.
void map::refresh_view(bool in_is_stage_changed) {
    txt_floor_->set_text(
        fill_text("{0}F~{1}F", floor_start_, stage_data_manager::get_stage_lv_floor_end(floor_start_)));
    stage_view_->refresh(select_level_, floor_start_, select_stage_);
    txt_level_->set_text(stage_data_enum::str_lv(select_level_));
    if (!in_is_stage_changed) return;
    txt_stage_->set_text(fill_text("{0}F", select_stage_));
    enemy_list_->refresh(select_level_, select_stage_);
    reward_list_->refresh(select_level_, select_stage_);
}

// Moves the view only. With stage 3 chosen and the floor from 11 in view, the confirm menu still
// takes stage 3.
void map::view_floor(int in_floor_start) {
    if (!stage_view::is_exist_floor(select_level_, in_floor_start)) return;
    floor_start_ = in_floor_start;
    refresh_view(false);
}

// The first touch chooses, the second confirms: with 3 chosen, touching 5 shows its rewards and
// monsters, and touching 5 again tries to make it current. The guard stops only the confirming
// touch.
void map::on_touch_stage(int in_stage) {
    if (in_stage != select_stage_) {
        select_stage_ = in_stage;
        refresh_view(true);
    } else if (!did_click_) {
        check_select_stage();
    }
}

void map::show_drops() {
    // Passes the start of the floor in view, not the chosen stage, so paging changes what is
    // shown.
    popup_manager::getInstance().show(popup_enums::POPUP_APPEAR_INFO, {select_level_, floor_start_});
    play_click();
}

void map::show_difficulties() {
    popup_manager::getInstance().show(popup_enums::POPUP_LEVEL_SELECT);
    play_click();
    tutorial::advance_tutorial(tutorial_enum::TYPE_LEVEL_SELECT);
}

void map::go_to_challenge_stage() {
    const int challenge = progress().get_challenge_stage_using_level(select_level_);
    // Compared before select_stage_ is overwritten; afterwards the two would be equal and the
    // panels would keep the old stage's cells.
    const bool is_changed = challenge != select_stage_;
    select_stage_ = challenge;
    // Back to the chosen stage's floor, also when the stage stays.
    floor_start_ = stage_data_manager::get_stage_lv_floor_start(select_stage_);
    play_click();
    refresh_view(is_changed);
}

bool map::check_select_stage() {
    if (!progress().check_enter_stage(select_level_, select_stage_)) return false;
    // Set only once the stage is accepted, so a refusal leaves the map open for another choice,
    // while a second touch during the fade-out cannot confirm twice.
    did_click_ = true;
    hide();
    progress().set_current_stage_using_level(select_level_, select_stage_, true);
    // The stage is already set here, so this mode skips only the notice and still reports success.
    if (logic::infinite_bridge::infinite_bridge_info_manager::getInstance().is_mode()) return true;
    notice_manager::getInstance().show_notice(
        lang_text(lang_enum::FLOOR_SELECT_OK, stage_data_enum::str_lv(select_level_), select_stage_));
    return true;
}

} // namespace packbound::ui::popups::map
