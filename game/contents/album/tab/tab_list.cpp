/*
 * Builds the row of main tabs: a fixed table pairs each tab id with its picture and caption, and
 * the constructor turns each entry whose picture is found into a button that reports to this bar.
 */
#include "game/contents/album/tab/tab_list.h"

#include <cmath>

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/common/tab/picture_tab_impl.h"

namespace packbound::contents::album {
namespace {

// Both the distance between tab centres and the caption width, so neighbouring captions meet
// without overlapping.
constexpr double TAB_STEP = 125;
constexpr tab::tab_btn::look TAB_LOOK{.caption_width = TAB_STEP, .caption_size = 18, .caption_height = 26};

} // namespace

namespace tab {

tab_btn::tab_btn(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
                 tab_list_abstract* in_owner)
    : picture_tab_of(in_type, in_icon, in_check, in_caption, in_owner, TAB_LOOK) {}

tab_list::tab_list(const engine::texture_atlas* in_atlas) {
    constexpr picture_tab_entry TABS[] = {{TAB_EQUIPMENT, "menu/equipment", lang_enum::TXT_ALBUM_EQUIPMENT},
                                          {TAB_DECK, "menu/deck", lang_enum::TXT_ALBUM_DECK},
                                          {TAB_PET, "menu/pet", lang_enum::TXT_ALBUM_PET},
                                          {TAB_MONSTER, "menu/monster", lang_enum::TXT_ALBUM_MONSTER},
                                          {TAB_STORY, "menu/story", lang_enum::TXT_ALBUM_STORY}};
    // A tab whose picture the atlas lacks is left out, each keeping its own place in the row; without the check
    // the tabs stand without it.
    engine::texture* const check = in_atlas ? in_atlas->get_texture("check") : nullptr;
    // Held as a double so that the middle of the row may fall between two tabs if their number
    // becomes even.
    const double count = static_cast<double>(std::size(TABS));
    for (size_t at = 0; at < std::size(TABS); ++at) {
        // Without an atlas no picture is found, so the bar stays empty.
        engine::texture* const icon = in_atlas ? in_atlas->get_texture(TABS[at].icon) : nullptr;
        if (!icon) continue;
        const engine::ref<tab_btn> made =
            engine::make<tab_btn>(TABS[at].type, icon, check, lang_text(TABS[at].caption), this);
        add_tab(this, made.get());
        // Centres count from the middle of the screen: with five entries, entry 0 stands at (0 -
        // 2) * 125 = -250 and entry 2 at 0. Half the button's width then gives its left edge,
        // rounded to a whole number.
        made->set_position(std::round(enums::WIDTH() / 2 + (static_cast<double>(at) - (count - 1) / 2.0) * TAB_STEP -
                                      made->width() / 2),
                           0);
    }
}

} // namespace tab

} // namespace packbound::contents::album
