/*
 * Runs the closing steps of the login, one per frame, from a fixed table of functions. Entering
 * the state sets a counter to 0, and execute calls the entry at that counter and then moves on, so
 * the order of the table is the order of the work. The steps pass nothing to each other and act on
 * shared managers: the saves are repaired first, and the change of stage comes last. A step that
 * sends a request does not hold up the next one.
 */
#include "game/stages/login/state/state_enter_game.h"

#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/logic/user/user_connect_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::stages::login {
namespace {

using logic::user::user_connect_manager;
using logic::user::user_data;

// The paid edition's welcome.
constexpr double BONUS_GOLD = 300000;
constexpr double BONUS_RUBY = 200;

/// This is also where a new player gets the starting kit.
void repair_saves() {
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    // A damaged save may give two pieces one index, which would leave one of them out of reach.
    repair_indexes(bag);
    repair_indexes(logic::warehouse::warehouse_info_manager::getInstance());
    auto& costumes = logic::dress::full_set::full_set_info_manager::getInstance();
    costumes.add_normal();
    costumes.check_equip_exception();
    auto& pets = obj::pet_info_manager::getInstance();
    pets.check_equipment_duplicate();
    pets.check_equip_exception();
    pets.check_exception_use_index();
    bag.check_exception();
    logic::deck::info::deck_info_manager::getInstance().check_exception();
}

void apply_rebirth_pieces() { logic::rebirth_piece::rebirth_piece_manager::getInstance().refresh_use_piece(); }

void record_platform_user() {
    user_data& player = user_data::getInstance();
    // Without a uid there is nothing to record, and an unchanged one needs no sync, so a repeated
    // login with the same account stops here.
    if (player.platform_user_uid().empty() || player.platform_user_uid() == player.prev_platform_user_uid()) return;
    // Stored before the sync, so that the sync finds the new uid in place.
    player.prev_platform_user_uid(player.platform_user_uid());
    logic::save_data::save_data_manager::getInstance().sync();
}

// Only sends the request. The next step runs on the next frame whether or not an answer has come.
void check_ban() { user_connect_manager::getInstance().ban_get_req(); }

void check_korro_user() {
    namespace cards = logic::equipment::equipment_card;
    auto& records = tutorial::tutorial_data_manager::getInstance();
    constexpr int TAKEN = tutorial::tutorial_enum::TYPE_KORRO_VERSION_REWARD_TAKE;
    if (!conf::is_korro() || records.is_exist(TAKEN)) return;
    // The record goes first, so the bonus comes at most once per save.
    records.push_data(TAKEN, true, true);
    user_data::getInstance().gold_add(BONUS_GOLD, logic::log::log_enum::GOODS_REASON_KORRO_VERSION);
    user_data::getInstance().ruby_add(BONUS_RUBY, logic::log::log_enum::GOODS_REASON_KORRO_VERSION);
    cards::equipment_card_info_manager::getInstance().take_card(cards::equipment_card_enum::TYPE_ACCESSORY_GRADE_B, 1);
    // The confirm button carries an empty action and the login does not wait for it: leave is
    // three steps further on.
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::KORRO_VERSION_TAKE),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
}

void ask_server_time() { user_connect_manager::getInstance().send_my_info_req(); }

void end_offline_period() {
    // Without a session login the flag keeps its value, so the offline mark lasts until a login
    // that did reach the server.
    if (logic::Session::getInstance().did_login()) user_data::getInstance().is_recent_login_offline(false);
}

void leave() {
    // The prologue records this same scene when its story ends, so a player who quit before that
    // is sent to the prologue again.
    const bool has_seen_prologue =
        logic::story::story_data_manager::getInstance().is_exist(logic::story::story_enum::INDEX_SCENE1);
    stage_manager::getInstance().change_stage(has_seen_prologue ? stage_enum::ID_WORLD : stage_enum::ID_PROLOGUE);
}

// Indexes 0 to 7, one per frame. A new step needs only a place in this list, but it must stand
// before leave, which asks for the next stage.
constexpr void (*STEPS[])() = {repair_saves,     apply_rebirth_pieces, record_platform_user, check_ban,
                               check_korro_user, ask_server_time,      end_offline_period,   leave};

} // namespace

void state_enter_game::enter(stage_login* in_owner) {
    if (!in_owner) return;
    report_enter("state_enter_game", loading_gauge::LEVEL_ENTER_STAGE);
    // The state is a singleton, so a second login would otherwise find the counter past the end of
    // the table and do nothing.
    current_step_ = 0;
}

void state_enter_game::execute(stage_login* in_owner, double) {
    if (!in_owner) return;
    // Without the server this state begins while the cloud sync still runs, and its steps are for the saves that stay.
    if (logic::save_data::save_data_manager::getInstance().is_awaiting_cloud_copy()) return;
    do_process();
    // The early return above skips this line, so waiting for the cloud copy delays a step but
    // never drops one.
    ++current_step_;
}

void state_enter_game::do_process() {
    // After leave the counter is 8, the size of the table, so frames that still arrive while the
    // stage changes run nothing and do not ask for the change twice.
    if (current_step_ < std::ssize(STEPS)) STEPS[current_step_]();
}

} // namespace packbound::stages::login
