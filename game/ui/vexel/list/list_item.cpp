/*
 * Hangs a row's layer on a pool sprite and takes it off again; between two showings the hidden
 * layer stays with its row until clear gives it up.
 */
#include "game/ui/vexel/list/list_item.h"

#include <stdexcept>

#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/list/list.h"

namespace packbound::ui::vexel::list {

list_item::list_item(const engine::texture_atlas* in_atlas, list* in_owner) : atlas_(in_atlas), owner_(in_owner) {}

bool list_item::add_parent(engine::sprite* in_sprite) {
    if (!in_sprite) return false;
    // Leaves the former sprite first, so the row's passing state is reset before the redraw below.
    remove_parent();
    init();
    // The base init makes no layer, so a row class without its own is refused here, already off
    // its former sprite.
    if (!layer_) return false;
    layer_->set_visible(true);
    sprite_ = in_sprite;
    // The layer of the row that showed here before goes, undisposed: that row keeps it.
    in_sprite->remove_children();
    in_sprite->add_child(layer_.get());
    refresh();
    return true;
}

bool list_item::remove_parent() {
    reset();
    if (layer_) {
        layer_->set_visible(false);
        layer_->remove_from_parent();
    }
    sprite_ = nullptr;
    return true;
}

bool list_item::clear() {
    layer_ = ui_util::clear_sprite(layer_);
    sprite_ = nullptr;
    atlas_ = nullptr;
    owner_ = nullptr;
    return true;
}

// A row class must override both sizes, since asking the base for either throws.
double list_item::width() const { throw std::logic_error("[list_item] You should set width"); }
double list_item::height() const { throw std::logic_error("[list_item] You should set height"); }

bool list_item::enable_click_list() const { return owner_ && owner_->owner() && owner_->owner()->enable_click_list(); }

bool list_item::is_strong_auto_move() const {
    return owner_ && owner_->owner() && owner_->owner()->is_strong_auto_move();
}

} // namespace packbound::ui::vexel::list
