#include "game/ui/popups/level_up/tab/tab_list.h"

#include "game/logic/lang/lang_manager.h"
#include "game/ui/common/tab/picture_tab_impl.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::level_up {
namespace {

/// From one tab to the next.
constexpr double TAB_STEP = 123;
/// The captions under the pictures.
constexpr double CAPTION_SIZE = 18;
constexpr double CAPTION_HEIGHT = 26;

constexpr picture_tab_look TAB_LOOK{
    .caption_width = TAB_STEP, .caption_size = CAPTION_SIZE, .caption_height = CAPTION_HEIGHT};

} // namespace

namespace tab {

tab_btn::tab_btn(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
                 tab_list_abstract* in_owner)
    : picture_tab_of(in_type, in_icon, in_check, in_caption, in_owner, TAB_LOOK) {}

tab_list::tab_list(const engine::texture_atlas* in_atlas) {
    constexpr picture_tab_entry TABS[] = {
        {TAB_LEVEL_UP, "menu/level_up", lang_enum::LEVELUP_TAB1},
        {TAB_REBIRTH_PIECE, "menu/rebirth_piece", lang_enum::LEVELUP_TAB2},
        {TAB_REBIRTH_PIECE_RESET, "menu/rebirth_piece_reset", lang_enum::LEVELUP_TAB3}};
    // A tab whose picture or check the atlas lacks is not made: the next takes its place, leaving no gap.
    engine::texture* const check = in_atlas ? in_atlas->get_texture("check") : nullptr;
    int made = 0;
    for (const picture_tab_entry& each : TABS) {
        engine::texture* const icon = in_atlas ? in_atlas->get_texture(each.icon) : nullptr;
        if (!icon || !check) continue;
        const engine::ref<tab_btn> tab = engine::make<tab_btn>(each.type, icon, check, lang_text(each.caption), this);
        add_tab(this, tab.get());
        tab->set_x(TAB_STEP * made++);
    }
}

} // namespace tab

} // namespace packbound::ui::popups::level_up
