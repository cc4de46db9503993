/*
 * Shows the pet behind a monster in three panels that share one room: its stats, the monster's
 * skill, and what the player's own pet of that kind wears. set_arg stores the monster and its
 * level, begin_fill turns the monster into a pet index, and fill_panels hands both to the panels
 * and leaves the stats showing. After that the show methods only switch which panel is visible.
 * The equipment panel also listens to the game's events while it lives, and redraws its slots when
 * a piece is put on or taken off.
 */
#include "game/ui/popups/monster_pet_detail/monster_pet_detail.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/pet/info_skill.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/contents/character_manage/pet_inventory/info_cube.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"
#include "game/contents/character_manage/view/character_view.h"
#include "game/contents/pet_select/pet_select_take/pet/pet_manage.h"
#include "game/contents/pet_select/pet_select_take/view/character_view.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {
namespace {

namespace manage = contents::character_manage;

/// The equipment part's own type among the character screen's parts.
constexpr int PART_TYPE = 4;

// The table's answer is passed on as it is, null included, so a caller has to test it before
// reading the record.
const obj::pet_data* pet_row(int in_pet_index) {
    return obj::pet_table::getInstance().get_data_using_index(in_pet_index);
}

} // namespace

// Only stores the values. pet_index_ still belongs to the previous monster until begin_fill runs,
// so nothing should read the two together in between.
void monster_pet_detail::monster_pet_detail::set_arg(const monster_pet_detail_arg& in_arg) {
    monster_pet_index_ = in_arg.monster_index;
    monster_lv_ = in_arg.lv;
}

void monster_pet_detail::monster_pet_detail::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
    stop_music();
}

// -1 for a monster that is no pet's.
void monster_pet_detail::monster_pet_detail::begin_fill() {
    // Derived from the stored monster index, so set_arg has to come before the fill.
    pet_index_ = obj::monster_enum::convert_monster_index_to_pet_index(monster_pet_index_);
}

int monster_pet_detail::monster_pet_detail::pet_index() const { return pet_index_; }

bool monster_pet_detail::monster_pet_detail::has_subject() const {
    // Asks for the monster's record, not the pet's, so a monster without a pet still counts as a
    // subject. fill_panels dereferences this same lookup without a test, and may therefore run
    // only while this holds.
    return obj::monster_table::getInstance().get_data_using_index(monster_pet_index_) != nullptr;
}

// The stat panel and the equipment part stand in the pet views' room.
monster_pet_detail::monster_pet_stat::monster_pet_stat(const engine::texture_atlas* in_atlas)
    : pet_stat(in_atlas, {.line = theme::WHITE}) {
    // Hidden from the start, so that a monster without a pet's record shows no ability line either.
    contents::character_manage::hide_pet_stat_ability(*this);
}

bool monster_pet_detail::monster_pet_stat::set_info(int in_pet_index, int in_level) {
    // Emptied before the lookup, so that the early return cannot leave the previous pet's lines on
    // the panel.
    reset();
    const obj::pet_data* const pet = pet_row(in_pet_index);
    if (!pet) return false;
    // A monster grows past the last level of a pet.
    obj::unit_stat stat;
    // The base stats are the pet's, while the unit type passed along is a monster's. The result
    // goes into a local stat, so the figures shown here are not written back to the pet's record.
    obj::stat_manager::getInstance().refresh_stat(stat, pet->base_stat(), in_level, obj::unit_enum::UNIT_TYPE_MONSTER);
    // The name line joins the monster's level with the pet's name, not with the monster's own.
    contents::character_manage::fill_pet_stat(*this, *pet,
                                              obj::stat_manager::getInstance().str_level_name(in_level, pet->name()),
                                              stat, contents::character_manage::pet_stat_order::attack_first, false);
    return true;
}

monster_pet_detail::monster_pet_inventory::monster_pet_inventory(engine::texture_atlas* in_atlas)
    : manage_part_abstract_of(PART_TYPE, in_atlas) {
    constexpr engine::rect room = PET_PANEL_ROOM;
    info_ = add_child(engine::make<manage::inventory::info::info_equipment>(in_atlas));
    info_->hide();
    cube_info_ = add_child(engine::make<manage::pet_inventory::info::info_cube>(in_atlas));
    cube_info_->hide();
    // The row in the middle of the room.
    slot_ = add_child(engine::make<manage::pet_inventory::slot::slot_list>(in_atlas));
    // The texture is fetched only for its height, which centres the row. With a room centred at y
    // = 300 and a height of 81, the row starts at 300 - 40.5 = 259.5, rounded to a whole pixel.
    // Without the texture the height counts as 0 and the row's top lies on the centre line.
    const engine::texture* const ground = in_atlas->get_texture("btn_type1");
    slot_->set_position(room.center().x, std::round(room.center().y - (ground ? ground->height() : 0) / 2));
}

