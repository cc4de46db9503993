#pragma once

#include <limits>

#include "game/contents/character_manage/inventory/info/info_stat.h"

namespace packbound::logic::equipment::base_data {
class equipment_base_data;
}

namespace packbound::contents::character_manage::inventory::info {

/// What a lock button keeps, before its picture and caption: the number of the item whose face it shows, -1 for none.
class lock_btn_state : public engine::sprite {
protected:
    int inventory_index_ = -1;
};

/// What a warehouse button keeps, before its picture and caption: the piece's number in the store where it lies, and
/// whether that store is the warehouse.
class warehouse_btn_state : public engine::sprite {
protected:
    int inventory_index_ = -1;
    bool is_in_warehouse_ = false;
};

/// A small picture button with a caption under it, whose face can change. `State` holds what the button keeps.
template <class State> class icon_btn : public State {
public:
    icon_btn(engine::texture_atlas* in_atlas, std::string_view in_frame, const engine::rect& in_caption = CAPTION);
    void show() { this->set_visible(true); }
    void hide() { this->set_visible(false); }

protected:
    /// Where the caption lies under the picture; the cube's lock caption has the smaller field.
    static constexpr engine::rect CAPTION{-6, 60, 76, 26};
    static constexpr engine::rect SMALL_CAPTION{-2, 60, 68, 22};

    void set_face(std::string_view in_frame, int in_caption_id);
    /// What a press does; the panel that holds the button sets it.
    void set_press(engine::callback<> in_on_press) { on_press_ = std::move(in_on_press); }

private:
    void press();

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
    engine::callback<> on_press_;
};

extern template class icon_btn<lock_btn_state>;
extern template class icon_btn<warehouse_btn_state>;

/// Locks or frees a piece or a cube: "equipment/btn_lock" while it is free, "equipment/btn_unlock" while locked.
class lock_btn : public icon_btn<lock_btn_state> {
public:
    explicit lock_btn(engine::texture_atlas* in_atlas) : lock_btn(in_atlas, CAPTION) {}

    /// Takes the item's number, -1 for none, and the face of its flag.
    void set_info(int in_inventory_index, bool in_is_locked);

protected:
    lock_btn(engine::texture_atlas* in_atlas, const engine::rect& in_caption)
        : icon_btn(in_atlas, "equipment/btn_lock", in_caption) {}

private:
    /// Its panels read back the number of the item whose face it shows.
    friend class info_item;
    friend class info_equipment;
};

/// Moves a piece between the bag and the warehouse; its face says which way.
class warehouse_btn : public icon_btn<warehouse_btn_state> {
public:
    explicit warehouse_btn(engine::texture_atlas* in_atlas) : icon_btn(in_atlas, "equipment/btn_warehouse_in") {}

