/*
 * Builds the page for a won deck or card, and leads from it to the deck's own screen. The drawing
 * methods stack strips on the page, choose whether it closes by itself, and record which tutorial
 * request the popup answers and with which button. The way on to the deck goes through `leave`,
 * which also stops the result's timer; `onHide` then tells the result to go on, unless a deck
 * screen is open that will do so. That screen must therefore be opened before `onHide` runs.
 */
#include "game/ui/popups/reward_detail/deck_reward_detail.h"

#include <algorithm>

#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/ui/tutorial.h"
#include "game/ui/card_frame/big/card_frame_big.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound::ui::popups {
namespace {

using logic::deck::deck_manager;
using logic::deck::data::deck_data;
using logic::deck::info::deck_info_manager;
using tutorial::tutorial_manager;
using deck_table = logic::deck::data::local_data;
namespace deck_enum = logic::deck::deck_enum;
using tutorial::tutorial_enum;

constexpr double DECK_STAGE_HEIGHT = 260;
constexpr double DECK_PICTURE_SIZE = 160;
constexpr double SMALL_CARD_SIZE = 104;
// Small enough for the panel to clear the currency bar on the shortest screen.
constexpr double CARD_STAGE_HEIGHT = 476;
/// The title's ribbon reaches this far above the panel.
constexpr double RIBBON_ABOVE = 40;

/// Shown by the time this one has faded out; one still opening then tells the result a second time.
bool is_deck_screen_open() {
    const popup_manager& popups = popup_manager::getInstance();
    return popups.is_show(popup_enums::POPUP_DECK_DETAIL_HAVE) ||
           popups.is_show(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS) ||
           popups.is_show(popup_enums::POPUP_DECK_DETAIL_BOSS);
}

void add_small_cards(engine::container* in_parent, const engine::rect& in_strip, const deck_data& in_deck) {
    // The gap after the last card is taken off before centring: three cards span 3 * 104 plus two
    // gaps, not three.
    const double pitch = SMALL_CARD_SIZE + theme::GRID;
    double x = kit::centered(in_strip, pitch * in_deck.card_count() - theme::GRID, 0).x;
    for (const int card : in_deck.card_index_vec()) {
        card_frame* const frame =
            in_parent->add_child(engine::make<card_frame>(nullptr, SMALL_CARD_SIZE, SMALL_CARD_SIZE));
        frame->set_info(card);
        frame->set_position(std::exchange(x, x + pitch), in_strip.y);
    }
}

} // namespace

void deck_reward_detail::made() {
    tutorial_manager::getInstance().add_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this,
                                                       &deck_reward_detail::on_tutorial_request);
}

std::string deck_reward_detail::draw_deck(int in_deck_index) {
    const bool is_boss_popup = id_of(*this) == popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS;
    // A boss deck's popup closes by itself even during a tutorial. Another deck's waits while one
    // is playing, so that the guide has time to point at its button.
    if (is_boss_popup || !tutorial_manager::getInstance().is_playing(tutorial::tutorial_enum::TYPE_NONE)) close_later();

    const engine::rect picture = add_stage(DECK_STAGE_HEIGHT, DECK_PICTURE_SIZE);
    const deck_data* const deck = deck_table::getInstance().get_data_using_index(in_deck_index);
    // An unknown deck leaves an empty stage under the plain title, with no text, button or
    // tutorial request set here.
    if (!deck) return lang_text(lang_enum::TXT_ALBUM_DECK);
    if (const auto slot =
            reward_slot_factory::getInstance().make_for_deck(deck, false, 1, picture.width, picture.height))
        page_->add_child(slot)->set_position(picture.x, picture.y);

    add_paragraph(is_boss_popup ? lang_text(lang_enum::TXT_DECK_COMPLETE, deck->name())
                                : lang_text(lang_enum::TXT_DECK3, deck->name()),
                  theme::HEADING);
    add_paragraph(lang_text(lang_enum::DECK_REWARD_TAKE_CONFIRM,
                            obj::reward_manager::getInstance().str_reward(deck->reward_type(), deck->reward_index(),
                                                                          deck->reward_value())));
    if (deck->type() != deck_enum::TYPE_BOSS) add_small_cards(page_, next(SMALL_CARD_SIZE), *deck);

    const engine::callback<> open{this, [this, in_deck_index] { show_deck(in_deck_index); }};
    lead_button_ = add_closing_button(lang_enum::TXT_DECK_SHOW, open);
    // The stage is the first strip, so it lies at the page's origin and the touch area covers it
    // exactly. Button and stage both go through `closing`, whose claimed click lets just one of
    // them open the deck.
    add_touch_area(page_, {0, 0, ROOM_WIDTH, DECK_STAGE_HEIGHT}, closing(open));
    if (!is_boss_popup) {
        tutorial_request_ = tutorial_enum::STATE_DETAIL_BTN_FIND;
        tutorial_type_ = tutorial_enum::TYPE_DECK_TAKE;
    }
    return lang_text(lang_enum::TXT_ALBUM_DECK);
}

