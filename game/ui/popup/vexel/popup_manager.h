#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/ui/popup/vexel/ipopup.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popups/common/common_popup_data.h"

namespace packbound {
namespace drive {
struct popup_lookup;
}
namespace handler::device {
class device_screens;
}
namespace ui::popup::vexel {

class popup;

/// Opens, stacks and disposes the screens by id. It keeps at most one of each, and the stack that the back key closes.
class popup_manager : public engine::object, public engine::singleton<popup_manager> {
public:
    /// Makes the screen if need be and hands it the argument; it shows itself once it is built, and a screen already
    /// live takes the argument in the same instance. False for an id without a screen.
    bool show(unsigned in_id, popup_arg in_arg = {});
    /// The same, with the record that the id names.
    template <class Arg> bool show(popup_id<Arg> in_id, const std::type_identity_t<Arg>& in_arg) {
        return show(in_id.value, popup_arg{&in_arg});
    }

    /// Fades a screen out; false when it does not exist.
    bool hide(unsigned in_id);
    /// Visible and not fading out.
    bool is_show(unsigned in_id) const;
    /// Disposes a screen at once; false when it does not exist.
    bool remove_item(unsigned in_id);
    /// Disposes every screen without hiding it first; true.
    bool hide_all();

    /// The general message popup, with one button in the middle or two side by side; true, whatever the screen did.
    template <class... Buttons> bool show_common_popup(std::string in_msg, Buttons... in_buttons) {
        show(popup_enums::POPUP_COMMON, {std::move(in_msg), {std::move(in_buttons)...}});
        return true;
    }
    /// A question with one labelled action and a close button; false without a callback.
    bool show_common_confirm_popup(std::string in_btn_str, std::string in_msg, engine::callback<> in_callback);

    /// Takes the newest id off the back-key stack; -1 when it is empty.
    int pop_showing_index();
    /// Whether a screen that holds a battle paused is visible, or about to be.
    bool is_show_anyting() const;

protected:
    void on_dispose() override { hide_all(); }

private:
    // The desktop's stand-in for the phone's game service shows its lists, which the factory does not make, as screens
    // of their own ids; the driver and the tests look at the live screens.
    friend class handler::device::device_screens;
    friend struct drive::popup_lookup;

    /// The live screen of an id, made when asked and the factory knows the id.
    popup* fetch_popup(unsigned in_id, bool in_make);
    popup* make_popup(unsigned in_id);
    void add_to_layer(unsigned in_id, popup* in_screen, std::uint32_t in_layer);
    static bool is_never_stacked(unsigned in_id);
    void push_index(unsigned in_id);
    /// Takes the first occurrence from the bottom off the stack; false when there is none.
    bool remove_index(unsigned in_id);

    std::map<unsigned, engine::ref<popup>> popups_;
    std::vector<unsigned> show_popup_index_vec_;
};

/// The display layer of an id's screen.
std::uint32_t popup_layer(unsigned in_id);

} // namespace ui::popup::vexel

using ui::popup::vexel::popup_manager;

} // namespace packbound
