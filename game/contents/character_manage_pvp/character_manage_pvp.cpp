#include "game/contents/character_manage_pvp/character_manage_pvp.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/hero_stat/hero_stat.h"
#include "game/contents/character_manage/inventory/inventory.h"
#include "game/contents/character_manage/skill/skill_manage.h"
#include "game/contents/character_manage_pvp/hero_stat/hero_stat.h"
#include "game/contents/character_manage_pvp/inventory/inventory.h"
#include "game/contents/character_manage_pvp/skill/skill_manage.h"
#include "game/contents/character_manage_pvp/view/view.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/logic/Session.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util_image.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/stat/stat.h"

namespace packbound::contents::character_manage_pvp {
namespace {

using character_manage::manage_part_abstract;
namespace layout = character_manage::layout;
namespace duel = character_manage::duel;

namespace duel_view = ::packbound::contents::character_manage_pvp::view;
namespace duel_menu = duel_view::land_obj::menu_icon;

constexpr double NEAR_CLEAR = 0.01;

} // namespace

void character_manage_pvp::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, std::string(PATH) + "character_manage");
}

void character_manage_pvp::init_contents() {
    gray_filter_ = logic::util::util_image::make_gray_filter_vexel();
    file_loader::getInstance().load_img(img_path("full_img/character_manage/bg.jpg"),
                                        {this, &character_manage_pvp::build},
                                        {this, [this](const std::string& in_url) { build(in_url, nullptr); }}, true);
}

void character_manage_pvp::build(const std::string&, engine::texture* in_background) {
    if (!in_background) return fail_load(*this);
    // Everything stands in a frame of 768 x 1024 in the middle of the screen; only the picture reaches further.
    const layout::fixed_frame frame;
    init_group();
    // A sheet all but clear that gives the group its size.
    img_bg_ = kit::init_rect(group_, {0, 0, duel::FRAME.x, duel::FRAME.y}, theme::BLACK, NEAR_CLEAR, true);
    img_background_ =
        ui_util::init_img_using_texture(group_, in_background, 0, (duel::FRAME.y - in_background->height()) * 0.5);
    // The backdrop is grey in the duel; the view greys its ground and the hero itself.
    img_background_->set_filter(gray_filter_);
    view_ = group_->add_child(engine::make<duel_view::character_view>(atlas_));
    view_->set_position(duel::VIEW.x, duel::VIEW.y);
    // Its close button clicks in onClose, once the press is marked.
    close_clicks_ = false;
    add_close_button(embed_image_common_name::btn_close, duel::CLOSE);
    complete_init();

    // The parts come once the frame is in place: each is made, added, given its list and hidden before the next one,
    // in type order.
    const auto add = [&](engine::ref<manage_part_abstract> in_part) {
        group_->add_child(in_part.get());
        part_vec_.emplace_back(in_part);
        in_part->init_list(atlas_);
        in_part->hide();
    };
    add(engine::make<hero_stat::hero_stat>(atlas_));
    add(engine::make<inventory::inventory>(atlas_));
    add(engine::make<skill::skill_manage>(atlas_));
}

bool character_manage_pvp::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // A touch on the hero and the view's choices are heard while the editor shows.
    if (view_ && !std::exchange(is_listening_, true)) {
        game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this,
                                                       &character_manage_pvp::show_hero_info);
        view_->add_event_listener(duel_view::character_view::EVENT_SHOW_HERO_INFO, this,
                                  &character_manage_pvp::show_hero_info);
        view_->add_event_listener(duel_view::character_view::EVENT_SELECT_MENU, this,
                                  &character_manage_pvp::on_select_menu);
    }
    remove_click_event();
    obj::hero_manager::getInstance().refresh_stat(nullptr, game_manager::getInstance().is_game_type_pvp());
    // The view's hero arrives with its stats, so every opening starts on them.
    view_->refresh();
    logic::pvp_hero::pvp_hero_connect_manager::getInstance().user_info_get(logic::user::user_data::getInstance().uid(),
                                                                           logic::Session::getInstance().db_idx());
    // The editor covers the whole screen, the currency bar too.
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

bool character_manage_pvp::hide(bool in_use_tween) {
    const bool hid = popup_with::hide(in_use_tween);
    ui::popups::stat::show_on_hub();
    return hid;
}

// The hero and the view's choices are heard until the fade out has ended.
void character_manage_pvp::onHide() {
    popup_with::onHide();
    if (std::exchange(is_listening_, false)) {
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this);
        view_->remove_event_listeners(this);
    }
    popup_manager::getInstance().remove_item(id_of(*this));
}

void character_manage_pvp::onClose() {
    if (!claim_click(*this)) return;
    play_click();
    hide();
}

void character_manage_pvp::on_dispose() {
    // A picture still on its way is no longer wanted.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &character_manage_pvp::build});
    if (std::exchange(is_listening_, false)) {
        game_manager::getInstance().remove_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this);
        if (view_) view_->remove_event_listeners(this);
    }
    gray_filter_.reset();
    btn_close_ = kit::clear(btn_close_);
    if (img_background_) img_background_->set_filter(std::nullopt);
    img_background_ = kit::clear(img_background_);
    for (const engine::ref<manage_part_abstract>& part : part_vec_) kit::clear(part);
    part_vec_.clear();
    view_ = kit::clear(view_);
    select_part_.reset();
    popup_with::on_dispose();
}

void character_manage_pvp::select_part(part_type in_type) {
    if (static_cast<std::size_t>(in_type) >= part_vec_.size() || select_part_ == part_vec_[in_type]) return;
    if (select_part_) select_part_->hide();
    part_vec_[in_type]->show();
    select_part_ = part_vec_[in_type];
}

void character_manage_pvp::show_hero_info() {
    select_part(TYPE_HERO_STAT);
    view_->select_menu(duel_menu::MENU_ICON_HERO_STAT);
}

void character_manage_pvp::on_select_menu(int in_menu) {
    if (in_menu == duel_menu::MENU_ICON_SKILL) return select_part(TYPE_SKILL_MANAGE);
    if (in_menu == duel_menu::MENU_ICON_INVENTORY) return select_part(TYPE_INVENTORY);
}

} // namespace packbound::contents::character_manage_pvp
