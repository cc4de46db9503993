#include "game/contents/character_detail/character_detail.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_detail/hero_stat/hero_stat.h"
#include "game/contents/character_detail/manage_part_abstract.h"
#include "game/contents/character_detail/view/character_view.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/util/util_image.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/stat/stat.h"

namespace packbound::ui::popups {
namespace {

namespace manage = contents::character_manage;
using menu_icon = contents::character_detail::view::land_obj::menu_icon::menu_icon;

engine::point CLOSE_CENTER() { return {enums::WIDTH() - 52, 52}; }
constexpr double BACKING_ALPHA = 0.01;

using contents::character_detail::detail_part;
using contents::character_detail::manage_part_abstract;
namespace detail = contents::character_detail;

/// The sheet's upper share, where the lower parts stand; the rest is left to what a view adds below them.
engine::rect take_parts_room(engine::rect& io_sheet, double in_share) {
    return kit::take_top(io_sheet, std::round(io_sheet.height * in_share), theme::GRID);
}

} // namespace

void loadout_detail::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, "popups/character_manage/character_manage");
}

void loadout_detail::init_contents() {
    if (std::optional<engine::color_filter>* const filter = background_filter())
        *filter = logic::util::util_image::make_gray_filter_vexel();
    file_loader::getInstance().load_img(img_path("full_img/character_manage/bg.jpg"), {this, &loadout_detail::build},
                                        {this, [this](const std::string& in_url) { build(in_url, nullptr); }}, true);
}

void loadout_detail::build(const std::string&, engine::texture* in_background) {
    if (!in_background) return fail_load(*this);
    // Both views stand in a frame of the shortest screen's height in the middle of every screen; only the picture
    // reaches further.
    const manage::layout::fixed_frame frame;
    const double height = theme::MIN_SCREEN_HEIGHT;
    init_group();
    // A nearly clear backing fixes the popup's area and catches every touch on it.
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), height}, theme::BLACK, BACKING_ALPHA, true);
    img_bg_layer_ = ui_util::init_img_using_texture(group_, in_background);
    img_bg_layer_->set_y(std::round((height - img_bg_layer_->height()) / 2));
    if (const std::optional<engine::color_filter>* const filter = background_filter(); filter && *filter)
        img_bg_layer_->set_filter(*filter);
    view_ = group_->add_child(make_view());
    if (parts_share() < 1) {
        engine::rect room = manage::layout::sheet();
        take_parts_room(room, parts_share());
        build_extra(room);
    }
    // A press is taken before it clicks, then the view hides.
    btn_close_ = kit::add_close_button(group_, CLOSE_CENTER().x, CLOSE_CENTER().y,
                                       {this, &loadout_detail::on_close_press}, false);
    complete_init();
}

void loadout_detail::complete_init() {
    panel_popup::complete_init();
    engine::rect sheet = manage::layout::sheet();
    const engine::rect room = take_parts_room(sheet, parts_share());
    // The lower parts come last, each hidden until it is chosen. They stand on the slate sheet itself, their own
    // lines in white beside the fixed reds of a piece.
    for (const auto make :
         {&loadout_detail::make_stat_part, &loadout_detail::make_gear_part, &loadout_detail::make_skill_part}) {
        detail_part* const part = parts_.emplace_back(group_->add_child((this->*make)())).get();
        part->set_position(room.x, room.y);
        part->init_list(atlas_);
        part->hide();
    }
}

bool loadout_detail::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this,
                                                   &loadout_detail::on_touch_unit);
    view_->add_event_listener(detail::view::character_view::EVENT_SHOW_HERO_INFO, this,
                              &loadout_detail::on_show_hero_info);
    view_->add_event_listener(detail::view::character_view::EVENT_SELECT_MENU, this, &loadout_detail::on_select_menu);
    remove_click_event();
    // The view asks for the stats while it makes the figure anew.
    refresh_view();
    refresh_extra();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void loadout_detail::onHide() {
    panel_popup::onHide();
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this);
    if (view_) {
        view_->remove_event_listener(detail::view::character_view::EVENT_SHOW_HERO_INFO, this);
        view_->remove_event_listener(detail::view::character_view::EVENT_SELECT_MENU, this);
    }
}

void loadout_detail::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &loadout_detail::build});
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this);
    if (view_) view_->remove_event_listeners(this);
    if (std::optional<engine::color_filter>* const filter = background_filter()) filter->reset();
    btn_close_.dispose_and_reset();
    // The grey picture lets go of its filter before it goes.
    if (img_bg_layer_ && img_bg_layer_->filter()) img_bg_layer_->set_filter(std::nullopt);
    img_bg_layer_.dispose_and_reset();
    for (const engine::ref<detail_part>& part : parts_) part->dispose();
    parts_.clear();
    view_.dispose_and_reset();
    selected_part_.reset();
    forget_fighter();
    panel_popup::on_dispose();
}

void loadout_detail::select(int in_type) {
    // The part already shown stays as it is.
    for (detail_part* part : parts_) {
        if (part->type() != in_type || part == selected_part_.get()) continue;
        if (selected_part_) selected_part_->hide();
        // The duel's parts are told whose loadout they read; the keeper's are shown without an argument.
        if (auto* const duel_part = dynamic_cast<manage_part_abstract*>(part))
            duel_part->show(is_own_hero());
        else
            part->show();
        selected_part_ = part;
    }
    if (in_type == manage_part_abstract::TYPE_STAT) select_menu(menu_icon::MENU_ICON_HERO_STAT);
}

void loadout_detail::on_select_menu(int in_menu) {
    if (in_menu == menu_icon::MENU_ICON_SKILL) select(manage_part_abstract::TYPE_SKILL_MANAGE);
    if (in_menu == menu_icon::MENU_ICON_INVENTORY) select(manage_part_abstract::TYPE_INVENTORY);
}

void loadout_detail::on_touch_unit(const std::optional<character_id>& /*in_unit*/) {
    select(manage_part_abstract::TYPE_STAT);
}

void loadout_detail::on_show_hero_info() { select(manage_part_abstract::TYPE_STAT); }

engine::ref<detail::detail_part> loadout_detail::make_stat_part() const {
    return engine::make<detail::hero_stat::hero_stat>(atlas_);
}

engine::ref<detail::detail_part> loadout_detail::make_gear_part() const {
    return engine::make<detail::inventory::inventory>(atlas_);
}

engine::ref<detail::detail_part> loadout_detail::make_skill_part() const {
    return engine::make<detail::skill::skill_manage>(atlas_);
}

} // namespace packbound::ui::popups

namespace packbound::contents::character_detail {

engine::ref<engine::sprite> character_detail::make_view() const {
    // The duel's view greys its ground and figure itself, and keeps its captions red.
    return engine::make<view::character_view>(atlas_);
}

void character_detail::set_arg(const character_detail_arg& in_arg) { is_hero_ = in_arg.is_hero; }

bool character_detail::hide(bool in_use_tween) {
    popup_taking::hide(in_use_tween);
    ui::popups::stat::show_on_hub();
    return true;
}

void character_detail::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void character_detail::refresh_view() { static_cast<view::character_view*>(view_node())->refresh(is_hero_); }

void character_detail::select_menu(int in_menu) {
    static_cast<view::character_view*>(view_node())->select_menu(in_menu);
}

} // namespace packbound::contents::character_detail
