#include "game/ui/popups/level_up/tab/tab_list.h"

#include "game/ui/screen.h"

namespace packbound::ui::popups::level_up {
namespace {

/// From one tab to the next.
constexpr double TAB_STEP = 123;
/// The captions under the pictures.
constexpr double CAPTION_SIZE = 18;
constexpr double CAPTION_HEIGHT = 26;

constexpr tab::tab_btn::look TAB_LOOK{.caption_width = TAB_STEP,
                                      .caption_size = CAPTION_SIZE,
                                      .caption_height = CAPTION_HEIGHT,
                                      .selected = tab::tab_btn::TXT_COLOR_SELECT,
                                      .normal = tab::tab_btn::TXT_COLOR_NORMAL};

} // namespace

namespace tab {

tab_list::tab_list(const engine::texture_atlas* in_atlas) : tab_list_abstract(in_atlas) {}

void tab_list::init(const engine::texture_atlas* in_atlas) {
    const auto tabs =
        tab_btn::make_all<tab_btn>(in_atlas,
                                   {{TAB_LEVEL_UP, "menu/level_up", lang_enum::LEVELUP_TAB1},
                                    {TAB_REBIRTH_PIECE, "menu/rebirth_piece", lang_enum::LEVELUP_TAB2},
                                    {TAB_REBIRTH_PIECE_RESET, "menu/rebirth_piece_reset", lang_enum::LEVELUP_TAB3}},
                                   TAB_LOOK, this);
    // A tab left out leaves no gap: the next takes its place.
    int made = 0;
    for (tab_btn* const tab : tabs) {
        if (!tab) continue;
        add_tab(tab);
        tab->set_x(TAB_STEP * made++);
    }
}

} // namespace tab

} // namespace packbound::ui::popups::level_up
