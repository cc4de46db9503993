#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

class list_obj;
namespace ui::vexel::list {
class list;
}

/// One row, or one cell, of a scrolling list. A list makes only as many as fit its area and hands them from record to
/// record as it scrolls, so a row builds its widgets in `init` and keeps nothing of a record beyond `refresh`.
class list_item : public engine::sprite {
public:
    /// The position of the record that it shows; -1 while it shows none.
    int index() const { return index_; }

    /// Redraws the row from its record.
    virtual void refresh() = 0;
    /// Drops passing state, such as a running tween or a loading picture, when the row leaves its record.
    virtual void reset() {}

    /// False while the list is being dragged or flung.
    bool enable_click_list() const;
    /// A fast fling is running, after which every row is redrawn; costly work may wait for that.
    bool is_strong_auto_move() const;

protected:
    list_obj* owner() const;
    /// Wraps the action of one of the row's buttons, so that a drag does not click it.
    engine::callback<> unless_dragged(engine::callback<> in_action);
    /// The same with the button sound, for a row's silent button: a press that the list refuses makes no sound.
    engine::callback<> clicks_unless_dragged(engine::callback<> in_action);
    /// A touch anywhere in the row's cell, its buttons aside, that was no drag. Tells the list's owner by default.
    virtual void on_click();
    /// From now on only a touch that ends on this part of the row, such as its picture, clicks it; the part becomes
    /// touchable. Elsewhere in the cell a touch only drags the list.
    void set_click_area(engine::display_object* in_area);

    engine::display_object* hit_content(engine::point in_point) override;

private:
    friend class ui::vexel::list::list;

    void on_touch(const engine::touch_event& in_touch);

    engine::weak<ui::vexel::list::list> list_;
    engine::weak<engine::display_object> click_area_;
    bool has_click_area_ = false;
    int index_ = -1;
};

} // namespace packbound
