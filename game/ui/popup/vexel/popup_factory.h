#pragma once

#include <map>
#include <type_traits>

#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {
namespace ui::popup::vexel {

/// Turns a popup id into a new screen. game/app registers the classes.
class popup_factory : public engine::singleton<popup_factory> {
public:
    /// Registers a screen. Its `static sample_arg()`, if it has one, is the argument with which tools open it.
    template <class Screen, class Arg> void add(popup_id<Arg> in_id) {
        row& added = rows_[in_id];
        added.make = []() -> popup* { return engine::make<Screen>(); };
        added.open_sample = [](unsigned in_sample_id) {
            if constexpr (requires { Screen::sample_arg(); }) {
                popup_manager::getInstance().show(popup_id<Arg>{in_sample_id}, Arg{Screen::sample_arg()});
            } else {
                popup_manager::getInstance().show(in_sample_id);
            }
        };
        if constexpr (requires { typename Screen::arg_type; }) {
            // The screen's show reads its argument by its own type, of which the id's may be a kind.
            using screen_arg = typename Screen::arg_type;
            static_assert(std::is_base_of_v<screen_arg, Arg>, "a screen takes the argument its id names");
            added.as_screen_arg = [](popup_arg in_arg) -> popup_arg {
                return static_cast<const screen_arg*>(in_arg.as<Arg>());
            };
        }
    }

    /// The same for a screen that needs more than an argument before tools can open it.
    template <class Screen, class Arg> void add(popup_id<Arg> in_id, void (*in_open_sample)(unsigned in_id)) {
        add<Screen>(in_id);
        rows_[in_id].open_sample = in_open_sample;
    }

    /// Null for an id without a class.
    popup* make_popup(unsigned in_id) const;
    /// A show's argument as the id's screen reads it; nothing, with a problem reported, for a screen that takes none.
    popup_arg as_screen_arg(unsigned in_id, popup_arg in_arg) const;

    bool has_class(unsigned in_id) const { return rows_.contains(in_id); }
    /// Opens a screen with an argument that suits the current save; false for an id without a class.
    bool open_sample(unsigned in_id) const;

private:
    struct row {
        popup* (*make)() = nullptr;
        popup_arg (*as_screen_arg)(popup_arg) = nullptr;
        void (*open_sample)(unsigned) = nullptr;
    };

    std::map<unsigned, row> rows_;
};

} // namespace ui::popup::vexel

using ui::popup::vexel::popup_factory;

} // namespace packbound
