#include "game/ui/popup/vexel/popup_factory.h"

#include <type_traits>

#include "game/app/popup_classes.h"

namespace packbound::ui::popup::vexel {

popup* popup_factory::make_popup(unsigned in_id) const {
    return app::with_popup_class<popup*>(
        in_id,
        []<class Screen, class Arg>(popup_id<Arg>) -> popup* {
            // A screen reads its argument by the very type that its id names.
            if constexpr (requires { typename Screen::arg_type; })
                static_assert(std::is_same_v<typename Screen::arg_type, Arg>,
                              "a screen takes the argument its id names");
            return engine::make<Screen>().get();
        },
        nullptr);
}

} // namespace packbound::ui::popup::vexel
