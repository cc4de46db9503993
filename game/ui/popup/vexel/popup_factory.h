#pragma once

#include <map>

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
        added.open_sample = [](int in_sample_id) {
            if constexpr (requires { Screen::sample_arg(); }) {
                popup_manager::getInstance().show(popup_id<Arg>{in_sample_id}, Arg{Screen::sample_arg()});
            } else {
                popup_manager::getInstance().show(in_sample_id);
            }
        };
        if constexpr (requires { typename Screen::arg_type; }) {
            added.hand_over = [](popup* in_screen, const void* in_arg) {
                static_cast<Screen*>(in_screen)->set_arg(*static_cast<const Arg*>(in_arg));
            };
        }
    }

    /// The same for a screen that needs more than an argument before tools can open it.
    template <class Screen, class Arg> void add(popup_id<Arg> in_id, void (*in_open_sample)(int in_id)) {
        add<Screen>(in_id);
        rows_[in_id].open_sample = in_open_sample;
    }

    /// Null for an id without a class.
    popup* make_popup(int in_id) const;
    /// Gives a screen an argument of the type that its id names.
    void hand_over(popup* in_screen, const void* in_arg) const;

    bool has_class(int in_id) const { return rows_.contains(in_id); }
    /// Opens a screen with an argument that suits the current save; false for an id without a class.
    bool open_sample(int in_id) const;

private:
    struct row {
        popup* (*make)() = nullptr;
        void (*hand_over)(popup*, const void*) = nullptr;
        void (*open_sample)(int) = nullptr;
    };

    std::map<int, row> rows_;
};

} // namespace ui::popup::vexel

using ui::popup::vexel::popup_factory;

} // namespace packbound
