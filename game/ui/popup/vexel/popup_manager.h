#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/ui/popup/vexel/ipopup.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popups/common/common_popup_data.h"

namespace packbound {
namespace ui::popup::vexel {

class popup;

/// Opens, stacks and disposes the screens by id. It keeps at most one of each, and the stack that the back key closes.
class popup_manager : public engine::object, public engine::singleton<popup_manager> {
public:
    /// Makes the screen if need be; it shows itself once it is built. False for an id without a screen.
    bool show(unsigned in_id) { return open(in_id, {}); }
    /// The same, handing the screen its argument; a screen already live takes it in the same instance.
    template <class Arg> bool show(popup_id<Arg> in_id, const std::type_identity_t<Arg>& in_arg) {
        return open(in_id, popup_arg{&in_arg});
    }

    /// Fades a screen out; false when it does not exist.
    bool hide(unsigned in_id);
    /// Disposes a screen at once; false when it does not exist.
    bool remove_item(unsigned in_id);
    /// Takes a screen made elsewhere as the id's live one, on the id's layer unless told another: the desktop service's
    /// lists, which the factory does not make, and a test's own screens. False, and it is not taken, while one is live.
    bool adopt(unsigned in_id, popup* in_screen, std::optional<std::uint32_t> in_layer = {});
    /// Disposes every screen without hiding it first; true.
    bool hide_all();

    /// Visible and not fading out.
    bool is_show(unsigned in_id) const;
    /// Whether a screen that holds a battle paused is visible, or about to be.
    bool is_show_anyting() const;
    /// The screen of an id, in whatever state; null when it does not exist.
    popup* get_popup(unsigned in_id) const;
    /// The ids for which `is_show` holds, topmost last.
    std::vector<unsigned> showing_ids() const;
    /// Takes the newest id off the back-key stack; -1 when it is empty.
    int pop_showing_index();

    /// The general message popup, with one button in the middle or two side by side; true, whatever the screen did.
    template <class... Buttons> bool show_common_popup(std::string in_msg, Buttons... in_buttons) {
        show(popup_enums::POPUP_COMMON, {std::move(in_msg), {std::move(in_buttons)...}});
        return true;
    }
    /// A statement with a Confirm button.
    void show_message(std::string in_msg, engine::callback<> in_on_confirm = {});
    /// A question with No on the left and Yes on the right.
    void show_question(std::string in_msg, engine::callback<> in_on_yes, engine::callback<> in_on_no = {});
    /// A question with one labelled action and a close button; false without a callback.
    bool show_common_confirm_popup(std::string in_btn_str, std::string in_msg, engine::callback<> in_callback);

protected:
    void on_dispose() override { hide_all(); }

private:
    bool open(unsigned in_id, popup_arg in_arg);
    /// The live screen of an id, made when asked and the factory knows the id.
    popup* fetch_popup(unsigned in_id, bool in_make);
    popup* make_popup(unsigned in_id);
    void add_to_layer(unsigned in_id, popup* in_screen, std::uint32_t in_layer);
    static std::uint32_t layer_of(unsigned in_id);
    static bool is_never_stacked(unsigned in_id);
    void push_index(unsigned in_id);
    /// Takes the first occurrence from the bottom off the stack; false when there is none.
    bool remove_index(unsigned in_id);

    std::map<unsigned, engine::ref<popup>> popups_;
    std::vector<unsigned> show_popup_index_vec_;
};

} // namespace ui::popup::vexel

using ui::popup::vexel::popup_manager;

} // namespace packbound
