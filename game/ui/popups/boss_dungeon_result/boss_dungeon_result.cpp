/*
 * Runs the result screen after a boss dungeon run, with the differences between modes read from
 * `act_result_rules`. `show` presents the parts hidden and starts the reveal, whose timer pops in
 * the first parts; `pop_choices` then brings the arrow, the buttons and the rewards. Once the
 * hub's button has popped in, `on_popped` sets `is_ready_`, which opens the choices, and decks
 * completed by a boss card are announced. From there the arrow leads to the next run's
 * confirmation and the hub button leaves the field.
 */
#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"

#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/popup/args/dungeon_special_enter_confirm_arg.h"
#include "game/ui/popup/args/reward_detail_deck_boss_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/popups/result/exp/exp_list.h"

namespace packbound::ui::popups {
namespace {

constexpr int BOSS_DUNGEON_ROW = 0;

// A card without a row in the table counts as no boss card.
bool is_boss_card(int in_card) {
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_card);
    return card && card->type == logic::card::card_enum::TYPE_BOSS;
}

} // namespace

// The fields not listed keep their defaults: no team status, no limit to one announced deck, and a
// reward list that scrolls.
const act_result_rules boss_dungeon_result::RULES{popup_enums::POPUP_BOSS_DUNGEON_RESULT, BOSS_DUNGEON_ROW, 0xFFDA0E,
                                                  logic::card::card_enum::INDEX_BOSS_ANDURIEL, ""};

void act_result::build_parts() {
    add_panel();
    // The arrow's label lies on the board, under everything after it.
    add_up_text(rules_.retry_color, lang_text(lang_enum::RETRY));
    add_gold_line();
    add_buff_dolls();
    // The team's bars come after the buff dolls, under the three buttons and the arrow.
    if (rules_.shows_team_status) exp_list_ = group_->add_child(engine::make<exp_list>(atlas_, rules_.pet_gauge_y));
    add_buttons();
    add_up_arrow();
}

bool act_result::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void boss_dungeon_result::onHide() {
    boss_dungeon_result_of::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// The clear backdrop stays as the base shows it: it takes the touches beyond the frame, so none reaches the field.
bool act_result::show(popup_arg in_arg) {
    if (!run_end_screen::show(in_arg)) return false;
    present_hidden(result_rewards());
    // The arrow and the hub's button wait for the pop-in.
    is_ready_ = false;
    reveal();
    return true;
}

// Completes the build on whichever load comes last. If the atlas is first, the arrow's flag is
// still false and nothing happens; the arrow's own call then finds the atlas's flag set and
// finishes.
void act_result::mark_loaded(bool& out_flag, bool in_other_flag) {
    out_flag = true;
    if (in_other_flag) finish_build();
}

void act_result::reveal_after(timeout_obj& io_timer, double in_delay_ms) {
    // The callback uses this result, so the timer's owner must clear it on disposal, as
    // `boss_dungeon_result_of` does.
    io_timer.set_timeout({this, [this] { pop_first(); }}, in_delay_ms);
}

void act_result::hide_parts() {
    hide_part(result_picture());
    hide_part(up_.text);
    hide_part(up_.arrow);
    if (rules_.stops_hidden_arrow) stop_arrow(up_);
    for (engine::display_object* const button : {btn_world_.get(), btn_inventory_.get(), btn_card_.get()})
        hide_part(button);
    hide_part(gold_line());
    if (!rules_.reward_list_scrolls && reward_list_) {
        // Hidden so, it keeps its scrolling off: popping it in only shows it.
        tween_scale_brief::kill_tween(reward_list_);
        reward_list_->hide();
    } else {
        hide_part(reward_list_);
    }
    // Modes without the team status have no buff dolls.
    if (buff_dolls()) buff_dolls()->hide(0, 0);
}

// The hub's button has to be in this list: its pop-in is what makes the screen ready.
void act_result::pop_choices() { pop({up_.arrow, up_.text, btn_world_, btn_inventory_, btn_card_, reward_list_}, 0); }

void act_result::on_popped(engine::display_object* in_part) {
    if (in_part != btn_world_) return;
    is_ready_ = true;
    // The buff dolls' timers fade in before the currency bar comes.
    show_status(true);
    on_ready();
    announce_boss_deck();
}

void act_result::announce_boss_deck() {
    const std::vector<obj::reward_data>& rewards = result_rewards();
    const auto card = std::find_if(rewards.begin(), rewards.end(), [this](const auto& in_reward) {
        // The type is tested first because an index means a card only for a card reward.
        return in_reward.type() == obj::reward_enum::TYPE_CARD &&
               (rules_.announced_card < 0 || in_reward.index() == rules_.announced_card) &&
               is_boss_card(in_reward.index());
    });
    if (card == rewards.end()) return;
    const auto& decks = logic::deck::info::deck_info_manager::getInstance();
    // Goes through the owned decks and passes over those already rewarded, without a row, without
    // this card or still incomplete. Only the first matching card of the rewards is considered,
    // but it may complete several decks.
    for (const auto& [index, owned] : decks.dic()) {
        if (owned.did_receive_reward) continue;
        const auto* const row = logic::deck::data::local_data::getInstance().get_data_using_index(index);
        if (!row || !row->is_include_card(card->index()) ||
            !logic::deck::deck_manager::getInstance().is_complete(index))
            continue;
        popup_manager::getInstance().show(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS,
                                          reward_detail_deck_boss_arg{index});
        if (rules_.announces_one_deck) return;
    }
}

void act_result::on_up() {
    if (!is_ready_) return;
    // With room in the bag the confirmation opens at once; with a full bag it opens only after OK.
    if (!logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return enter_next();
    const std::string question =
        *rules_.full_bag_question ? rules_.full_bag_question : lang_text(lang_enum::INVEN_FULL);
    popup_manager::getInstance().show_common_popup(
        question, common_popup_btn_data{common_popup::BTN_CANCEL, {}},
        common_popup_btn_data{common_popup::BTN_OK, {this, &act_result::enter_next}});
}

void act_result::enter_next() {
    const auto* const row =
        logic::dungeon_special::data::local_data::getInstance().get_data_using_index(rules_.special_row);
    // Without a row there is no entry to confirm, and the result simply stays open.
    if (!row) return;
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
                                      dungeon_special_enter_confirm_arg{row});
}

void act_result::on_world() {
    // Readiness is tested first, so a tap that comes too early does not use up the click.
    if (!is_ready_ || !claim_click(*this)) return;
    hide();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

} // namespace packbound::ui::popups
