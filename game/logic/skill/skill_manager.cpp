/*
 * Sells, grants and equips skills, and keeps a "new" mark for each skill type. Ownership lives in
 * skill_info_manager and the equipped skills in the full sets, so the marks are the only state
 * held here. A purchase or grant records ownership first and then sends EVENT_TAKE_SKILL; an equip
 * changes the full set, saves if asked, and only then announces, so a listener that reads back
 * finds the change in place. check_new_arrival and view_tab change the marks and store them with
 * the skill save data.
 */
#include "game/logic/skill/skill_manager.h"

#include <array>
#include <utility>

#include "engine/runtime/numbers.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/data/save_data.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/log/track_at_stage.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/data/save_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::logic::skill {

using dress::full_set::full_set_info_manager;
using obj::hero_manager;
using obj::reward_manager;
using save_data::save_data_manager;
using shop::shop_manager;
using full_set_save = dress::full_set::data::save_data;
using full_set_table = dress::full_set::data::local_data;

namespace {

/// By skill type.
constexpr std::array NEW_FLAG_KEYS{"n_a", "n_s", "n_c"};

const data::skill_data* find_row(int in_index) {
    return data::local_data::getInstance().get_data_using_index(in_index);
}

// An item exists here only for an owned skill, which is how buy and str_desc test ownership.
info::skill_info_manager& owned() { return info::skill_info_manager::getInstance(); }

auto* find_full_set(int in_index) { return full_set_info_manager::getInstance().get_item(in_index); }

// Taken from the key list, so is_type, save and load share one bound. is_new_ has room for three
// marks and must grow with the list.
constexpr int TYPE_COUNT = static_cast<int>(NEW_FLAG_KEYS.size());

bool is_type(int in_type) { return in_type >= 0 && in_type < TYPE_COUNT; }

/// The event and the notice of an equip or an unequip, the notice naming the removed skill on an unequip.
void announce_equip(skill_manager& io_manager, int in_slot, int in_skill_index, int in_removed_index,
                    bool in_need_dispatch, bool in_need_notice) {
    if (in_need_dispatch) io_manager.dispatch_event(skill_manager::EVENT_EQUIP_SKILL, in_slot, in_skill_index);
    const bool is_equip = in_skill_index != -1;
    // Skill -1 names nothing, so an unequip looks up the removed skill instead. An index without a
    // row drops the notice, but not the event, which has already gone out.
    const data::skill_data* row = find_row(is_equip ? in_skill_index : in_removed_index);
    if (!in_need_notice || !row) return;
    notice_manager::getInstance().show_notice(lang_text(
        lang_enum::TXT_SKILL_EQUIP, row->name(), lang_text(is_equip ? lang_enum::TXT_EQUIP2 : lang_enum::TXT_UNEQUIP)));
}

/// The "new" marks changed: saved with the skills, and told.
void announce_new(skill_manager& io_manager) {
    data::save_data::getInstance().save();
    io_manager.dispatch_event(skill_manager::EVENT_REFRESH_NEW);
}

} // namespace

// Unknown skill, owned skill and too low a level are all refused before sub_cost touches the
// purse. The pay type that shop_manager returns, not the row's cost type, decides which shortage
// is reported.
int skill_manager::buy(const data::skill_data* in_data) {
    if (!in_data || !find_row(in_data->index())) return enums::BUY_FAIL_REASON_NOT_EXIST;
    if (owned().get_item(in_data->index())) return enums::BUY_FAIL_REASON_ALREADY_BUY;
    if (!hero_manager::getInstance().check_enough_level(in_data->enable_level()))
        return enums::BUY_FAIL_REASON_ENABLE_LEVEL;
    const shop::cost_data price =
        shop_manager::getInstance().calc_product_cost_info2(in_data->cost_type(), in_data->cost_value());
    // The purse shows its own shortage popup.
    if (!user::user_data::getInstance().sub_cost(price.pay_type, price.cost, log::log_enum::GOODS_REASON_SKILL_BUY))
        return price.pay_type == shop::shop_enum::PAY_TYPE_RUBY ? enums::BUY_FAIL_REASON_RUBY_SHORTAGE
                                                                : enums::BUY_FAIL_REASON_GOLD_SHORTAGE;

    // Records what was paid; take and add_basic_skill pass -1 and 0 here for a free skill.
    if (!owned().add_item(in_data->index(), true, price.pay_type, price.cost)) return enums::BUY_FAIL_REASON_NOT_EXIST;
    dispatch_event(EVENT_TAKE_SKILL, in_data->index());
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_SKILL_BUY, in_data->name()));
    reward_manager::getInstance().show_detail_popup_skill(in_data->index(), true, true);
    log::track_at_stage(log::log_enum::CATEGORY_SKILL_BUY, in_data->name());
    return enums::BUY_OK;
}

// Checks neither level nor price, and shows no notice or popup; the event is the only
// announcement.
bool skill_manager::take(int in_index) {
    if (!owned().add_item(in_index, true, -1, 0)) return false;
    dispatch_event(EVENT_TAKE_SKILL, in_index);
    return true;
}

// The answer of add_item is not looked at, so a skill that is already owned is still equipped. The
// equip is saved but sends no event and shows no notice, and EVENT_TAKE_SKILL is not sent either.
// True means only that the full set has a row.
bool skill_manager::add_basic_skill(int in_full_set_index) {
    const auto* row = full_set_table::getInstance().get_data_using_index(in_full_set_index);
    if (!row) return false;
    owned().add_item(row->basic_skill(), true, -1, 0);
    set_equip(skill_enum::SLOT_1, in_full_set_index, row->basic_skill(), true, false, false);
    return true;
}