    /// Takes the piece's number in the store where it lies, and the face of that store.
    void set_info(int in_inventory_index, bool in_is_in_warehouse);

private:
    /// Its panel reads back the number of the piece in the store where it lies, and which store that is.
    friend class info_equipment;
};

/// Where an item panel draws its head: the picture on its "btn_type3" frame at the left, its grade under it, the
/// name at the top of the room between the picture and the column of "btn_type2" buttons.
namespace item_head {
inline constexpr double PADDING = 12;
inline constexpr double PICTURE_SIZE = 112;
inline constexpr double INFO_PICTURE = 103;
inline constexpr double GRADE_HEIGHT = 56;
inline constexpr double NAME_HEIGHT = 38;
inline constexpr const char* BUTTON_FACE = "btn_type2";
/// The character screen's panels have their origin this far below the top of the picture, so that a set's name
/// stands on the sheet under the beam and not over the captions of the ground above it.
inline constexpr double ORIGIN_BELOW_PICTURE = 22;
} // namespace item_head

/// A piece's name with its wearers, and its grade, both in the grade's colour; no grade for a piece that shows none.
void write_piece_title(engine::text_field* in_name, engine::text_field* in_grade, const equipment_info& in_piece);
/// Puts the name and the lines under it from the origin, nearer and tighter for an item with many lines and nearest
/// for a set's member, and answers the lines' spacing.
double place_item_lines(engine::display_object* in_name, engine::display_object* in_lines, double in_origin,
                        int in_line_count, bool in_is_set_member);

/// The item a panel shows, null while there is none; first of what the panel holds.
class item_record : public engine::sprite {
protected:
    engine::ref<stat_obj_info> item_;
};

/// A piece shown with its design row and the type of the slot it acts on, kept right after the piece.
class piece_slot_rows : public item_record {
protected:
    const logic::equipment::base_data::equipment_base_data* base_data_ = nullptr;
    unsigned slot_type_ = 0;
};

/// What the panels of an item share, on the character screen and in the duel editor: the picture on its
/// "btn_type3" frame, the grade and the name, the equip button and the lines. It acts through the managers and
/// leaves it to its part to answer their events. It starts hidden unless its kind says otherwise. `Rows` holds the
/// item and what the kind keeps beside it, in the kind's own order, before the panel's flags and pieces.
template <class Rows = item_record> class item_panel : public Rows {
public:
    item_panel(engine::texture_atlas* in_atlas, const engine::rect& in_box) : atlas_(in_atlas), box_(in_box) {}

    /// Puts the shown item on, or takes off the worn one; false while nothing is shown. True whatever the rules
    /// answer.
    bool toggle_equip();
    /// Forgets the item and empties the lines; true.
    virtual bool reset();
    void show() { this->set_visible(true); }
    /// Also forgets the item.
    void hide();
    /// The shown item's number, -1 while there is none.
    int inventory_index() const { return this->item_ ? this->item_->inventory_index() : -1; }
    /// Whether the shown item is the worn one.
    bool is_equipped() const { return is_equipped_; }

protected:
    static constexpr double PADDING = item_head::PADDING;
    /// The picture's place, and the picture on its "btn_type3" frame in it.
    static constexpr double PICTURE_SIZE = item_head::PICTURE_SIZE;
    static constexpr double INFO_PICTURE = item_head::INFO_PICTURE;

    /// Null while nothing is shown.
    stat_obj_info* item() const { return this->item_; }
    /// What a panel keeps beside the item, forgotten with it before the flags.
    virtual void forget_rows() {}
    /// What the head leaves: the room of the lines, the column of the buttons, their face and gap.
    struct head_room {
        engine::rect lines;
        engine::rect buttons;
        engine::texture* face;
        double gap;
    };

    /// How the grade line and the name are made; zero sizes keep the panel's column and line heights.
    struct head_look {
        engine::point grade_box{};
        theme::text_style grade_style = theme::BODY_LIGHT.sized(theme::SIZE_CAPTION);
        engine::point name_box{};
        theme::text_style name_style = theme::BODY_LIGHT.sized(theme::SIZE_TAB);
        /// The least x at which the name, and the lines under it, begin.
        double name_left = 0;
    };

    /// The picture with its touch, the grade line and the name.
    head_room build_head();
    head_room build_head(const head_look& in_look);
    /// The equip button in its box, with ink captions; a press clicks unless told not to.
    void add_equip_button(const engine::rect& in_box, const kit::text_btn_label& in_label = {.color = theme::INK},
                          bool in_clicks = true);
    /// Keeps the item and its state, shows the picture, sets the controls for the state, then the worn flag.
    void show_item(stat_obj_info* in_item, unsigned in_equip_state) {
        keep_item(in_item, in_equip_state);
        show_kept();
    }
    /// The two halves of `show_item`, for a panel that keeps more of its own between them.
    void keep_item(stat_obj_info* in_item, unsigned in_equip_state);
    void show_kept();
    /// The controls that suit the state: the equip button outside the warehouse.
    virtual void show_controls(unsigned in_equip_state);
    /// Puts the lines under the name, nearer and tighter for an item with many lines and nearest for a set's member,
    /// from the origin this far below the box's padding, and answers their spacing.
    double place_lines(int in_line_count, bool in_is_set_member, double in_origin_below);
    /// A piece's name with its wearers, and its grade, both in the grade's colour; no grade for a piece that shows
    /// none.
    void write_title(const equipment_info& in_piece);
    /// One of equipment_enum::EQUIP_STATE_*.
    int shown_state() const { return equip_state_; }
    const engine::ref<stat_obj_info>& item_ref() const { return this->item_; }

    /// Inventory index -1 empties the slot.
    virtual void set_equip(int in_inventory_index) = 0;
    /// Whether a grade line stands under the picture; a cube shows none.
    virtual bool has_grade_line() const { return true; }
    /// The colour in which the name is made; a piece's name takes its grade's colour when it is shown.
    virtual theme::color name_color() const { return theme::LIGHT; }
    /// Whether the panel is made hidden; one whose part hides it at its first show is made as it is.
    virtual bool starts_hidden() const { return true; }
    virtual void show_detail() = 0;
    /// Releases the texts, the equip button, the picture with its touch and the lines.
    void on_dispose() override;

    engine::ref<engine::texture_atlas> atlas_;
    engine::rect box_;

private:
    bool is_equipped_ = false;
    int equip_state_ = 0;
    /// What hears a touch on the picture.
    engine::ref<engine::image> picture_touch_;

protected:
    /// The picture on its "btn_type3" ground.
    engine::ref<item_icon> icon_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<text_button> btn_equip_;
    engine::ref<stat_panel> stat_;
};

extern template class item_panel<item_record>;
extern template class item_panel<piece_slot_rows>;

/// What the character screen's panels of a piece and of a cube share: beside the equip button, those to sell and
/// lock.
class info_item : public item_panel<> {
public:
    /// The panel takes the place that the equipment sheet keeps for it.
    explicit info_item(engine::texture_atlas* in_atlas);

protected:
    /// One of equipment_enum::EQUIP_STATE_*.
    int equip_state() const { return shown_state(); }
    /// Null while it does not show.
    const engine::display_object* btn_equip() const {
        return item() && btn_equip_->visible() ? btn_equip_.get() : nullptr;
    }
    /// The texts in which the two kinds differ.
    struct wording {
        int locked_not_sold;
        int lock_changed;
    };

