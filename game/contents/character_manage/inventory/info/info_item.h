#pragma once

#include <functional>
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

/// A small picture button with a caption under it, whose face can change. `State` holds what the button keeps. Its
/// press clicks; the panel that holds it hears the press as the button's trigger.
template <class State> class icon_btn : public State {
public:
    icon_btn(engine::texture_atlas* in_atlas, std::string_view in_frame, const engine::rect& in_caption = CAPTION);
    void show() { this->set_visible(true); }
    void hide() { this->set_visible(false); }

protected:
    /// Where the caption lies under the picture; the cube's lock caption has the smaller field.
    static constexpr engine::rect CAPTION{-6, 60, 76, 26};
    static constexpr engine::rect SMALL_CAPTION{-2, 60, 68, 22};

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
};

/// A face of a button of that kind: its picture from the atlas, and its caption.
void show_icon_face(engine::texture_atlas& in_atlas, engine::button& io_btn, engine::text_field& io_caption,
                    std::string_view in_frame, int in_caption_id);

extern template class icon_btn<lock_btn_state>;
extern template class icon_btn<warehouse_btn_state>;

/// Locks or frees an item: "equipment/btn_lock" while it is free, "equipment/btn_unlock" while locked. The cube's
/// twin has the smaller caption.
template <bool SmallCaption> class lock_btn_of : public icon_btn<lock_btn_state> {
public:
    explicit lock_btn_of(engine::texture_atlas* in_atlas)
        : icon_btn(in_atlas, "equipment/btn_lock", SmallCaption ? SMALL_CAPTION : CAPTION) {}

    /// Takes the item's number, -1 for none, and the face of its flag.
    void set_info(int in_inventory_index, bool in_is_locked);
};

extern template class lock_btn_of<false>;
extern template class lock_btn_of<true>;

/// Locks or frees a piece.
class lock_btn : public lock_btn_of<false> {
public:
    using lock_btn_of::lock_btn_of;

private:
    /// Its panel reads back the number of the piece whose face it shows.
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

/// Turns an item's lock flag, shows the lock button's face for the new flag and says which way it went.
template <class Item, bool SmallCaption>
void toggle_item_lock(Item& io_item, lock_btn_of<SmallCaption>& io_btn, int in_inventory_index,
                      lang_enum::text_id in_notice);

/// Puts a panel's head picture at `in_place`: the "btn_type3" frame, then the item's face centred on it.
template <class Pic>
void add_head_picture(engine::sprite* in_panel, engine::texture_atlas* in_atlas, const engine::rect& in_place,
                      engine::ref<engine::image>& out_frame, engine::ref<Pic>& out_face);
/// A touch that ends on the picture opens the item's detail. The picture is no button: it opens without a click.
void open_detail_on_touch_end(engine::sprite* in_panel, engine::display_object* in_picture,
                              std::function<void()> in_open);
/// A text button at the top of the column of buttons, which the press clicks.
text_button* add_column_button(engine::sprite* in_panel, engine::texture* in_face, engine::rect& io_column,
                               double in_gap, std::string_view in_text, engine::callback<> in_press);
/// A locked item is not sold: the notice says so. Any other is sold only once the player says yes to the question.
void ask_to_sell(bool in_is_locked, lang_enum::text_id in_locked_notice,
                 const std::function<std::string()>& in_question, engine::callback<> in_sell);

/// A piece's name with its wearers, and its grade, both in the grade's colour; no grade for a piece that shows none.
void write_piece_title(engine::text_field* in_name, engine::text_field* in_grade, const equipment_info& in_piece);
/// Puts the name and the lines under it from the origin, nearer and tighter for an item with many lines and nearest
/// for a set's member, and answers the lines' spacing.
double place_item_lines(engine::display_object* in_name, engine::display_object* in_lines, double in_origin,
                        int in_line_count, bool in_is_set_member);

} // namespace packbound::contents::character_manage::inventory::info
