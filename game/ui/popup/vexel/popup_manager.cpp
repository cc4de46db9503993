#include "game/ui/popup/vexel/popup_manager.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/ui/popup/args/common_confirm_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_factory.h"

namespace packbound::ui::popup::vexel {

bool popup_manager::open(unsigned in_id, popup_arg in_arg) {
    const popup_factory& factory = popup_factory::getInstance();
    const popup_placement* const place = find_popup_placement(in_id);
    popup* screen = get_popup(in_id);
    if (!screen) {
        screen = place ? factory.make_popup(in_id) : nullptr;
        if (!screen) {
            engine::report_problem("no class for popup " + std::to_string(in_id));
            return false;
        }
        // Joining the layer starts the screen's loading; it keeps the argument of the show below for its first show.
        layer_manager::getInstance().add_obj(place->layer, screen);
        popups_[in_id] = screen;
    }
    if (place->is_stacked) {
        std::erase(show_popup_index_vec_, in_id);
        show_popup_index_vec_.push_back(in_id);
    }
    screen->show(factory.as_screen_arg(in_id, in_arg));
    return true;
}

bool popup_manager::hide(unsigned in_id) {
    popup* const screen = get_popup(in_id);
    if (!screen) return false;
    std::erase(show_popup_index_vec_, in_id);
    screen->hide();
    return true;
}

bool popup_manager::remove_item(unsigned in_id) {
    auto entry = popups_.extract(in_id);
    if (!entry) return false;
    std::erase(show_popup_index_vec_, in_id);
    entry.mapped()->dispose();
    return true;
}

bool popup_manager::hide_all() {
    show_popup_index_vec_.clear();
    for (const auto& [id, screen] : std::exchange(popups_, {})) screen->dispose();
    return true;
}

bool popup_manager::is_show(unsigned in_id) const {
    const popup* const screen = get_popup(in_id);
    return screen && screen->visible() && !screen->is_hiding();
}

// A screen without an atlas is built behind no loading circle, so nothing else holds a battle until it shows.
bool popup_manager::is_show_anyting() const {
    return is_show(popup_enums::POPUP_COMMON_CONFIRM) ||
           std::any_of(popups_.begin(), popups_.end(), [](const auto& in_entry) {
               const auto& [id, screen] = in_entry;
               return (screen->visible() || screen->is_opening()) && find_popup_placement(id)->is_stacked;
           });
}

popup* popup_manager::get_popup(unsigned in_id) const {
    const auto found = popups_.find(in_id);
    return found == popups_.end() ? nullptr : found->second.get();
}

std::vector<unsigned> popup_manager::showing_ids() const {
    std::vector<unsigned> ids;
    for (const auto& layer : layer_manager::getInstance().children()) {
        for (const auto& child : layer->as_container()->children()) {
            const auto* const screen = dynamic_cast<const popup*>(child.get());
            if (screen && is_show(screen->id())) ids.push_back(screen->id());
        }
    }
    return ids;
}

int popup_manager::pop_showing_index() {
    if (show_popup_index_vec_.empty()) return -1;
    const unsigned id = show_popup_index_vec_.back();
    show_popup_index_vec_.pop_back();
    return static_cast<int>(id);
}

void popup_manager::show_message(std::string in_msg, engine::callback<> in_on_confirm) {
    show_common_popup(std::move(in_msg), common_popup_btn_data{common_popup_btn_data::BTN_CONFIRM, in_on_confirm});
}

void popup_manager::show_question(std::string in_msg, engine::callback<> in_on_yes, engine::callback<> in_on_no) {
    show_common_popup(std::move(in_msg), common_popup_btn_data{common_popup_btn_data::BTN_CANCEL, in_on_no},
                      common_popup_btn_data{common_popup_btn_data::BTN_OK, in_on_yes});
}

bool popup_manager::show_common_confirm_popup(std::string in_btn_str, std::string in_msg,
                                              engine::callback<> in_callback) {
    if (!in_callback) return false;
    show(popup_enums::POPUP_COMMON_CONFIRM, {std::move(in_btn_str), std::move(in_msg), std::move(in_callback)});
    return true;
}

} // namespace packbound::ui::popup::vexel
