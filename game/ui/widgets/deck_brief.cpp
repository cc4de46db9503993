/*
 * Shows a deck's reward, name, progress and card strip, and turns a press into the deck's next
 * step. deck_action_type picks a number that selects the button's look in ACTIONS and later tells
 * act_on_deck what to do, so all three must agree on it. deck_brief works it out once, while it is
 * built, and reads it back from the button on a press. Both the button and the panel around it run
 * the leave callback before they call the deck manager.
 */
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/reward_detail_face.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound {
namespace {

using logic::deck::deck_manager;
using logic::deck::data::deck_data;
using logic::deck::info::deck_info_manager;

/// How far in the corners of a button picture stay whole as it stretches, and the button's size without a picture.
constexpr double ACTION_FACE_RIM = 28;
constexpr engine::point ACTION_FACE_SIZE{144, 136};

/// The button keeps one face; only its caption and the caption's colour tell the actions apart.
struct action_look {
    int text_id;
    theme::color color;
};
// Indexed by deck_action_btn's TYPE_ constants, so the rows must keep their order: 0 the look, 1
// the placing, 2 the reward.
constexpr action_look ACTIONS[] = {
    {lang_enum::DECK_VIEW, theme::WHITE},
    {lang_enum::CARD_EQUIP, theme::WHITE},
    {lang_enum::REWARD_TAKE, 0xFF9900},
};

constexpr theme::text_style HELD_MARK{32, 0xFFCC00};
constexpr double ACTION_WIDTH = 160;
constexpr double REWARD_RIM = 8;
constexpr double TUTORIAL_DELAY_MS = 100;

} // namespace

deck_action_btn::deck_action_btn(const kit::face& in_face, engine::point in_size, engine::callback<> in_callback,
                                 bool in_clicks) {
    btn_ = kit::add_button(this, {0, 0, in_size.x, in_size.y}, in_face, "", std::move(in_callback), in_clicks);
    // The caption is plain white or orange, without the kit's outline.
    btn_->caption()->set_outline(std::nullopt);
}

// The part that stretches begins 28 in from each edge: a picture of 144 by 136 gives {28, 28, 88,
// 80}. A picture must be larger than 56 both ways to leave such a middle.
deck_action_btn::deck_action_btn(engine::texture* in_texture, engine::callback<> in_callback)
    : deck_action_btn(in_texture
                          ? kit::face{in_texture,
                                      {ACTION_FACE_RIM, ACTION_FACE_RIM, in_texture->width() - 2 * ACTION_FACE_RIM,
                                       in_texture->height() - 2 * ACTION_FACE_RIM}}
                          : kit::button_face(kit::hue::blue),
                      in_texture ? engine::point{in_texture->width(), in_texture->height()} : ACTION_FACE_SIZE,
                      std::move(in_callback), false) {}

// Completeness is tested first, so a finished boss deck still offers its reward. An unfinished
// boss deck offers the look even when a card for it is at hand.
int deck_action_type(const deck_data& in_deck) {
    const deck_manager& decks = deck_manager::getInstance();
    if (decks.is_complete(in_deck.index())) return deck_action_btn::TYPE_REWARD_RECEIVE;
    const bool can_place =
        in_deck.type() != logic::deck::deck_enum::TYPE_BOSS && decks.has_equip_enable_card(in_deck.index());
    return can_place ? deck_action_btn::TYPE_EQUIP : deck_action_btn::TYPE_SHOW_DETAIL;
}

// The type is kept even when it lies outside the table: after set_info(3), type() tells 3 while
// the caption and its colour stay as they were.
void deck_action_btn::set_info(int in_type) {
    type_ = in_type;
    if (in_type < 0 || in_type >= std::ssize(ACTIONS)) return;
    btn_->text(lang_text(ACTIONS[in_type].text_id));
    btn_->caption()->set_color(ACTIONS[in_type].color);
}

// A type other than the reward opens the popup of an owned deck, and the flag is true for
// TYPE_EQUIP alone, so an unknown number acts as a plain look.
void act_on_deck(int in_type, int in_deck_index) {
    if (in_type == deck_action_btn::TYPE_REWARD_RECEIVE)
        deck_manager::getInstance().receive_reward(in_deck_index);
    else
        deck_manager::getInstance().show_detail_have_popup(in_deck_index, in_type == deck_action_btn::TYPE_EQUIP);
}

namespace ui::popups::deck_manage::inventory::list::card {

card_item_abstract::card_item_abstract(engine::texture* in_texture)
    : img_(in_texture ? ui_util::init_img_using_texture(this, in_texture, 0, 0) : nullptr) {}

card_item_have::card_item_have(engine::texture* in_texture, double in_mark_size) : card_item_abstract(in_texture) {
    // The mark's box takes its size from the picture, so a place without a picture gets no mark
    // either.
    if (const engine::image* place = image())
        txt_mark_ = kit::add_text(this, {0, 0, place->width(), place->height()}, "!", HELD_MARK.sized(in_mark_size));
}

card_list::card_list() : card_list(look{}) {}

card_list::card_list(const look& in_look) : look_(in_look) {
    const engine::texture_atlas* const atlas = look_.atlas ? look_.atlas : common_atlas();
    if (!atlas) return;
    fill_ = atlas->get_texture(look_.fill_frame);
    have_ = atlas->get_texture(look_.empty_frame);
    // From an atlas, a card at hand stands on the empty frame and the mark alone tells it apart;
    // the constructor with three pictures can give it a frame of its own.
    empty_ = have_;
}

// The look keeps its defaults here, so the places stand 46 apart and just an owned deck gets a
// strip.
card_list::card_list(engine::texture* in_fill, engine::texture* in_have, engine::texture* in_empty)
    : fill_(in_fill), have_(in_have), empty_(in_empty) {}

// The strip is built anew on each call, and the old places go first, so a false result leaves
// nothing of the deck shown before.
bool card_list::refresh(const deck_data* in_deck) {
    remove_children(true);
    // A deck without cards makes no slots.
    if (!in_deck || in_deck->card_index_vec().empty()) return false;
    const auto* const owned = deck_info_manager::getInstance().get_item(in_deck->index());
    // With marks_every_deck the loop also runs for a deck that is not owned; owned is then null,
    // and no place counts as filled.
    if (!owned && !look_.marks_every_deck) return false;
    double x = 0;
    for (const int card : in_deck->card_index_vec()) {
        const bool is_filled = owned && owned->is_equipped_card(card);
        const bool is_held = logic::card::info::card_info_manager::getInstance().get_count(card) > 0;
        // A held copy is news wherever it goes; in the short strip only for a place still open.
        const bool is_marked = is_held && (look_.marks_every_deck || !is_filled);
        // Take a card that is placed while another copy is held: the short strip shows it filled,
        // without a mark, but with marks_every_deck the mark wins and the place is drawn as one at
        // hand.
        const bool shows_fill = is_filled && !(is_marked && look_.marks_every_deck);
        engine::ref<card_item_abstract> place;
        if (shows_fill)
            place = engine::make<card_item_fill>(fill_);
        else if (is_marked)
            place = engine::make<card_item_have>(have_, look_.mark_size);
        else
            place = engine::make<card_item_empty>(empty_);
        add_child(place)->set_position(x, 0);
        // The step is the look's pitch, not the picture's width: at 46, four cards stand at 0, 46,
        // 92 and 138.
        x += look_.pitch;
    }
    return true;
}

} // namespace ui::popups::deck_manage::inventory::list::card

deck_brief::deck_brief(const deck_data& in_deck, double in_width, engine::callback<> in_on_leave,
                       const engine::texture_atlas* in_atlas)
    : deck_index_(in_deck.index()), is_owned_(deck_info_manager::getInstance().get_item(in_deck.index())),
      on_leave_(std::move(in_on_leave)) {
    const engine::rect whole{0, 0, in_width, HEIGHT};
    kit::add_face(this, reward_detail_face::well(in_atlas), whole);
    // The touch area spans the whole panel and is added before the button, so that the button
    // stands above it and gets its own presses.
    add_touch_area(this, whole, {this, &deck_brief::on_touch});

    // Each take cuts its share off the room, so their order sets the layout: a square for the
    // reward at the left, the button's column at the right, then the strip at the bottom, with the
    // name in what is left.
    engine::rect room = whole.grown(-theme::GAP);
    const engine::rect ground = kit::take_left(room, room.height);
    kit::add_face(this,
                  reward_detail_face::slot(
                      in_atlas, reward_hue(obj::reward_data{in_deck.reward_type(), in_deck.reward_index(), 0, 1})),
                  ground);
    const engine::rect prize = ground.grown(-REWARD_RIM);
    // When the factory makes no slot, the ground stays in view without a prize on it.
    if (const auto slot =
            reward_slot_factory::getInstance().make_for_deck(&in_deck, false, 1, prize.width, prize.height))
        add_child(slot)->set_position(prize.x, prize.y);

    const engine::rect button = kit::centered(kit::take_right(room, ACTION_WIDTH), ACTION_WIDTH, kit::BUTTON_HEIGHT);
    btn_action_ = add_child(engine::make<deck_action_btn>(reward_detail_face::button(in_atlas, kit::hue::blue),
                                                          engine::point{button.width, button.height},
                                                          engine::callback<>{this, &deck_brief::on_action}));
    btn_action_->set_position(button.x, button.y);
    // The type is worked out just for an owned deck; for another the button offers a look, and
    // on_action goes by is_owned_ before it reads the type.
    btn_action_->set_info(is_owned_ ? deck_action_type(in_deck) : deck_action_btn::TYPE_SHOW_DETAIL);

    using ui::popups::deck_manage::inventory::list::card::card_list;
    const engine::rect strip = kit::take_bottom(room, ui::popups::deck_manage::inventory::list::card::STRIP_HEIGHT, 0);
    kit::add_text(this, room, in_deck.name() + " " + deck_manager::getInstance().str_progress(deck_index_), theme::BODY,
                  text_align_enum::LEFT);
    card_list* const places = add_child(engine::make<card_list>());
    places->set_position(strip.x, strip.y);
    // A deck without cards has no strip, and says nothing of being owned.
    if (!places->refresh(&in_deck) && !in_deck.card_index_vec().empty())
        kit::add_text(this, strip, lang_text(lang_enum::TXT_DECK_NOT_HAVE), theme::CAPTION, text_align_enum::LEFT);
}

// The leave callback runs once on either path, because on_touch, which takes over for a deck that
// is not owned, calls it itself.
void deck_brief::on_action() {
    if (!is_owned_) return on_touch();
    on_leave_();
    act_on_deck(btn_action_->type(), deck_index_);
    auto& tutorials = tutorial::tutorial_manager::getInstance();
    // The tutorial moves on after the action has been asked for, and just while the card taking
    // part is playing.
    if (tutorials.is_playing(tutorial::tutorial_enum::TYPE_CARD_TAKE)) tutorials.next_step(TUTORIAL_DELAY_MS);
}

// For an owned deck the flag is false whatever the button offers, so a press beside the button
// opens the popup for a look and never for placing.
void deck_brief::on_touch() {
    on_leave_();
    if (is_owned_)
        deck_manager::getInstance().show_detail_have_popup(deck_index_, false);
    else
        deck_manager::getInstance().show_detail_popup(deck_index_);
}

} // namespace packbound
