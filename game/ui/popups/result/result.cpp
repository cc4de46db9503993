/*
 * Runs the screen that follows a cleared stage, from its first part popping in to the next stage,
 * a retry or the world. show keeps the argument, starts listening, fills the texts and rewards,
 * then hides the parts and starts the pops; the rewards are presented once the world button is in.
 * set_action_enable_state then settles on one thing: a prompt, a tutorial or the countdown. Two
 * flags tie this together: did_click_ marks that the player is leaving and holds back prompts and
 * tutorials, and need_auto_timer_ permits a countdown until stop_timer withdraws it.
 */
#include "game/ui/popups/result/result.h"
#include "game/ui/popups/common/common_popup.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/logic/story/story_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/result/exp/exp_list.h"

namespace packbound::ui::popups::result {

namespace {

namespace stage_data_enum = logic::stage_data::stage_data_enum;
using tutorial::tutorial_enum;

// The countdown stands after the stage's name, further right for a longer one.
constexpr double TIMER_X = 410;
constexpr double TIMER_X_PER_LETTER = 13;
constexpr double TIMER_TICK_MS = 1000;

constexpr int LAST_BLOOD_STAGE = 120;
// The pets' gauges start beside the pets' column, where the team lines up.
constexpr double PET_START_Y = 730;
constexpr int REVIEW_STAGES[] = {60, 70, 90};
constexpr int DUNGEON_TUTORIAL_STAGE = 30;
constexpr int BRIDGE_TUTORIAL_STAGE = 50;

logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }
tutorial::tutorial_manager& tutorials() { return tutorial::tutorial_manager::getInstance(); }
bool is_normal_level() { return progress().current_level() == stage_data_enum::LEVEL_NORMAL; }
bool is_repeat_on() { return logic::game::save_data::getInstance().stage_repeat_use(); }

/// The story scene that closes a difficulty; false when it has none or it has been seen.
bool show_ending(int in_level) {
    namespace story = logic::story;
    if (in_level != stage_data_enum::LEVEL_NORMAL && in_level != stage_data_enum::LEVEL_VERY_HARD) return false;
    const int scene =
        in_level == stage_data_enum::LEVEL_NORMAL ? story::story_enum::INDEX_SCENE12 : story::story_enum::INDEX_SCENE13;
    if (story::story_data_manager::getInstance().is_exist(scene)) return false;
    // The scene is reserved before the change of stage, so that it is already set when the story
    // stage takes over.
    story::story_manager::getInstance().reserved_show_index = scene;
    stage_manager::getInstance().change_stage(stage_enum::ID_STORY);
    return true;
}

} // namespace

void result::build_parts() {
    add_title();
    add_panel();
    add_up_text();
    add_down_text();
    txt_timer_ = group_->add_child(engine::make<countdown_text>(theme::LIGHT_GOLD, false));
    add_gold_line();
    add_buff_dolls();
    add_buttons();
    add_up_arrow();
    add_down_arrow();
    // The gauges read the experience while they are being made and are not refreshed, so the
    // battle's experience must be booked before the parts are built.
    exp_list_ = group_->add_child(engine::make<exp_list>(atlas_, PET_START_Y));
    init_own_contents();
}

void result::init_own_contents() {
    // A tutorial wanted by a take goes through check_tuto_start, so that starting it also ends the
    // countdown.
    takes_.on_tutorial = {this, &result::check_tuto_start};
    takes_.on_deck_popup = {this, [] { game_etc_manager::getInstance().sync_game_mode(); }};
}

bool result::show(popup_arg in_arg) {
    // The argument is kept even if the base refuses this show, and a show without one goes on
    // using the last.
    if (const auto* const given = in_arg.as<arg_type>()) arg_ = *given;
    if (!clear_screen::show(in_arg)) return false;
    set_dark_alpha(0, false);
    game_manager& game = game_manager::getInstance();
    // A reward's popup closed before the ways on are in still moves the screen on.
    listen_for_takes();
    game.add_event_listener(game_enum::EVENT_RESULT_AUTO_TIMER_STOP, this, [this] { stop_timer(); });
    hear_team_touches();
    game.add_event_listener(game_enum::EVENT_PET_DETAIL_POPUP_HIDE_AFTER_TAKE, this, [this] {
        // While the deck popup is open the pet tutorial is held back.
        if (!popup_manager::getInstance().is_show(popup_enums::POPUP_DECK_MANAGE))
            check_tuto_start(tutorial_enum::TYPE_PET_TAKE);
    });
    hear_tutorial();
    make_team_touchable();
    remove_click_event();
    // With a final stage of 100, clearing 100 gives 101 > 100 and the way up leads to the world;
    // clearing 99 gives 100 > 100, which is false, and the text reads "100F".
    did_clear_final_stage_ = arg_.stage_level + 1 > progress().final_stage();
    up_.text->set_text(did_clear_final_stage_ ? lang_text(lang_enum::WORLD_GO)
                                              : fill_text("{0}F", arg_.stage_level + 1));
    down_.text->set_text(fill_text("{0}F", arg_.stage_level));
    fill(arg_.reward_vec);
    // The parts are hidden only after they are filled, so each one pops in with its content ready.
    hide_parts();
    play_end_sound();
    // This must be set before the pops begin: start_ready_timer refuses without it, and a stop
    // that comes in the meantime has to be able to clear it.
    need_auto_timer_ = true;
    pop_first();
    return true;
}

