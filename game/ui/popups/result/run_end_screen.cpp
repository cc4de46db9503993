/*
 * Builds and plays the screen that ends a run, arranged by the flags in `layout_`. Building waits
 * for the arrow skeletons: `init_contents` makes the parts, a counter follows the loads, and
 * `finish_build` adds the reward list last. Presenting fills and hides the parts, then pops the
 * title, panel and gold; the last of these to arrive starts the choices. `clear_screen` adds team
 * members that turn when touched and a chain of reward popups driven by an event. Parts that a
 * layout leaves out stay null, so the shared steps have to allow for that.
 */
#include "game/ui/popups/result/run_end_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/widgets/captioned_btn.h"
#include "game/ui/widgets/team_picker.h"

namespace packbound::ui::popups {

namespace {

constexpr double GROUP_HEIGHT = 1024;
constexpr double GROUND_ALPHA = 0.01;
constexpr engine::point TITLE_PLACE{161, 40};
constexpr engine::point PANEL_PLACE{8, 268};
constexpr engine::point GOLD_PLACE{28, 312};
constexpr engine::point LIST_PLACE{28, 384};
constexpr engine::point UP_ARROW_PLACE{316, 258};
constexpr engine::point DOWN_ARROW_PLACE{316, 526};
constexpr engine::rect UP_TEXT_BOX{290, 200, 162, 59};
constexpr engine::rect DOWN_TEXT_BOX{290, 610, 162, 59};
constexpr double OFFER_TEXT_SIZE = 48;
constexpr engine::point FIRST_BUTTON{636, 296};
// Rows run downwards from the first button: row 2 stands at 296 + 124 * 2 = 544.
constexpr double BUTTON_STEP = 124;

constexpr double POP_SECONDS = 0.3;

} // namespace

void run_end_screen::init_contents() {
    // Held until every part has asked for its load, since a cached skeleton answers inside the call.
    arrows_loading_ = 1;
    init_group();
    // A nearly clear ground gives the group its size; touches pass it by to the team behind. One that fills the
    // screen stands centred on the parts, which keep their places on the 1024 in its middle.
    const double ground_height = layout_.ground_fills_screen ? std::max(enums::HEIGHT(), GROUP_HEIGHT) : GROUP_HEIGHT;
    // On a screen 1280 high the ground starts at -(1280 - 1024) / 2 = -128 and reaches 128 beyond
    // the parts at either end; at 1024 it starts at 0. Truncation keeps the offset whole when the
    // difference is odd.
    ground_ =
        kit::init_rect(group_, {0, -std::trunc((ground_height - GROUP_HEIGHT) / 2), enums::WIDTH(), ground_height},
                       theme::BLACK, GROUND_ALPHA, layout_.ground_takes_touches);
    group_width_ = enums::WIDTH();
    // Stays at 1024 even over a taller ground, whose surplus hangs out above and below the parts.
    group_height_ = GROUP_HEIGHT;
    build_parts();
    on_parts_built();
}

// Parts added later lie over earlier ones, so this order is also the stacking order. An override
// that changes it changes what covers what.
void run_end_screen::build_parts() {
    add_title();
    add_panel();
    add_gold_line();
    add_buff_dolls();
    add_buttons();
    add_up();
    add_down();
    init_own_contents();
}

void run_end_screen::add_title() {
    if (layout_.has_title)
        img_title_ = ui_util::init_img(group_, atlas_, is_success_ ? "clear" : "fail", TITLE_PLACE.x, TITLE_PLACE.y);
}

void run_end_screen::add_panel() {
    if (layout_.has_panel) img_result_ = ui_util::init_img(group_, atlas_, "result", PANEL_PLACE.x, PANEL_PLACE.y);
}

// The gold line exists exactly when the panel does. `on_part_popped` relies on this pairing and
// uses `result_gold_` without a null test wherever `has_panel` is set.
void run_end_screen::add_gold_line() {
    if (!layout_.has_panel) return;
    result_gold_ = group_->add_child(engine::make<result_gold>());
    result_gold_->set_position(GOLD_PLACE.x, GOLD_PLACE.y);
}

void run_end_screen::add_buff_dolls() {
    if (!layout_.has_buff_dolls) return;
    buff_doll_list_ = group_->add_child(engine::make<buff_doll_list>());
    // The height waits for `finish_build`, which takes the group's y off it: with the group at
    // 128, the dolls sit 128 higher inside the group and so keep their place on the screen.
    buff_doll_list_->set_x(BUFF_DOLL_LIST_PLACE.x);
}

void run_end_screen::add_buttons() {
    // Leaving for the world is a choice and obeys `did_click_`; the menu buttons below are openers
    // and do not ask for it.
    btn_world_ = add_menu_button(atlas_->get_texture("btn_world"), 0, choice(&run_end_screen::on_world));
    // The hub's pictures, without the hub's captions.
    if (!layout_.has_menus) return;
    btn_inventory_ = add_menu_button(common_texture(embed_image_common_name::btn_inventory), 1,
                                     opener(popup_enums::POPUP_CHARACTER_MANAGE));
    // The card button needs both flags, since a layout without menus has already returned.
    if (!layout_.has_card_btn) return;
    btn_card_ =
        add_menu_button(common_texture(embed_image_common_name::btn_card), 2, opener(popup_enums::POPUP_DECK_HOME));
}

void run_end_screen::add_up(bool in_text_first) {
    up_ = add_offer("kinemo/game_ui/arrow_up", UP_ARROW_PLACE, UP_TEXT_BOX, &run_end_screen::on_up, in_text_first);
}

// Without `has_down` the whole of `down_` stays null, which `hide_part` and `stop_arrow` accept.
void run_end_screen::add_down(bool in_text_first) {
    if (layout_.has_down)
        down_ = add_offer("kinemo/game_ui/arrow_down", DOWN_ARROW_PLACE, DOWN_TEXT_BOX, &run_end_screen::on_down,
                          in_text_first);
}

// Raises the count as the callback is made, so it must be called before the load is requested.
// Each callback given out has to be answered once, or the build never finishes.
engine::callback<> run_end_screen::awaited_load() {
    ++arrows_loading_;
    return {this, &run_end_screen::on_arrow_loaded};
}

// Adds the text alone, so that a screen can place other parts between it and its arrow. The arrow,
// added separately, brings the tap and the awaited load.
void run_end_screen::add_up_text(std::optional<theme::color> in_color, const std::string& in_text) {
    up_.text = add_offer_text(UP_TEXT_BOX, in_color, in_text);
}

void run_end_screen::add_up_arrow() {
    add_offer_arrow(up_, "kinemo/game_ui/arrow_up", UP_ARROW_PLACE, &run_end_screen::on_up);
}

void run_end_screen::add_down_text() {
    if (layout_.has_down) down_.text = add_offer_text(DOWN_TEXT_BOX);
}

void run_end_screen::add_down_arrow() {
    if (layout_.has_down)
        add_offer_arrow(down_, "kinemo/game_ui/arrow_down", DOWN_ARROW_PLACE, &run_end_screen::on_down);
}

// What is added second lies on top: with `in_text_first` the arrow covers the text, otherwise the
// text covers the arrow.
run_end_screen::offer run_end_screen::add_offer(const char* in_skeleton, engine::point in_arrow_place,
                                                const engine::rect& in_text_box, void (run_end_screen::*in_action)(),
                                                bool in_text_first) {
    offer made;
    if (in_text_first) made.text = add_offer_text(in_text_box);
    add_offer_arrow(made, in_skeleton, in_arrow_place, in_action);
    if (!in_text_first) made.text = add_offer_text(in_text_box);
    return made;
}

engine::text_field* run_end_screen::add_offer_text(const engine::rect& in_text_box,
                                                   std::optional<theme::color> in_color, const std::string& in_text) {
    const theme::text_style style = theme::BODY_LIGHT.sized(OFFER_TEXT_SIZE);
    return kit::add_text(group_, in_text_box, in_text, in_color ? style.colored(*in_color) : style);
}

void run_end_screen::add_offer_arrow(offer& io_offer, const char* in_skeleton, engine::point in_arrow_place,
                                     void (run_end_screen::*in_action)()) {
    io_offer.arrow = kit::init_sprite(group_, in_arrow_place.x, in_arrow_place.y);
    kit::on_tap(io_offer.arrow, choice(in_action));
    // Each arrow hides as soon as it has loaded; its pop-in shows it.
    const std::string_view skeleton = in_skeleton;
    // The armature is named after the last part of the path: "kinemo/game_ui/arrow_up" gives
    // "arrow_up". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name
    // is kept.
    const std::string armature_name(skeleton.substr(skeleton.rfind('/') + 1));
    // `awaited_load` runs while the arguments are being built, so the count has risen before
    // `init_deco` can answer, even for a skeleton that is already cached.
    io_offer.deco = deco_util::init_deco(io_offer.arrow, in_skeleton, armature_name, 0, 0, false, 1, 1, "", "",
                                         {this,
                                          [loaded = awaited_load(), arrow = io_offer.arrow.get()](decoration*) {
                                              arrow->set_visible(false);
                                              // Comes after the hiding, because the last load to
                                              // be counted runs `finish_build` inside this call.
                                              loaded();
                                          }},
                                         -1, false);
    io_offer.deco->set_touchable(true);
}

engine::button* run_end_screen::add_menu_button(engine::texture* in_face, int in_row, engine::callback<> in_action) {
    return ui_util::init_btn_using_texture(group_, in_face, nullptr, std::move(in_action), FIRST_BUTTON.x,
                                           FIRST_BUTTON.y + BUTTON_STEP * in_row, true);
}

// Both conditions are tested at the touch, not when the button is built. The wrapper reads
// `did_click_` but does not set it, so an action that merely returns leaves the choices open.
engine::callback<> run_end_screen::choice(void (run_end_screen::*in_action)()) {
    return {this, [this, in_action] {
                if (did_click_ || !takes_choices()) return;
                if (!plays_choice_sound_itself()) play_click();
                (this->*in_action)();
            }};
}

// `on_screen_opened` runs after the popup has been requested, whatever `show` answered.
engine::callback<> run_end_screen::opener(unsigned in_popup_id) {
    return {this, [this, in_popup_id] {
                play_click();
                popup_manager::getInstance().show(in_popup_id);
                on_screen_opened(in_popup_id);
            }};
}

void run_end_screen::on_arrow_loaded() {
    // With two arrows the count climbs from 1 to 3; the answers bring it to 2, 1 and 0, and the
    // last one finishes the build. The initial 1 keeps a cached first arrow from finishing it
    // before the second is requested.
    if (--arrows_loading_ > 0) return;
    finish_build();
}

void run_end_screen::finish_build() {
    // Has to come first, since both steps below depend on where the group stands.
    complete_init();
    // The list of rewards comes once the panel stands in its place, over all the rest, and builds where it stands.
    if (layout_.has_panel) {
        reward_list_ = engine::make<result::reward_list::reward_list>(atlas_, is_success_);
        reward_list_->set_position(LIST_PLACE.x, LIST_PLACE.y);
        group_->add_child(reward_list_.get());
        // The part makes its grid here and not when it is constructed, so this must follow both
        // the position and `add_child`. Until then its `set_info` answers false and shows nothing.
        reward_list_->init();
    }
    // The dolls keep to the top of the screen, however tall it is.
    if (buff_doll_list_) buff_doll_list_->set_y(BUFF_DOLL_LIST_PLACE.y - group_->y());
}

// The parts are filled while still unseen, so each one pops in with its contents ready. The gold
// is the exception and gets its amount after its pop.
void run_end_screen::present(const std::vector<obj::reward_data>& in_rewards, double in_first_delay) {
    remove_click_event();
    fill_hidden(in_rewards);
    hear_tutorial();
    play_end_sound();
    pop_first(in_first_delay);
}

// Leaves the parts hidden and the tutorial unheard; a screen that uses this has to start its pops
// itself.
void run_end_screen::present_hidden(const std::vector<obj::reward_data>& in_rewards) {
    remove_click_event();
    fill_hidden(in_rewards);
    play_end_sound();
}

void run_end_screen::fill_hidden(const std::vector<obj::reward_data>& in_rewards) {
    fill(in_rewards);
    hide_parts();
}

// The gold is left out on purpose of order: setting its amount starts the count at once, so that
// waits for `on_part_popped`.
void run_end_screen::fill(const std::vector<obj::reward_data>& in_rewards) {
    if (reward_list_) reward_list_->set_info(in_rewards);
    if (buff_doll_list_) buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
}

void run_end_screen::hear_tutorial() {
    // Remembers that the listener was added, so that `hide` removes it only in that case.
    hears_tutorial_ = true;
    tutorial::tutorial_manager::getInstance().add_event_listener(
        tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this, &run_end_screen::on_tutorial_state);
}

void run_end_screen::play_end_sound() {
    sound_manager::getInstance().play_effect(is_success_ ? sound_enum::SOUND_RESULT_SUCCESS
                                                         : sound_enum::SOUND_RESULT_FAIL);
}

void run_end_screen::hide_title() {
    if (!img_title_) return;
    tween_scale_brief::kill_tween(img_title_);
    img_title_->set_visible(false);
}

void run_end_screen::pop_first(double in_delay) {
    std::vector<engine::display_object*> first{img_title_};
    if (layout_.has_panel) first = {img_title_, img_result_, result_gold_};
    // Parts the layout left out are null and must not reach the tween queue. The order kept here
    // matters: `on_part_popped` waits for the gold as the last part, or for the title where there
    // is no panel.
    std::erase(first, nullptr);
    pop(first, in_delay);
}

// Each part that has popped is reported to `on_part_popped`, which moves the screen on from its
// first parts to its choices.
void run_end_screen::pop(const std::vector<engine::display_object*>& in_parts, double in_delay) {
    tween_scale_brief::play_tween_queue(in_parts, POP_SECONDS, in_delay, layout_.pop_interval, 0, 1,
                                        {this, &run_end_screen::on_part_popped});
}

void run_end_screen::on_part_popped(engine::display_object* in_part) {
    if (layout_.plays_popped_arrows)
        for (const offer* way : {&up_, &down_}) {
            // An arrow and its deco are set together, so a match means the deco is there. Parts
            // that are not arrows match neither way.
            if (in_part == way->arrow) way->deco->start_ani(ANI_NAME_NORMAL);
        }
    // The player may choose before the last parts are in; a screen on its way out must open nothing more.
    if (did_click_) return;
    const engine::display_object* const last_of_first =
        layout_.has_panel ? static_cast<engine::display_object*>(result_gold_) : img_title_.get();
    // Any other part goes to `on_popped`, including the title and the panel that arrive before the
    // gold.
    if (in_part != last_of_first) return on_popped(in_part);
    // Set now rather than in `fill`, so that the count of 2 s runs while the line is in view.
    if (layout_.has_panel) result_gold_->set_info(counted_gold());
    pop_choices();
}

// Can run on any layout, since `hide_part` skips null parts. The dolls are hidden through their
// own `hide` instead.
void run_end_screen::hide_parts() {
    const std::vector<engine::display_object*> parts{img_title_, img_result_,    result_gold_, reward_list_,
                                                     up_.arrow,  up_.text,       down_.arrow,  down_.text,
                                                     btn_world_, btn_inventory_, btn_card_};
    for (engine::display_object* part : parts) hide_part(part);
    // The arrows stop moving as they go, where the screen says so.
    if (layout_.stops_hidden_arrows)
        for (const offer* way : {&up_, &down_}) stop_arrow(*way);
    if (buff_doll_list_) buff_doll_list_->hide(0, 0);
}

// The tween is killed before the part is hidden; a pop still running or waiting could otherwise
// show it again and report it as popped.
void run_end_screen::hide_part(engine::display_object* in_part) {
    if (!in_part) return;
    tween_scale_brief::kill_tween(in_part);
    in_part->set_visible(false);
}

// Both the deco and its armature set may be null, and then there is nothing to stop.
void run_end_screen::stop_arrow(const offer& in_way) {
    if (armature_set* const moving = in_way.deco ? in_way.deco->armature_set() : nullptr) moving->stop();
}

// The flag decides whether the dolls or the status popup is asked for first. That popup is closed
// again by this screen's `hide`.
void run_end_screen::show_status(bool in_dolls_first) {
    if (in_dolls_first && buff_doll_list_) buff_doll_list_->show(POP_SECONDS);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    if (!in_dolls_first && buff_doll_list_) buff_doll_list_->show(POP_SECONDS);
}

// Clears the parts in a fixed order, with the derived screen's own text after the offers' texts
// and its own part just before the dolls. Those two come as plain pointers, so the caller's fields
// are not changed here and the caller has to reset them.
void run_end_screen::release_parts(engine::object* in_own_text, engine::object* in_own_part) {
    ground_ = kit::clear(ground_.get());
    img_title_ = kit::clear(img_title_.get());
    img_result_ = kit::clear(img_result_.get());
    up_.text = kit::clear(up_.text.get());
    down_.text = kit::clear(down_.text.get());
    kit::clear(in_own_text);
    up_.arrow = kit::clear(up_.arrow.get());
    up_.deco = nullptr;
    down_.arrow = kit::clear(down_.arrow.get());
    down_.deco = nullptr;
    btn_world_ = kit::clear(btn_world_.get());
    btn_inventory_ = kit::clear(btn_inventory_.get());
    btn_card_ = kit::clear(btn_card_.get());
    result_gold_ = kit::clear(result_gold_.get());
    reward_list_ = kit::clear(reward_list_.get());
    kit::clear(in_own_part);
    buff_doll_list_ = kit::clear(buff_doll_list_.get());
}

bool run_end_screen::hide(bool in_use_tween) {
    // When the base refuses to hide, the status popup and the listeners stay as they are.
    if (!popup_base::hide(in_use_tween)) return false;
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    if (!forgets_listeners_on_hide()) return true;
    if (hears_game_events()) game_manager::getInstance().remove_event_listeners(this);
    // Reads and clears the flag in one step, so a second hide removes nothing until
    // `hear_tutorial` has run again.
    if (std::exchange(hears_tutorial_, false)) tutorial::tutorial_manager::getInstance().remove_event_listeners(this);
    return true;
}

void clear_screen::let_team_turn() {
    hear_team_touches();
    make_team_touchable();
}

void clear_screen::hear_team_touches() {
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, &clear_screen::on_touch_unit);
}

