#include "game/contents/pvp_hero/ui/pvp_hero_ready/pvp_hero_ready.h"

#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/contents/pvp_hero/ui/pvp_hero_ready/parts.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/user/user_data.h"
#include "game/ui/common/tabbed_popup_impl.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
template class tabbed_popup_of<contents::pvp_hero::ui::pvp_hero_ready::pvp_hero_ready_fields>;
} // namespace packbound

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {
namespace {

using packbound::logic::pvp_hero::pvp_hero_connect_manager;

// The duel's own words, which stand as they are in every language.
constexpr const char* TXT_HELP = "- da vi 베타 버전으로 일정 기간 동안은 주기적으로 전적이 초기화됩니다.";
constexpr const char* TXT_TAB_READY = "da vi";
constexpr const char* TXT_TAB_RANKING = "랭킹";

constexpr double BACKDROP_ALPHA = 0.9;
constexpr engine::point CLOSE_PLACE{564, -40};
constexpr engine::point BAR_PLACE{10, 14};
constexpr double TAB_PITCH = 120;
constexpr double CAPTION_TOP = 102;
constexpr double CAPTION_WIDTH = 112;
constexpr double CAPTION_HEIGHT = 22;
constexpr double CAPTION_SIZE = 16;
constexpr engine::point HELP_PLACE{1, 880};
constexpr double HELP_WIDTH = 586;
constexpr double HELP_LINE_HEIGHT = 25;
constexpr double HELP_INTERVAL = 20;
constexpr double HELP_SIZE = 16;

} // namespace

namespace tab {

/// A tab of the entrance: its picture as the button and its caption under it, whose colour alone tells the selected
/// one.
class tab_item : public tab_btn_abstract {
public:
    /// The icon comes as a picture already; the atlas goes to the base, which draws no check mark from it.
    tab_item(int in_type, const engine::texture_atlas* in_atlas, engine::texture* in_icon, std::string_view in_caption,
             tab_list_abstract* in_owner)
        : tab_btn_abstract(in_type, in_atlas, in_icon, in_caption, in_owner, duel_text::CYAN, theme::WHITE) {}

protected:
    /// The caption under the picture, in the string font.
    void init_text(std::string_view in_caption) override {
        txt_ = ui_util::init_text(this, (btn_->width() - CAPTION_WIDTH) / 2, CAPTION_TOP, CAPTION_WIDTH, CAPTION_HEIGHT,
                                  CAPTION_SIZE, theme::WHITE, font_finder::string_font_vexel(), text_align_enum::CENTER,
                                  text_align_enum::CENTER);
        txt_->set_text(in_caption);
    }
};

/// The entrance's bar: a tab for each panel, in the panels' order; the nickname's has no tab.
class tab_list : public atlas_tab_list {
public:
    static constexpr int TAB_READY = 0;
    static constexpr int TAB_RANKING = 1;
    static constexpr int TAB_NICKNAME = 2;

    /// The ranking's icon comes from the entrance's atlas, the duel's from the shared one.
    explicit tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}

protected:
    void init(const engine::texture_atlas* in_atlas) override {
        const struct {
            const engine::texture_atlas* atlas;
            const char* icon;
            const char* caption;
        } tabs[] = {{common_atlas(), embed_image_common_name::btn_pvp, TXT_TAB_READY},
                    {in_atlas, "menu/ranking", TXT_TAB_RANKING}};
        // A tab without its picture is left out and takes no place.
        int placed = 0;
        for (int type = 0; type < std::ssize(tabs); ++type) {
            engine::texture* const icon = tabs[type].atlas ? tabs[type].atlas->get_texture(tabs[type].icon) : nullptr;
            if (!icon) continue;
            const engine::ref<tab_item> item =
                engine::make<tab_item>(type, tabs[type].atlas, icon, tabs[type].caption, this);
            item->set_x(placed++ * TAB_PITCH);
            add_tab(this, item);
        }
    }
};

} // namespace tab

