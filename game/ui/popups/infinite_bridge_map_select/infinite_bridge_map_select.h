#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/logic/shop/cost_data.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

namespace infinite_bridge_map_select::stage {

class stage_list_abstract;

/// One floor of a grid: a button in the floor's colour, and the hero's mark while it is the one chosen.
class stage_item : public engine::sprite {
public:
    static constexpr theme::color TXT_COLOR_CLEAR = 0x00FFCC;
    static constexpr theme::color TXT_COLOR_NOT_CLEAR = 0x666666;

    stage_item(const engine::texture_atlas* in_atlas, stage_list_abstract* in_owner);

    /// False, and nothing changes, below the first floor.
    bool set_info(int in_floor);
    bool set_select();
    bool set_clear();
    bool set_not_clear();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    int stage_level() const { return stage_level_; }

private:
    void on_click();

    int stage_level_ = 0;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
    engine::ref<engine::image> img_character_;
    stage_list_abstract* owner_;
};

/// Twenty floors, five to a row, of which one may be chosen; those beyond the best floor reached take no touch.
class stage_list_abstract : public engine::sprite {
public:
    /// With the chosen floor.
    static constexpr engine::event<int> EVENT_SELECT{"event_select"};

    /// False for none, or for the one already chosen.
    bool select(stage_item* in_item);

protected:
    /// Builds the twenty cells.
    explicit stage_list_abstract(const engine::texture_atlas* in_atlas);
    /// The cell chosen, null for none; each grid keeps it in its own place among its members.
    virtual stage_item*& selected() = 0;

    std::vector<engine::ref<stage_item>> items_;
};

/// The size of a grid's block of cells.
engine::point grid_extent();
/// Marks each cell against the best floor reached: grey and untouchable beyond it.
void mark_cleared(const std::vector<engine::ref<stage_item>>& in_items);

/// The twenty fixed floors that a move may go to: 101, then 202, 302 and so on to 2002.
class stage_list : public infinite_bridge_map_select::stage::stage_list_abstract {
public:
    explicit stage_list(const engine::texture_atlas* in_atlas);
    /// Marks the floors reached, and chooses the one at that place if it is among them.
    bool refresh(int in_index);

private:
    stage_item*& selected() override { return selected_; }

    stage_item* selected_ = nullptr;
};

} // namespace infinite_bridge_map_select::stage

namespace infinite_bridge_map_select {

/// Pays for the move: the Starstones' icon, the floor and the price as a plain number, whatever the goods are paid in.
class btn_move : public buy_cooltime_btn {
public:
    using buy_cooltime_btn::buy_cooltime_btn;
    void cost(int in_cost);
    void stage_lv(int in_floor);

private:
    void init_text() override;
};

} // namespace infinite_bridge_map_select

/// The bridge's floor pickers: pages of twenty floors, of which those beyond the best floor reached are written in
/// grey and take no touch, a button that pays for the chosen floor, and a confirmation in the bridge's own popup
/// before anything is spent.
class floor_select : public panel_popup {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    /// What a screen holds, each in its own order, for the frame to build and read.
    struct held {
        /// -1 while none is chosen.
        int& chosen;
        engine::ref<engine::text_field>& title;
        std::vector<engine::ref<engine::text_field>>& descs;
        engine::ref<user_pic>& picture;
        engine::ref<infinite_bridge_map_select::stage::stage_list_abstract>& list;
        engine::ref<buy_btn>& button;
        engine::ref<engine::button>& close;
        /// The description's lines, in order.
        std::span<const lang_enum::text_id> desc_ids;
    };

    virtual held parts() = 0;
    /// Makes the screen's grid in that box, and its buy button.
    virtual infinite_bridge_map_select::stage::stage_list_abstract* make_list(engine::container* in_parent,
                                                                              const engine::rect& in_box) = 0;
    virtual buy_btn* make_buy(engine::container* in_parent, engine::texture* in_texture,
                              engine::callback<> in_callback) = 0;
    /// Puts the grid up for a showing, choosing its first floor where it is reached.
    virtual void open_list() = 0;
    /// Puts the price on the button as the screen shows; nothing where the price follows the floor.
    virtual void price(buy_btn& io_button) const = 0;
    /// Writes the floor just chosen on the button, with its price where that follows the floor.
    virtual void show_choice(buy_btn& io_button) const = 0;
    /// The button was touched with a floor chosen that is not beyond the best one.
    virtual void on_buy() = 0;
    /// Reads what the showing is priced from; without it the screen stays empty.
    virtual bool read_price() { return true; }
    void init() override;
    void init_contents() override;
    /// Stops hearing the grid, lets go of the texts, the picture, the button and the grid, then forgets the choice and
    /// the price.
    void on_dispose() override;
    /// Drops what the showing was priced from.
    virtual void forget_price() {}
    void keep_close(engine::button* in_close) override { parts().close = in_close; }

    int chosen() { return parts().chosen; }
    void ask(std::string_view in_question, engine::callback<> in_on_confirm);
    static bool is_reached(int in_floor);
    /// Closes it after a confirmed payment.
    void finish();

private:
    void on_select(int in_floor);
    void on_touch_buy();
};

namespace infinite_bridge_map_select {

inline constexpr std::array<lang_enum::text_id, 3> DESC_IDS{lang_enum::IB_MOVE_DESC1, lang_enum::IB_MOVE_DESC2,
                                                            lang_enum::IB_MOVE_DESC3};

/// Moves the bridge to a floor already reached, for Starstones.
class infinite_bridge_map_select : public floor_select {
protected:
    stage::stage_list_abstract* make_list(engine::container* in_parent, const engine::rect& in_box) override;
    buy_btn* make_buy(engine::container* in_parent, engine::texture* in_texture,
                      engine::callback<> in_callback) override;
    void open_list() override;
    void price(buy_btn& io_button) const override;
    void show_choice(buy_btn& io_button) const override;
    void on_buy() override;
    bool read_price() override;
    held parts() override {
        return {select_stage_lv_, txt_title_, txt_desc_vec_, pic_, list_, btn_move_, btn_close_, DESC_IDS};
    }
    void onHide() override;
    void forget_price() override { cost_data_.reset(); }

private:
    void move();

    int select_stage_lv_ = -1;
    /// The move's price, read once a showing.
    std::optional<logic::shop::cost_data> cost_data_;
    engine::ref<engine::text_field> txt_title_;
    std::vector<engine::ref<engine::text_field>> txt_desc_vec_;
    engine::ref<user_pic> pic_;
    engine::ref<stage::stage_list_abstract> list_;
    engine::ref<buy_btn> btn_move_;
    engine::ref<engine::button> btn_close_;
};

} // namespace infinite_bridge_map_select

} // namespace packbound::ui::popups
