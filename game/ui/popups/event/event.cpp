/*
 * Builds the tabbed panel of free offers and two smaller popups, one leading to a community page
 * and one holding just a notice. The tabbed panel leaves its content to parts: shop lists fed by
 * the row functions, and a roulette part. The roulette part asks for an advert in watch() and gets
 * no result back there; changes reach it as events that call show_count() and enable(), for which
 * it listens between add_event() and remove_event().
 */
#include "game/ui/popups/event/event.h"

#include "game/contents/shop/shop_part.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/roulette/roulette_connect_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

namespace kind = contents::shop::offer_kind;
namespace ad_enum = logic::ad::ad_enum;
using contents::shop::offer;
using contents::shop::part_spec;
using logic::roulette::roulette_connect_manager;

// As tall as the roulette needs: a taller panel would only show more empty paper under the short lists.
constexpr double MAX_HEIGHT = 900;
// The chosen tab is told by its cyan label, as on the game's other bars.
constexpr kit::tab_colors TAB_COLORS{.selected = 0x07DEE6, .normal = theme::LIGHT};
/// The only event list there is: offers from partners, and the gift for the community page while it waits.
constexpr int OFFERWALL_TYPE = 0;

// The row functions are passed to offer_list as template arguments and so share one signature; the
// number they receive is not used.
std::vector<offer> goods_rows(int) {
    return {{kind::EVENT_GOODS_AD, ad_enum::AD_TYPE_RUBY},
            {kind::EVENT_GOODS_AD, ad_enum::AD_TYPE_GOLD},
            {kind::OFFERWALL, OFFERWALL_TYPE}};
}

std::vector<offer> buff_rows(int) {
    return {{kind::ITEM_AD, ad_enum::AD_TYPE_GOLD_BUFF}, {kind::ITEM_AD, ad_enum::AD_TYPE_EXP_BUFF}};
}

std::vector<offer> event_rows(int) {
    // Without a running event the list is empty, but its tab and part are still there, because
    // init_contents() adds them regardless.
    if (!logic::event::event_manager::getInstance().is_exist_event()) return {};
    return {{kind::EVENT_LIKE, 0}};
}

/// The roulette has no wheel to spin in this edition: the tab earns free spins with an advert and shows their count.
class roulette_part : public part_abstract {
public:
    roulette_part(engine::texture_atlas* in_atlas, const engine::rect& in_room)
        : part_abstract(in_atlas), room_(in_room) {}

private:
    // Stacks the tab from top to bottom. Each take_top() cuts its strip off what is left of the
    // room, so the order of the calls is the order on the panel.
    void init() override {
        kit::add_surface(this, kit::surface::inset, room_);
        engine::rect room = room_.grown(-theme::MARGIN);
        // The wheel gets 55% of the height, up to 360: a room 600 high gives 330, while one 700
        // high would give 385 and is held at 360. The strip is taken before the picture is looked
        // up, so the count below keeps its place even without a picture.
        const engine::rect wheel = kit::take_top(room, std::min(room.height * 0.55, 360.0), theme::GAP);
        if (engine::image* picture = ui_util::init_img(this, atlas_.get(), "event/roulette")) kit::fit(picture, wheel);
        txt_count_ = kit::add_text(this, kit::take_top(room, 48, theme::GRID), "", theme::HEADING_LIGHT);
        kit::add_text(this, kit::take_top(room, 96, theme::GAP), lang_text(lang_enum::ROULETTE_HELP1),
                      theme::BODY_LIGHT);
        btn_ad_ = kit::add_button(this, kit::centered(kit::take_top(room, 96, 0), 280, 96), kit::hue::blue,
                                  lang_text(lang_enum::AD_SHOW), {this, &roulette_part::watch});
        btn_ad_->set_icon(common_texture("ad"));
        // Shows the count already known, so the line is not blank until the first event arrives.
        show_count(roulette_connect_manager::getInstance().free_count());
        enable();
    }

