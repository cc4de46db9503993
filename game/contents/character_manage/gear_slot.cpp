/*
 * Makes the equipment slots of a loadout and keeps track of the selected one. One template serves
 * two kinds of slot: whether its fields include item_ decides at compile time what is stored and
 * how empty slots treat a touch. A touch that ends on a slot's picture calls the select that a
 * concrete row supplies, and mark moves the selection from the old slot to the new. The row owns
 * its slots, while each slot points back to the row without owning it.
 */
#include "game/contents/character_manage/gear_slot.h"

#include <algorithm>

#include "game/ui/util/vexel/util.h"

namespace packbound::contents::character_manage {
namespace {

// Fallback side, used when the atlas has no ground picture.
constexpr double SLOT_SIZE = 112;

/// A slot's selection mark, as its kind keeps it.
void make_mark(engine::container* in_slot, const engine::rect& in_face, engine::ref<select_mark>& out_mark) {
    out_mark = in_slot->add_child(engine::make<select_mark>(in_face));
}
void make_mark(engine::container* in_slot, const engine::rect& in_face, engine::ref<decoration>& out_mark) {
    out_mark = add_cell_selection(in_slot, in_face);
}
// The type of the slot's mark field picks the overload, so the template can use one name for both
// kinds.
void set_mark(select_mark* in_mark, bool in_selected) { in_mark->set_selected(in_selected); }
void set_mark(decoration* in_mark, bool in_selected) { set_cell_selected(in_mark, in_selected); }

} // namespace

template <class Fields>
gear_slot_of<Fields>::gear_slot_of(int in_type, const engine::texture_atlas* in_atlas, gear_slot_row* in_owner,
                                   engine::texture* in_icon, double in_icon_x, double in_icon_y) {
    type_ = in_type;
    owner_ = in_owner;
    engine::texture* const ground = in_atlas->get_texture("btn_type1");
    // The width alone gives the side, so the ground is laid out as a square whatever its picture's
    // height.
    const double size = ground ? ground->width() : SLOT_SIZE;
    img_bg_ = kit::add_icon(this, {0, 0, size, size}, ground);
    img_bg_->set_touchable(!holds_item);
    img_icon_ = ui_util::init_img_using_texture(this, in_icon);
    if (img_icon_) img_icon_->set_position(in_icon_x, in_icon_y);
    // face() measures img_bg_, so the ground must be made before this line.
    pic_ = add_child(engine::make<item_icon>(face(), "", nullptr, item_icon::CELL_PICTURE));
    pic_->marks_cube_by_grade = true;
    pic_->set_touchable_when_empty(!holds_item);
    pic_->set_touchable(true);
}

// Runs after the constructor's children are in place, so the mark is added above them. The
// listener sits on the picture, not on the slot.
template <class Fields> void gear_slot_of<Fields>::init() {
    make_mark(this, face(), deco_select_);
    pic_->add_event_listener(engine::TOUCH, this, &gear_slot_of::onTouch);
}

// Changes the mark alone; which slot counts as selected is remembered by the row.
template <class Fields> bool gear_slot_of<Fields>::select() {
    set_mark(deco_select_.get(), true);
    return true;
}

template <class Fields> bool gear_slot_of<Fields>::unselect() {
    set_mark(deco_select_.get(), false);
    return true;
}

template <class Fields> bool gear_slot_of<Fields>::reset() {
    unselect();
    // Each kind has just one of these two members, so the choice must be made at compile time; a
    // plain if would not compile.
    if constexpr (holds_item)
        Fields::item_ = nullptr;
    else
        Fields::inventory_index_ = -1;
    pic_->set_item(nullptr);
    return true;
}

// in_data is only checked for presence; what is kept and drawn comes from in_info.
template <class Fields>
bool gear_slot_of<Fields>::set_info(logic::equipment::info::equipment_info* in_info,
                                    const logic::equipment::data::equipment_data* in_data) {
    if (!in_info || !in_data) {
        reset();
        return false;
    }
    if constexpr (holds_item)
        Fields::item_ = in_info;
    else
        Fields::inventory_index_ = in_info->inventory_index();
    pic_->set_item(in_info);
    return true;
}

// A slot holding the piece asks it anew each time, so a changed index shows at once; the other
// kind answers with the number stored by set_info.
template <class Fields> int gear_slot_of<Fields>::inventory_index() const {
    if constexpr (holds_item)
        return Fields::item_ ? Fields::item_->inventory_index() : -1;
    else
        return Fields::inventory_index_;
}

template <class Fields> void gear_slot_of<Fields>::onTouch(const engine::touch_event& in_touch) {
    if (!owner_ || !ui_util::is_touch_end(in_touch, pic_)) return;
    // While empty, a slot that holds pieces ignores the touch, but an indexed one still passes it
    // to the row, with its index at -1.
    if constexpr (holds_item) {
        if (!Fields::item_) return;
    }
    // in_is_touch stays at its default, true, so the row treats this as a touch.
    owner_->select(this);
    play_click();
}

// The members are defined here and not in the header, so each kind needs its line for other
// sources to link; a new set of fields would need one too.
template class gear_slot_of<gear_slot_fields>;
template class gear_slot_of<indexed_gear_slot_fields>;

// In a strip 112 high, four slots at pitch 124 have a gap of 12 and a width of 4 * 124 - 12 = 484;
// three at 126 have a gap of 14 and a width of 364.
void gear_slot_row::build(const engine::rect& in_strip, bool in_has_armor, double in_pitch, const slot_maker& in_make) {
    // Armour comes last in TYPES and ICONS, so a count of 3 leaves out just that slot.
    const int count = in_has_armor ? 4 : 3;
    const double size = in_strip.height;
    const double gap = in_pitch - size;
    const double width = count * (size + gap) - gap;
    const engine::rect row = kit::centered(in_strip, width, size);
    for (int at = 0; at < count; ++at) {
        // Matched to TYPES by position, not by type number: position 3 pairs the armour icon with
        // type 4.
        static constexpr const char* ICONS[] = {"icon_equipment/weapon", "icon_equipment/shield",
                                                "icon_equipment/accessory", "icon_equipment/armor"};
        const engine::rect box = kit::column(row, at, count, gap);
        gear_slot* const made = add_child(in_make(TYPES[at], ICONS[at]));
        made->set_position(box.x, box.y);
        item_vec_.emplace_back(made);
    }
}

bool gear_slot_row::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_ = nullptr;
    return true;
}

// The old slot is cleared first, so marking the selected slot again leaves it marked. Null clears
// the selection.
void gear_slot_row::mark(gear_slot* in_slot) {
    if (select_item_) select_item_->unselect();
    if (in_slot) in_slot->select();
    select_item_ = in_slot;
}

// Null when the row has no such slot, as for type 4 in a row of three.
gear_slot* gear_slot_row::find(int in_type) const {
    const auto found = std::find_if(item_vec_.begin(), item_vec_.end(),
                                    [in_type](const gear_slot* in_slot) { return in_slot->type() == in_type; });
    return found == item_vec_.end() ? nullptr : found->get();
}

// select_item_ owns nothing and points into the list, so it is cleared along with it.
void gear_slot_row::on_dispose() {
    for (gear_slot* const entry : item_vec_) entry->dispose();
    item_vec_.clear();
    select_item_ = nullptr;
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::character_manage
