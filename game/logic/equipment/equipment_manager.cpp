/*
 * Carries out the player's equipment actions on top of the inventory manager: picking, buying,
 * receiving and wearing pieces, plus sorting, naming and the tabs' "new" marks. Adding a piece
 * answers its inventory index, which is then used to fetch or equip it; a negative index means
 * that nothing was added. Inventory indexes and equipment table indexes are both plain ints and
 * must not be mixed up. The marks in is_new_ are kept here and pass through save() and load().
 */
#include "game/logic/equipment/equipment_manager.h"

#include <tuple>

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/data/save_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/chance.h"
#include "game/logic/util/lists.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/args/equipment_pick_premium_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::equipment {

using info::equipment_info;

namespace {

/// A piece's wearer field that sets no restriction.
constexpr int ANY_WEARER = -1;

/// The keys of the tabs' "new" marks, by tab.
constexpr std::array NEW_MARK_KEYS{equipment_manager::KEY_IS_NEW_WEAPON, equipment_manager::KEY_IS_NEW_ARMOR,
                                   equipment_manager::KEY_IS_NEW_ACCESSORY};
/// By attack range.
constexpr std::array<lang_enum::text_id, 3> PET_RANGE_TEXTS{lang_enum::TXT_EQUIPMENT_TYPE_PET_SHORT,
                                                            lang_enum::TXT_EQUIPMENT_TYPE_PET_MID,
                                                            lang_enum::TXT_EQUIPMENT_TYPE_PET_LONG};

info::equipment_info_manager& inventory() { return info::equipment_info_manager::getInstance(); }

} // namespace

bool inventory_is_full() { return stat_obj::stat_obj_manager::getInstance().check_inventory_max(false); }

bool inventory_lacks_room_for_ten() {
    // The whole batch must fit, but filling the inventory exactly is allowed: were the limit 100,
    // 90 held objects would pass and 91 would not.
    return stat_obj::stat_obj_manager::getInstance().inventory_obj_count() +
               equipment_card::equipment_card_enum::PICK_NORMAL_MULTI_COUNT >
           stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX;
}

bool equipment_manager::pick_free(int in_card_type, bool in_use_card) {
    // A full inventory ends the call before pick_ is reached, so no card is spent on a pick that
    // has no room.
    if (stat_obj::stat_obj_manager::getInstance().check_inventory_max(true)) return false;
    return pick_.pick_free(in_card_type, in_use_card);
}

// The refusals for a missing piece, a full inventory and a piece that cannot be held all come
// before the payment, so none of them costs the player anything. The result is BUY_OK or one of
// the failure reasons.
int equipment_manager::buy(const equipment_info* in_info) {
    if (!in_info) return enums::BUY_FAIL_REASON_NOT_EXIST;
    if (stat_obj::stat_obj_manager::getInstance().check_inventory_max(false)) return enums::BUY_FAIL_REASON_MAX;
    if (!info::can_hold(inventory(), in_info->equipment_index())) return enums::BUY_FAIL_REASON_NOT_EXIST;

    shop::shop_manager& shop = shop::shop_manager::getInstance();
    const int paid = shop.sub_cost2(in_info->pay_type(), in_info->cost(), log::log_enum::GOODS_REASON_EQUIPMENT_BUY);
    // The shop's own refusal is handed on unchanged, so callers can see answers beyond those named
    // in this method.
    if (paid != enums::BUY_OK) return paid;

    // add_item answers an inventory index, which is looked up at once to get the stored piece
    // rather than the offered one.
    equipment_info* piece = inventory().get_item_using_inventory_index(
        inventory().add_item(in_info, in_info->pay_type(), in_info->cost(), true, true));
    if (!piece) return enums::BUY_FAIL_REASON_NOT_EXIST;
    // The offer is reported as bought only once the piece is in the inventory. After this line
    // only the stored piece is read, so in_info need not outlive the shop's update.
    equipment_shop_info_manager::getInstance().buy_item(in_info);
    dispatch_refresh_shop(-1); // every type
    obj::reward_manager::getInstance().show_detail_popup_equipment(piece->equipment_index(), piece, true, true, true,
                                                                   logic::equipment::equipment_kind::NONE,
                                                                   logic::equipment::equipment_kind::NONE);
    // A piece without a design row is not tracked, but the purchase still stands.
    if (piece->base_data())
        log::log::getInstance().track_event(log::log_enum::CATEGORY_EQUIPMENT_BUY,
                                            equipment_enum::str_equipment(piece->type()),
                                            to_text(piece->equipment_index()));
    shop.dispatch_remake_list();
    return enums::BUY_OK;
}

