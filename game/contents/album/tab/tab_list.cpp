#include "game/contents/album/tab/tab_list.h"

#include <cmath>

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::contents::album {
namespace {

constexpr double TAB_STEP = 125;
constexpr tab::tab_btn::look TAB_LOOK{.caption_width = TAB_STEP,
                                      .caption_size = 18,
                                      .caption_height = 26,
                                      .selected = tab::tab_btn::TXT_COLOR_SELECT,
                                      .normal = tab::tab_btn::TXT_COLOR_NORMAL};

} // namespace

namespace tab {

tab_list::tab_list(const engine::texture_atlas* in_atlas) : tab_list_abstract(in_atlas) {}

void tab_list::init(const engine::texture_atlas* in_atlas) {
    const auto tabs = tab_btn::make_all<tab_btn>(in_atlas,
                                                 {{TAB_EQUIPMENT, "menu/equipment", lang_enum::TXT_ALBUM_EQUIPMENT},
                                                  {TAB_DECK, "menu/deck", lang_enum::TXT_ALBUM_DECK},
                                                  {TAB_PET, "menu/pet", lang_enum::TXT_ALBUM_PET},
                                                  {TAB_MONSTER, "menu/monster", lang_enum::TXT_ALBUM_MONSTER},
                                                  {TAB_STORY, "menu/story", lang_enum::TXT_ALBUM_STORY}},
                                                 TAB_LOOK, this);
    // Each tab keeps its own place in the row, whether or not the others are made.
    const double count = static_cast<double>(tabs.size());
    for (size_t at = 0; at < tabs.size(); ++at) {
        if (!tabs[at]) continue;
        add_tab(tabs[at]);
        tabs[at]->set_position(std::round(enums::WIDTH() / 2 +
                                          (static_cast<double>(at) - (count - 1) / 2.0) * TAB_STEP -
                                          tabs[at]->width() / 2),
                               0);
    }
}

} // namespace tab

} // namespace packbound::contents::album
