/*
 * Lays out a help panel with a picture and introduction on top, three tabs below them and one page
 * of text under the tabs. All tabs share a single title field and text field: choosing one calls
 * show_page, which fills both from page_of. Strips are cut off the top of one rectangle, so the
 * order of the calls is the layout.
 */
#include "game/ui/popups/deck_home/deck_home_help.h"

#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 840;
constexpr double PICTURE_SIZE = 176;
constexpr double PAGE_TITLE_HEIGHT = 48;
constexpr kit::tab_colors TAB_COLORS{.selected = 0x07DEE6, .normal = theme::BLACK};

struct page {
    std::string title;
    std::string text;
};

page page_of(int in_tab) {
    using namespace lang_enum;
    if (in_tab == deck_home_help::TYPE_DESC) return {lang_text(DECK_HOME), lang_text(DECK_HOME_DESC1)};
    if (in_tab == deck_home_help::TYPE_DECK)
        return {lang_text(TXT_ALBUM_DECK) + "  " + lang_text(DECK_DESC), lang_text(DECK_DESC1)};
    // Any number other than the first two lands on the card shop's page.
    return {lang_text(CARD_SHOP2) + " : " + lang_text(CARD_SHOP_DESC),
            lang_text(CARD_SHOP_DESC1) + "\n\n" + lang_text(CARD_SHOP_DESC6)};
}

} // namespace

void deck_home_help::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, lang_text(lang_enum::DECK_HOME));
    engine::rect header = kit::take_top(room, PICTURE_SIZE);
    kit::add_pic(group_, kit::take_left(header, PICTURE_SIZE, theme::MARGIN),
                 enums::img_path("overview_img/deck_home/pic.png"));
    kit::add_text(group_, header, lang_text(lang_enum::DECK_HOME_DESC), theme::BODY, text_align::left);

    // The captions stand in the order of the tab enum, since page_of picks the page by number: the
    // second caption is tab 1, TYPE_DECK.
    tab_list_ = kit::add_tabs(
        group_, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID),
        {lang_text(lang_enum::DECK_HOME), lang_text(lang_enum::TXT_ALBUM_DECK), lang_text(lang_enum::CARD_SHOP2)},
        {this, &deck_home_help::show_page}, {}, TAB_COLORS);
    kit::add_surface(group_, kit::surface::inset, room);
    // The inset surface took the whole remaining room; shrinking it now keeps the text off its
    // edges.
    room = room.grown(-theme::MARGIN);
    txt_page_title_ = kit::add_text(group_, kit::take_top(room, PAGE_TITLE_HEIGHT, theme::GRID), "",
                                    theme::HEADING_LIGHT, text_align::left);
    txt_page_ = kit::add_text(group_, room, "", theme::BODY_LIGHT, text_align::left, text_align::top);
    complete_init();
}

void deck_home_help::show_page(int in_tab) {
    // Both fields are written without a check, so they must exist before a tab is chosen.
    const page shown = page_of(in_tab);
    txt_page_title_->set_text(shown.title);
    txt_page_->set_text(shown.text);
}

} // namespace packbound::ui::popups
