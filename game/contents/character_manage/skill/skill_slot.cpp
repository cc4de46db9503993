/*
 * Builds the skill slots of a character, fills or empties them, and ties them into rows. One
 * template serves three kinds of slot, and the constants in its `Fields` decide at compile time
 * when the lock is shown and in what order an emptied slot is cleared. Data comes in through a
 * row's `refresh`, which asks the skill manager for the skill index of each slot in the current
 * set and hands it to `set_info`, which looks up the record and loads the icon. Touches go the
 * other way, from a slot through its row and out as an event.
 */
#include "game/contents/character_manage/skill/skill_slot.h"

#include <algorithm>
#include <cmath>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/skill_enum.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage {

namespace {

/// The lock shows on the third slot alone.
void show_lock(engine::image* in_lock, int in_type) {
    // There is no lock to show when the common picture for it was not found.
    if (in_lock) in_lock->set_visible(in_type == logic::skill::skill_enum::SLOT_3);
}

} // namespace

template <class Fields>
skill::slot::skill_slot_of<Fields>::skill_slot_of(int in_type, const engine::texture_atlas* in_atlas,
                                                  inventory::slot::slot_row* in_owner) {
    Fields::type_ = in_type;
    Fields::owner_ = in_owner;
    // The empty frame at its own size, no icon on it.
    this->img_bg_ = inventory::slot::add_slot_ground(this, in_atlas, "slot_skill_empty");
    // Picture, mark and lock are all placed from this one rectangle, so the ground has to exist
    // first.
    const engine::rect face = inventory::slot::slot_face(this->img_bg_);
    this->pic_ = kit::add_pic(this, face);
    this->deco_select_ = add_child(engine::make<select_mark>(face));
    // The lock lies over the selection mark, at its own size in the middle of the slot; only the third slot shows it.
    if (engine::texture* const picture = common_texture(embed_image_common_name::lock)) {
        this->img_lock_ = add_child(engine::make<engine::image>(picture));
        // Lying on top, the lock would otherwise take touches meant for the picture under it.
        this->img_lock_->set_touchable(false);
        // Rounded to whole units: a face centred at x 50 with a lock 40 wide puts the lock at 30.
        this->img_lock_->set_position(std::round(face.center().x - picture->width() / 2),
                                      std::round(face.center().y - picture->height() / 2));
    }
    if constexpr (Fields::SHOWS_LOCK_WHEN_BUILT) show_lock(this->img_lock_, Fields::type_);
}

template <class Fields> bool skill::slot::skill_slot_of<Fields>::select() {
    if (this->deco_select_) this->deco_select_->set_selected(true);
    return true;
}

template <class Fields> bool skill::slot::skill_slot_of<Fields>::unselect() {
    if (this->deco_select_) this->deco_select_->set_selected(false);
    return true;
}

template <class Fields> void skill::slot::skill_slot_of<Fields>::on_dispose() {
    // The row's touch listener goes first, from the picture it listens on.
    skill_slot_base::on_dispose();
    this->img_bg_.reset();
    // Once the mark is let go, `select` and `unselect` change nothing but still answer true.
    this->deco_select_.reset();
}

template <class Fields> bool skill::slot::skill_slot_of<Fields>::set_info(int in_skill_index) {
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
    // `reset` answers true, so this empties the slot and still returns false; an index without a
    // record therefore clears the old skill instead of leaving it.
    if (!skill) return reset() && false;
    Fields::skill_index_ = static_cast<int>(skill->index());
    // A slot that keeps or changes its skill shows its picture until the next one has come.
    load_img(skill->icon_file_path());
    if constexpr (Fields::SETS_LOCK_ON_FILL) show_lock(this->img_lock_, Fields::type_);
    return true;
}

template <class Fields> bool skill::slot::skill_slot_of<Fields>::reset() {
    // An emptied slot drops its mark; the bar still counts it as the one selected.
    if constexpr (Fields::CLEARS_PICTURE_FIRST) this->pic_->reset();
    // The qualified name calls this class's own `unselect`, even if a derived slot overrides it.
    skill_slot_of::unselect();
    Fields::skill_index_ = -1;
    if constexpr (!Fields::CLEARS_PICTURE_FIRST) this->pic_->reset();
    if constexpr (Fields::SETS_LOCK_ON_EMPTY) show_lock(this->img_lock_, Fields::type_);
    return true;
}

template <class Fields> bool skill::slot::skill_slot_of<Fields>::load_img(const std::string& in_path) {
    if (!this->pic_) return false;
    this->pic_->set_pic_using_url("", in_path);
    return true;
}

// The template's bodies live in this source file, so other sources can link only against the kinds
// instantiated here; a new set of fields needs its own line.
template class skill::slot::skill_slot_of<skill::slot::skill_slot_fields<skill::slot::hero_slot_kind>>;
template class skill::slot::skill_slot_of<skill::slot::skill_slot_fields<skill::slot::duel_slot_kind>>;
template class skill::slot::skill_slot_of<skill::slot::detail_slot_fields>;

namespace skill::slot {

// Marks no slot itself, only announces the touch. The index sent is -1 for an emptied slot or when
// no slot has the type.
void skill_slot_row::selected_by_touch(int in_type) {
    int skill_index = -1;
    for (const skill_slot_base* const each : skill_slots())
        if (each->type() == in_type) skill_index = each->skill_index();
    dispatch_event(EVENT_SELECT, select_data{in_type, skill_index});
}

std::vector<skill_slot_base*> skill_slot_row::skill_slots() const {
    std::vector<skill_slot_base*> found;
    for (const engine::ref<inventory::slot::slot_base>& each : slots())
        found.push_back(static_cast<skill_slot_base*>(each.get()));
    return found;
}

bool skill_slot_row::select_using_slot_index(int in_type) {
    const auto is_of_kind = [in_type](const skill_slot_base* in_slot) { return in_slot->type() == in_type; };
    const std::vector<skill_slot_base*> all = skill_slots();
    const auto found = std::find_if(all.begin(), all.end(), is_of_kind);
    // Without a match `select` is not called, so the present selection stays.
    return found != all.end() && select(*found, false);
}

slot_list::slot_list(const engine::texture_atlas* in_atlas, const place_at& in_place_at) {
    for (int at = 0; at < logic::dress::full_set::SKILL_SLOT_COUNT; ++at) {
        // The loop counter becomes the slot's type, the same number `refresh` and `take_off` pass
        // to the skill manager.
        const engine::ref<slot> made = engine::make<slot>(at, in_atlas, this);
        const engine::point origin = in_place_at(at);
        made->set_position(origin.x, origin.y);
        add_slot(made);
    }
}

bool slot_list::take_off(int in_type) {
    // Sounds before the request, whatever its answer turns out to be.
    sound_manager::getInstance().play_effect(sound_enum::SOUND_EQUIPMENT_EQUIP);
    const int set = obj::outfit::full_set_manager::getInstance().current_full_set_index();
    return logic::skill::skill_manager::getInstance().set_equip(in_type, set, -1, true, true, true);
}

void slot_list::refresh() {
    // Read once, so that all slots are filled from the same set.
    const int set = obj::outfit::full_set_manager::getInstance().current_full_set_index();
    for (skill_slot_base* const each : skill_slots())
        each->set_info(logic::skill::skill_manager::getInstance().get_equip_index(each->type(), set));
}

} // namespace skill::slot

} // namespace packbound::contents::character_manage
