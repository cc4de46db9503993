#pragma once

#include "game/contents/blacksmith/action_button.h"
#include "game/ui/screen.h"

namespace packbound {
class equipment_pic;
namespace ui::popups::reward_detail_equipment {
class stat_obj;
}
namespace logic::equipment::info {
class equipment_info;
}
namespace logic::blacksmith::reinforcement::data {
class reinforcement_data;
}
} // namespace packbound

namespace packbound::contents::blacksmith_reinforcement {

using logic::equipment::info::equipment_info;

constexpr int SELECT_TYPE_MAIN = 0;
constexpr int SELECT_TYPE_SUB = 1;

namespace overview {

/// The overview's two columns.
namespace stat {

/// A piece's name and its stats, now or after one more level.
class stat_abstract : public engine::sprite {
public:
    static constexpr int LINE_COUNT = 6;

    /// With `in_is_after` the column names the next level and adds the bonus of `in_row`, that level's
    /// reinforcement row (none leaves the present values). False without a piece.
    bool set_info(const equipment_info* in_piece, bool in_is_after,
                  const logic::blacksmith::reinforcement::data::reinforcement_data* in_row);
    /// The name emptied and every line hidden.
    bool reset();

protected:
    stat_abstract(const engine::rect& in_box, theme::color in_stat_color);

    /// The line at a place; null past the sixth.
    packbound::ui::popups::reward_detail_equipment::stat_obj* get_stat_obj(int in_index) const;
    void reset_stat();

private:
    void init() override;

    engine::rect box_;
    theme::color stat_color_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> line_vec_;
};

/// The piece as it is.
class stat_before final : public stat_abstract {
public:
    static constexpr theme::color STAT_COLOR = 0x07D48E;
    explicit stat_before(const engine::rect& in_box) : stat_abstract(in_box, STAT_COLOR) {}
};

/// The piece one level on.
class stat_after final : public stat_abstract {
public:
    static constexpr theme::color STAT_COLOR = 0x00FF00;
    explicit stat_after(const engine::rect& in_box) : stat_abstract(in_box, STAT_COLOR) {}
};

} // namespace stat

/// The piece in focus: its name and level change, and its stats before and after.
class overview : public engine::sprite {
public:
    explicit overview(const engine::rect& in_box);

    /// Null empties it. The main slot's view compares with the next level; the material's shows it as it is.
    /// Always true.
    bool set_info(const equipment_info* in_piece, int in_select_type);
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init() override;

    engine::rect box_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_arrow_;
    engine::ref<stat::stat_before> before_;
    engine::ref<stat::stat_after> after_;
};

} // namespace overview

/// Where the slots' tops stand in the control's band, which centres them with their names.
double control_slot_top(const engine::rect& in_box);
/// Where the reinforce button stands in that band.
engine::rect control_button_box(const engine::rect& in_box);
/// Where the two slots' pictures stand in that band, where the scene of an attempt starts.
engine::point control_main_pic(const engine::rect& in_box);
engine::point control_sub_pic(const engine::rect& in_box);

namespace control {

/// One of the two slots: the piece chosen for it, or what it waits for.
class equipment_slot : public engine::sprite {
public:
    /// Its frames are `in_frame` while empty and `in_frame` + "_on" while it holds a piece.
    equipment_slot(const engine::texture_atlas* in_atlas, std::string in_frame, const engine::rect& in_box,
                   int in_placeholder, engine::callback<> in_on_tap);

    /// Null empties it. Always true.
    bool set_info(equipment_info* in_piece);
    /// Back to what it waits for.
    void reset();
    equipment_info* info() const { return info_; }
    /// Kept from when the piece was set, so it stays after the piece has left the bag.
    int equipment_index() const { return equipment_index_; }

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    std::string frame_;
    engine::rect box_;
    int placeholder_;
    engine::callback<> on_tap_;
    engine::ref<engine::image> img_slot_;
    /// Takes the touch over the whole slot.
    engine::ref<engine::button> btn_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_placeholder_;
    engine::ref<equipment_info> info_;
    int equipment_index_ = -1;
};

/// The main slot: the piece to raise, on the large frames "slot_main" and "slot_main_on".
class equipment_slot_main : public equipment_slot {
public:
    equipment_slot_main(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                        engine::callback<> in_on_tap);
};

/// The material slot: the piece to use up, on the small frames "slot_sub" and "slot_sub_on".
class equipment_slot_sub : public equipment_slot {
public:
    equipment_slot_sub(const engine::texture_atlas* in_atlas, const engine::rect& in_box, engine::callback<> in_on_tap);
};

/// The action button of the reinforcement: "Reinforce" unless told otherwise, its picture at half while off.
class btn_reinforcement : public blacksmith::action_button {
public:
    btn_reinforcement(const engine::texture_atlas* in_atlas, const engine::rect& in_box, engine::callback<> in_action);
};

/// The two slots and the reinforce button. It holds the player's choices for one attempt and calls the rule.
class control : public engine::sprite {
public:
    /// A slot is to be chosen: its select type, and the main and material pieces as they stand.
    static constexpr engine::event<int, equipment_info*, equipment_info*> EVENT_SHOW_EQUIPMENT{"event_show_equipment"};
    static constexpr int SELECT_TYPE_MAIN = ::packbound::contents::blacksmith_reinforcement::SELECT_TYPE_MAIN;
    static constexpr int SELECT_TYPE_SUB = ::packbound::contents::blacksmith_reinforcement::SELECT_TYPE_SUB;

