/*
 * Offers a revival on a panel, at a price that depends on the act in the popup's argument, and
 * reports the outcome as an event. The panel is laid out once in init_contents(); show() then
 * works out product and price, keeps both in members and writes the price line. After that either
 * revive() takes the payment and announces EVENT_REVIVAL, or onClose() announces
 * EVENT_REVIVAL_SCENE_SHOW. Both handlers go through the same click claim, so one showing gives
 * one answer.
 */
#include "game/ui/popups/dungeon_revival_confirm/dungeon_revival_confirm.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/shop/shop_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/revival/revival_purchase.h"
#include "game/ui/tween/tween_button.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/price_line.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::ui::popups {
namespace {

namespace shop_enum = logic::shop::shop_enum;

// Places on the panel "bg", from its top left corner.
constexpr engine::point SIGIL_CENTER{280, 116};
constexpr engine::rect DESC_BOX{40, 206, 480, 72};
constexpr engine::rect PRICE_BOX{40, 282, 480, 56};
constexpr double PRICE_ICON = 52;
constexpr engine::point BUTTON_PLACE{160, 350};
constexpr engine::rect WARNING_BOX{30, 444, 500, 52};
constexpr double WARNING_SIZE = 20;
// Tested in show() before shop_type_of() is called, which would otherwise price a missing act like
// the fifth.
constexpr int NO_ACT = -1;
constexpr int PRODUCTS[] = {shop_enum::TYPE_REVIVAL_DUNGEON_ACT1, shop_enum::TYPE_REVIVAL_DUNGEON_ACT2,
                            shop_enum::TYPE_REVIVAL_DUNGEON_ACT3, shop_enum::TYPE_REVIVAL_DUNGEON_ACT4};

void announce(const engine::event<>& in_event) { game_manager::getInstance().dispatch_event(in_event); }

} // namespace

int dungeon_revival_confirm::shop_type_of(int in_act) {
    // Acts count from 1 and the array from 0: act 2 reads PRODUCTS[1], the ACT2 product. The range
    // test runs before the indexing, so 0, -1 or 7 gives the ACT5 product without touching the
    // array.
    return in_act >= 1 && in_act <= std::ssize(PRODUCTS) ? PRODUCTS[in_act - 1] : shop_enum::TYPE_REVIVAL_DUNGEON_ACT5;
}

void dungeon_revival_confirm::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

void dungeon_revival_confirm::init_contents() {
    builds_close_later_ = true;
    init_panel({});
    deco_ = reward_detail_face::add_sigil(group_, SIGIL_CENTER);
    // The ruby's holder, then the texts: the description, the price and the warning.
    ruby_ = kit::add_pic(group_, {PRICE_BOX.x, PRICE_BOX.y, PRICE_ICON, PRICE_ICON});
    kit::add_text(group_, DESC_BOX, lang_text(lang_enum::REVIVAL_CONFIRM), theme::BODY_LIGHT);
    // Left empty here because the amount is known only once show() has its argument.
    price_ = kit::add_text(group_, PRICE_BOX, {},
                           theme::BODY_LIGHT.sized(theme::SIZE_HEADING).colored(game_enum::TXT_COLOR_RUBY));
    kit::add_text(group_, WARNING_BOX, lang_text(lang_enum::REVIVAL_WARNING), theme::CAPTION_LIGHT.sized(WARNING_SIZE));
    add_panel_close();
    reward_detail_face::add_button(group_, atlas_, BUTTON_PLACE, lang_text(lang_enum::REVIVAL),
                                   {this, &dungeon_revival_confirm::revive});
    complete_init();
}

bool dungeon_revival_confirm::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // Without its act the popup cannot price itself; the waiting stage then fails the run rather than wait.
    if (arg_.act == NO_ACT) {
        announce(game_enum::EVENT_REVIVAL_SCENE_SHOW);
        hide(false);
        return false;
    }
    // Product and price are kept, so revive() charges the amount that was displayed instead of
    // looking it up again.
    product_ = shop_type_of(arg_.act);
    ruby_price_ = revival_purchase::price(product_);
    set_price(ruby_, price_, PRICE_BOX, PRICE_ICON, common_texture(embed_image_common_name::ruby2),
              fill_text("x{0}", ruby_price_), std::nullopt);
    remove_click_event();
    return true;
}

void dungeon_revival_confirm::onClose() {
    // Once a payment or an earlier close has claimed the click, this stops a second answer from
    // being announced.
    if (!claim_click(*this)) return;
    tween_button_manager::getInstance().add(close_.get());
    hide();
    announce(game_enum::EVENT_REVIVAL_SCENE_SHOW);
}

void dungeon_revival_confirm::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void dungeon_revival_confirm::on_dispose() {
    popup_with::on_dispose();
    close_.reset();
    deco_.reset();
    ruby_.reset();
    price_.reset();
    arg_ = {};
    ruby_price_ = 0;
    product_ = -1;
}

void dungeon_revival_confirm::revive() {
    if (did_click_) return;
    play_click();
    // A payment that does not go through returns before the click is claimed, so the player can
    // still try again or close the popup.
    if (!revival_purchase::pay(product_, ruby_price_)) return;
    claim_click(*this);
    revival_purchase::track_use(ruby_price_);
    hide();
    announce(game_enum::EVENT_REVIVAL);
}

} // namespace packbound::ui::popups
