#pragma once

#include "engine/runtime/singleton.h"
#include "game/ui/popup/popup.h"

#include <map>

namespace packbound::ui::popup {

/// Makes the older popups by id. This edition has none of them, so it makes nothing.
struct popup_factory : engine::singleton<popup_factory> {
    popup* make_popup(int) const { return nullptr; }
};

/// Keeps the older popups by id, on a layer stack of their own.
class popup_manager : public engine::singleton<popup_manager> {
public:
    // Show, hide and remove answer false for an id without a popup.
    bool show(int in_id, engine::object* in_arg = nullptr);
    bool hide(int in_id);
    bool is_show(int in_id) const { return popups_.contains(in_id) && popups_.at(in_id)->visible(); }
    bool remove_item(int in_id);
    /// While this is above 0 the game's root stays untouchable.
    unsigned showing_popup_count() const;

private:
    std::map<int, engine::ref<popup>> popups_;
};

} // namespace packbound::ui::popup