bool equipment_manager::take(const equipment_info* in_info) {
    // A pay type of -1 and a cost of 0 mark a piece that was not paid for. Index 0 is a valid
    // place, so the test is for 0 or more.
    return inventory().add_item(in_info, -1, 0, true, true) >= 0;
}

bool equipment_manager::add_basic_equipment(int in_full_set_index) {
    const auto* set = dress::full_set::data::local_data::getInstance().get_data_using_index(in_full_set_index);
    if (!set) return false;
    // Adds one piece and puts it on the hero of this set. If adding fails, only the equipping is
    // skipped, and the other piece is still tried; the method's true therefore says that the set
    // exists, not that both pieces arrived.
    const auto grant = [&](int in_equipment_index, unsigned in_slot) {
        const int index = inventory().add_item_using_data_index(in_equipment_index, -1, 0, true, true);
        if (index >= 0) set_equip(in_slot, obj::unit_enum::UNIT_TYPE_HERO, in_full_set_index, index, true, false);
    };
    grant(set->basic_weapon(), equipment_enum::TYPE_WEAPON);
    // The set's basic armour goes into the shield slot, not into the body armour slot TYPE_ARMOR.
    grant(set->basic_armor(), equipment_enum::TYPE_SHIELD);
    return true;
}

bool equipment_manager::show_pick_premium_confirm_popup(unsigned in_grade_type, unsigned in_equipment_type,
                                                        engine::callback<> in_callback) {
    // An empty callback would leave the popup with nothing to run on confirmation, so it is not
    // shown at all.
    if (!in_callback) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM,
                                      {in_grade_type, in_equipment_type, std::move(in_callback)});
    return true;
}

// Each of the three places accepts the normal or the high version, and the two may be mixed:
// weapon 308, shield 147 and ring 149 make a set.
bool equipment_manager::is_lava_set(const equipment_info* in_weapon, const equipment_info* in_shield,
                                    const equipment_info* in_accessory) const {
    if (!in_weapon || !in_shield || !in_accessory) return false;
    const int weapon = in_weapon->equipment_index();
    const int shield = in_shield->equipment_index();
    return (weapon == equipment_enum::INDEX_WEAPON_LAVA || weapon == equipment_enum::INDEX_WEAPON_LAVA_HIGH) &&
           (shield == equipment_enum::INDEX_SHIELD_LAVA || shield == equipment_enum::INDEX_SHIELD_LAVA_HIGH) &&
           equipment_enum::is_lava_ring(in_accessory->equipment_index());
}

bool equipment_manager::has_grade(int in_equipment_index, unsigned in_type) const {
    // Body armour and the croong hammers count as having no grade; the billy short swords are not
    // excluded.
    return in_type != equipment_enum::TYPE_ARMOR && !equipment_enum::is_croong_hammer(in_equipment_index);
}

info::equipment_info* equipment_manager::get_equipped_info(unsigned in_slot, int in_unit_type,
                                                           int in_unit_index) const {
    // Goes in two steps, from slot and wearer to an inventory index, and from there to the piece.
    return inventory().get_item_using_inventory_index(get_equip_index(in_slot, in_unit_type, in_unit_index));
}

// Leads from a place in the inventory to a row of the equipment table; -1 when no piece lies
// there.
int equipment_manager::get_equipment_index_using_inventory_index(int in_inventory_index) const {
    const equipment_info* piece = inventory().get_item_using_inventory_index(in_inventory_index);
    return piece ? piece->equipment_index() : -1;
}

int equipment_manager::get_equipment_base_index_using_inventory_index(int in_inventory_index) const {
    const equipment_info* piece = inventory().get_item_using_inventory_index(in_inventory_index);
    return piece ? piece->base_index() : -1;
}

int equipment_manager::get_random_equipment_index_using_base_index(int in_base_index) const {
    const auto rows = data::local_data::getInstance().get_data_vec_using_base_index(in_base_index);
    // Several equipment rows can share one design row, and one of them is drawn. A missing list or
    // an empty draw ends as -1.
    const auto* row = rows ? chance::choose(*rows) : nullptr;
    return row ? row->index() : -1;
}

