#pragma once

#include "game/logic/card/data/card_data.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/popups/card_manage/card_manage_part_abstract.h"

namespace packbound::ui::popups::card_manage::inventory {

namespace sub_tab {
/// A sub tab of the card inventory on its face, which marks the choice by its caption alone: teal while chosen, black
/// otherwise.
class sub_tab_btn : public tab_btn_abstract {
public:
    sub_tab_btn(int in_type, engine::texture* in_face, std::string_view in_caption, tab_list_abstract* in_owner);
    /// The same as unselecting.
    bool reset() { return unselect(); }

protected:
    void init_text(std::string_view in_caption) override;

private:
    engine::texture* face_;
};

/// The inventory's sub tabs, by what the player holds of each card, side by side in the order added.
class sub_tab_list : public atlas_tab_list {
public:
    enum : int { TYPE_ALL, TYPE_HAVE, TYPE_USED };

    /// Its three tabs on the atlas's "inventory/tab_btn"; none without it.
    explicit sub_tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init(const engine::texture_atlas* in_atlas) override;
};
} // namespace sub_tab

namespace list {
/// The grid of cards, four a row, each cell with its card's row of the table.
class list : public list_view<const logic::card::data::card_data*> {
public:
    using list_view::list_view;
    /// Lists, from the top, the cards of the table that the sub tab takes, in table order; false when none qualifies.
    bool make(const engine::texture_atlas* in_atlas, int in_sub_tab);

    /// The card indices of the sub tab last made, in card-table order.
    std::vector<int> card_index_vec;
};
} // namespace list

/// Every card of the game with the player's counts: all of them, those at hand, or those used up in decks.
class inventory : public card_manage_part_abstract {
public:
    explicit inventory(engine::texture_atlas* in_atlas) : card_manage_part_abstract(in_atlas) {}

private:
    void init() override;
    /// The first show of the popup's life chooses "All", which makes the grid.
    bool reset() override {
        if (!card_manage_part_abstract::reset()) return false;
        sub_tab_list_->select_using_type(sub_tab::sub_tab_list::TYPE_ALL);
        return true;
    }
    bool add_event() override;
    bool remove_event() override;

public:
    /// Makes the grid once; false when it exists already.
    bool init_list();

private:
    engine::ref<engine::image> img_layer_;
    engine::ref<sub_tab::sub_tab_list> sub_tab_list_;
    engine::ref<list::list> grid_;
};

} // namespace packbound::ui::popups::card_manage::inventory
