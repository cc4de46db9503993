/*
 * Holds at most one older popup per id: the first show makes it and puts it on the popup layer, a
 * hide leaves it there for reuse, and `remove_item` ends it.
 */
#include "game/ui/popup/popup_manager.h"

#include "game/common_lib/layer/layer_manager.h"

namespace packbound::ui::popup {

bool popup_manager::show(int in_id, engine::object* in_arg) {
    if (!popups_.contains(in_id)) {
        popup* const made = popup_factory::getInstance().make_popup(in_id);
        if (!made) return false;
        common_lib::layer::layer_manager::getInstance().add_obj(layer_enum::LAYER_POPUP, made);
        popups_[in_id] = made;
    }
    // The popup's own answer is dropped, so true means that the id has a popup, even one without
    // content.
    popups_[in_id]->show(in_arg);
    return true;
}

bool popup_manager::hide(int in_id) {
    if (!popups_.contains(in_id)) return false;
    popups_[in_id]->hide();
    return true;
}

bool popup_manager::remove_item(int in_id) {
    const auto found = popups_.find(in_id);
    if (found == popups_.end()) return false;
    // This reference keeps the popup alive for `clear` after the layer has let it go.
    const engine::ref<popup> removed = found->second;
    common_lib::layer::layer_manager::getInstance().remove_obj(layer_enum::LAYER_POPUP, removed.get());
    removed->clear();
    popups_.erase(found);
    return true;
}

unsigned popup_manager::showing_popup_count() const {
    unsigned count = 0;
    for (const auto& [id, shown] : popups_) count += shown->visible() && shown->is_add_showing_count();
    return count;
}

} // namespace packbound::ui::popup