bool monster_pet_detail::monster_pet_inventory::set_info(int in_pet_index) {
    // Stored even when the player owns no such pet, because the equip listeners look the pet up by
    // this index later.
    pet_index_ = in_pet_index;
    info_->hide();
    info_->reset();
    cube_info_->hide();
    cube_info_->reset();
    // The slots show what the player's own pet of that kind wears; without one they keep what they showed.
    if (const obj::pet_info* const owned = obj::pet_info_manager::getInstance().get_item(in_pet_index)) {
        slot_->unselect();
        slot_->refresh(owned);
        // Goes back to -1 together with the unselect above, so that the remembered kind never
        // names a slot that is no longer marked.
        select_type_ = -1;
    }
    // The result does not tell whether the player owns the pet; both cases end here.
    return true;
}

bool monster_pet_detail::monster_pet_inventory::add_event() {
    // When the base refuses, none of the listeners below is added.
    if (!manage_part_abstract_of::add_event()) return false;
    listen(game_manager::getInstance(), game_enum::EVENT_SLOT_TOUCH, this,
           [this](const slot_touch& in_touch) { select_type_ = in_touch.type; });
    // A second touch on a slot takes its piece off the owned pet: the slot then shows it gone.
    const auto redraw_slot = [this] {
        // The pet is looked up again at each event instead of being captured, so the redraw
        // follows the pet_index_ of the latest set_info and reads the pet as it is after the
        // change.
        slot_->refresh_current_item(obj::pet_info_manager::getInstance().get_item(pet_index_));
    };
    // The two equip events carry different arguments, one int here and two below. Both are
    // ignored, since the redraw reads the current pet anyway.
    listen(logic::cube::cube_manager::getInstance(), logic::cube::cube_manager::EVENT_EQUIP, this,
           [redraw_slot](int) { redraw_slot(); });
    listen(logic::equipment::equipment_manager::getInstance(), logic::equipment::equipment_manager::EVENT_EQUIP, this,
           [redraw_slot](int, int) { redraw_slot(); });
    return true;
}

void monster_pet_detail::monster_pet_inventory::on_dispose() {
    // Comes first because the equip listeners use slot_, which is disposed of below; an event
    // arriving in between would reach a slot list that is gone.
    remove_event();
    // Drops the loads queued under this category before the panels go.
    file_loader_one_by_one::getInstance().reset_category("inventory");
    info_.dispose_and_reset();
    slot_.dispose_and_reset();
    pet_index_ = -1;
    select_type_ = -1;
    // The base goes last, after this class has let go of its own parts and forgotten its pet.
    manage_part_abstract_of::on_dispose();
}

// Gives the frame the monster's kind of stat panel, which is why fill_panels can pass it a level
// as well as a pet index.
engine::ref<monster_pet_detail::monster_pet_stat> monster_pet_detail::monster_pet_detail::make_stat() {
    return engine::make<monster_pet_stat>(atlas_);
}

void monster_pet_detail::monster_pet_detail::free_parts() {
    pet_panels_view::free_parts();
    inventory_.dispose_and_reset();
    // From here on, a show without an argument no longer has the previous monster to fall back on.
    monster_pet_index_ = -1;
    monster_lv_ = -1;
    pet_index_ = -1;
}

void monster_pet_detail::monster_pet_detail::build_parts(const engine::rect& in_room) {
    pet_panels_view::build_parts(in_room);
    inventory_ = group_->add_child(engine::make<monster_pet_inventory>(atlas_));
}

void monster_pet_detail::monster_pet_detail::fill_panels() {
    // The result is not needed: for a pet index of -1 or one without a record, the panel stays
    // empty and is shown that way.
    stat_->set_info(pet_index_, monster_lv_);
    stat_->show();
    // The skill panel holds the monster's own skill, which may differ from the pet's, and waits for the skill icon.
    const obj::unit_base_stat& base =
        obj::monster_table::getInstance().get_data_using_index(monster_pet_index_)->base_stat();
    info_skill_->set_info(base.skill_index, base.skill_cooltime, base.skill_duration, base.skill_ratio);
    info_skill_->hide();
    // Filled while out of sight, so that show_gear only has to make it visible.
    inventory_->set_info(pet_index_);
    inventory_->hide();
}

// Like its two siblings below, it shows one panel and hides the other two, so that exactly one is
// visible whichever was open before. The contents stay as fill_panels left them.
void monster_pet_detail::monster_pet_detail::show_gear() {
    inventory_->show();
    info_skill_->hide();
    stat_->hide();
}

void monster_pet_detail::monster_pet_detail::show_stat() {
    stat_->show();
    info_skill_->hide();
    inventory_->hide();
}

void monster_pet_detail::monster_pet_detail::show_skill() {
    info_skill_->show();
    stat_->hide();
    inventory_->hide();
}

} // namespace packbound::ui::popups
