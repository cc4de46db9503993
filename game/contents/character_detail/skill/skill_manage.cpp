/*
 * Builds the skill part of a read-only character view: a row of three slots and the panel
 * describing one skill. Showing the part runs the base show, writes the loadout's skill index into
 * the first slot, then selects that slot. The selection event carries the index back to the part,
 * which has the panel look it up in the skill table. The panel and the row never call each other.
 */
#include "game/contents/character_detail/skill/skill_manage.h"

#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/data/unit_inventory_data.h"

namespace packbound::contents::character_detail::skill {
namespace {

constexpr engine::point SLOT_SIZE{117, 111};
constexpr double SLOT_PITCH = 145;
constexpr int SLOT_COUNT = 3;
constexpr double PADDING = 12;
// A short room puts the texts beside the picture.
constexpr double SHOWCASE_HEIGHT = 400;

const logic::skill::data::skill_data* find_skill(int in_skill_index) {
    return logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
}

} // namespace

namespace info {

using namespace character_manage::skill::info;

info_panel::info_panel(const engine::rect& in_room, engine::point in_picture) {
    const engine::rect room = in_room.grown(-PADDING);
    // The height compared is what remains after the padding is taken off, not the height passed
    // in.
    place_picture(*this, room.height < SHOWCASE_HEIGHT ? init_banner(*this, this, room, in_picture, {}).picture
                                                       : init_column(*this, this, room, true, in_picture));
}

bool info_panel::set_info(int in_skill_index) {
    const auto* const skill = find_skill(in_skill_index);
    // The lookup comes before any write, so an unknown index leaves type, index and lines still
    // agreeing.
    if (!skill) return false;
    skill_type_ = skill->type();
    skill_index_ = in_skill_index;
    // A ratio of 0 or less reads as 1.
    fill_lines(*this, *skill, skill->duration(), skill->ratio() > 0 ? skill->ratio() : 1);
    return true;
}

} // namespace info

namespace slot {

bool detail_slot::select() {
    // An empty slot can have no icon, hence the null test here and in `unselect`.
    if (pic_) pic_->set_touchable(false);
    return skill_slot_of::select();
}

bool detail_slot::unselect() {
    if (pic_) pic_->set_touchable(true);
    return skill_slot_of::unselect();
}

slot_strip::slot_strip(const engine::texture_atlas* in_atlas, const engine::rect& in_strip,
                       std::optional<double> in_unused_alpha, slot_maker in_make_slot) {
    // Selecting the selected slot again selects it again and says so.
    takes_off = false;
    for (int at = 0; at < SLOT_COUNT; ++at) {
        const engine::ref<character_manage::skill::slot::skill_slot_base> added = in_make_slot(at, in_atlas, this);
        // The middle slot is centred and its neighbours stand one pitch to either side: in a strip
        // at x 0, 600 wide, the left edges are 96.5, 241.5 and 386.5, rounded to 97, 242 and 387.
        added->set_position(std::round(in_strip.x + in_strip.width / 2 + (at - 1) * SLOT_PITCH - SLOT_SIZE.x / 2),
                            std::round(in_strip.y + (in_strip.height - SLOT_SIZE.y) / 2));
        if (at > 0 && in_unused_alpha) added->set_alpha(*in_unused_alpha);
        add_slot(added);
    }
}

bool slot_list::refresh(bool in_is_hero) {
    const auto* const set = in_is_hero ? obj::outfit::current_info() : nullptr;
    // A null `set` is a failure only for the player's own hero; for the opponent it selects the
    // other source below.
    if (in_is_hero && !set) return false;
    // Only the first slot ever holds the loadout's skill; -1, or one not in the table, empties it.
    skill_slots().front()->set_info(set ? set->pvp_data().skill_index
                                        : logic::pvp_hero::pvp_hero_manager::getInstance().enemy_data().skill_index);
    return true;
}

bool slot_strip::select_using_slot_index(int in_type) {
    if (!select_using_type(in_type)) return false;
    selected_by_touch(in_type);
    return true;
}

} // namespace slot

void skill_manage::show(bool in_is_hero) {
    // The base show comes first because the part listens only while shown, and the selection made
    // next must be heard to fill the panel.
    manage_part_abstract::show(in_is_hero);
    refresh_shown(in_is_hero);
}

} // namespace packbound::contents::character_detail::skill