    /// `in_box` is the room in the frame's units; the screen places the control at its band's top, `in_top`.
    control(const engine::texture_atlas* in_atlas, const engine::rect& in_box, double in_top);

    /// Into the slot being chosen; false while none is. A material that no longer pairs leaves.
    bool set_equipment(equipment_info* in_piece);
    /// Always true.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    int select_type() const { return select_type_; }
    equipment_info* equipment_info_slot_main() const { return slot_main_->info(); }
    equipment_info* equipment_info_slot_sub() const { return slot_sub_->info(); }
    int equipment_index_slot_main() const { return slot_main_->equipment_index(); }
    int equipment_index_slot_sub() const { return slot_sub_->equipment_index(); }
    bool is_use_item_add = false;
    bool is_use_item_safe = false;

private:
    void init() override;
    void tap_main();
    void tap_sub();
    void refresh_btn();
    void confirm();

    const engine::texture_atlas* atlas_;
    engine::rect box_;
    double top_;
    int select_type_ = -1;
    engine::ref<equipment_slot_main> slot_main_;
    engine::ref<equipment_slot_sub> slot_sub_;
    engine::ref<btn_reinforcement> btn_reinforcement_;
};

} // namespace control

/// One of the two items that can go with an attempt: its picture, the count held and whether it is switched on. A
/// touch on the slot's background switches an item held, or opens the shop on an item not held.
class item_slot : public engine::sprite {
public:
    /// The switch after a touch toggled it.
    static constexpr engine::event<bool> EVENT_REFRESH{"event_refresh"};

    item_slot(const engine::texture_atlas* in_atlas, int in_item_index, const engine::rect& in_box);

    void refresh_count();
    bool is_check() const { return is_check_; }
    /// Sets the switch and its frame, and tells no one.
    void set_is_check(bool in_is_check);
    int item_index() const { return item_index_; }

private:
    void tap();

    const engine::texture_atlas* atlas_;
    const int item_index_;
    bool is_check_ = false;
    engine::ref<engine::image> img_slot_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_count_;
};

/// The gold cost, the chance in words, and the two items that can go with an attempt.
class etc : public engine::sprite {
public:
    /// The player switched the probability item or the safe item on or off.
    static constexpr engine::event<bool> EVENT_ITEM_ADD_REFRESH{"event_item_add_refresh"};
    static constexpr engine::event<bool> EVENT_ITEM_SAFE_REFRESH{"event_item_safe_refresh"};
    static constexpr theme::color TXT_COLOR_ITEM_USE = 0x00FFCC;
    static constexpr theme::color TXT_COLOR_ITEM_NOT_USE = 0x666666;

    etc(const engine::texture_atlas* in_atlas, const engine::rect& in_box);

    /// Follows the item counts until `remove_event`; false when it already does.
    bool add_event();
    /// False when it was not following them.
    bool remove_event();
    void set_gold(const equipment_info* in_main);
    void set_prob(const equipment_info* in_main, const equipment_info* in_sub, bool in_use_item_add);
    void refresh_add(bool in_is_use);
    void refresh_safe(bool in_is_use);
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    /// The words for a chance of success.
    static std::string str_prob(double in_prob);

private:
    void init() override;
    void on_dispose() override;
    void on_count(int in_index, int in_count);
    void refresh_item_line(item_slot& in_slot, bool in_is_use);

    const engine::texture_atlas* atlas_;
    engine::rect box_;
    engine::ref<engine::text_field> txt_gold_;
    engine::ref<engine::text_field> txt_prob_;
    engine::ref<engine::text_field> txt_item_safe_;
    engine::ref<engine::text_field> txt_item_add_;
    engine::ref<item_slot> slot_safe_;
    engine::ref<item_slot> slot_add_;
    bool did_add_event_ = false;
};

namespace result {

/// What an attempt came to: the piece at its new level, told in the colour of the outcome.
class result : public engine::sprite {
public:
    /// The first touch on the button after each show.
    static constexpr engine::event<> EVENT_CONTINUE{"event_continue"};
    /// Every text and line takes the first after a success and the second after a failure.
    static constexpr theme::color TXT_COLOR_NAME_SUCC = 0xF9680C;
    static constexpr theme::color TXT_COLOR_NAME_FAIL = 0x666666;

    /// `in_picture` is the top-left corner of the piece's picture and `in_button` the place of the button, in the
    /// same space as the box.
    result(const engine::texture_atlas* in_atlas, const engine::rect& in_box, engine::point in_picture,
           const engine::rect& in_button);

    /// False, and nothing changed, without a piece.
    bool set_info(const equipment_info* in_piece, bool in_is_succ);
    void show();
    void hide() { set_visible(false); }

private:
    void init() override;

    const engine::texture_atlas* atlas_;
    engine::rect box_;
    engine::point picture_;
    engine::rect button_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_result_;
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> line_vec_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_pic_name_;
    bool did_click_ = false;
};

} // namespace result

} // namespace packbound::contents::blacksmith_reinforcement
