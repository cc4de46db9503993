#pragma once

#include "game/contents/character_manage/inventory/item_icon.h"
#include "game/ui/kit_nodes.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::contents::character_manage {

class item_grid;

/// What every family of cell contents answers to its cell; each grid's family has its own `contents_abstract` over
/// it, and shares the three kinds below.
namespace grid_contents {

/// The grids' pictures wait in the queue under this name.
inline constexpr const char* CATEGORY = "inventory";

/// The kinds of cell that the grids share: a piece or cube, an empty place, the sell-all cell.
namespace kind {
inline constexpr int NORMAL = 0;
inline constexpr int EMPTY = 1;
inline constexpr int SELL_ALL = 2;
} // namespace kind

class contents_base : public engine::sprite {
protected:
    /// The constructor of a family's base hands it the atlas; it does nothing in the base.
    virtual bool init(const engine::texture_atlas* /*in_atlas*/) { return false; }

public:
    virtual bool refresh(const stat_obj_info* /*in_item*/) { return false; }
    virtual bool reset() { return false; }
    virtual bool select() { return false; }
    virtual bool unselect() { return false; }
    /// One of the grid's kinds; -1 in the base.
    virtual int item_type() const { return -1; }
};

/// Contents whose picture a running tutorial can be pointed at.
class tutorial_picture {
public:
    virtual bool tuto_accessory_find() const = 0;

protected:
    ~tutorial_picture() = default;
};

/// The slot frame's own box, where a cell of the frame's size draws its kind.
engine::rect slot_face(const engine::texture_atlas* in_atlas, std::string_view in_slot);
/// The word "empty", centred on the slot.
void add_empty_caption(engine::sprite* in_parent, const engine::rect& in_face);
text_button* add_sell_all_button(engine::sprite* in_parent, const engine::texture_atlas* in_atlas,
                                 engine::callback<> in_on_action);

/// Whether the item's table rows are there to draw it.
bool has_rows(const stat_obj_info* in_item);
/// Hands the running tutorial the stage box of the picture; true.
bool report_picture_box(const stat_obj_pic& in_picture);
/// Runs the click handler when a touch ends on the picture, then moves a running pet-take tutorial on a step.
void touch_picture(const engine::touch_event& in_touch, const engine::display_object* in_picture,
                   const engine::callback<>& in_on_click);

/// The grade label's frame for a piece's grade, or null for a grade without one.
const char* grade_label(const equipment_info& in_piece);

/// A piece or a cube on its slot, with its grade label (a cube has none), lock mark and the selection skeleton.
template <class Abstract, class Pic = equipment_pic> class normal : public Abstract, public tutorial_picture {
    static constexpr bool HAS_GRADE_LABEL = std::is_same_v<Pic, equipment_pic>;

public:
    normal(const engine::texture_atlas* in_atlas, engine::callback<> in_on_click, std::string_view in_slot)
        : normal(in_atlas, std::move(in_on_click), in_slot, slot_face(in_atlas, in_slot)) {}

    /// A piece without its base row or its equipment row leaves the cell as it was; a cube without its row shows
    /// nothing.
    bool refresh(const stat_obj_info* in_item) override {
        if (!has_rows(in_item)) {
            if (!dynamic_cast<const equipment_info*>(in_item)) {
                pic_->reset();
                img_lock_->set_visible(false);
                if (img_grade_) img_grade_->set_visible(false);
            }
            return false;
        }
        if constexpr (HAS_GRADE_LABEL) {
            const auto& piece = static_cast<const equipment_info&>(*in_item);
            pic_->set_info(piece.equipment_index(), false);
            pic_->set_lv(piece.lv());
            img_lock_->set_visible(piece.is_lock());
            const char* const label = grade_label(piece);
            engine::texture* const face = label ? atlas_->get_texture(label) : nullptr;
            if (face) {
                img_grade_->set_texture(face);
                img_grade_->set_x(face_.right() - face->width());
            }
            img_grade_->set_visible(face != nullptr);
        } else {
            pic_->set_info_using_info(static_cast<const cube_info*>(in_item), false);
            img_lock_->set_visible(in_item->is_lock());
        }
        return true;
    }
    bool reset() override {
        pic_->reset();
        mark(false);
        img_lock_->set_visible(false);
        return true;
    }
    bool select() override {
        mark(true);
        return true;
    }
    bool unselect() override {
        mark(false);
        return true;
    }
    int item_type() const override { return kind::NORMAL; }
    /// Points the running tutorial at the picture.
    bool tuto_accessory_find() const override { return report_picture_box(*pic_); }

protected:
    /// A cell of a size of its own draws its slot and picture in that box.
    normal(const engine::texture_atlas* in_atlas, engine::callback<> in_on_click, std::string_view in_slot,
           const engine::rect& in_face)
        : Abstract(in_atlas), atlas_(in_atlas), face_(in_face), on_click_(std::move(in_on_click)) {
        img_slot_ = kit::add_icon(this, in_face, in_atlas->get_texture(in_slot));
        pic_ = this->add_child(engine::make<Pic>(CATEGORY, PICTURE_SIZE, PICTURE_SIZE));
        const engine::rect picture_box = kit::centered(in_face, PICTURE_SIZE, PICTURE_SIZE);
        pic_->set_position(picture_box.x, picture_box.y);
        // A cube carries its level-51 mark over the picture's corner.
        if constexpr (!HAS_GRADE_LABEL) pic_->set_grade_lv_pos(-6, -6);
        pic_->set_touchable(true);
        pic_->add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
            touch_picture(in_touch, pic_.get(), on_click_);
        });
        // The grade label at the cell's top right corner, the lock at its bottom right.
        const auto add_mark = [&](std::string_view in_frame, bool in_is_at_top) {
            engine::image* const mark = ui_util::init_img(this, in_atlas, in_frame);
            mark->set_position(in_face.right() - mark->width(),
                               in_is_at_top ? in_face.y : in_face.bottom() - mark->height());
            mark->set_visible(false);
            return mark;
        };
        if constexpr (HAS_GRADE_LABEL) img_grade_ = add_mark("equipment/label/grade_c", true);
        img_lock_ = add_mark("equipment/lock", false);
        mark_ = add_cell_selection(this, in_face);
    }

