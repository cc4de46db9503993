#include "game/contents/shop/shop.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/shop/equipment/shop_equipment.h"
#include "game/contents/shop/goods/shop_goods.h"
#include "game/contents/shop/item/shop_item.h"
#include "game/contents/shop/skill/shop_skill.h"
#include "game/contents/shop/special/shop_special.h"
#include "game/contents/shop/tab_list.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/ui/common/tabbed_popup_impl.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
template class tabbed_popup_of<contents::shop::shop_fields>;
} // namespace packbound

namespace packbound::contents::shop {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;
// Places on the board "bg", which keeps its size on every screen.
constexpr engine::point TAB_PLACE{37, 24};
/// Over the board's top right corner, clear of the chosen tab's check mark at the right end of the bar.
constexpr engine::point CLOSE_PLACE{650, -46};

} // namespace

shop::shop() : popup_taking(true, true, BACKDROP_ALPHA) {}

void shop::init_contents() {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    init_tab_bar(engine::make<packbound::contents::shop::tab::tab_list>(atlas_.get()), TAB_PLACE, false);
    add_close_button(embed_image_common_name::btn_close, CLOSE_PLACE);
    complete_init();
    // The parts of tabs 0 to 4, in that order, once the screen stands in its place; it shows itself a moment later.
    // Each is made, placed at the board's origin, given its list and hidden before the next one is made.
    const auto keep_part = [this](shop_part_abstract* in_part) {
        in_part->set_position(0, 0);
        join_part(in_part);
        shop_part_vec_.emplace_back(in_part);
    };
    keep_part(engine::make<shop_equipment>(atlas_));
    keep_part(engine::make<shop_skill>(atlas_));
    keep_part(engine::make<shop_item>(atlas_));
    keep_part(engine::make<shop_goods>(atlas_));
    keep_part(engine::make<shop_special>(atlas_));
}

bool shop::select(int in_tab, int in_sub_tab) {
    if (in_tab < 0 || in_tab >= std::ssize(shop_part_vec_)) return false;
    shop_part_abstract* const part = shop_part_vec_[in_tab].get();
    if (select_tab_ != part && select_tab_) select_tab_->hide();
    part->show(in_sub_tab);
    select_tab_ = part;
    return true;
}

void shop::set_arg(const shop_arg& in_arg) {
    show_info_tab_ = in_arg.tab;
    show_info_sub_tab_ = in_arg.sub_tab;
}

bool shop::show(popup_arg in_arg) {
    // The shop opens its own tab in place of the tabbed screens' first one: the argument, then the plain show.
    if (const shop_arg* const given = in_arg.as<shop_arg>()) set_arg(*given);
    if (!panel_popup::show(in_arg)) return false;
    remove_click_event();
    hear_tabs(true);
    // Only "nothing asked" stands for the first; any other number is asked for as it is.
    const int tab = show_info_tab_ == -1 ? 0 : show_info_tab_;
    const int sub_tab = show_info_sub_tab_ == -1 ? 0 : show_info_sub_tab_;
    // Marking the tab shows its part as it was left; the part is then shown once more with the asked sub-tab. A tab
    // that the bar lacks shows nothing, but an open result still stops counting down.
    tab_list()->reset(tab);
    select(tab, sub_tab);
    game_etc_manager& etc = game_etc_manager::getInstance();
    etc.sync_game_mode();
    etc.dispatch_result_auto_timer_stop();
    return true;
}

void shop::on_dispose() {
    // Quiet first, then the close button; each part turns its own listeners off and lets go of its lists before the
    // bar goes.
    hear_tabs(false);
    dispose_close();
    for (engine::ref<shop_part_abstract>& part : shop_part_vec_) part.dispose_and_reset();
    shop_part_vec_.clear();
    dispose_tab();
    select_tab_ = nullptr;
    show_info_tab_ = -1;
    show_info_sub_tab_ = -1;
    tabbed_popup_of::on_dispose();
}

void shop::onHide() {
    // The shop is out of sight before a paused battle hears that it may go on, and it lets go of its screen after.
    tabbed_popup_of::onHide();
    game_etc_manager::getInstance().dispatch_resume();
    hear_tabs(false);
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::contents::shop
