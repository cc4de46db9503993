#pragma once

#include <any>

#include "engine/vexel/sprite.h"
#include "engine/vexel/texture_atlas.h"
#include "game/ui/vexel/visual_component.h"

namespace packbound {

/// What a list's rows ask of whoever scrolls the list.
class list_owner_interface {
public:
    /// A fast fling runs; rows put off their redraw until it ends.
    virtual bool is_strong_auto_move() const = 0;
    /// Rows may act on clicks: false while the list is dragged or flung.
    virtual bool enable_click_list() const = 0;

protected:
    ~list_owner_interface() = default;
};

class row_layer;

namespace ui::vexel::list {

class list;

/// One row of a list, kept for one record at a time. It is no display object: its layer is shown on one of the list's
/// few pool sprites while the row is in view.
class list_item : public engine::object, public visual_component {
public:
    list_item(const engine::texture_atlas* in_atlas, list* in_owner);

    /// Shows the row on that pool sprite, in place of whatever showed there; false for none.
    bool add_parent(engine::sprite* in_sprite);
    /// Takes the row off its pool sprite.
    bool remove_parent();
    /// Makes the layer and its widgets, once.
    void init() override {}

    /// Keeps the record if it is of the row's kind.
    virtual bool set_info(const std::any&) { return false; }
    /// Redraws the layer from the record.
    virtual bool refresh() { return false; }
    /// Drops passing state when the row leaves its sprite.
    virtual bool reset() { return false; }
    /// Disposes the layer and forgets the sprite, the atlas and the list.
    virtual bool clear();

    unsigned move(int, int) override { return 0; }
    /// The row's size without gaps; every row must give it.
    virtual double width() const;
    virtual double height() const;

    /// The pool sprite that shows it, or null.
    engine::sprite* sprite() const override { return sprite_; }
    engine::sprite* mask() const override { return nullptr; }

    /// False without a list or an owner of the list, else what the owner says.
    bool enable_click_list() const;

protected:
    /// The layer that stands for a row on screen reads the row's list.
    friend class ::packbound::row_layer;
    /// The tests' look at the atlas a row was made with.
    friend struct list_probe;

    bool is_strong_auto_move() const;

    engine::weak<const engine::texture_atlas> atlas_;
    engine::weak<engine::sprite> sprite_;
    engine::ref<engine::sprite> layer_;
    engine::weak<list> owner_;
};

} // namespace ui::vexel::list
} // namespace packbound
