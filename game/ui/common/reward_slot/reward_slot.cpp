/*
 * Builds the widget that shows a reward and picks the colour of the slot behind it. The factory
 * chooses a slot class from the reward's type and from where it is shown; the constructor settles
 * record, size and touchability, and the class's init then fills the slot from them through the
 * shared helpers. The factory methods for decks and appearance info take out the cases they show
 * differently and leave the rest to make. Teardown is common to all the slots and lives in the
 * base class.
 */
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/deck/data/deck_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/show_window/show_window.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound {
namespace {

using obj::reward_data;
using equipment_table = logic::equipment::data::local_data;
using equipment_card_enum = logic::equipment::equipment_card::equipment_card_enum;

// A deck reward's amount and an item's count stand at these places whatever the slot's size.
constexpr engine::rect AMOUNT_BOX{-21, 90, 145, 39};
constexpr engine::rect COUNT_BOX{90, 29, 57, 39};
constexpr theme::text_style AMOUNT_STYLE{30, 0x000000};
constexpr double QUESTION_SIZE = 80;
constexpr theme::text_style QUESTION_STYLE{40, 0xFF9933};
/// The label lies over the slot's upper left.
constexpr engine::point TOP_LABEL_PLACE{-51, -16};
// The label spans x from -51 to 135 and y from -16 to 65, so it sticks out on both sides of a slot
// 103 wide.
constexpr engine::point TOP_LABEL_SIZE{186, 81};

} // namespace

// Width and height fall back to their defaults separately, for zero as well as for negative
// values: 50 by 0 gives a slot 50 wide with the default height.
reward_slot_abstract::reward_slot_abstract(std::optional<reward_data> in_reward, bool in_touchable, double in_width,
                                           double in_height)
    : data_(std::move(in_reward)), width_(in_width > 0 ? in_width : default_width()),
      height_(in_height > 0 ? in_height : default_height()) {
    set_touchable(in_touchable);
}

// The answer tells whether the slot has its picture; the picture's own answer about the symbol is
// not passed on.
bool reward_slot_equipment::set_symbol_pos(double in_x, double in_y) {
    if (pic_) pic_->set_symbol_pos(in_x, in_y);
    return pic_;
}

bool reward_slot_cube::set_symbol_pos(double in_x, double in_y) {
    if (pic_) pic_->set_symbol_pos(in_x, in_y);
    return pic_;
}

namespace {

/// The reward's picture at the slot's size.
user_pic* add_picture(engine::container* in_slot, const reward_data& in_reward, double in_width, double in_height,
                      bool in_touchable) {
    user_pic* const pic = kit::add_pic(in_slot, {0, 0, in_width, in_height});
    pic->set_touchable(in_touchable);
    obj::reward_manager::getInstance().set_reward_pic(pic, in_reward.type(), in_reward.index());
    return pic;
}

/// The amount of a deck's gold, ruby or items, which takes no touches.
engine::text_field* add_amount(engine::container* in_slot, const reward_data& in_reward) {
    // Returns null for a reward that is neither an item nor goods, so whoever keeps the result has
    // to check it.
    const bool is_item = in_reward.type() == obj::reward_enum::TYPE_ITEM;
    if (!is_item && !obj::reward_manager::is_goods_type(in_reward.type())) return nullptr;
    // A value of 500 reads "x500" for an item, "500G" for a gold type and "500" for other goods.
    const char* const format = is_item ? "x{0}" : obj::reward_manager::is_gold_type(in_reward.type()) ? "{0}G" : "{0}";
    // The goods box is centred on -21 + 145 / 2 = 51.5, the middle of a slot 103 wide. An item's
    // count starts at x = 90 instead and grows to the right.
    engine::text_field* const amount =
        kit::add_text(in_slot, is_item ? COUNT_BOX : AMOUNT_BOX, fill_text(format, in_reward.value()),
                      AMOUNT_STYLE.titled(), is_item ? text_align_enum::LEFT : text_align_enum::CENTER);
    amount->set_touchable(false);
    return amount;
}

/// A small card; one that opens its card keeps the small card's own size, whatever the slot's.
card_frame* add_card(engine::container* in_slot, int in_card_index, int in_count, bool in_opens_card, double in_width,
                     double in_height) {
    engine::callback<card_frame*> on_touch;
    // Stays empty for a card that opens nothing.
    if (in_opens_card)
        on_touch = {in_slot, [in_card_index] {
                        // The index is captured by value, so the handler does not read the slot's
                        // fields. A negative one stands for no card and gives neither click nor
                        // popup.
                        if (in_card_index < 0) return;
                        // The slot opens the card itself, so the touch clicks.
                        play_click();
                        logic::card::card_manager::getInstance().show_pick_card(in_card_index, false, false);
                    }};
    card_frame* const card = in_slot->add_child(
        engine::make<card_frame>(on_touch, in_opens_card ? -1 : in_width, in_opens_card ? -1 : in_height));
    card->set_info(in_card_index, in_count);
    return card;
}

// Shows a showcase of possible prizes under a question mark. The mark's box ends at the slot's
// right edge, so at a width of 103 it starts at x = 23.
template <class Showcase> void add_random_prize(engine::container* in_slot, double in_width, double in_height) {
    in_slot->add_child(engine::make<Showcase>(in_width, in_height))->show();
    kit::add_text(in_slot, {in_width - QUESTION_SIZE, 2, QUESTION_SIZE, QUESTION_SIZE}, "?", QUESTION_STYLE.titled(),
                  text_align_enum::RIGHT, text_align_enum::TOP);
}

template <class Picture>
Picture* add_stat_obj(engine::container* in_slot, const reward_data& in_reward, double in_width, double in_height) {
    Picture* const pic = in_slot->add_child(engine::make<Picture>("", in_width, in_height));
    // An index missing from the picture's table changes nothing shown, but the picture is returned
    // all the same, so the slot holds one either way.
    pic->set_info(in_reward.index(), false);
    return pic;
}

} // namespace

// Here the picture itself follows the slot's touchability, unlike in the goods and item slots,
// whose pictures take no touches.
void reward_slot::init() { add_picture(this, *data_, width_, height_, touchable()); }

// Both parts are kept in members because reset has to blank them later.
void reward_slot_goods::init() {
    pic_ = add_picture(this, *data_, width_, height_, false);
    txt_amount_ = add_amount(this, *data_);
}

void reward_slot_item::init() {
    add_picture(this, *data_, width_, height_, false);
    add_amount(this, *data_);
}

void reward_slot_equipment_card::init() {
    // The index of an equipment card stands for a kind of card, not for a piece; the enum's
    // helpers split it into the equipment type and the grade for the showcase.
    const int card = data_->index();
    add_child(engine::make<equipment_show_window>(width_, height_, false))
        ->reset(equipment_card_enum::get_equipment_type(card), equipment_card_enum::get_grade(card));
    ui_util::init_img(this, common_atlas(), embed_image_common_name::question);
    // Two cards alone carry a label; for the others the pointer stays null and the block below is
    // skipped.
    const char* const label = card == equipment_card_enum::TYPE_ALL_TOP10   ? embed_image_common_name::txt_top_10
                              : card == equipment_card_enum::TYPE_ALL_TOP20 ? embed_image_common_name::txt_top_20
                                                                            : nullptr;
    if (label) {
        // init_img is given just a place, so the size is set afterwards, and only if an image came
        // back.
        if (engine::image* const shown =
                ui_util::init_img(this, common_atlas(), label, TOP_LABEL_PLACE.x, TOP_LABEL_PLACE.y)) {
            shown->set_width(TOP_LABEL_SIZE.x);
            shown->set_height(TOP_LABEL_SIZE.y);
        }
    }
}

// A pet index missing from the table leaves the slot without contents. The armature's name serves
// twice, as the end of the resource path and as the name of the armature to show.
void reward_slot_pet::init() {
    // The pet's front view at the slot's corner, at its own size.
    if (const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(data_->index()))
        deco_util::init_deco(this, "kinemo/pet/" + pet->armature_name_front(), pet->armature_name_front(), 0, 0, false)
            ->set_touchable(touchable());
}

void reward_slot_abstract::on_dispose() {
    // The contents go first, a card cleared as it goes, then the borrowed record, then the size.
    const std::vector<engine::ref<engine::display_object>> parts = children();
    // The loop runs over a copy of the child list that holds references, so a change to the slot's
    // children cannot upset it and the parts live until the function ends. The cast finds the
    // cards whichever slot class made them.
    for (const auto& part : parts)
        if (auto* const card = dynamic_cast<card_frame*>(part.get())) card->clear();
    remove_children(true);
    // The init overrides that read the record dereference it unchecked, so they must not run after
    // this.
    data_.reset();
    width_ = 0;
    height_ = 0;
    sprite::on_dispose();
}

// Blanks the picture and the amount but leaves both in the slot. The answer is false whether or
// not there was anything to blank.
bool reward_slot_goods::reset() {
    if (pic_) pic_->reset();
    if (txt_amount_) txt_amount_->set_text("");
    return false;
}

// Passing false for opening means the card takes the slot's size and gets an empty touch handler.
void reward_slot_card::init() { card_ = add_card(this, data_->index(), 1, false, width_, height_); }

bool reward_slot_card::reset() {
    if (card_) card_->reset();
    return false;
}

void reward_slot_equipment::init() { pic_ = add_stat_obj<equipment_pic>(this, *data_, width_, height_); }
void reward_slot_cube::init() { pic_ = add_stat_obj<cube_pic>(this, *data_, width_, height_); }
void reward_slot_pet_card::init() { add_random_prize<pet_show_window>(this, width_, height_); }
void reward_slot_item_card::init() { add_random_prize<item_show_window>(this, width_, height_); }

// Shows the first card in the deck's list, with the boss card count as its number. The count test
// also keeps front() off an empty list, and a null deck is accepted.
void reward_slot_deck_boss::init() {
    // A deck without cards shows an empty card that opens nothing.
    if (deck_ && deck_->card_count() > 0) card_index_ = deck_->card_index_vec().front();
    // Because this card opens itself, add_card ignores the width and height passed here.
    card_ = add_card(this, card_index_, boss_card_count_, true, width_, height_);
}

// Gives a slot for each type except an equipment base without a piece, where it returns null, so
// callers must be ready for that. A size of 0 is passed on and becomes the slot's default.
engine::ref<reward_slot_abstract> reward_slot_factory::make(const reward_data& in_reward, bool in_touchable,
                                                            double in_width, double in_height) const {
    // Slot appears in no parameter, so it cannot be deduced and each call has to spell out
    // operator() with the class.
    const auto made = [&]<class Slot>(const reward_data& in_made) -> engine::ref<reward_slot_abstract> {
        return engine::make<Slot>(in_made, in_touchable, in_width, in_height);
    };
    switch (in_reward.type()) {
    case obj::reward_enum::TYPE_PET: return made.operator()<reward_slot_pet>(in_reward);
    case obj::reward_enum::TYPE_EQUIPMENT_CARD: return made.operator()<reward_slot_equipment_card>(in_reward);
    case obj::reward_enum::TYPE_EQUIPMENT: return made.operator()<reward_slot_equipment>(in_reward);
    case obj::reward_enum::TYPE_PET_CARD: return made.operator()<reward_slot_pet_card>(in_reward);
    case obj::reward_enum::TYPE_ITEM_CARD: return made.operator()<reward_slot_item_card>(in_reward);
    case obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX: {
        // A base without pieces has nothing to show.
        const auto* const row = equipment_table::getInstance().get_data_using_base_index(in_reward.index());
        if (!row) return nullptr;
        // The slot looks pieces up by their own index, so the base is swapped for the piece found:
        // if base 7 leads to a row with index 42, the slot gets equipment 42. The slot therefore
        // holds this new record and not the one passed in.
        return made.operator()<reward_slot_equipment>({obj::reward_enum::TYPE_EQUIPMENT, row->index(), 1, 1});
    }
    case obj::reward_enum::TYPE_CUBE:
    case obj::reward_enum::TYPE_CUBE_CARD: return made.operator()<reward_slot_cube>(in_reward);
    // A plain picture without an amount. TYPE_CARD, goods and items end up here too when make is
    // called directly.
    default: return made.operator()<reward_slot>(in_reward);
    }
}

engine::ref<reward_slot_abstract> reward_slot_factory::make_for_appear_info(const reward_data& in_reward,
                                                                            bool in_touchable, double in_width,
                                                                            double in_height) const {
    // The one type handled differently from make: a card is drawn as a small card frame instead of
    // a plain picture.
    if (in_reward.type() != obj::reward_enum::TYPE_CARD) return make(in_reward, in_touchable, in_width, in_height);
    return engine::make<reward_slot_card>(in_reward, in_touchable, in_width, in_height);
}

engine::ref<reward_slot_abstract> reward_slot_factory::make_for_deck(const logic::deck::data::deck_data* in_deck,
                                                                     bool in_touchable, int in_boss_card_count,
                                                                     double in_width, double in_height) const {
    if (!in_deck) return nullptr;
    // Tested before the reward is read, so a boss deck shows its card whatever reward it carries.
    if (in_deck->type() == logic::deck::deck_enum::TYPE_BOSS) {
        return engine::make<reward_slot_deck_boss>(in_deck, in_touchable, in_boss_card_count, in_width, in_height);
    }
    const reward_data reward{in_deck->reward_type(), in_deck->reward_index(), in_deck->reward_value(), 1};
    // Goods and items must be caught before make, whose default slot would show their picture
    // without the amount.
    if (obj::reward_manager::is_goods_type(reward.type()))
        return engine::make<reward_slot_goods>(reward, in_touchable, in_width, in_height);
    if (reward.type() == obj::reward_enum::TYPE_ITEM)
        return engine::make<reward_slot_item>(reward, in_touchable, in_width, in_height);
    return make(reward, in_touchable, in_width, in_height);
}

// Equipment and cubes are coloured by grade, which takes a table lookup; the other types have a
// fixed colour.
kit::hue reward_hue(const reward_data& in_reward) {
    if (obj::reward_enum::is_equipment_type(in_reward.type())) {
        const equipment_table& table = equipment_table::getInstance();
        // Equipment types other than TYPE_EQUIPMENT carry a base index, so they are looked up by
        // base.
        const auto* const row = in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT
                                    ? table.get_data_using_index(in_reward.index())
                                    : table.get_data_using_base_index(in_reward.index());
        // A missing row is passed on as grade -1, which leaves the choice of colour to
        // equipment_grade_hue; cubes below do the same.
        return equipment_grade_hue(row ? row->grade() : -1);
    }
    switch (in_reward.type()) {
    case obj::reward_enum::TYPE_CUBE:
    case obj::reward_enum::TYPE_CUBE_CARD: {
        // A cube and a cube card both carry a cube index, so one lookup serves the two.
        const auto* const row = logic::cube::data::local_data::getInstance().get_data_using_index(in_reward.index());
        return cube_grade_hue(row ? row->grade() : -1);
    }
    case obj::reward_enum::TYPE_PET:
    case obj::reward_enum::TYPE_PET_CARD: return kit::hue::green;
    case obj::reward_enum::TYPE_CARD:
    case obj::reward_enum::TYPE_DECK:
    case obj::reward_enum::TYPE_SKILL:
    case obj::reward_enum::TYPE_EQUIPMENT_CARD: return kit::hue::violet;
    // Types without a case above, such as items, get the neutral colour.
    default: return kit::hue::slate;
    }
}

} // namespace packbound