std::string deck_reward_detail::draw_card(int in_deck_index, int in_card_index) {
    if (!tutorial_manager::getInstance().is_playing(tutorial_enum::TYPE_CARD_TAKE)) close_later();

    const engine::rect stage = add_stage(CARD_STAGE_HEIGHT, CARD_STAGE_HEIGHT - theme::MARGIN);
    card_frame_front* const face = page_->add_child(engine::make<card_frame_front>());
    // The smaller ratio keeps the whole card inside the stage. The position is that of the top
    // left corner, hence half the scaled size is taken from the stage's centre on each axis.
    const double scale = std::min(stage.width / card_frame_front::WIDTH, stage.height / card_frame_front::HEIGHT);
    face->set_scale(scale);
    face->set_position(stage.center().x - card_frame_front::WIDTH * scale / 2,
                       stage.center().y - card_frame_front::HEIGHT * scale / 2);
    // The face fills itself once its atlas is there.
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_card_index);
    face->add_event_listener(card_frame_front::EVENT_LOADED, face, [face, card] { face->set_info(card, false, 1); });

    // Without its deck the card stands alone, and `lead_button_` is not set here.
    if (const deck_data* const deck = deck_table::getInstance().get_data_using_index(in_deck_index)) {
        add_paragraph(lang_text(lang_enum::DECK_INCLUDE_CARD), theme::BODY, 1);
        deck_brief* const brief = page_->add_child(engine::make<deck_brief>(
            *deck, ROOM_WIDTH, engine::callback<>{this, &deck_reward_detail::leave}, atlas_.get()));
        brief->set_y(next(deck_brief::HEIGHT).y);
        lead_button_ = brief->action_btn();
    }
    // Of the two card popups, this one alone answers the tutorial's search for the equip button.
    if (id_of(*this) == popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE) {
        tutorial_request_ = tutorial_enum::STATE_EQUIP_BTN_FIND;
        tutorial_type_ = tutorial_enum::TYPE_CARD_TAKE;
    }
    return lang_text(lang_enum::TXT_CARD);
}

// While the guide speaks about it, the panel stands below her words, so that its title shows; as far as the screen
// allows.
bool deck_reward_detail::refresh_pos(double in_offset_x, double in_offset_y) {
    if (!detail_popup::refresh_pos(in_offset_x, in_offset_y)) return false;
    if (!tutorial_manager::getInstance().is_playing(tutorial::tutorial_enum::TYPE_NONE)) return true;
    // This can push the panel down but not up, and pushes no further than `lowest`. With `clear`
    // at 300 and `lowest` at 250, a panel at 100 goes to 250, and one already at 280 stays there.
    const double clear = tutorial::MESSAGE_BOX.bottom() + theme::GAP + RIBBON_ABOVE;
    const double lowest = enums::HEIGHT() - group_height_ - theme::GRID;
    group_->set_y(std::max(group_->y(), std::min(clear, lowest)));
    return true;
}

void deck_reward_detail::on_tutorial_request(int in_state) {
    // The state must match and the tutorial recorded with it must be playing. A popup whose
    // drawing recorded neither keeps -1 in both fields.
    if (in_state != tutorial_request_ || !tutorial_manager::getInstance().is_playing(tutorial_type_)) return;
    // While the popup fades out, the guide gets no target rather than a button about to go.
    tutorial::point_tutorial_at(tween_state() == tween_enum::STATE_PLAYING_HIDE ? nullptr : lead_button_.get());
}

void deck_reward_detail::leave() {
    // The page stops taking touches before the fade starts, so a second press cannot reach its
    // buttons while it goes.
    page_->set_touchable(false);
    hide();
    game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
}

void deck_reward_detail::show_deck(int in_deck_index) {
    // The deck's screen is asked for right after the hide, so that `onHide` can find it open and
    // leave the result to it. An owned deck gets the screen for owned ones.
    leave();
    if (deck_info_manager::getInstance().get_item(in_deck_index))
        deck_manager::getInstance().show_detail_have_popup(in_deck_index, false);
    else
        deck_manager::getInstance().show_detail_popup(in_deck_index);
    tutorial::advance_tutorial(tutorial_enum::TYPE_DECK_TAKE);
}

void deck_reward_detail::onHide() {
    detail_popup::onHide();
    // Every won deck or card closes for good, before the result hears of it: its next reward may take the same id.
    popup_manager::getInstance().remove_item(id_of(*this));
    // An owned deck's screen, and a boss deck's, tell the result themselves when they close.
    if (!is_deck_screen_open()) game_etc_manager::getInstance().dispatch_show_reward_take_popup();
}

} // namespace packbound::ui::popups
