#include "game/ui/popups/card_manage/card_manage.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/common/tabbed_popup_impl.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/card_manage/card_inventory.h"
#include "game/ui/popups/card_manage/card_shop.h"
#include "game/ui/screen.h"

#include <tuple>

namespace packbound {
template class tabbed_popup_of<ui::popups::card_manage::card_manage_fields>;
} // namespace packbound

namespace packbound::ui::popups::card_manage {
namespace {

// On the panel "bg", which keeps its size on every screen.
constexpr engine::point TAB_PLACE{36, 60};
/// The title's picture stands across the panel's top edge.
constexpr engine::point TITLE_CENTER{360, 4};
constexpr engine::point CLOSE_CENTER{682, 16};
// The tabs side by side, each caption as the shared tabs lay theirs.
constexpr double TAB_GAP = 8;
constexpr icon_tab::look TAB_LOOK{.selected = 0x333333, .normal = 0x00FFCC};

} // namespace

tab::tab_btn::tab_btn(int in_type, engine::texture* in_texture, engine::texture* in_check, std::string_view in_caption,
                      tab_list_abstract* in_owner)
    : tab_btn_abstract(in_type, nullptr, in_texture, in_caption, in_owner, TAB_LOOK.selected, TAB_LOOK.normal),
      check_(in_check) {}

void tab::tab_btn::init_img_check(const engine::texture_atlas*) {
    if (!check_ || !btn_) return;
    img_check_ = ui_util::init_img_using_texture(this, check_);
    icon_tab::place_check(*img_check_, btn_->width());
}

void tab::tab_btn::init_text(std::string_view in_caption) {
    txt_ = icon_tab::add_caption(this, btn_ ? btn_->width() : 0, btn_ ? btn_->height() : 0, in_caption, TAB_LOOK);
}

void tab::tab_list::init(const engine::texture_atlas* in_atlas) {
    if (!in_atlas) return;
    engine::texture* const check = in_atlas->get_texture("check");
    double x = 0;
    for (const auto& [type, face, caption] : {std::tuple{TYPE_SHOP, "menu_shop", lang_enum::CARD_MANAGE_TAB1},
                                              {TYPE_INVENTORY, "menu_inventory", lang_enum::CARD_MANAGE_TAB2}}) {
        engine::texture* const texture = in_atlas->get_texture(face);
        const engine::ref<tab_btn> made = engine::make<tab_btn>(type, texture, check, lang_text(caption), this);
        made->set_x(x);
        add_tab(this, made.get());
        x += (texture ? texture->width() : 0) + TAB_GAP;
    }
}

card_manage_fields::card_manage_fields() = default;
card_manage_fields::~card_manage_fields() = default;

card_manage::card_manage() = default;
card_manage::~card_manage() = default;

void card_manage::init_contents() {
    // Built in the order background, title, tabs, close button; the panel is measured as it is completed.
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    img_title_ = ui_util::init_img(group_, atlas_, "title");
    if (img_title_)
        img_title_->set_position(TITLE_CENTER.x - img_title_->width() / 2, TITLE_CENTER.y - img_title_->height() / 2);
    init_tab_bar(engine::make<tab::tab_list>(atlas_.get()).get(), TAB_PLACE, false);
    // The close button is the screen's own, freed with it.
    if (engine::button* const button = add_close_button(embed_image_common_name::btn_close2, {0, 0}))
        button->set_position(CLOSE_CENTER.x - button->width() / 2, CLOSE_CENTER.y - button->height() / 2);
    // Once the panel is complete the inventory is built, then the shop above it; each stays on its own tab.
    complete_init();
    inventory_ = engine::make<inventory::inventory>(atlas_);
    join_part(inventory_);
    inventory_->init_list();
    card_shop_ = engine::make<card_shop>(atlas_);
    join_part(card_shop_);
}

void card_manage::choose_part(int in_tab) {
    card_manage_part_abstract* part = nullptr;
    if (in_tab == tab::tab_list::TYPE_SHOP) part = card_shop_.get();
    if (in_tab == tab::tab_list::TYPE_INVENTORY) part = inventory_.get();
    if (!part || select_part_ == part) return;
    if (select_part_) select_part_->hide();
    part->show();
    select_part_ = part;
}

void card_manage::on_dispose() {
    hear_tabs(false);
    dispose_close();
    card_shop_.dispose_and_reset();
    inventory_.dispose_and_reset();
    select_part_ = nullptr;
    dispose_tab();
    tabbed_popup_of::on_dispose();
}

// A pick that was paid for and not yet chosen, before a quit, is offered again here.
bool card_manage::show(popup_arg in_arg) {
    if (!tabbed_popup_of::show(in_arg)) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    logic::card::offer_pending_pick();
    return true;
}

// The currency bar goes with the screen, whoever showed it.
bool card_manage::hide(bool in_use_tween) {
    if (!tabbed_popup_of::hide(in_use_tween)) return false;
    hear_tabs(false);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void card_manage::onHide() {
    card_shop_->deliver_paid_pick();
    tabbed_popup_of::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::card_manage
