/*
 * Builds the two-tab help popup about the stat reset on top of the shared blacksmith help. The
 * frame, with its icon, picture and header places, is laid out by `init_contents`; the tab buttons
 * come from the popup's own `tab_list`, and `make_parts` adds one fixed page per tab. Tabs and
 * pages are matched by order alone, so the captions, the type constants and the parts must keep
 * the same sequence: description first, then the resets.
 */
#include "game/ui/popups/blacksmith_stat_reset_help/blacksmith_stat_reset_help.h"

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

/// The stat reset's header starts higher, its description taller, its tab labels lower, shorter and larger.
const header_places STAT_RESET_HEADER{.icon = {8, -34},
                                      .title = {136, 10, 429, 40},
                                      .title_size = 24,
                                      .desc = {136, 45, 524, 70},
                                      .desc_size = 18,
                                      .picture = {15, 105},
                                      .tabs = {21, 267},
                                      .close = {615, -33}};

} // namespace

namespace blacksmith_stat_reset_help {

tab::tab_btn::tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption,
                      help_text_tab_list* in_owner)
    : help_text_reset_tab_btn(in_type, in_texture, in_caption, in_owner, {.box = {1, 9, 136, 27}, .size = 20}) {}

tab::tab_list::tab_list(engine::texture_atlas* in_atlas) {
    // A missing atlas passes a null texture on. The captions follow `TYPE_DESC` 0 and
    // `TYPE_STAT_RESET` 1.
    make_tabs<tab_btn>(in_atlas ? in_atlas->get_texture("tab_btn") : nullptr,
                       {lang_text(lang_enum::STAT_RESET_TITLE), lang_text(lang_enum::STAT_RESET_TAB)});
}

void blacksmith_stat_reset_help::init_contents() {
    using namespace lang_enum;
    init_forge_frame("icon_reset", "overview_img/blacksmith/stat_reset/pic.png", STAT_RESET_TITLE2,
                     STAT_RESET_TITLE_DESC, STAT_RESET_HEADER, {STAT_RESET_TITLE, STAT_RESET_TAB});
}

void desc::desc::init() {
    using namespace lang_enum;
    add_forge_help_heading(this, {19, 336, 575, 32}, lang_text(STAT_RESET_TITLE), 24);
    add_forge_help_text(this, {21, 375, 600, 400}, lang_text(STAT_RESET_STORY1), 18);
}

void stat_reset::stat_reset::init() {
    using namespace lang_enum;
    // The two texts of the heading meet at a dash.
    add_forge_help_heading(this, {19, 336, 600, 50}, lang_text(TXT_STAT_RESET) + " -" + lang_text(STAT_RESET_DESC), 22);
    // The three texts start 30 apart, at 370, 400 and 430, though their boxes are 50 and 60 high,
    // so a heading that wraps reaches into the text below it.
    add_forge_help_heading(this, {21, 370, 620, 50}, lang_text(STAT_RESET_HELP2_1), 18);
    add_forge_help_heading(this, {21, 400, 620, 60}, lang_text(STAT_RESET_HELP2_2), 18);
    add_forge_help_text(this, {21, 430, 620, 340}, lang_text(STAT_RESET_HELP2_3), 18);
}

void blacksmith_stat_reset_help::make_parts(const engine::rect& /*in_room*/) {
    // In tab order, each at the panel's origin.
    add_part(engine::make<desc::desc>());
    add_part(engine::make<stat_reset::stat_reset>());
}

void blacksmith_stat_reset_help::onHide() {
    // The base finishes first; the manager's entry goes last, so nothing here uses the popup after
    // that.
    blacksmith_help_abstract::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace blacksmith_stat_reset_help

} // namespace packbound::ui::popups
