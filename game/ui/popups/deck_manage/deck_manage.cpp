#include "game/ui/popups/deck_manage/deck_manage.h"

#include "game/logic/lang/lang_manager.h"
#include "game/ui/popups/deck_manage/deck_parts.h"

namespace packbound::ui::popups {
namespace {

constexpr double MAX_HEIGHT = 1360;

} // namespace

void deck_manage::init_contents() {
    // The tabs name the two parts; the panel has no title of its own.
    const engine::rect room = init_tabbed_panel(
        {}, MAX_HEIGHT, {lang_text(lang_enum::DECK_BUY2), lang_text(lang_enum::DECK_HAVE)}, DECK_TAB_COLORS);
    add_part(engine::make<deck_shop>(room));
    add_part(engine::make<deck_inventory>(room));
    complete_init();
}

} // namespace packbound::ui::popups
