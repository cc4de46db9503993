#pragma once

#include "game/ui/popups/infinite_bridge_map_select/infinite_bridge_map_select.h"

namespace packbound::ui::popups {

namespace infinite_bridge_reserve_select::stage {

/// A floor of the reserve's pages: the same cell as the move's.
using stage_item = infinite_bridge_map_select::stage::stage_item;

/// Eleven pages of twenty floors, ten apart, turned with two arrows beside the grid.
class stage_list : public infinite_bridge_map_select::stage::stage_list_abstract {
public:
    static constexpr int MAX_PAGE = 10;

    /// The twenty cells and the two arrows, on the first page.
    explicit stage_list(const engine::texture_atlas* in_atlas);
    /// The first page, with its first floor chosen.
    bool reset();
    /// Puts the page's floors up with none chosen.
    bool refresh();

private:
    stage_item*& selected() override { return selected_; }

    int page_ = 0;
    engine::ref<engine::button> btn_left_;
    engine::ref<engine::button> btn_right_;
    stage_item* selected_ = nullptr;
};

} // namespace infinite_bridge_reserve_select::stage

namespace infinite_bridge_reserve_select {

inline constexpr std::array<lang_enum::text_id, 4> DESC_IDS{lang_enum::IB_RESERVE_DESC1, lang_enum::IB_RESERVE_DESC2,
                                                            lang_enum::IB_RESERVE_DESC3, lang_enum::IB_RESERVE_DESC4};

/// Chooses the floor at which the bridge stops going on by itself, for gold by the floor.
class infinite_bridge_reserve_select : public floor_select {
protected:
    infinite_bridge_map_select::stage::stage_list_abstract* make_list(engine::container* in_parent,
                                                                      const engine::rect& in_box) override;
    buy_btn* make_buy(engine::container* in_parent, engine::texture* in_texture,
                      engine::callback<> in_callback) override;
    void open_list() override;
    void price(buy_btn& /*io_button*/) const override {}
    void show_choice(buy_btn& io_button) const override;
    void on_buy() override;
    held parts() override {
        return {select_stage_lv_, txt_title_, txt_desc_vec_, pic_, list_, btn_reserve_, btn_close_, DESC_IDS};
    }
    void onHide() override;

private:
    int cost() const;
    void reserve();

    int select_stage_lv_ = -1;
    engine::ref<engine::text_field> txt_title_;
    std::vector<engine::ref<engine::text_field>> txt_desc_vec_;
    engine::ref<user_pic> pic_;
    engine::ref<infinite_bridge_map_select::stage::stage_list_abstract> list_;
    engine::ref<buy_btn> btn_reserve_;
    engine::ref<engine::button> btn_close_;
};

} // namespace infinite_bridge_reserve_select

} // namespace packbound::ui::popups
