#include "game/ui/popups/level_up/level_up.h"

#include "game/ui/popup/args/rebirth_piece_compose_arg.h"
#include "game/ui/popups/level_up/part_level_up.h"
#include "game/ui/popups/level_up/part_rebirth_piece.h"
#include "game/ui/popups/level_up/part_rebirth_piece_reset.h"
#include "game/ui/popups/level_up/unit_rows.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_button.h"

namespace packbound::ui::popups {
namespace {

namespace place = level_up_tabs::place;

// The panel "bg": the tabs at its top left, the compose button towards its top right, the parts under them.
constexpr engine::point TAB_PLACE{place::LEFT, 30};
constexpr double TAB_STEP = 123;
constexpr double CAPTION_HEIGHT = 26;
constexpr double CAPTION_SIZE = 18;
constexpr theme::color TXT_COLOR_NORMAL = 0xFFFFFF;
constexpr theme::color TXT_COLOR_SELECT = 0x00FFFF;
constexpr engine::point COMPOSE_PLACE{480, 30};
constexpr double PART_Y = 152;

struct tab_row {
    const char* icon;
    int caption;
};

constexpr tab_row TABS[] = {
    {"menu/level_up", lang_enum::LEVELUP_TAB1},
    {"menu/rebirth_piece", lang_enum::LEVELUP_TAB2},
    {"menu/rebirth_piece_reset", lang_enum::LEVELUP_TAB3},
};

/// A caption's box under a picture button of that width, as wide as a tab's step.
engine::rect caption_under(double in_width, double in_height) {
    return {(in_width - TAB_STEP) / 2, in_height + 2, TAB_STEP, CAPTION_HEIGHT};
}

/// A tab of the bar: its picture is the button, the caption under it, the check mark over its corner while chosen.
class level_tab : public tab_btn_abstract {
public:
    level_tab(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_icon, std::string_view in_caption)
        : tab_btn_abstract(in_type, TXT_COLOR_SELECT, TXT_COLOR_NORMAL) {
        btn_ = ui_util::init_btn(this, in_atlas, in_icon, {this, &level_tab::onClick});
        txt_ = kit::add_text(this, caption_under(btn_->width(), btn_->height()), in_caption,
                             theme::LABEL.sized(CAPTION_SIZE));
        // The caption answers as the picture does; the chosen tab's does nothing.
        ui_util::on_tap(txt_, {this, [this] {
                                   if (btn_->enabled()) onClick();
                               }});
        img_check_ = ui_util::init_img(this, in_atlas, "check");
        img_check_->set_position(btn_->width() - img_check_->width() + 4, -6);
        img_check_->set_touchable(false);
    }

    void set_selected(bool in_selected) override {
        tab_btn_abstract::set_selected(in_selected);
        outline_light_caption(in_selected);
    }
};

} // namespace

void level_up::init_contents() {
    const engine::rect panel = init_panel("");
    tab_list_abstract* const bar = engine::make<tab_list_abstract>();
    int made = 0;
    for (int at = 0; at < static_cast<int>(std::size(TABS)); ++at) {
        // A tab whose picture is missing is left out, and the next takes its place.
        if (!atlas_->get_texture(TABS[at].icon) || !atlas_->get_texture("check")) continue;
        tab_btn_abstract* const tab =
            engine::make<level_tab>(at, atlas_.get(), TABS[at].icon, lang_text(TABS[at].caption));
        tab->set_x(TAB_STEP * made++);
        bar->add_tab(tab);
    }
    init_tab_bar(bar, TAB_PLACE);
    // It opens the merging in silence.
    if (engine::texture* const face = atlas_->get_texture("menu/rebirth_piece_compose"))
        ui_util::init_text_btn(group_, face, {this, &level_up::on_compose}, lang_text(lang_enum::REBIRTH_PIECE_COMPOSE),
                               COMPOSE_PLACE.x, COMPOSE_PLACE.y,
                               {.box = caption_under(face->width(), face->height()), .size = CAPTION_SIZE});
    const engine::rect room{place::LEFT, PART_Y, place::WIDTH, panel.bottom() - PART_Y};
    add_part(engine::make<level_up_tabs::part_level_up>(atlas_, room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece>(atlas_, room));
    add_part(engine::make<level_up_tabs::part_rebirth_piece_reset>(atlas_, room));
    complete_init();
}

void level_up::on_compose() { popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE, {}); }

} // namespace packbound::ui::popups