// A negative answer puts the left piece first. Locked pieces lead, then higher grade, higher
// level, lower type and higher equipment index, each deciding only when those before it tie.
// Pieces whose rows are missing compare as equal.
int equipment_manager::sort_inventory(const equipment_info* in_left, const equipment_info* in_right) {
    if (!in_left || !in_right || !in_left->data() || !in_right->data()) return 0;
    if (in_left->is_lock() != in_right->is_lock()) return in_left->is_lock() ? -1 : 1;
    // Grades are compared by rank because their constants are out of order: an unlocked GRADE_A
    // piece of level 10 comes before an unlocked GRADE_C_61 piece of level 60.
    const unsigned grades = equipment_enum::grade_compare(in_left->data()->grade(), in_right->data()->grade());
    if (grades == equipment_enum::GRADE_COMPARE_RESULT_LEFT_HIGH) return -1;
    if (grades == equipment_enum::GRADE_COMPARE_RESULT_RIGHT_HIGH) return 1;
    if (in_left->lv() != in_right->lv()) return in_left->lv() > in_right->lv() ? -1 : 1;
    if (!in_left->base_data() || !in_right->base_data()) return 0;
    if (in_left->type() != in_right->type()) return in_left->type() < in_right->type() ? -1 : 1;
    if (in_left->equipment_index() != in_right->equipment_index())
        return in_left->equipment_index() > in_right->equipment_index() ? -1 : 1;
    return 0;
}

std::string equipment_manager::str_name(const base_data::equipment_base_data* in_base) const {
    return in_base ? in_base->name() : std::string();
}

std::string equipment_manager::str_name_with_grade(const std::string& in_name, unsigned in_grade) const {
    return fill_text("{0} <{1}>", in_name, equipment_enum::str_grade(in_grade, true));
}

std::string equipment_manager::str_equip_type(int in_unit_type, int in_unit_range, int in_unit_index) const {
    if (in_unit_type == obj::unit_enum::UNIT_TYPE_HERO) return lang_text(lang_enum::TXT_EQUIPMENT_TYPE_HERO);
    if (in_unit_type != obj::unit_enum::UNIT_TYPE_PET) return {};
    // A named pet takes precedence over the attack range; if its row is missing, the text is empty
    // rather than a general one.
    if (in_unit_index != ANY_WEARER) {
        const obj::pet_data* pet = obj::pet_table::getInstance().get_data_using_index(in_unit_index);
        return pet ? lang_text(lang_enum::TXT_EQUIPMENT_TYPE, pet->name()) : std::string();
    }
    const lang_enum::text_id* text = lists::at(PET_RANGE_TEXTS, in_unit_range);
    // A range outside the table falls back to the text for pets in general.
    return lang_text(text ? *text : lang_enum::TXT_EQUIPMENT_TYPE_PET);
}

bool equipment_manager::view_tab(int in_tab) {
    const bool* is_new = lists::at(is_new_, in_tab);
    // An unknown tab or one without a mark changes nothing, so viewing a tab again causes no
    // further save or event.
    if (!is_new || !*is_new) return false;
    // The mark is cleared before the save and the event, so that both work with the new state.
    is_new_[in_tab] = false;
    data::save_data_etc::getInstance().save();
    dispatch_event(EVENT_REFRESH_NEW);
    return true;
}

void equipment_manager::reset() {
    // Clears all marks and tells the listeners, but unlike view_tab writes no save.
    is_new_ = {};
    dispatch_event(EVENT_REFRESH_NEW);
}

engine::json equipment_manager::save() const {
    engine::json saved;
    // Tabs are matched to keys by position, so NEW_MARK_KEYS needs one key per mark in the same
    // order; load() relies on the same pairing.
    for (std::size_t tab = 0; tab < is_new_.size(); ++tab) saved.set(NEW_MARK_KEYS[tab], is_new_[tab]);
    return saved;
}

bool equipment_manager::load(const engine::json& in_data) {
    // Without saved data the marks stay as they are. Loading sends no refresh event in either
    // case.
    if (in_data.is_null()) return false;
    for (std::size_t tab = 0; tab < is_new_.size(); ++tab) is_new_[tab] = in_data[NEW_MARK_KEYS[tab]].as_bool();
    return true;
}

} // namespace packbound::logic::equipment
