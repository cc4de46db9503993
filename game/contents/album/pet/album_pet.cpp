#include "game/contents/album/pet/album_pet.h"

#include "game/contents/album/figure_cell.h"

namespace packbound::contents::album {
namespace {

constexpr double PET_LIST_HEIGHT = 513;
} // namespace

namespace pet::list {

/// The plinths and the line about the figure.
struct pet_look {
    static constexpr const char* PLINTH = "character/btm_soldier";
    static constexpr engine::rect LINE_BOX = PET_DESC;
    static constexpr double LINE_SIZE = PET_DESC_SIZE;
};

class item : public figure_cell<const obj::pet_data*, pet_look> {
public:
    using figure_cell::figure_cell;

private:
    void refresh() override {
        // A fast fling draws nothing, figures least of all; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        const obj::pet_data* const pet = info();
        if (!pet) return reset();
        set_plinth(plinth_img_.get(), atlas(), pet_look::PLINTH, pet->index());
        txt_name_->set_text(fill_text("<{0}>", pet->name()));
        txt_line_->set_text(pet->desc());
        // The figure is made anew, the one before it gone first.
        reset();
        decoration* const figure = deco_util::init_deco(nullptr, "kinemo/pet/" + pet->armature_name_front(),
                                                        pet->armature_name_front(), 0, 0, false);
        figure_ = figure;
        add_above_plinth(this, plinth_img_.get(), figure);
        deco_util::set_deco_pos(figure, FEET.x, FEET.y, pet->offset_x_front(), pet->offset_y_front(),
                                pet->offset_width_front(), pet->offset_height_front());
        figure->add_event_listener(decoration::EVENT_LOADED, this,
                                   [](decoration* in_figure) { in_figure->start_ani("normal"); });
        // The last row of the table has no chain, wherever it stands in the list.
        if (chain_) chain_->set_visible(pet->index() != obj::pet_table::getInstance().last_pet_index());
    }
};

/// Every pet of the table, owned or not, in table order.
class list : public list_view<const obj::pet_data*> {
public:
    using list_view::list_view;

    /// False when the table holds no pet; the type is not used.
    bool make(const engine::texture_atlas* in_atlas, int /*in_type*/) {
        // The entries leave their cells before the table is walked.
        make_list_gathered(
            [] {
                std::vector<const obj::pet_data*> rows;
                for (const auto& row : obj::pet_table::getInstance().data()) rows.push_back(&row);
                return rows;
            },
            false, in_atlas);
        return !records().empty();
    }
};

} // namespace pet::list

album_pet::album_pet(engine::texture_atlas* in_atlas) : album_part_abstract(in_atlas) {}

void album_pet::init() { img_layer_ = add_layer(this, atlas_.get()); }

void album_pet::on_dispose() {
    img_layer_.dispose_and_reset();
    album_part_abstract::on_dispose();
}

bool album_pet::init_list() {
    if (list_obj_) return false;
    list_obj_ = add_list_in_place<pet::list::item, pet::list::list>(this, list_room(tab_.get(), PET_LIST_HEIGHT),
                                                                    FIGURE_LAYOUT);
    return true;
}

// Without a bar the tab lists at once.
bool album_pet::reset(int in_tab) { return make_list(in_tab); }

bool album_pet::make_list(int in_type) {
    return list_obj_ && static_cast<pet::list::list*>(list_obj_.get())->make(atlas_.get(), in_type);
}

} // namespace packbound::contents::album
