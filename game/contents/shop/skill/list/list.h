#pragma once

#include "game/contents/shop/shop_row.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::contents::shop {

namespace skill::list {
/// A row of the skills: the skill it shows, its frame, picture, name, description, condition line and price.
class item : public list_row<const logic::skill::data::skill_data*, shop_row>,
             public keeps_record<const logic::skill::data::skill_data*> {
public:
    /// The shop's atlas comes with the row that the list makes for it.
    explicit item(const engine::texture_atlas*) {}

    /// Takes the skill; false without one.
    bool set_info(const logic::skill::data::skill_data* const& in_skill) override;
    /// Writes the skill into the widgets, unless a strong fling runs.
    void refresh() override;
    bool refresh_pick() override { return false; }
    double width() const override { return ROW_WIDTH; }
    double height() const override { return ROW_HEIGHT; }

private:
    void init() override;
    /// Lets go of the widgets, then of the skill.
    void on_dispose() override;
    void ask();

    const logic::skill::data::skill_data* skill_data_ = nullptr;
    engine::ref<engine::image> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_condition_;
    engine::ref<buy_btn> btn_buy_;
};
/// The skills of one type that are sold and not yet owned, lowest level first; -1 asks for every type.
class list : public sub_tab_made_list<list, const logic::skill::data::skill_data*> {
public:
    /// Given its parent, it joins it before its scrolling is made.
    list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
         engine::container* in_parent = nullptr);
    /// False when no skill of the type is sold, the list then empty.
    bool make(const engine::texture_atlas* in_atlas, int in_type);
};
} // namespace skill::list

} // namespace packbound::contents::shop