pvp_hero_ready::pvp_hero_ready() : popup_with(true, true, BACKDROP_ALPHA) {}

// Its loading is the circle and the atlas alone, with no rescale.
void pvp_hero_ready::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, std::string(PATH) + "pvp_hero_ready");
}

void pvp_hero_ready::init_contents() {
    init_group();
    // The ground's size is the panel's, taken by the completion.
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    txt_help_ = group_->add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), HELP_SIZE,
                                                              duel_text::RED, HELP_WIDTH, HELP_LINE_HEIGHT,
                                                              HELP_INTERVAL, text_align_enum::LEFT));
    txt_help_->set_position(HELP_PLACE.x, HELP_PLACE.y);
    txt_help_->add(TXT_HELP);
    init_tab_bar(engine::make<tab::tab_list>(atlas_.get()), BAR_PLACE, false);
    add_close_button(embed_image_common_name::btn_close3, CLOSE_PLACE);
    complete_init();
    // The panels come once the frame is in place, in tab order, each hidden until chosen.
    add_part(engine::make<part_ready>(atlas_));
    add_part(engine::make<part_ranking::part_ranking>(atlas_));
}

bool pvp_hero_ready::show(popup_arg in_arg) {
    // The entrance opens its tabs after its own requests, and keeps a touch outside closing it: the argument, then
    // the plain show.
    if (const pvp_hero_ready_arg* const given = in_arg.as<pvp_hero_ready_arg>()) set_arg(*given);
    if (!panel_popup::show(in_arg)) return false;
    // An entry and the tabs are heard only while this screen shows, until its fade out ends.
    hear_tabs(true);
    if (!std::exchange(is_listening_, true))
        game_manager::getInstance().add_event_listener(game_enum::EVENT_PVP_HERO_ENTER_CHECK, this,
                                                       &pvp_hero_ready::onEnterCheck);
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    is_duel_mode_ = true;
    pvp_hero_connect_manager::getInstance().record_get(packbound::logic::user::user_data::getInstance().uid());
    // The show has already made a touch outside close the entrance; the bar opens on the ready tab.
    tab_list()->reset(first_tab());
    return true;
}

bool pvp_hero_ready::hide(bool in_use_tween) {
    if (!tabbed_popup_of::hide(in_use_tween)) return false;
    is_duel_mode_ = false;
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    return true;
}

// An entry and the tabs are heard until the fade out has ended: out of sight, then deaf, then gone.
void pvp_hero_ready::onHide() {
    tabbed_popup_of::onHide();
    hear_tabs(false);
    if (std::exchange(is_listening_, false))
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_PVP_HERO_ENTER_CHECK, this);
    popup_manager::getInstance().remove_item(id_of(*this));
}

void pvp_hero_ready::on_dispose() {
    // Taken away without hiding, as when every screen is cleared at once.
    hear_tabs(false);
    if (std::exchange(is_listening_, false))
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_PVP_HERO_ENTER_CHECK, this);
    // Taken away while it showed, it leaves the duel's mode all the same.
    if (std::exchange(is_duel_mode_, false)) game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    // The close button, the help text, the bar, then the panels.
    dispose_close();
    txt_help_ = kit::clear(txt_help_);
    dispose_tab();
    dispose_parts();
    tabbed_popup_of::on_dispose();
}

void pvp_hero_ready::onEnterCheck() {
    popup_manager::getInstance().hide(popup_enums::POPUP_PVP_HERO_READY);
    // The answer comes after this screen has gone, so the game itself owns it.
    game_manager& game = game_manager::getInstance();
    pvp_hero_connect_manager::getInstance().enable({&game, [&game] {
                                                        game.game_type(game_enum::GAME_TYPE_PVP);
                                                        game.dispatch_event(game_enum::EVENT_ENTER_GAME);
                                                    }});
}

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
