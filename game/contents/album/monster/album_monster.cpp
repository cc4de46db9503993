#include "game/contents/album/monster/album_monster.h"

#include "game/contents/album/figure_cell.h"

namespace packbound::contents::album {
namespace {

constexpr double MONSTER_LIST_HEIGHT = 483;
} // namespace

namespace monster::list {

/// The plinths and the line about the figure.
struct monster_look {
    static constexpr const char* PLINTH = "character/btm_monster";
    static constexpr engine::rect LINE_BOX = MONSTER_DESC;
    static constexpr double LINE_SIZE = MONSTER_DESC_SIZE;
};

class item : public figure_cell<const obj::monster_data*, monster_look> {
public:
    using figure_cell::figure_cell;

private:
    void refresh() override {
        // A fast fling draws nothing, figures least of all; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        const obj::monster_data* const row = info();
        if (!row) return reset();
        set_plinth(plinth_img_.get(), atlas(), monster_look::PLINTH, row->index());
        txt_name_->set_text(fill_text("<{0}>", row->name()));
        txt_line_->set_text(row->desc());
        // The figure is made anew, the one before it gone first.
        reset();
        obj::monster::monster* const model = obj::monster_factory().make(
            -1, static_cast<unsigned>(row->index()), 1, obj::monster_enum::TYPE_NORMAL, nullptr, nullptr);
        figure_ = model;
        add_above_plinth(this, plinth_img_.get(), model);
        model->remove_touch_event();
        model->hide_hp_gauge();
        // Its battle model, as the field draws it, standing on the plinth.
        model->show_back();
        model->set_position(FEET.x, FEET.y);
        // The last row of the table has no chain, wherever the sort puts it.
        if (chain_) chain_->set_visible(row->index() != obj::monster_table::getInstance().last_monster_index());
    }
};

/// The monsters of the album that fit the sub-tab, by ascending boss order; none for another sub-tab.
std::vector<const obj::monster_data*> monsters_of(int in_type) {
    std::vector<const obj::monster_data*> rows;
    for (const auto& row : obj::monster_table::getInstance().data()) {
        if (row.name() == "-" || !row.is_album_enable()) continue;
        if ((in_type == album_monster::TAB_NORMAL && row.sort_order() == -1) ||
            (in_type == album_monster::TAB_BOSS && row.sort_order() != -1))
            rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* in_left, auto* in_right) { return in_left->sort_order() < in_right->sort_order(); });
    return rows;
}

/// The monsters marked for the album, of the fields or the bosses, by their boss order.
class list : public list_view<const obj::monster_data*> {
public:
    using list_view::list_view;

    /// False when no monster fits the sub-tab.
    bool make(const engine::texture_atlas* in_atlas, int in_type) {
        // The entries leave their cells before the table is walked.
        make_list_gathered([in_type] { return monsters_of(in_type); }, false, in_atlas);
        return !records().empty();
    }
};

} // namespace monster::list

album_monster::album_monster(engine::texture_atlas* in_atlas) : album_part_abstract(in_atlas) {}

void album_monster::init() {
    img_layer_ = add_layer(this, atlas_.get());
    init_tab();
}

void album_monster::on_dispose() {
    img_layer_.dispose_and_reset();
    album_part_abstract::on_dispose();
}

void album_monster::init_tab_item() {
    add_sub_tab(tab_.get(), atlas_.get(), TAB_NORMAL, lang_enum::ALBUM_NORMAL);
    add_sub_tab(tab_.get(), atlas_.get(), TAB_BOSS, lang_enum::ALBUM_BOSS);
}

bool album_monster::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_list_in_place<monster::list::item, monster::list::list>(
        this, list_room(tab_.get(), MONSTER_LIST_HEIGHT), FIGURE_LAYOUT);
    return true;
}

bool album_monster::reset(int in_tab) { return reset_to(tab_.get(), in_tab, TAB_NORMAL); }

bool album_monster::make_list(int in_type) {
    return list_obj_ && static_cast<monster::list::list*>(list_obj_.get())->make(atlas_.get(), in_type);
}

} // namespace packbound::contents::album