void clear_screen::make_team_touchable() {
    ui::set_team_touchable(true, false);
    // Tells `hide` that this screen switched the touches on and must switch them off again.
    does_team_turn_ = true;
}

void clear_screen::on_touch_unit(obj::unit::unit* in_unit) {
    engine::weak<obj::unit::unit>& selected = select_unit_field();
    // The weak reference reads as null once the unit is gone, so no dead unit is told to turn
    // back.
    obj::unit::unit* const previous = selected;
    if (previous) previous->show_back();
    // A second touch on the same unit turns it back and leaves none selected. Touching A, then B,
    // then B again faces A, turns A back and faces B, then turns B back. `on_unit_faced` is not
    // called for that last touch.
    if (previous == in_unit) {
        selected.reset();
        return;
    }
    in_unit->show_front();
    selected = in_unit;
    on_unit_faced();
}

// Must be in place before the first popup is done, since this event is what brings up the next
// one; without it the chain stops after the first.
void clear_screen::listen_for_takes() {
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW, this,
                                                   &clear_screen::show_reward_take_popup);
}

// If no reward deserves a popup, `on_takes_done` runs inside this call.
void clear_screen::present_takes(const std::vector<obj::reward_data>& in_rewards) {
    make_reward_take_popup(in_rewards);
    show_reward_take_popup();
}

void clear_screen::make_reward_take_popup(const std::vector<obj::reward_data>& in_rewards) {
    reward_take_queue::make_reward_take_popup(in_rewards, reward_take_queue_field());
}

// Opens at most one popup a call. With three queued rewards that all open, the first three calls
// show them and the fourth calls `on_takes_done`.
void clear_screen::show_reward_take_popup() {
    if (!takes_.show_reward_take_popup(take_rewards(), reward_take_queue_field())) on_takes_done();
}

void clear_screen::on_dispose() {
    reward_take_queue_field().clear();
    select_unit_field().reset();
    // Just forgets the flag; switching the team's touches off is the work of `hide`.
    does_team_turn_ = false;
    run_end_screen::on_dispose();
}

bool clear_screen::hide(bool in_use_tween) {
    if (!run_end_screen::hide(in_use_tween)) return false;
    // Touches are switched off only if this screen switched them on, and only once the base has
    // agreed to hide.
    if (does_team_turn_) ui::set_team_touchable(false, false);
    does_team_turn_ = false;
    return true;
}

} // namespace packbound::ui::popups
