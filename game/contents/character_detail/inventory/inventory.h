#pragma once

#include <array>

#include "game/contents/character_detail/manage_part_abstract.h"
#include "game/contents/character_manage/inventory/slot/slot_list.h"

namespace packbound {
class equipment_pic;
}
namespace packbound::contents::character_manage::inventory::info {
class stat_obj;
}
namespace packbound::obj {
struct unit_inventory_data;
}

namespace packbound::contents::character_detail::inventory {

using logic::equipment::info::equipment_info;

namespace info {

/// The lines of a piece in a view that only looks: up to four stats with their reinforcement, then up to three text
/// lines for its options, its sub-equipment and the lava pieces' berserk line. Nothing is compared.
class info_stat : public engine::sprite {
public:
    /// The stat lines are as wide as the panel leaves them.
    explicit info_stat(double in_width) : width_(in_width) {}

    /// False for no piece. The grade is its table row's.
    bool set_info(const equipment_info* in_piece, int in_grade);
    /// Empties and hides every line.
    void reset();
    /// The distance between lines, which the panel sets before each fill.
    void interval_y(double in_interval_y) { interval_y_ = in_interval_y; }
    double interval_y() const { return interval_y_; }
    /// Every line is written in the panel's one colour.
    void set_color(theme::color in_color);

protected:
    void init() override;

private:
    void set_stat(const equipment_info& in_piece);
    void set_ability(const equipment_info& in_piece);
    void set_equipment_sub(const equipment_info& in_piece);
    void set_set_ability(const equipment_info& in_piece);
    /// The next free text line shows the text; nothing when all three are taken.
    void add_line(const std::string& in_text);
    void refresh_ability_pos(const equipment_info& in_piece);

    double width_;
    std::array<engine::ref<character_manage::inventory::info::stat_obj>, 4> stats_;
    std::array<engine::ref<engine::text_field>, 3> lines_;
    std::size_t used_lines_ = 0;
    double interval_y_ = 0;
};

/// The piece of the selected slot: its picture on "btn_type3", its grade above it, its name and its lines beside it,
/// all in one colour whatever the grade. A touch on the picture opens the piece's detail.
class info_equipment : public engine::sprite {
public:
    info_equipment(const engine::texture_atlas* in_atlas, const engine::rect& in_room, theme::color in_color,
                   bool in_shows_level);

    /// False, and nothing changed, without the piece or one of its rows. It does not show the panel.
    bool set_info(equipment_info* in_piece);
    void show() { set_visible(true); }
    /// Hidden and forgotten.
    void hide();
    void reset();

protected:
    /// The line block, made once the panel is built, with the width its lines have.
    virtual engine::ref<info_stat> make_stat(double in_width) const { return engine::make<info_stat>(in_width); }
    void init() override;

private:
    /// The name, with its wearer when the row names one.
    void set_name(const equipment_info& in_piece);
    /// Hidden for a piece without grades.
    void set_grade(const equipment_info& in_piece);
    /// The name and the lines stand higher for a piece of many lines.
    void refresh_pos(const equipment_info& in_piece);
    /// A touch that ends on the picture opens the piece's detail.
    void onTouch(const engine::touch_event& in_touch);

    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<info_stat> stat_;
    engine::ref<equipment_info> item_;
    theme::color color_;
    bool shows_level_;
    /// The top of the panel, from which its name and lines are placed.
    double top_ = 0;
    /// Where the lines stand, under the name.
    engine::rect lines_room_;
};

} // namespace info

namespace slot {

/// One slot of the row: the outline of its type on "btn_type1", the piece's picture over it, which alone takes a
/// touch, and the selection mark.
class slot : public character_manage::inventory::slot::slot {
public:
    using character_manage::inventory::slot::slot::slot;
};

/// Weapon, shield and ring, and armour once the player's own bag holds one: 124 apart, or 126 when there are three.
class slot_list : public character_manage::inventory::slot::slot_list {
public:
    /// A slot was selected, with its piece; null for an empty slot.
    static constexpr engine::event<equipment_info*> EVENT_SELECT{"event_select"};

    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip, bool in_has_armor);

    /// Selects the slot of that type and says so; false when no slot has it.
    bool select_using_type(int in_type);
    /// The player's own duel loadout or the opponent's, every slot emptied first; false without it.
    virtual bool refresh(bool in_is_hero);
    bool reset();

protected:
    /// The player's own duel loadout, of the full set in use.
    bool refresh_hero();
    /// The duel opponent's loadout.
    bool refresh_monster_varid();
    /// Fills each slot with the loadout's piece of its type, or empties it for a piece missing its rows or of
    /// another type; false, every slot left empty, without a loadout.
    bool refresh_equipment(const obj::unit_inventory_data* in_loadout);
};

} // namespace slot

/// The equipment part: the loadout's slots, and above them the panel of the selected slot's piece.
class inventory : public manage_part_abstract {
public:
    static constexpr const char* CATEGORY = "inventory";

    inventory(engine::texture_atlas* in_atlas, const engine::rect& in_room);

    /// Shown; the first time, the slots filled from the loadout and the weapon selected.
    void show(bool in_is_hero) override;
    using manage_part_abstract::show;

protected:
    void init(engine::texture_atlas* in_atlas) override;
    void on_dispose() override;
    bool add_event() override;
    virtual engine::ref<info::info_equipment> make_info(const engine::rect& in_room) const;
    virtual engine::ref<slot::slot_list> make_slot_list(const engine::rect& in_strip, bool in_has_armor) const;
    /// Refills the row from the loadout.
    virtual void refresh_slot(bool in_is_hero);
    /// Once in the part's life.
    void reset(bool in_is_hero);

    engine::rect room_;
    engine::ref<info::info_equipment> info_;
    engine::ref<slot::slot_list> slot_;

private:
    void onSlotSelect(equipment_info* in_piece);
    /// Fills the panel with the piece and shows it.
    void show_equipment(equipment_info* in_piece);
};

} // namespace packbound::contents::character_detail::inventory