    bool add_event() override {
        // When the base refuses, nothing is registered; remove_event() mirrors this, so the
        // listeners come and go together with the base's own state.
        if (!part_abstract::add_event()) return false;
        roulette_connect_manager::getInstance().add_event_listener(roulette_connect_manager::EVENT_FREE_COUNT, this,
                                                                   &roulette_part::show_count);
        game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_AD_COOLTIME, this,
                                                       &roulette_part::enable);
        // Called after the listeners are in place, so that a count announced in response reaches
        // show_count().
        roulette_connect_manager::getInstance().free_refresh();
        // Undoes a disabling by watch() that no refresh event has lifted, for instance when the
        // event came while this part was not listening.
        enable();
        return true;
    }

    bool remove_event() override {
        if (!part_abstract::remove_event()) return false;
        roulette_connect_manager::getInstance().remove_event_listeners(this);
        game_manager::getInstance().remove_event_listeners(this);
        return true;
    }

    // Serves both as the first fill from init() and as the listener for EVENT_FREE_COUNT, which
    // passes the new count.
    void show_count(int in_count) { txt_count_->set_text(lang_text(lang_enum::ROULETTE_SPIN_COUNT, in_count)); }

    /// The roulette's advert has no rest: every refresh makes it ready again.
    void enable() { btn_ad_->set_enabled(true); }

    void watch() {
        // If the connection popup had to be shown, this leaves before the button is disabled, so
        // the player can press again afterwards.
        if (game_etc_manager::getInstance().check_show_online_connect_popup()) return;
        // Blocks a second request while the advert is pending. The button comes back through
        // enable(), on EVENT_REFRESH_AD_COOLTIME or at the next add_event().
        btn_ad_->set_enabled(false);
        logic::ad::ad_manager::getInstance().dispatch_show_ad(ad_enum::AD_TYPE_ROULETTTE, ad_enum::AD_SHOW_TYPE_SHOP);
    }

    engine::rect room_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<kit::button> btn_ad_;
};

} // namespace

void event::init_contents() {
    const engine::rect room = init_tabbed_panel(lang_text(lang_enum::MENU_FREE), MAX_HEIGHT,
                                                {lang_text(lang_enum::EVENT_TAB1), lang_text(lang_enum::EVENT_TAB2),
                                                 lang_text(lang_enum::EVENT_TAB3), lang_text(lang_enum::EVENT_TAB4)},
                                                TAB_COLORS);
    // The shop's rows, in the middle of the panel.
    const engine::rect list_box = kit::centered(room, contents::shop::ROW_WIDTH, room.height);
    // The three list tabs differ only in the function that adds their rows; size, gap and box are
    // the same, so they are set once here.
    const auto add_list_part = [&](part_spec::list_maker in_add_list) {
        part_spec spec{{}, 0, contents::shop::ROW_HEIGHT, contents::shop::ROW_GAP, in_add_list};
        spec.list_box = list_box;
        add_part(engine::make<contents::shop::shop_spec_part>(atlas_, std::move(spec)));
    };
    using contents::shop::add_shop_list;
    using contents::shop::offer_list;
    using offer_row = contents::shop::shop_row_of<contents::shop::offer>;
    // The parts are added in the order of the captions above: goods, roulette, buffs, event.
    // Moving one without its caption would put it under the wrong tab.
    add_list_part(add_shop_list<offer_list<goods_rows>, offer_row>);
    add_part(engine::make<roulette_part>(atlas_, room));
    add_list_part(add_shop_list<offer_list<buff_rows>, offer_row>);
    add_list_part(add_shop_list<offer_list<event_rows>, offer_row>);
    complete_init();
}

void event::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void event_like::init_contents() {
    engine::rect room = init_panel(600, 640, lang_text(lang_enum::MENU_EVENT));
    kit::add_surface(group_, kit::surface::inset, room);
    room = room.grown(-theme::MARGIN);
    // Here the strip is taken only if the picture exists; without it the text and the button move
    // up into that space.
    if (engine::image* picture = ui_util::init_img(group_, atlas_, "event/like_big"))
        kit::fit(picture, kit::take_top(room, 200, theme::GAP));
    // The gold amount is written with thousands separators and the ruby amount as it stands. Both
    // come from connect_manager's constants, so the text follows a change there.
    kit::add_text(group_, kit::take_top(room, 150, theme::GAP),
                  lang_text(lang_enum::EVENT_HELP,
                            UserCurrency::thousandsSeperate(logic::event::connect_manager::LIKE_GOLD),
                            logic::event::connect_manager::LIKE_RUBY),
                  theme::BODY_LIGHT);
    kit::add_button(group_, kit::centered(room, 280, kit::BUTTON_HEIGHT), kit::hue::green,
                    lang_text(lang_enum::FACEBOOK_GO), {this, &event_like::go});
    complete_init();
}

bool event_like::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    remove_click_event();
    return true;
}

void event_like::go() {
    // Claiming the click keeps a second touch from opening the page twice.
    if (!claim_click(*this)) return;
    // The gift follows when the game is active again (event_manager::check_like_complete).
    game_etc_manager::getInstance().is_deactivate_for_like = true;
    // Opened only after the flag is set, since showing the page can deactivate the game and the
    // flag has to be there by then.
    game_manager::getInstance().show_webpage(enums::URL_FACEBOOK());
    hide();
}

void event_like::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void event_login_reward::init_contents() {
    // No rule pays a login reward yet, so the board says so rather than stand blank.
    const engine::rect room = init_panel(560, 280, lang_text(lang_enum::LOGIN_REWARD));
    kit::add_text(group_, room.grown(-theme::MARGIN), lang_text(lang_enum::TXT_COMING_SOON), theme::BODY);
    complete_init();
}

// The base finishes its own hiding before the popup is removed from the manager by its id, the
// same order as in the other popups here.
void event_login_reward::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
