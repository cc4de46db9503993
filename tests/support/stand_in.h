#pragma once

#include <type_traits>
#include <utility>

#include "engine/runtime/object.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/popup_lookup.h"

namespace packbound {

/// A screen of a test's own that waits in the manager, under the id of a game's screen, until the game shows that id:
/// it builds at its first show, as a screen made by that show would.
template <class Base> class stand_in : public Base {
public:
    bool show(popup_arg in_arg = {}) override {
        if (!std::exchange(is_started_, true)) Base::init();
        return Base::show(in_arg);
    }

protected:
    void init() override {}

private:
    bool is_started_ = false;
};

/// Puts a waiting `stand_in<Screen>` in the place of the id's live screen.
template <class Screen> Screen* put_stand_in(unsigned in_id) {
    ui::popup::vexel::popup_manager& popups = ui::popup::vexel::popup_manager::getInstance();
    popups.remove_item(in_id);
    const engine::ref<stand_in<Screen>> screen = engine::make<stand_in<Screen>>();
    drive::popup_lookup::adopt(in_id, screen.get());
    return screen.get();
}

/// Shows the id on a screen of the test's own, made afresh unless one is live already.
template <class Screen> bool show_own(unsigned in_id) {
    ui::popup::vexel::popup_manager& popups = ui::popup::vexel::popup_manager::getInstance();
    drive::popup_lookup::adopt(in_id, engine::make<Screen>().get());
    return popups.show(in_id);
}
template <class Screen, class Arg> bool show_own(popup_id<Arg> in_id, const std::type_identity_t<Arg>& in_arg) {
    ui::popup::vexel::popup_manager& popups = ui::popup::vexel::popup_manager::getInstance();
    drive::popup_lookup::adopt(in_id, engine::make<Screen>().get());
    return popups.show(in_id, in_arg);
}

} // namespace packbound
