#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"

namespace packbound::contents::character_manage {

namespace pet_inventory::info {

/// Locks or frees a cube, with the equipment's two faces over a smaller caption.
class lock_btn : public inventory::info::lock_btn {
public:
    explicit lock_btn(engine::texture_atlas* in_atlas) : inventory::info::lock_btn(in_atlas, SMALL_CAPTION) {}
};

/// The panel of one cube.
class info_cube : public inventory::info::info_item {
public:
    using info_item::info_item;

    /// The cube of that number in the cube bag, whatever the state; the pet is the one that would wear it. False, and
    /// the panel left as it was, when the cube or its row is missing; the owner then shows it.
    bool set_info(int in_inventory_index, unsigned in_equip_state, int in_pet_index);

private:
    /// The cube's marks stand at the panel's own places on its picture.
    void init() override;
    wording words() const override { return {lang_enum::LOCK_CUBE_NOT_SELL, lang_enum::CUBE_LOCK}; }
    void set_equip(int in_inventory_index) override;
    std::string sell_question(const std::string& in_price) const override;
    void sell(const stat_obj_info& in_item) override;
    stat_obj_info* bag_item(int in_inventory_index) const override;
    void toggle_lock(stat_obj_info& io_item) override { static_cast<cube_info&>(io_item).toggle_lock(); }
    void show_detail() override;
    engine::ref<inventory::info::lock_btn> make_lock_btn() const override {
        return engine::make<lock_btn>(atlas_.get());
    }
    bool has_grade_line() const override { return false; }
    /// The name stands in one colour, whatever the cube's grade.
    theme::color name_color() const override { return theme::LIGHT_VIOLET; }

    int pet_index_ = -1;
};

} // namespace pet_inventory::info

} // namespace packbound::contents::character_manage