private:
    static constexpr double PICTURE_SIZE = 90;

    void mark(bool in_selected) { set_cell_selected(mark_.get(), in_selected); }

    const engine::texture_atlas* atlas_;
    engine::rect face_;
    engine::callback<> on_click_;
    engine::ref<engine::image> img_slot_;
    engine::ref<Pic> pic_;
    engine::ref<engine::image> img_grade_;
    engine::ref<engine::image> img_lock_;
    engine::ref<decoration> mark_;
};

/// The bare slot with the fixed word "empty" over it; it takes no touch.
template <class Abstract> class empty : public Abstract {
public:
    empty(const engine::texture_atlas* in_atlas, std::string_view in_slot)
        : empty(in_atlas, in_slot, slot_face(in_atlas, in_slot)) {}

    bool refresh(const stat_obj_info*) override { return true; }
    int item_type() const override { return kind::EMPTY; }

protected:
    /// A cell of a size of its own centres the slot and the word in that box.
    empty(const engine::texture_atlas* in_atlas, std::string_view in_slot, const engine::rect& in_face)
        : Abstract(in_atlas) {
        this->set_touchable(false);
        img_slot_ = kit::add_icon(this, in_face, in_atlas->get_texture(in_slot));
        add_empty_caption(this, in_face);
    }

private:
    engine::ref<engine::image> img_slot_;
};

/// The "btn_sell_all" text button with the sell-all caption, which acts unless the grid is being dragged.
template <class Abstract> class sell_all : public Abstract {
public:
    sell_all(const engine::texture_atlas* in_atlas, engine::callback<> in_on_action) : Abstract(in_atlas) {
        btn_ = add_sell_all_button(this, in_atlas, std::move(in_on_action));
    }

    bool refresh(const stat_obj_info*) override { return btn_ != nullptr; }
    int item_type() const override { return kind::SELL_ALL; }

private:
    engine::ref<text_button> btn_;
};

} // namespace grid_contents

namespace inventory::inven::equipment::list::contents {

/// What a cell of the bag's grid shows, by the kind of the cell: a piece, an empty place or the sell-all cell. The
/// base shows nothing.
class contents_abstract : public grid_contents::contents_base {
public:
    explicit contents_abstract(const engine::texture_atlas* in_atlas) { init(in_atlas); }
};
class contents_normal : public grid_contents::normal<contents_abstract> {
public:
    using normal::normal;
};
class contents_empty : public grid_contents::empty<contents_abstract> {
public:
    using empty::empty;
};
class contents_sell_all : public grid_contents::sell_all<contents_abstract> {
public:
    using sell_all::sell_all;
};

} // namespace inventory::inven::equipment::list::contents

} // namespace packbound::contents::character_manage
