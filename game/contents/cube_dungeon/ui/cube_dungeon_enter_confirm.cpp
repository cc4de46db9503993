/*
 * Shows what a weekday dungeon's entry costs and, on the confirm press, pays and sets off. show()
 * turns down an opening without a dungeon row; otherwise it draws the price and listens for the
 * server's status, which redraws it. The press goes from onEnter() through the counts wait to
 * pay_and_enter(), which may still be refused. After a successful entry the popups close first,
 * then the play is counted, and last comes the event that starts the run.
 */
#include "game/contents/cube_dungeon/ui/cube_dungeon_enter_confirm.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/ui/kit.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/counts_wait.h"
#include "game/ui/widgets/price_line.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::contents::cube_dungeon::ui {

namespace {

using packbound::logic::cube_dungeon::cube_dungeon_manager;
using packbound::logic::cube_dungeon::entry_payment;
using cube_dungeon_enum = packbound::logic::cube_dungeon::cube_dungeon_enum;

// Places on the panel "bg", from its top left corner.
constexpr engine::point SIGIL_CENTER{280, 116};
// The boxes stack without overlap: 208 to 264, 268 to 324, 330 to 374, then the button from 392. A
// taller box has to push down what stands below it.
constexpr engine::rect DESC_BOX{40, 208, 480, 56};
constexpr engine::rect COST_BOX{40, 268, 480, 56};
constexpr double COST_ICON_SIZE = 48;
constexpr engine::rect FIX_BOX{40, 330, 480, 44};
constexpr double FIX_SIZE = 22;
constexpr engine::point BUTTON_PLACE{160, 392};
// It colours the ruby2 price in set_cost() as well as the free entry.
constexpr theme::color FREE_COLOR = 0x00CCCC;
constexpr theme::color PRICE_COLOR = 0xFFCC00;

// Turns the special dungeon row's index into the weekday dungeon's index, which str_fix_grade() is
// asked with; -1 without a row.
int dungeon_of(const packbound::logic::dungeon_special::data::dungeon_special_data* in_row) {
    return in_row ? cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_row->index()) : -1;
}

} // namespace

// Its loading is the circle and the atlas alone.
void cube_dungeon_enter_confirm::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

void cube_dungeon_enter_confirm::init_contents() {
    wait_ = engine::make<counts_wait>();
    builds_close_later_ = true;
    init_panel({});
    deco_ = reward_detail_face::add_sigil(group_, SIGIL_CENTER, false);
    kit::add_text(group_, DESC_BOX, lang_text(lang_enum::CUBE_DUNGEON_ENTER), theme::BODY_LIGHT);
    // The price line and the text under it depend on the row, so they are made blank here and
    // set_cost() fills them.
    cost_ = add_price_line(group_, COST_BOX, theme::BODY_LIGHT.sized(theme::SIZE_HEADING), COST_ICON_SIZE);
    txt_fix_count_ = kit::add_text(group_, FIX_BOX, "", theme::CAPTION_LIGHT.sized(FIX_SIZE));
    add_panel_close();
    reward_detail_face::add_button(group_, atlas_, BUTTON_PLACE, lang_text(lang_enum::TXT_CONFIRM),
                                   {this, &cube_dungeon_enter_confirm::onEnter});
    complete_init();
}

bool cube_dungeon_enter_confirm::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // The base has already shown the popup by now, so it must be hidden again. Leaving before the
    // listener is added also means that set_cost() can dereference the row unchecked.
    if (!arg_.data) {
        hide(false);
        return false;
    }
    set_cost();
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this,
                                                   &cube_dungeon_enter_confirm::on_server_status);
    remove_click_event();
    return true;
}

// Needs a row. It runs at the opening, at each server status and after a wait, so the line follows
// the free count. A key cost of 2 reads "x2", a gold price of 500 reads "500".
void cube_dungeon_enter_confirm::set_cost() {
    const auto& row = *arg_.data;
    switch (packbound::logic::cube_dungeon::entry_payment_for(row)) {
    case entry_payment::free: cost_->set(nullptr, lang_text(lang_enum::ENTER_FREE), FREE_COLOR); break;
    case entry_payment::keys:
        cost_->set(common_texture(embed_image_common_name::key), fill_text("{0}{1}", "x", row.key_cost()), PRICE_COLOR);
        break;
    case entry_payment::currency:
        // Each pay type other than gold is drawn as ruby2.
        if (row.cost_type() == logic::shop::shop_enum::PAY_TYPE_GOLD)
            cost_->set(common_texture(embed_image_common_name::gold), fill_text("{0}{1}", "", row.cost()), PRICE_COLOR);
        else
            cost_->set(common_texture(embed_image_common_name::ruby2), fill_text("{0}{1}", "x", row.cost()),
                       FREE_COLOR);
        break;
    // The line keeps what an earlier call wrote.
    case entry_payment::none: break;
    }
    txt_fix_count_->set_text(cube_dungeon_manager::getInstance().str_fix_grade(dungeon_of(arg_.data)));
}

void cube_dungeon_enter_confirm::onHide() {
    // Pairs with the listener added in show(): a status that comes after the close must not redraw
    // the line.
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this);
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void cube_dungeon_enter_confirm::on_dispose() {
    wait_.dispose_and_reset();
    popup_with::on_dispose();
}

// Whether the entry is free hangs on the server's free count and weekday: it waits for them, and pays only what is
// due.
void cube_dungeon_enter_confirm::onEnter() {
    if (!arg_.data || did_click_) return;
    play_click();
    // Only a wait redraws the line: once the counts arrive it shows what is then paid.
    waited_ = packbound::logic::dungeon::dungeon_entry::must_wait(packbound::logic::cube_dungeon::COUNTS);
    wait_->enter(packbound::logic::cube_dungeon::COUNTS, {this, &cube_dungeon_enter_confirm::pay_and_enter});
}

void cube_dungeon_enter_confirm::pay_and_enter() {
    // Checked again because the counts may arrive well after the press.
    if (!arg_.data || did_click_) return;
    if (waited_) set_cost();
    waited_ = false;
    namespace entry = packbound::logic::cube_dungeon;
    const entry::entry_result entered = entry::enter(*arg_.data);
    // The popup stays open and unclaimed, so the player can press again.
    if (entered == entry::entry_result::refused) return;
    // Claimed before anything closes, so that a further press cannot pay twice.
    claim_click(*this);
    hide();
    popup_manager& popups = popup_manager::getInstance();
    popups.hide(popup_enums::POPUP_DUNGEON_READY);
    popups.hide(popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    // The play is counted once the entry's screens are closed, before the run is set off.
    entry::count_play(*arg_.data, entered);
    game_manager::getInstance().dispatch_event(stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD
                                                   ? game_enum::EVENT_ENTER_GAME
                                                   : game_enum::EVENT_NEXT_STAGE);
}

} // namespace packbound::contents::cube_dungeon::ui
