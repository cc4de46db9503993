#include "game/contents/pvp_hero/ui/pvp_hero_ready/pvp_hero_ready.h"

#include "game/contents/pvp_hero/ui/pvp_hero_ready/parts.h"
#include "game/logic/game/game_events.h"
#include "game/logic/pvp_hero/pvp_hero_connect_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {
namespace {

using packbound::logic::pvp_hero::pvp_hero_connect_manager;

// The duel's own words, which stand as they are in every language.
constexpr const char* TXT_HELP = "- da vi 베타 버전으로 일정 기간 동안은 주기적으로 전적이 초기화됩니다.";

constexpr double MAX_HEIGHT = 920;
constexpr double BACKDROP_ALPHA = 0.9;
constexpr double BAR_HEIGHT = 120;
constexpr double TAB_PITCH = 120;
constexpr double ICON_WIDTH = 100;
constexpr double ICON_HEIGHT = 88;
constexpr double ICON_TOP = 4;
constexpr double CAPTION_HEIGHT = 22;
constexpr double CAPTION_SIZE = 16;
constexpr double HELP_HEIGHT = 24;
constexpr double HELP_SIZE = 16;

/// A tab of the entrance: its picture as the button and its caption under it, which alone tells the selected one.
class tab_item : public tab_btn_abstract {
public:
    tab_item(int in_type, engine::texture* in_icon, std::string_view in_caption, double in_x)
        : tab_btn_abstract(in_type, duel_text::CYAN, theme::LIGHT) {
        set_position(theme::GRID + in_x, 0);
        const engine::rect icon{(TAB_PITCH - ICON_WIDTH) / 2, ICON_TOP, ICON_WIDTH, ICON_HEIGHT};
        btn_ = ui_util::init_btn_using_texture(this, in_icon, {this, &tab_item::onClick});
        kit::fit(btn_, icon);
        txt_ = kit::add_text(this, {0, ICON_TOP + ICON_HEIGHT + 2, TAB_PITCH, CAPTION_HEIGHT}, in_caption,
                             theme::LABEL.sized(CAPTION_SIZE));
        txt_->set_touchable(false);
    }
};

} // namespace

pvp_hero_ready::pvp_hero_ready() : popup_with(true, true, BACKDROP_ALPHA) {}

void pvp_hero_ready::setup() { make_atlas("contents/pvp_hero/pvp_hero_ready/pvp_hero_ready"); }

void pvp_hero_ready::init_contents() {
    tab_list_abstract* const bar = engine::make<tab_list_abstract>();
    const struct {
        engine::texture* icon;
        const char* caption;
    } tabs[] = {{common_atlas()->get_texture("menu/pvp"), duel_text::MODE},
                {atlas_->get_texture("menu/ranking"), duel_text::RANKING}};
    // A tab without its picture is left out and takes no place.
    int placed = 0;
    for (int type = 0; type < std::ssize(tabs); ++type) {
        if (!tabs[type].icon) continue;
        bar->add_tab(engine::make<tab_item>(type, tabs[type].icon, tabs[type].caption, placed++ * TAB_PITCH));
    }
    engine::rect room = init_tabbed_panel({}, MAX_HEIGHT, bar, BAR_HEIGHT);
    kit::add_text(group_, kit::take_bottom(room, HELP_HEIGHT, theme::GRID), TXT_HELP,
                  theme::BODY.sized(HELP_SIZE).colored(duel_text::RED), text_align::left);
    add_part(engine::make<part_ready>(atlas_, room));
    add_part(engine::make<part_ranking>(atlas_, room));
    game_manager::getInstance().add_event_listener(game_enum::EVENT_PVP_HERO_ENTER_CHECK, this,
                                                   &pvp_hero_ready::onEnterCheck);
    complete_init();
}

void pvp_hero_ready::refresh() {
    game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_PVP);
    is_duel_mode_ = true;
    pvp_hero_connect_manager::getInstance().record_get(packbound::logic::user::user_data::getInstance().uid());
    tabbed_popup::refresh();
    add_click_event();
}

bool pvp_hero_ready::hide(bool in_use_tween) {
    if (!tabbed_popup::hide(in_use_tween)) return false;
    leave_duel_mode();
    return true;
}

void pvp_hero_ready::on_dispose() {
    // Taken away without hiding, as when every screen is cleared at once.
    leave_duel_mode();
    tabbed_popup::on_dispose();
}

void pvp_hero_ready::leave_duel_mode() {
    if (!std::exchange(is_duel_mode_, false)) return;
    game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_NORMAL);
}

void pvp_hero_ready::onEnterCheck() {
    popup_manager::getInstance().hide(popup_enums::POPUP_PVP_HERO_READY);
    // The answer comes after this screen has gone, so the game itself owns it.
    game_manager& game = game_manager::getInstance();
    pvp_hero_connect_manager::getInstance().enable({&game, [&game] {
                                                        game.set_game_type(game_enum::GAME_TYPE_PVP);
                                                        game.dispatch_event(game_enum::EVENT_ENTER_GAME);
                                                    }});
}

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
