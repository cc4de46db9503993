#pragma once

// The price, take and free buttons, for headers that only hold them.
namespace packbound {
namespace ui::common::buy_btn {
class offer_btn;
class buy_btn;
class buy_cooltime_btn;
class free_btn;
class take_btn;
} // namespace ui::common::buy_btn
namespace ui::popups::card_manage::shop::pick_normal {
class btn_pick;
}

using ui::common::buy_btn::buy_cooltime_btn;
using ui::common::buy_btn::free_btn;
using ui::common::buy_btn::offer_btn;
using ui::common::buy_btn::take_btn;
using ui::popups::card_manage::shop::pick_normal::btn_pick;
using buy_btn = ui::common::buy_btn::buy_btn;
} // namespace packbound
