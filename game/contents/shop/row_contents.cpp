/*
 * Chooses the contents object that fills a shop row and supplies the one for the offerwall and
 * like-event offers itself. make_contents looks at the offer's kind: those two kinds get an
 * event_contents, and any other offer goes to the item, goods and special makers in turn until one
 * returns a non-empty reference. event_contents builds its face in init and answers its button in
 * go. Both ask is_like, so the offer's kind decides text, picture and action together.
 */
#include "game/contents/shop/goods/list/list.h"
#include "game/contents/shop/item/list/list.h"
#include "game/contents/shop/row_parts.h"
#include "game/contents/shop/skill/list/list.h"
#include "game/contents/shop/special/list/list.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_obj/reward_obj_armor.h"
#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/touch_area.h"
#include <algorithm>

namespace packbound::contents::shop {

// The name carries its own subfolder and extension: "ruby/1.png" becomes
// img_path("overview_img/goods/ruby/1.png").
std::string row_parts::goods_picture(const std::string& in_name) { return img_path("overview_img/goods/" + in_name); }

namespace {

namespace kind = offer_kind;
using namespace row_parts;

// The event screen's rows: the partners' offers, and the gift for visiting the community page.

class event_contents : public row_contents_of<> {
    using row_contents_of::row_contents_of;

    // make_contents sends just two kinds here, so false means OFFERWALL. Another kind routed to
    // this class would silently get the offerwall's text and action.
    bool is_like() const { return shown().kind == kind::EVENT_LIKE; }

    void init() override {
        // The gift amounts come from connect_manager's constants, so the text follows when they
        // change. Gold is grouped by thousands, ruby is passed as it is.
        const std::string desc =
            is_like() ? lang_text(lang_enum::EVENT_HELP,
                                  UserCurrency::thousandsSeperate(logic::event::connect_manager::LIKE_GOLD),
                                  logic::event::connect_manager::LIKE_RUBY)
                      : lang_text(lang_enum::RUBY_FREE_DESC1);
        init_face("list_type2", lang_text(is_like() ? lang_enum::FACEBOOK_EVENT : lang_enum::TNK_AD), desc, NAME_COLOR);
        const engine::rect picture = picture_box().grown(-8);
        if (is_like()) {
            // Just the corner of the box is used here, so the box's size does not reach this
            // image, while the other branch hands over the whole rectangle.
            ui_util::init_img(this, atlas_, "event/like", picture.x, picture.y);
        } else {
            add_picture(this, picture, goods_picture("ruby/1.png"));
        }
        kit::add_button(this, button_box(), kit::hue::green,
                        lang_text(is_like() ? lang_enum::FACEBOOK_GO : lang_enum::AD_GO), {this, &event_contents::go});
    }

    void go() {
        // A refused click ends here, before a popup or an ad is asked for.
        if (!enable_click()) return;
        if (is_like()) {
            popup_manager::getInstance().show(popup_enums::POPUP_EVENT_LIKE);
        } else {
            logic::ad::ad_manager::getInstance().ruby_free_show(shown().index);
        }
    }
};

} // namespace

engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    // Each tab makes the contents of its own kinds.
    using maker = engine::ref<row_contents> (*)(shop_row*, const engine::texture_atlas*, const offer&);
    // The order counts: the first maker to return something wins, and the later ones are not
    // asked. If item returns empty and goods makes the row, special is never called.
    constexpr maker TABS[] = {item::list::make_contents, goods::list::make_contents, special::list::make_contents};
    switch (in_offer.kind) {
    case kind::OFFERWALL:
    case kind::EVENT_LIKE: return engine::make<event_contents>(in_owner, in_atlas, in_offer);
    default: break;
    }
    for (const maker make : TABS)
        if (engine::ref<row_contents> made = make(in_owner, in_atlas, in_offer)) return made;
    // No maker took the offer, so the caller gets an empty reference and has to check for it.
    return {};
}

} // namespace packbound::contents::shop