void result::pop_choices() {
    pop({down_.arrow, down_.text, up_.arrow, up_.text, btn_world_, btn_inventory_, btn_card_, reward_list_},
        CHOICES_DELAY);
}

void result::on_popped(engine::display_object* in_part) {
    // The world button serves as the signal that the choices are in; the arrival of any other part
    // does nothing here.
    if (in_part != btn_world_) return;
    show_status(true);
    present_takes(arg_.reward_vec);
}

void result::hide_parts() {
    hide_title();
    const std::vector<engine::display_object*> parts{
        result_picture(), up_.text.get(),       down_.text.get(), up_.arrow.get(), down_.arrow.get(),
        btn_world_.get(), btn_inventory_.get(), btn_card_.get(),  gold_line(),     reward_list_.get()};
    for (engine::display_object* const part : parts) hide_part(part);
    if (buff_dolls()) buff_dolls()->hide(0, 0);
}

// The checks run in order of precedence and the first that applies ends the method, so the
// countdown starts only when no prompt has opened and no tutorial has begun.
void result::set_action_enable_state() {
    logic::deck::deck_manager::getInstance().take_boss_deck();
    // Neither prompt comes once the player has left for somewhere; each stops the countdown before it opens.
    popup_manager& popups = popup_manager::getInstance();
    if (!did_click_ && progress().current_level() == stage_data_enum::LEVEL_BLOOD &&
        arg_.stage_level == LAST_BLOOD_STAGE) {
        stop_timer();
        popups.show_common_popup(lang_text(lang_enum::LAST_STAGE_CLEAR),
                                 common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
        return;
    }
    const bool is_review_stage = std::count(std::begin(REVIEW_STAGES), std::end(REVIEW_STAGES), arg_.stage_level) > 0;
    if (!did_click_ && !enums::is_ios() && is_normal_level() && is_review_stage &&
        !tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_REVIEW)) {
        const auto review = [] {
            // The record is written in the confirm callback and not when the prompt opens, so a
            // prompt left unconfirmed is not recorded here and can come again, for example at 70
            // after 60.
            tutorial::tutorial_data_manager::getInstance().push_data(tutorial_enum::TYPE_REVIEW, true, true);
            game_manager::getInstance().show_webpage(enums::market_url());
        };
        stop_timer();
        popups.show_common_confirm_popup(lang_text(lang_enum::REVIEW), lang_text(lang_enum::REVIEW_CONFIRM),
                                         {this, review});
        return;
    }
    // A refused tutorial ends nothing: the next check runs.
    if (is_normal_level() && arg_.stage_level == DUNGEON_TUTORIAL_STAGE &&
        check_tuto_start(tutorial_enum::TYPE_DUNGEON))
        return;
    // On the normal level this waits for stage 50; on any other level each stage qualifies.
    if ((!is_normal_level() || arg_.stage_level >= BRIDGE_TUTORIAL_STAGE) &&
        check_tuto_start(tutorial_enum::TYPE_INFINITE_BRIDGE))
        return;
    if (is_normal_level() && did_clear_final_stage_ && check_tuto_start(tutorial_enum::TYPE_LEVEL_SELECT)) return;
    const bool has_equipment = std::any_of(arg_.reward_vec.begin(), arg_.reward_vec.end(), [](const auto& in_reward) {
        return in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT;
    });
    if (has_equipment && !tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_EQUIPMENT_TAKE) &&
        check_tuto_start(tutorial_enum::TYPE_EQUIPMENT_TAKE))
        return;
    start_ready_timer();
}

bool result::check_tuto_start(int in_type) {
    // The manager is not asked at all once the player is leaving. A refused start returns false
    // and leaves a running countdown alone.
    if (did_click_ || !tutorials().start(in_type)) return false;
    stop_timer();
    return true;
}

void result::start_ready_timer() {
    const bool repeats = is_repeat_on();
    // The stage checked is the one the countdown would lead to: after clearing 12 that is 12 with
    // repeat on and 13 with it off. Clearing the final stage rules out a countdown only without
    // repeat, since a retry needs no further stage.
    if (!need_auto_timer_ || (!repeats && did_clear_final_stage_) ||
        !progress().check_enable_start2(progress().current_level(), arg_.stage_level + (repeats ? 0 : 1), false)) {
        // Only the text is hidden; need_auto_timer_ keeps its value, so a later call may still
        // start the countdown.
        txt_timer_->set_visible(false);
        return;
    }
    start_auto_timer();
}

