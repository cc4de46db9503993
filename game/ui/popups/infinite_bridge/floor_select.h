#pragma once

#include <optional>

#include "game/logic/shop/cost_data.h"
#include "game/ui/screen.h"

namespace packbound {
class buy_btn;
}

namespace packbound::ui::popups {

/// The bridge's floor pickers: pages of twenty floors, of which those beyond the best floor reached are written in
/// grey and take no touch, a button that pays for the chosen floor, and a confirmation in the bridge's own popup
/// before anything is spent.
class floor_select : public popup_base {
protected:
    static constexpr int FLOORS_ON_PAGE = 20;

    floor_select(std::vector<lang_enum::text_id> in_descs, int in_last_page)
        : descs_(std::move(in_descs)), last_page_(in_last_page) {}

    /// The floor of a button on a page.
    virtual int floor_at(int in_page, int in_slot) const = 0;
    /// Prices the button for the chosen floor.
    virtual void price(buy_btn& io_button) const = 0;
    /// The button was touched with a floor chosen that is not beyond the best one.
    virtual void on_buy() = 0;
    /// Reads what the showing is priced from; without it the screen stays empty.
    virtual bool read_price() { return true; }
    void setup() override;
    void init_contents() override;
    void refresh() override;

    /// -1 while none is chosen.
    int chosen() const { return chosen_; }
    /// Chooses the button of that slot on the page shown, if it is enabled.
    void choose(int in_slot);
    void ask(std::string_view in_question, engine::callback<> in_on_confirm);
    static bool is_reached(int in_floor);
    /// Closes it after a confirmed payment.
    void finish();

private:
    void show_page(int in_page);
    void on_touch_buy();

    std::vector<lang_enum::text_id> descs_;
    int last_page_;
    int page_ = 0;
    int chosen_ = -1;
    /// The button marked as chosen on the page shown, -1 for none: a page turned marks none.
    int marked_ = -1;
    engine::ref<user_pic> pic_mode_;
    engine::ref<engine::text_field> txt_chosen_;
    std::vector<engine::ref<text_button>> floors_;
    std::vector<engine::ref<engine::image>> marks_;
    engine::ref<engine::button> btn_left_;
    engine::ref<engine::button> btn_right_;
    engine::ref<buy_btn> btn_buy_;
};

/// Moves the bridge to a floor already reached, for Starstones.
class infinite_bridge_map_select : public floor_select {
public:
    infinite_bridge_map_select();

protected:
    int floor_at(int in_page, int in_slot) const override;
    void price(buy_btn& io_button) const override;
    void on_buy() override;
    bool read_price() override;

private:
    void move();

    /// The move's price, read once a showing.
    std::optional<logic::shop::cost_data> cost_data_;
};

/// Chooses the floor at which the bridge stops going on by itself, for gold by the floor.
class infinite_bridge_reserve_select : public floor_select {
public:
    infinite_bridge_reserve_select();

protected:
    int floor_at(int in_page, int in_slot) const override;
    void price(buy_btn& io_button) const override;
    void on_buy() override;

private:
    int cost() const;
    void reserve();
};

} // namespace packbound::ui::popups