    void init() override;
    /// The buttons of the panel's own kind, made after the lock button and before the stat panel.
    virtual void add_own_buttons() {}
    /// The stat panel, `in_width` wide.
    engine::ref<info_stat> make_info_stat(double in_width) const { return engine::make<info_stat>(in_width); }
    /// The panel's stat lines.
    info_stat* lines() const { return static_cast<info_stat*>(stat_.get()); }
    /// The equip button's caption, then the sell and lock buttons that suit the state.
    void show_controls(unsigned in_equip_state) override;
    /// The lines stand under the picture's top, so that a set's name stands on the sheet under the beam.
    double place_lines(int in_line_count, bool in_is_set_member);

    virtual wording words() const = 0;
    virtual std::string sell_question(const std::string& in_price) const = 0;
    /// Does nothing once the item has left the bag.
    virtual void sell(const stat_obj_info& in_item) = 0;
    /// The item of that number in the bag, null when it holds none.
    virtual stat_obj_info* bag_item(int in_inventory_index) const = 0;
    virtual void toggle_lock(stat_obj_info& io_item) = 0;
    /// The lock button of the panel's kind.
    virtual engine::ref<lock_btn> make_lock_btn() const { return engine::make<lock_btn>(atlas_.get()); }
    /// Also releases the sell and lock buttons.
    void on_dispose() override;

private:
    engine::ref<text_button> btn_sell_;

protected:
    engine::ref<lock_btn> btn_lock_;

private:
    void on_sell();
    void on_lock();
};

} // namespace packbound::contents::character_manage::inventory::info
