#pragma once

#include "game/ui/screen.h"

namespace packbound {
class equipment_pic;
struct forge_probe;
} // namespace packbound
namespace packbound::logic::equipment::info {
class equipment_info;
}

/// The cells of the picker's grid, one class for each kind: a piece, a bare slot, the grid's button. The stat reset's
/// and the disassembly's grids are made of the same cells.
namespace packbound::contents::blacksmith_reinforcement::equipment::list::contents {

using logic::equipment::info::equipment_info;

/// What a cell of the grid shows; a row makes the contents of its kind anew only when the kind changes.
class contents_abstract : public engine::sprite {
public:
    /// Each kind builds from the atlas in its `init`.
    explicit contents_abstract(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

protected:
    /// Runs once made; nothing here.
    void init() override {}

public:
    /// Each answers false where the kind has nothing to do.
    virtual bool refresh(const equipment_info* /*in_piece*/) { return false; }
    virtual bool reset() { return false; }
    virtual bool select() { return false; }
    virtual bool unselect() { return false; }

protected:
    void on_dispose() override { engine::sprite::on_dispose(); }

public:
    /// 0 a piece, 1 a bare slot, 2 the button; -1 here.
    virtual int item_type() const { return -1; }

protected:
    const engine::texture_atlas* atlas_;
};

/// A piece: from the bottom, the slot ("slot_on" while chosen), the grade label, the picture and the lock mark. A
/// touch that ends on the picture runs the callback.
class contents_normal : public contents_abstract {
public:
    contents_normal(const engine::texture_atlas* in_atlas, engine::callback<> in_callback)
        : contents_abstract(in_atlas), callback_(std::move(in_callback)) {}

    /// False, nothing changed, for a piece without its rows.
    bool refresh(const equipment_info* in_piece) override;
    bool reset() override;
    bool select() override;
    bool unselect() override;
    int item_type() const override { return 0; }

protected:
    // A grid whose cells stack otherwise builds them in its own init.
    void init() override;

    engine::callback<> callback_;
    engine::ref<engine::image> img_slot_;
    engine::ref<engine::image> img_grade_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::image> img_lock_;

private:
    friend struct ::packbound::forge_probe;
};

/// The grade label of a piece's cell, hidden until a piece shows it.
engine::ref<engine::image> add_grade_label(engine::container* in_cell, const engine::texture_atlas* in_atlas);
/// The picture of a piece's cell, centred on its slot; a touch that ends on it runs the callback.
engine::ref<equipment_pic> add_piece_pic(engine::container* in_cell, engine::callback<> in_on_touch_end);

/// A bare slot, which takes no touch.
class contents_empty : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
    int item_type() const override { return 1; }

private:
    void init() override;
};

/// The button that hands the highlighted piece over, or goes back; its state outlives the recycling of its row.
class contents_select : public contents_abstract {
public:
    static constexpr int TYPE_OK = 0;
    static constexpr int TYPE_PREV = 1;

    contents_select(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press)
        : contents_abstract(in_atlas), on_press_(std::move(in_on_press)) {}

    int item_type() const override { return 2; }
    /// `TYPE_OK` or `TYPE_PREV`.
    int type() const { return type_; }
    /// Set the state with its caption; true.
    bool set_type_ok();
    bool set_type_prev();

private:
    void init() override;
    bool set_type(int in_type, int in_text);

    engine::callback<> on_press_;
    engine::ref<text_button> btn_;
    int type_ = TYPE_OK;
};

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list::contents
