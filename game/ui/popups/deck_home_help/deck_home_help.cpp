#include "game/ui/popups/deck_home_help/deck_home_help.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/ui/screen.h"

namespace packbound::ui::popups::deck_home_help {
namespace {

using namespace help_style;

// On the panel "bg" that the card library's help shares with the forge's, counted from its top left corner: the
// banner under the two lines of the header, the tabs under it, and the page on the night board below them.
const header_places HEADER{.icon = {},
                           .title = {24, 15, 586, 45},
                           .title_size = 24,
                           .desc = {24, 54, 586, 45},
                           .desc_size = 18,
                           .picture = {15, 105},
                           .tabs = {21, 267},
                           .close = {615, -33}};
// Both keep the same margin on the panel's right as on its left.
constexpr engine::rect PAGE_ROOM{21, 331, 592, 450};

constexpr double HEADING_HEIGHT = 40;
/// Between a heading and the subtitle after it on its line, and between two texts of a page.
constexpr double GAP = 12;

/// A heading, with a subtitle after it on its line when there is one, over texts that stand one under the other, in
/// the pages' room on the night board.
void add_texts(engine::container* in_page, const std::string& in_heading, const std::string& in_subtitle,
               const std::vector<std::string>& in_texts) {
    engine::rect box = PAGE_ROOM.grown(-theme::GAP);
    engine::text_field* const heading = add_line(in_page, box, HEADING_HEIGHT, in_heading, HEADING);
    if (!in_subtitle.empty()) {
        const engine::rect line{heading->x(), heading->y(), heading->width(), heading->height()};
        const double x = line.x + heading->text_bounds().right() + GAP;
        // The smaller subtitle sits on the heading's baseline.
        const double drop = HEADING.size - SUBHEADING.size;
        kit::add_text(in_page, {x, line.y + drop, line.right() - x, line.height - drop}, in_subtitle, SUBHEADING,
                      text_align_enum::LEFT, text_align_enum::TOP);
    }
    for (const std::string& text : in_texts) {
        engine::text_field* const field =
            kit::add_text(in_page, box, text, BODY, text_align_enum::LEFT, text_align_enum::TOP);
        const double used = field->text_bounds().bottom() + GAP;
        kit::take_top(box, std::min(used, box.height), 0);
    }
}

} // namespace

tab::tab_btn::tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption,
                      help_text_tab_list* in_owner)
    : help_text_reset_tab_btn_of(in_type, in_texture, in_caption, in_owner, {.box = {5, 9, 130, 32}, .size = 20}) {}

tab::tab_list::tab_list(engine::texture_atlas* in_atlas) {
    make_tabs<tab_btn>(
        in_atlas ? in_atlas->get_texture("tab_btn") : nullptr,
        {lang_text(lang_enum::DECK_HOME), lang_text(lang_enum::TXT_ALBUM_DECK), lang_text(lang_enum::CARD_SHOP2)});
}

void deck_home_help::init_contents() {
    using namespace lang_enum;
    init_frame({.icon = nullptr,
                .picture = "overview_img/deck_home/pic.png",
                .title = lang_text(DECK_HOME),
                .desc = lang_text(DECK_HOME_DESC),
                .tab_face = "tab_btn",
                .has_own_ground = true,
                .places = &HEADER},
               {DECK_HOME, TXT_ALBUM_DECK, CARD_SHOP2});
}

using namespace lang_enum;

void desc::page1::init() { add_texts(this, lang_text(DECK_HOME), "", {lang_text(DECK_HOME_DESC1)}); }

void desc::desc::init() { page_vec_.emplace_back(add_child(engine::make<page1>())); }

void deck::page1::init() { add_texts(this, lang_text(TXT_ALBUM_DECK), lang_text(DECK_DESC), {lang_text(DECK_DESC1)}); }

void deck::deck::init() { page_vec_.emplace_back(add_child(engine::make<page1>())); }

void card::page1::init() {
    add_texts(this, lang_text(CARD_SHOP2) + " : " + lang_text(CARD_SHOP_DESC), "",
              {lang_text(CARD_SHOP_DESC1), lang_text(CARD_SHOP_DESC6)});
}

void card::card::init() { page_vec_.emplace_back(add_child(engine::make<page1>())); }

void deck_home_help::make_parts(const engine::rect&) {
    add_part(engine::make<desc::desc>(atlas_));
    add_part(engine::make<deck::deck>(atlas_));
    add_part(engine::make<card::card>(atlas_));
}

void deck_home_help::onHide() {
    help_popup_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::deck_home_help