void result::start_auto_timer() {
    const bool repeats = is_repeat_on();
    const auto letters = std::ssize((repeats ? down_ : up_).text->text());
    remain_sec_ = AUTO_START_READY_SEC;
    // An interval still running is dropped first; two at once would count down twice as fast.
    engine::clear_timer(timer_);
    timer_ = engine::set_interval({this,
                                   [this] {
                                       // The count drops before it is shown. From 5, the ticks
                                       // show 4, 3, 2 and 1, and the fifth tick moves on.
                                       if (--remain_sec_ > 0) return txt_timer_->show_seconds(remain_sec_);
                                       // The interval is stopped before moving on, so a refused
                                       // start is not tried again at every tick.
                                       stop_timer();
                                       // The setting is read again at the end: the player may have changed it.
                                       is_repeat_on() ? retry_stage() : go_next_stage();
                                   }},
                                  TIMER_TICK_MS);
    txt_timer_->set_visible(true);
    // Two letters are already allowed for in TIMER_X: "9F" stays at 410, while "12F" moves to 410
    // + 13 = 423. The max keeps a shorter text from pulling the timer left.
    txt_timer_->set_position(TIMER_X + TIMER_X_PER_LETTER * std::max<std::ptrdiff_t>(0, letters - 2),
                             repeats ? TIMER_POS_Y_RETRY : TIMER_POS_Y_NEXT);
    txt_timer_->show_seconds(remain_sec_);
    notice_manager::getInstance().show_notice(
        lang_text(repeats ? lang_enum::STAGE_AUTO_START_CURRENT : lang_enum::STAGE_AUTO_START, AUTO_START_READY_SEC));
}

// Clearing need_auto_timer_ makes the stop last: start_ready_timer will not begin again until the
// next show sets the flag. Calling this with no interval running is an ordinary case, as the
// prompts and on_world do so.
void result::stop_timer() {
    txt_timer_->set_visible(false);
    engine::clear_timer(timer_);
    timer_ = 0;
    need_auto_timer_ = false;
}

void result::go_next_stage() {
    // There is no next stage after the final one, so the way up becomes the way to the world.
    if (did_clear_final_stage_) return on_world();
    const int level = progress().current_level();
    // The start check takes no stage number, so the next stage has to be made current before
    // asking.
    progress().set_current_stage_using_level(level, arg_.stage_level + 1, false);
    if (!progress().check_enable_start(true)) {
        // After a refusal, a retry must still play the stage that was just cleared.
        progress().set_current_stage_using_level(level, arg_.stage_level, false);
        return;
    }
    // The flag is raised only once the start is allowed; after a refusal the screen stays up and
    // its choices still work.
    did_click_ = true;
    hide();
    popup_manager::getInstance().hide(popup_enums::POPUP_SHOP);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STAGE);
}

void result::retry_stage() {
    // The current stage is left as it is, since a retry plays it again; a refusal changes nothing
    // on this screen.
    if (!progress().check_enable_start(true)) return;
    did_click_ = true;
    hide();
    popup_manager::getInstance().hide(popup_enums::POPUP_SHOP);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_RETRY_STAGE);
    logic::log::log::getInstance().track_event(logic::log::log_enum::CATEGORY_RESTART_AFTER_CLEAR,
                                               progress().current_stage_for_log());
}

void result::on_world() {
    // Unlike the other two ways on, this one asks for no permission to start, so the flag goes up
    // at once.
    did_click_ = true;
    hide();
    stop_timer();
    progress().set_current_stage_when_clear_this_time();
    if (did_clear_final_stage_) {
        if (is_normal_level()) tutorial::advance_tutorial();
        // When an ending begins, the change to the story stage replaces the BACK event and the
        // method ends here.
        if (show_ending(progress().current_level())) return;
    }
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    tutorial::advance_tutorial();
}

void result::on_screen_opened(unsigned in_popup_id) {
    game_etc_manager::getInstance().sync_game_mode();
    // Opening another screen ends the countdown for the rest of this showing, so the stage cannot
    // change while the player is busy there.
    stop_timer();
    if (in_popup_id == popup_enums::POPUP_CHARACTER_MANAGE) tutorial::advance_tutorial();
}

void result::on_tutorial_state(int in_state) {
    if (!tutorials().is_playing(tutorial::tutorial_enum::TYPE_NONE)) return;
    if (in_state == tutorial_enum::STATE_INVENTORY_BTN_FIND) tutorial::point_tutorial_at(btn_inventory_);
    if (in_state == tutorial_enum::STATE_WORLD_BTN_FIND) tutorial::point_tutorial_at(btn_world_);
}

void result::onHide() {
    run_end_screen::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void result::on_dispose() {
    // The parts are released and their references emptied before the base's disposal, and the
    // interval is cleared as well, because a later tick would write to a text that is gone.
    release_parts(txt_timer_.get(), exp_list_.get());
    txt_timer_ = nullptr;
    exp_list_ = nullptr;
    engine::clear_timer(timer_);
    timer_ = 0;
    remain_sec_ = 0;
    need_auto_timer_ = false;
    did_clear_final_stage_ = false;
    arg_ = {};
    clear_screen::on_dispose();
}

} // namespace packbound::ui::popups::result
