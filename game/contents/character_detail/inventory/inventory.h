#pragma once

#include <array>

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_detail/manage_part_abstract.h"
#include "game/contents/character_manage/gear_slot.h"
#include "game/logic/equipment/equipment_enum.h"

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
class piece_lines : public engine::sprite {
public:
    /// Every line is made in the panel's one colour.
    explicit piece_lines(theme::color in_color);
    /// False for no piece. The grade is its table row's.
    bool set_info(const equipment_info* in_piece, int in_grade);
    /// Empties and hides every line.
    void reset();
    /// The distance between lines, which the panel sets before each fill.
    void interval_y(double in_interval_y) { interval_y_ = in_interval_y; }

private:
    void set_stat(const equipment_info& in_piece);
    /// Each text step counts the text lines it takes into `io_used`, which the fill starts at 0.
    void set_ability(const equipment_info& in_piece, std::size_t& io_used);
    void set_equipment_sub(const equipment_info& in_piece, std::size_t& io_used);
    void set_set_ability(const equipment_info& in_piece, std::size_t& io_used);
    /// The next free text line shows the text; nothing when all three are taken.
    void add_line(const std::string& in_text, std::size_t& io_used);
    void refresh_ability_pos(const equipment_info& in_piece);

    std::array<engine::ref<character_manage::inventory::info::stat_obj>, 4> stats_;
    std::array<engine::ref<engine::text_field>, 3> lines_;
    double interval_y_ = 0;
};

/// The piece of the selected slot: its picture on "btn_type3", its grade above it, its name and its lines beside it,
/// all in one colour whatever the grade. A touch on the picture opens the piece's detail.
class piece_panel : public engine::sprite {
protected:
    /// Every text in the one colour; the picture shows the piece's level badge only when asked.
    piece_panel(const engine::texture_atlas* in_atlas, theme::color in_color, bool in_shows_level);

public:
    /// False, and nothing changed, without the piece or one of its rows. It does not show the panel.
    bool set_info(equipment_info* in_piece);
    void show() { set_visible(true); }
    /// Hidden and forgotten.
    void hide();
    void reset();

protected:
    /// The line block in the panel's colour, made once the panel is built.
    virtual engine::ref<piece_lines> make_stat(theme::color in_color) const = 0;
    void init() override;
    /// Frees the frame, the texts and the picture with its listener.
    void on_dispose() override;

private:
    /// The name, with its wearer when the row names one.
    void set_name(const equipment_info& in_piece);
    /// Hidden for a piece without grades.
    void set_grade(const equipment_info& in_piece);
    /// The name and the lines stand higher for a piece of many lines.
    void refresh_pos(const equipment_info& in_piece);
    /// A touch that ends on the picture opens the piece's detail.
    void onTouch(const engine::touch_event& in_touch);

    engine::ref<engine::image> img_frame_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<piece_lines> stat_;
    engine::ref<equipment_info> item_;
    theme::color color_;
    bool shows_level_;
};

/// The duel's lines of a piece.
class info_stat : public piece_lines {
public:
    using piece_lines::piece_lines;
};

/// The duel's piece: every text in its red, with the piece's level badge.
class info_equipment : public piece_panel {
public:
    explicit info_equipment(const engine::texture_atlas* in_atlas) : piece_panel(in_atlas, 0xFF0000, true) {}

protected:
    engine::ref<piece_lines> make_stat(theme::color in_color) const override {
        return engine::make<info_stat>(in_color);
    }
};

} // namespace info

namespace slot {

class slot_list;

/// One slot of the row: the icon of its type on "btn_type1", the piece's picture over it, which alone takes a
/// touch, and the selection mark.
class slot : public character_manage::gear_slot_of<character_manage::gear_slot_fields> {
public:
    slot(int in_type, const engine::texture_atlas* in_atlas, character_manage::gear_slot_row* in_owner,
         engine::texture* in_icon, double in_icon_x, double in_icon_y);
};

/// Weapon, shield and ring, and armour once the player's own bag holds one: 124 apart, or 126 when there are three.
/// The duel's row and the bridge keeper's each add their own `refresh`.
class slot_strip : public character_manage::gear_slot_row {
public:
    /// A slot was selected, with its piece; null for an empty slot.
    static constexpr engine::event<equipment_info*> EVENT_SELECT{"event_select"};

