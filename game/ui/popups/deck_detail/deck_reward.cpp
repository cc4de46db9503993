/*
 * Turns a deck's reward type, index and value into what the deck screens show: a name, a detail
 * popup, a slot, or a bounty line. The wording of a bounty is decided in one place,
 * describe_bounty, and add_bounty only lays the answer out, so a caller with its own layout can
 * use the words alone. Nothing is kept between calls; what is built goes straight into the parent
 * given.
 */
#include "game/ui/popups/deck_detail/deck_reward.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <cmath>

#include "game/logic/deck/deck_enum.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/util/text_format.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"

namespace packbound::ui::popups::deck_reward {
namespace {

using reward_enum = obj::reward_enum;

} // namespace

std::string name(const deck_data& in_deck) {
    return obj::reward_manager::getInstance().str_reward(in_deck.reward_type(), in_deck.reward_index(),
                                                         in_deck.reward_value());
}

void show_detail(const deck_data& in_deck) {
    obj::reward_manager::getInstance().show_detail_popup(in_deck.reward_type(), in_deck.reward_index(),
                                                         in_deck.reward_value());
}

engine::display_object* add_slot(engine::container* in_parent, const engine::rect& in_box, const deck_data& in_deck,
                                 engine::texture* in_ground) {
    // The ground goes in before the slot so that the slot is drawn over it. It is added before the
    // slot is known to exist, so it remains in the parent when null is returned below.
    if (in_ground) kit::add_icon(in_parent, in_box, in_ground);
    // The slot keeps its own size, in the middle of the box.
    const engine::ref<reward_slot_abstract> slot =
        reward_slot_factory::getInstance().make_for_deck(&in_deck, false, 1, 0, 0);
    if (!slot) return nullptr;
    // A boss deck's card keeps the card's own size and hangs from the box's corner.
    if (in_deck.type() == logic::deck::deck_enum::TYPE_BOSS)
        in_parent->add_child(slot)->set_position(in_box.x, in_box.y);
    else
        in_parent->add_child(slot)->set_position(std::round(in_box.center().x - slot->width() / 2),
                                                 std::round(in_box.center().y - slot->height() / 2));
    // The caller gets a plain pointer without ownership, since the local reference ends here and
    // the parent holds the slot from now on.
    return slot.get();
}

std::optional<bounty_words> describe_bounty(int in_type, int in_index, double in_value) {
    // Gold carries a G after its amount and rubies show the amount alone. The fill is left out of
    // the braces, so it keeps its default, white.
    if (in_type == reward_enum::TYPE_GOLD_BOX || in_type == reward_enum::TYPE_RUBY)
        return bounty_words{true, fill_text(in_type == reward_enum::TYPE_RUBY ? "{0}" : "{0}G", in_value)};
    bounty_words words{
        false,
        fill_text("{0}x{1}", obj::reward_manager::getInstance().str_reward(in_type, in_index, in_value), in_value)};
    if (in_type == reward_enum::TYPE_EQUIPMENT) {
        const auto* const design = logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
        // An index without a row gives no words at all, not a white name: add_bounty then adds
        // nothing and returns two nulls.
        if (!design) return std::nullopt;
        words.fill = logic::equipment::equipment_enum::get_grade_color(design->grade());
    }
    return words;
}

bounty add_bounty(engine::container* in_parent, engine::rect in_box, const deck_data& in_deck, double in_amount_size,
                  double in_name_size, text_align_enum in_name_align) {
    const int type = in_deck.reward_type();
    const auto words = describe_bounty(type, in_deck.reward_index(), in_deck.reward_value());
    if (!words) return {};
    if (words->is_goods) {
        // Trims the left side so that picture and amount sit about the middle. In a box 424 wide
        // and 103 high, 212 - 154.5 = 57.5 units go, the picture takes the next 103, and the
        // amount gets what is left after the gap. The strip is positive only for a box more than
        // three times as wide as it is high. The box is a copy, so the caller's stays whole.
        if (in_name_align == text_align_enum::CENTER) kit::take_left(in_box, in_box.width / 2 - in_box.height * 1.5, 0);
        bounty made;
        made.picture =
            kit::add_icon(in_parent, kit::take_left(in_box, in_box.height, theme::GRID),
                          obj::reward_manager::getInstance().get_reward_icon_texture(type, in_deck.reward_index()));
        // The amount stands beside its picture, so it is left-aligned whatever alignment was asked
        // for; in_name_align steers only the trimming above and the name below.
        made.text = kit::add_text(in_parent, in_box, words->text, theme::text_style{in_amount_size, theme::WHITE},
                                  text_align_enum::LEFT);
        return made;
    }
    // White, or the grade's colour, without an outline.
    return {nullptr,
            kit::add_text(in_parent, in_box, words->text, theme::text_style{in_name_size, words->fill}, in_name_align)};
}

} // namespace packbound::ui::popups::deck_reward
