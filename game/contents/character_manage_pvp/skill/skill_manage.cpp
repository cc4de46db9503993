#include "game/contents/character_manage_pvp/skill/skill_manage.h"

#include "game/contents/character_manage/layout.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage_pvp::skill {
namespace {

using character_manage::DUEL_RED;
namespace duel = character_manage::duel;
using skill_enum = logic::skill::skill_enum;

/// The duel loadout's skill.
constexpr theme::color TXT_COLOR_EQUIP = 0x00CCCC;
constexpr int TYPE_ALL = -1;
constexpr int NO_SKILL = -1;
// The duel's skill pictures and slots are 117 x 111; its cards stand 186 apart, the first 40 and 17 into the list.
constexpr engine::point PICTURE{117, 111};
constexpr double SLOT_PITCH = 145;
/// The two slots the duel does not use.
constexpr double UNUSED_SLOT_ALPHA = 0.5;
constexpr double CARD_PITCH = 186;
constexpr double CARD_LEFT = 40;
constexpr double CARD_TOP = 17;
/// Between two cards, whose ground ends above the frame's foot.
constexpr double CARD_GAP = 4;
/// Five card holders cover the screen's width wherever the list stands.
constexpr int CARD_HOLDERS = 5;

int full_set_index() { return static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index()); }

/// Into a slot of the duel loadout, after the equip sound.
bool set_equip_pvp(int in_slot, int in_skill_index) {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    return logic::skill::skill_manager::getInstance().set_equip_pvp(in_slot, full_set_index(), in_skill_index, true,
                                                                    true);
}

} // namespace

list::item::item(const engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_is_fixed)
    : card_of(in_atlas, in_box, PICTURE, true, in_is_fixed) {}

void list::item::refresh() {
    // A fling redraws every card when it ends.
    if (!data_ || is_strong_auto_move()) return;
    const logic::skill::data::skill_data& skill = *data_;
    // The cost line's words are the same in every language.
    character_manage::skill::info::fill_lines(
        *this, skill, skill.duration(), skill.ratio(),
        fill_text(character_manage::DUEL_SKILL_COST, skill.cooltime(), skill.need_mp()), true);
    const auto* const set = obj::outfit::current_info();
    const bool is_worn = set && set->pvp_data().skill_index == static_cast<int>(skill.index());
    character_manage::skill::info::paint_lines(*this, is_worn ? TXT_COLOR_EQUIP : character_manage::DUEL_RED);
}

void list::item::unselect() {
    card_of::unselect();
    if (pic_) pic_->set_touchable(true);
}

int list::item::skill_index() const { return data_ ? static_cast<int>(data_->index()) : -1; }

void list::card_rules::equip(int in_skill_index) { set_equip_pvp(skill_enum::SLOT_1, in_skill_index); }

skill_manage::skill_manage(engine::texture_atlas* in_atlas)
    : skill_part_of(character_manage::character_manage::TYPE_SKILL_MANAGE, in_atlas) {}

void skill_manage::init(engine::texture_atlas* /*in_atlas*/) {
    info_ = add_child(engine::make<info::info_skill>(atlas_));
    info_->set_position(duel::SKILL_INFO.x, duel::SKILL_INFO.y);
    info_->set_visible(false);
    // The row spaces its own slots; the part puts the row in its place.
    slot_ = add_child(engine::make<slot::slot_list>(atlas_));
    slot_->set_position(duel::SKILL_SLOTS.x, duel::SKILL_SLOTS.y);
    const std::vector<character_manage::tab_entry> tabs = {
        {TYPE_ALL, lang_text(lang_enum::TXT_ALL)},
        {skill_enum::TYPE_ATTACK, skill_enum::get_type_str(skill_enum::TYPE_ATTACK)},
        {skill_enum::TYPE_SUB, skill_enum::get_type_str(skill_enum::TYPE_SUB)}};
    // The part hears its tabs only while it listens, as it hears its slots.
    tab_ = add_child(engine::make<tab::tab_list>(atlas_, tabs));
    tab_->set_position(duel::SKILL_TABS.x, duel::SKILL_TABS.y);
}

void skill_manage::init_list(engine::texture_atlas* in_atlas) {
    // The cards are their 117 x 111 pictures, 69 apart from x 40 and y 17 of the list; only their lines, centred
    // under the picture, reach out over the gap on either side.
    const engine::rect list_box = duel::SKILL_LIST;
    const double text_width = CARD_PITCH - CARD_GAP;
    const double text_height = duel::FRAME.y - list_box.y - CARD_TOP - CARD_GAP;
    const list_layout cards{.axis = list_axis::horizontal,
                            .item_width = PICTURE.x,
                            .item_height = PICTURE.y,
                            .gap_h = CARD_PITCH - PICTURE.x,
                            .start_x = CARD_LEFT,
                            .start_y = CARD_TOP,
                            .pool_lines = CARD_HOLDERS,
                            .max_pool_lines = CARD_HOLDERS,
                            .starts_scrolling = false};
    if (list_obj_) return;
    const engine::rect card_box{-(text_width - PICTURE.x) / 2, 0, text_width, text_height};
    const bool is_fixed = character_manage::layout::fixed_frame::active();
    // Cards are made as the list fills, with the list's atlas; the list joins the part as it is made.
    list_obj_ = engine::make<list::list>(
        in_atlas, list_box, cards,
        [card_box,
         is_fixed](const engine::texture_atlas* in_list_atlas) -> engine::ref<character_manage::skill::list::card> {
            return engine::make<list::item>(in_list_atlas, card_box, is_fixed);
        },
        this);
}

void slot::slot_list::refresh() {
    // Only the first slot holds the duel skill; the other two are never given one.
    const auto* const set = obj::outfit::current_info();
    for (character_manage::skill::slot::skill_slot_base* const each : skill_slots())
        if (each->type() == skill_enum::SLOT_1) each->set_info(set ? set->pvp_data().skill_index : NO_SKILL);
}

slot::slot_list::slot_list(const engine::texture_atlas* in_atlas) {
    for (int at = 0; at < logic::dress::full_set::SKILL_SLOT_COUNT; ++at) {
        const engine::ref<slot> made = engine::make<slot>(at, in_atlas, this);
        if (at != skill_enum::SLOT_1) made->set_alpha(UNUSED_SLOT_ALPHA);
        made->set_position(at * SLOT_PITCH, 0);
        add_slot(made);
    }
}

bool slot::slot_list::take_off(int in_type) { return set_equip_pvp(in_type, NO_SKILL); }

bool list::card_rules::is_listed(const logic::skill::data::skill_data& in_skill) {
    return in_skill.index() != skill_enum::INDEX_DRAGON_FIRE_VARID;
}

} // namespace packbound::contents::character_manage_pvp::skill