    /// Selects the slot of that type and says so; false when no slot has it.
    bool select_using_type(int in_type);
    /// False for no slot; otherwise marks it and, for a touch, says so with its piece, also when it was selected.
    bool select(ui::common::tab::tab_btn_interface* in_tab, bool in_is_touch = true) override;

protected:
    using slot_maker = gear_slot_row::slot_maker;
    /// The slots that `in_make` makes, with their icons in the middle of the tile, centred across the row from its own
    /// origin; the part stands the row under its panel.
    slot_strip(const engine::texture_atlas* in_atlas,
               std::function<engine::ref<character_manage::gear_slot>(int, std::string_view, engine::point)> in_make);
    /// Fills each slot with the loadout's piece of its type, or empties it for a piece missing its rows or of
    /// another type; false, every slot left as it was, without a loadout.
    bool refresh_equipment(const obj::unit_inventory_data* in_loadout);

    /// From one slot to the next.
    double spacing_ = 0;
};

/// The duel's row: the player's own duel loadout or the opponent's.
class slot_list : public slot_strip {
public:
    explicit slot_list(const engine::texture_atlas* in_atlas);

    /// Empties every slot; false when there are none.
    bool reset();
    /// Every slot emptied, then the loadout; false without it.
    bool refresh(bool in_is_hero);

protected:
    /// The player's own duel loadout, of the full set in use.
    bool refresh_hero();
    /// The duel opponent's loadout.
    bool refresh_monster_varid();
};

} // namespace slot

/// The equipment part over either view's part base: the loadout's slots, and above them the panel of the selected
/// slot's piece.
template <class Base, class Info, class SlotList> class inventory_part : public Base {
public:
    static constexpr const char* CATEGORY = "inventory";

protected:
    explicit inventory_part(engine::texture_atlas* in_atlas) : Base(Base::TYPE_INVENTORY, in_atlas) {}

    void init(engine::texture_atlas* in_atlas) override {
        engine::rect room = part_room(sheet_share_v<Base>).grown(-theme::GAP);
        const engine::rect strip = kit::take_bottom(room, SLOT_STRIP, theme::GAP);
        // The panel stands at the top of what the slot row leaves.
        info_ = this->add_child(make_info(in_atlas));
        info_->set_position(room.x, room.y);
        slot_ = this->add_child(engine::make<SlotList>(in_atlas));
        slot_->set_position(strip.x, strip.y);
    }
    void on_dispose() override {
        file_loader_one_by_one::getInstance().reset_category(CATEGORY);
        this->remove_event();
        info_.dispose_and_reset();
        slot_.dispose_and_reset();
        Base::on_dispose();
    }
    bool add_event() override {
        if (!Base::add_event()) return false;
        slot_->add_event_listener(SlotList::EVENT_SELECT, this, &inventory_part::onSlotSelect);
        return true;
    }
    bool remove_event() override {
        if (!Base::remove_event()) return false;
        slot_->remove_event_listener(SlotList::EVENT_SELECT, this);
        return true;
    }
    virtual engine::ref<Info> make_info(engine::texture_atlas* in_atlas) const = 0;
    /// Once in the part's life, after the base's show: the panel hidden, the row refilled (for the duel, for the
    /// player's own hero or the opponent) and the weapon selected.
    template <class... IsHero> void reset(IsHero... in_is_hero) {
        if (std::exchange(this->did_reset_, true)) return;
        info_->hide();
        refresh_slot(in_is_hero...);
        slot_->select_using_type(logic::equipment::equipment_enum::TYPE_WEAPON);
    }
    /// Refills the row from the loadout.
    template <class... IsHero> void refresh_slot(IsHero... in_is_hero) {
        slot_->unselect();
        slot_->refresh(in_is_hero...);
    }

    engine::ref<Info> info_;
    engine::ref<SlotList> slot_;

private:
    static constexpr double SLOT_STRIP = 124;

    void onSlotSelect(equipment_info* in_piece) {
        // An empty slot leaves the panel as it was.
        if (!in_piece) return;
        show_equipment(in_piece);
    }
    /// Fills the panel with the piece and shows it.
    void show_equipment(equipment_info* in_piece) {
        info_->set_info(in_piece);
        info_->show();
    }
};

/// The duel's equipment part, for the player's own hero or the opponent.
class inventory : public inventory_part<manage_part_abstract, info::info_equipment, slot::slot_list> {
public:
    explicit inventory(engine::texture_atlas* in_atlas) : inventory_part(in_atlas) {}

    /// Shown; the first time, the slots filled from the loadout and the weapon selected.
    void show(bool in_is_hero) override {
        manage_part_abstract::show(in_is_hero);
        reset(in_is_hero);
    }

protected:
    using manage_part_abstract::show;
    engine::ref<info::info_equipment> make_info(engine::texture_atlas* in_atlas) const override;
};

} // namespace packbound::contents::character_detail::inventory
