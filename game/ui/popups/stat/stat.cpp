#include "game/ui/popups/stat/stat.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/runtime/numbers.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_events.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::stat {

namespace {

namespace shop_enum = logic::shop::shop_enum;
using logic::user::user_data;

constexpr double COUNT_SIZE = 26;
constexpr std::uint32_t COUNT_COLOR = 0xFFFFFF;
constexpr engine::point GOLD_PLACE{250, 18};
constexpr engine::point RUBY_PLACE{6, 13};
constexpr int SHOP_FIRST_GOODS = 0;

void show_shop(int in_sub_tab) { logic::shop::shop_manager::getInstance().show_shop(shop_enum::TAB_GOODS, in_sub_tab); }

} // namespace

/// Where the parts stand, from the half's own corner, and what its touches do.
struct gold_half {
    static constexpr const char* icon = embed_image_common_name::gold;
    static constexpr engine::point icon_place{0, 2};
    static constexpr engine::rect count_box{37, 7, 130, 34};
    static constexpr engine::point more_place{148, -20};
    /// The whole half hears touches, its button too.
    static constexpr bool touch_whole = true;
    static double amount() { return user_data::getInstance().gold(); }
    static void on_button() {
        play_click();
        show_shop(shop_enum::SUB_TAB_GOLD);
    }
    static void on_touch_end() {
        show_shop(shop_enum::SUB_TAB_GOLD);
        play_click();
    }
};

struct ruby_half {
    static constexpr const char* icon = embed_image_common_name::ruby;
    static constexpr engine::point icon_place{0, 0};
    static constexpr engine::rect count_box{50, 11, 122, 34};
    static constexpr engine::point more_place{155, -15};
    /// Only a touch that ends on the icon or the amount leads on.
    static constexpr bool touch_whole = false;
    static double amount() { return user_data::getInstance().ruby(); }
    static void on_button() {
        play_click();
        show_shop(SHOP_FIRST_GOODS);
    }
    static void on_touch_end() { on_button(); }
};

template <class Half> stat_counter<Half>::stat_counter() {
    const engine::callback<> touch_end{this, [] { Half::on_touch_end(); }};
    img_ = ui_util::init_img(this, common_atlas(), Half::icon, Half::icon_place.x, Half::icon_place.y);
    img_->set_touchable(true);
    const engine::rect& box = Half::count_box;
    txt_ = ui_util::init_text(this, box.x, box.y, box.width, box.height, COUNT_SIZE, COUNT_COLOR,
                              font_finder::title_font_vexel(), text_align_enum::RIGHT, text_align_enum::CENTER);
    txt_->set_touchable(true);
    btn_ = ui_util::init_btn(this, common_atlas(), embed_image_common_name::btn_goods_more, "",
                             {this, [] { Half::on_button(); }}, Half::more_place.x, Half::more_place.y, true);
    if constexpr (Half::touch_whole) {
        kit::on_tap(this, touch_end);
    } else {
        // The half hears its own touches, but only one that ends on the icon or the amount leads on.
        add_event_listener(engine::TOUCH, this, [this, touch_end](const engine::touch_event& in_touch) {
            if (ui_util::is_touch_end(in_touch, img_.get()) || ui_util::is_touch_end(in_touch, txt_.get())) touch_end();
        });
    }
}

template <class Half> bool stat_counter<Half>::refresh() {
    if (!txt_) return false;
    txt_->set_text(std::to_string(engine::to_int64(Half::amount())));
    return true;
}

template <class Half> void stat_counter<Half>::on_dispose() {
    const auto release = [](auto& in_part) {
        if (in_part) in_part->remove_from_parent(true);
        in_part.reset();
    };
    release(img_);
    release(txt_);
    release(btn_);
    sprite::on_dispose();
}

template class stat_counter<gold_half>;
template class stat_counter<ruby_half>;

void stat::init_contents() {
    init_group();
    stat_gold_ = group_->add_child(engine::make<stat_gold>());
    stat_gold_->set_position(GOLD_PLACE.x, GOLD_PLACE.y);
    stat_ruby_ = group_->add_child(engine::make<stat_ruby>());
    stat_ruby_->set_position(RUBY_PLACE.x, RUBY_PLACE.y);
    complete_init();
}

bool stat::refresh_pos(double, double) {
    if (!group_) return false;
    group_->set_position(0, 0);
    return true;
}

bool stat::show(popup_arg in_arg) {
    if (is_show_ || !popup::show(in_arg)) return false;
    is_show_ = true;
    for (const auto& change :
         {user_data::EVENT_REFRESH_ALL, EventIDManager::REFRESH_GOLD, EventIDManager::REFRESH_RUBY})
        user_data::getInstance().add_event_listener(change, this, &stat::refresh);
    refresh();
    return true;
}

void stat::refresh() {
    if (!is_show_) return;
    if (stat_gold_) stat_gold_->refresh();
    if (stat_ruby_) stat_ruby_->refresh();
}

bool stat::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    is_show_ = false;
    user_data::getInstance().remove_event_listeners(this);
    return true;
}

void stat::on_dispose() {
    user_data::getInstance().remove_event_listeners(this);
    stat_gold_.dispose_and_reset();
    stat_ruby_.dispose_and_reset();
    popup_base::on_dispose();
}

void show_on_hub() {
    if (stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD)
        popup_manager::getInstance().show(popup_enums::POPUP_STAT);
}

} // namespace packbound::ui::popups::stat
