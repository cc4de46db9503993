/*
 * Places the two pick panels and the bottom band on the popup, and passes game-wide events on to
 * them while the shop is shown. Showing registers the listeners and asks for the cooldown time;
 * hiding takes the listeners off again, all at once, under the shop itself as their key. The
 * buying is done inside the panels: the shop turns their cards back on request and, as the popup
 * closes, has an unfinished three-card pick brought to its choice.
 */
#include "game/ui/popups/card_manage/card_shop.h"

#include "game/logic/Session.h"
#include "game/logic/card/card_connect_manager.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/popups/card_manage/pick_panels.h"
#include "game/ui/popups/card_manage/pick_select.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::card_manage {
namespace {

// On the card management's panel, each picture at its own size.
constexpr engine::point NORMAL_PICK{28, 164};
// Follows from the board height of 272 in the panels: 164 + 272 + 8 = 444 here, and 444 + 272 + 8
// = 724 for the band. A change of that height has to move both.
constexpr engine::point PICK_3{28, 444};
constexpr engine::point BAND{28, 724};

} // namespace

card_shop::card_shop(engine::texture_atlas* in_atlas) : card_manage_part_abstract(in_atlas) {}
card_shop::~card_shop() = default;

void card_shop::init() {
    img_btm_ = ui_util::init_img(this, atlas_, "shop/layer_btm", BAND.x, BAND.y);
    pick_normal_ = add_child(engine::make<pick_normal>(atlas_));
    pick_normal_->set_position(NORMAL_PICK.x, NORMAL_PICK.y);
    pick_3_ = add_child(engine::make<pick_3>(atlas_));
    pick_3_->set_position(PICK_3.x, PICK_3.y);
    init_select();
}

// Heard only while the shop is shown. The select offer's own events concern panels that this shop does not place,
// and change nothing here.
bool card_shop::add_event() {
    // False when the events are heard already, so a repeated show does not register the listeners
    // twice.
    if (!card_manage_part_abstract::add_event()) return false;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_CARD_SHOP_CARD_ANI_RESET, this, [this] {
        pick_normal_->card_reset();
        pick_3_->card_reset();
    });
    hub.add_event_listener(game_enum::EVENT_CARD_SHOP_SELECT_REFRESH, this, [this] {
        if (pick_select_) pick_select_->refresh();
    });
    hub.add_event_listener(game_enum::EVENT_CARD_SHOP_COOLTIME_REFRESH, this, [this] {
        if (pick_select_)
            pick_select_->set_cooltime(
                logic::card::card_shop_info::card_shop_info_manager::getInstance().get_cooltime_end_sec());
    });
    // Offline, the select offer gives way to the offline panel.
    hub.add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this](bool) {
        if (logic::Session::getInstance().did_login()) return;
        if (pick_select_) pick_select_.dispose_and_reset();
        if (!pick_offline_) init_offline();
    });
    return true;
}

bool card_shop::reset() {
    logic::card::card_connect_manager::getInstance().card_shop_cooltime_refresh();
    return true;
}

bool card_shop::hide() {
    card_manage_part_abstract::hide();
    if (pick_select_) pick_select_->clear_timer();
    return true;
}

bool card_shop::remove_event() {
    if (!card_manage_part_abstract::remove_event()) return false;
    game_manager::getInstance().remove_event_listeners(this);
    return true;
}

void card_shop::on_dispose() {
    if (pick_select_) pick_select_->clear_timer();
    card_manage_part_abstract::on_dispose();
}

// Without a three-card pick under way this does nothing; otherwise the choice opens at once,
// without waiting for the last card to turn.
void card_shop::deliver_paid_pick() { pick_3_->open_choice(); }

} // namespace packbound::ui::popups::card_manage