bool skill_manager::set_equip(int in_slot, int in_full_set_index, int in_skill_index, bool in_need_save,
                              bool in_need_dispatch, bool in_need_notice) {
    auto* full_set = find_full_set(in_full_set_index);
    if (!full_set) return false;
    // Read before the change, because after an unequip the slot no longer tells which skill the
    // notice should name.
    const int removed_index = full_set->get_skill_index(in_slot);
    if (in_skill_index == -1) {
        // A refused equip or unequip returns before anything is saved or announced.
        if (!full_set->unequip_skill_using_slot(in_slot)) return false;
    } else if (!full_set->equip_skill(in_slot == -1 ? full_set->find_proper_slot_index() : in_slot, in_skill_index)) {
        return false;
    }
    // With in_need_save false the change stays in memory, and storing it is left to a later save.
    if (in_need_save) {
        full_set_save::getInstance().save();
        save_data_manager::getInstance().sync();
    }
    announce_equip(*this, in_slot, in_skill_index, removed_index, in_need_dispatch, in_need_notice);
    return true;
}

bool skill_manager::set_equip_pvp(int in_slot, int in_full_set_index, int in_skill_index, bool in_need_dispatch,
                                  bool in_need_notice) {
    auto* full_set = find_full_set(in_full_set_index);
    if (!full_set) return false;
    // Equipping needs SLOT_1 and a hero level that reaches the skill's. Skill -1 skips both tests,
    // so a skill can be taken out at any level.
    if (in_skill_index != -1 && (in_slot != skill_enum::SLOT_1 || !has_enough_level(in_skill_index))) return false;
    // Stores the new skill and hands back the old one for the notice in one step.
    const int removed_index = std::exchange(full_set->pvp_data().skill_index, in_skill_index);
    announce_equip(*this, in_slot, in_skill_index, removed_index, in_need_dispatch, in_need_notice);
    pvp_hero::pvp_hero_connect_manager::getInstance().hero_skill_set(in_slot, in_skill_index);
    return true;
}

// An unknown skill counts as out of reach. Reaching the level exactly is enough: a level 10 hero
// passes for a skill that opens at 10.
bool skill_manager::has_enough_level(int in_skill_index) const {
    const data::skill_data* row = find_row(in_skill_index);
    return row && hero_manager::getInstance().level() >= row->enable_level();
}

// An unknown full set answers -1, the same value that set_equip takes for no skill.
int skill_manager::get_equip_index(int in_slot, int in_full_set_index) const {
    const auto* full_set = find_full_set(in_full_set_index);
    return full_set ? full_set->get_skill_index(in_slot) : -1;
}

bool skill_manager::is_equipped(int in_skill_index, int in_full_set_index) const {
    const auto* full_set = find_full_set(in_full_set_index);
    return full_set && full_set->is_equipped_skill(in_skill_index);
}

std::string skill_manager::str_ratio(int in_index, double in_ratio) const {
    const data::skill_data* row = find_row(in_index);
    if (!row) return "";
    // Rounded before the 100 is added: a ratio of 0.25 reads 125 for an attack skill and 25 for
    // any other type.
    return to_text(engine::round(in_ratio * 100) + (row->type() == skill_enum::TYPE_ATTACK ? 100 : 0));
}

std::string skill_manager::str_desc(const data::skill_data* in_data) const {
    if (!in_data) return "";
    // An owned skill reads the values copied when it was gained.
    const bool is_owned = owned().get_item(in_data->index()) != nullptr;
    const double ratio = is_owned ? owned().get_ratio(in_data->index(), 0) : in_data->ratio();
    const double probability = is_owned ? owned().get_probability(in_data->index()) : in_data->probability();
    // Ratio and probability are stored as fractions and shown as whole percentages, so 0.3 and
    // 0.05 fill in as 30 and 5. The duration goes in unscaled.
    return fill_text(in_data->desc(), engine::round(ratio * 100), engine::round(probability * 100),
                     in_data->duration());
}

// Matches one level only, so a hero who gains several at once needs a call for each: a call with
// 12 does not mark a skill that opens at 11. The answer tells whether the table has rows, not
// whether anything opened.
bool skill_manager::check_new_arrival(int in_hero_level) {
    const auto& rows = data::local_data::getInstance().data();
    bool has_arrival = false;
    for (const data::skill_data& row : rows) {
        if (row.enable_level() != in_hero_level) continue;
        has_arrival = true;
        // A type outside the known ones has no mark to set, but still counts as an arrival.
        if (is_type(row.type())) is_new_[row.type()] = true;
    }
    // After the loop, so that one save and one event cover every row of the level.
    if (has_arrival) announce_new(*this);
    return !rows.empty();
}

bool skill_manager::view_tab(int in_type) {
    // Also guards the index: an unknown type leaves here before is_new_ is touched. A mark that is
    // already clear causes no save and no event.
    if (!is_new_using_type(in_type)) return false;
    is_new_[in_type] = false;
    announce_new(*this);
    return true;
}

bool skill_manager::is_new_using_type(int in_type) const { return is_type(in_type) && is_new_[in_type]; }

engine::json skill_manager::save() const {
    auto saved = engine::json::object();
    // A type's number is its position in NEW_FLAG_KEYS, so reordering the keys would hand stored
    // marks to other types.
    for (int type = 0; type < TYPE_COUNT; ++type) saved.set(NEW_FLAG_KEYS[type], is_new_[type]);
    return saved;
}

// Null keeps the marks as they are. Loading sends no EVENT_REFRESH_NEW, unlike the other changes
// to the marks.
bool skill_manager::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    for (int type = 0; type < TYPE_COUNT; ++type) is_new_[type] = in_data[NEW_FLAG_KEYS[type]].as_bool();
    return true;
}

} // namespace packbound::logic::skill
