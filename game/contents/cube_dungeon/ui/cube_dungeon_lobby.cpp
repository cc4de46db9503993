/*
 * Builds the two popups that stand before and after a cube dungeon run, and turns their taps into
 * game events or further popups. Each names its atlas in init, lays out its widgets in
 * init_contents and finishes in show. Starting a run and going home both claim the click, hide the
 * popup and send an event through game_manager: EVENT_DUNGEON_START to begin, BACK to leave. The
 * result also listens for the dungeon's counters, from show until on_dispose. Both take themselves
 * out of popup_manager in onHide.
 */
#include "game/contents/cube_dungeon/ui/cube_dungeon_lobby.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
#include "game/ui/kit.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::contents::cube_dungeon::ui {

namespace {

using packbound::logic::cube_dungeon::cube_dungeon_manager;
using cube_dungeon_enum = packbound::logic::cube_dungeon::cube_dungeon_enum;
namespace menu = packbound::stages::world::ui::menu::menu_enum;

// The lobby, in the hub's places for the same buttons.
/// The start arrow stands this far above the middle of the screen, over the vault's circle, at any height.
constexpr engine::point START_ARROW_PLACE{337, 113};
// The way home and the bag share one column at x 641, the bag 130 lower.
constexpr engine::point WORLD_PLACE{641, 17};
constexpr engine::point INVENTORY_PLACE{641, 147};
/// The game service's menu at the left edge, unfolding rightwards, and the save menu one step below it.
constexpr engine::point PLATFORM_PLACE{15, 161};
constexpr engine::point SYNC_PLACE{15, 83};

// The result's places on the panel "bg", from its top left corner.
constexpr engine::point SIGIL_CENTER{280, 116};
// The three text boxes are centred under the sigil: 40 + 480 / 2 and 64 + 432 / 2 both give its x
// of 280. Moving one means moving the others.
constexpr engine::rect DESC_BOX{40, 208, 480, 56};
constexpr double DESC_SIZE = 24;
constexpr engine::rect FIX_BOX{64, 290, 432, 30};
constexpr engine::rect FREE_BOX{64, 322, 432, 30};
constexpr double LINE_SIZE = 18;
constexpr engine::point RETRY_PLACE{30, 392};
constexpr engine::point WORLD_PLACE_RESULT{290, 392};

cube_dungeon_manager& rules() { return cube_dungeon_manager::getInstance(); }

} // namespace

// Its backdrop never dims the vault.
cube_dungeon_lobby::cube_dungeon_lobby() : popup_with(true, true, 0) {}

// Draws on atlas_, so the atlas named in init has to be there first. Places at the top are fixed,
// while the arrow and the two menus follow the screen's height.
void cube_dungeon_lobby::init_contents() {
    init_group();
    // Almost clear, only to give the panel the screen's size; made without touches.
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), enums::HEIGHT()}, theme::BLACK, 0.01);

    // The y is worked out from the middle: on a screen 960 high it is 480 - 113 = 367. The
    // callback starts the animation, since there is nothing to play until the decoration has
    // loaded.
    deco_start_arrow_ =
        deco_util::init_deco(group_, "kinemo/worldmap/start_btn", "start_btn", START_ARROW_PLACE.x,
                             std::round(enums::HEIGHT() / 2) - START_ARROW_PLACE.y, false, 1, 1, "", "",
                             {this, [](decoration* in_deco) { in_deco->start_ani(ANI_NAME_NORMAL); }}, -1, false);
    kit::on_tap(deco_start_arrow_, {this, &cube_dungeon_lobby::onTouchStart});
    btn_world_ = ui_util::init_btn(group_, atlas_, "btn_world", "", {this, &cube_dungeon_lobby::onClickWorld},
                                   WORLD_PLACE.x, WORLD_PLACE.y, true);
    // This picture comes from the common textures and not from the lobby's atlas, hence the null
    // where the world button passes its frame.
    btn_inventory_ = ui_util::init_btn_using_texture(group_, common_texture(embed_image_common_name::btn_inventory),
                                                     nullptr, {this, &cube_dungeon_lobby::onClickInventory},
                                                     INVENTORY_PLACE.x, INVENTORY_PLACE.y, true);
    // Both menus are placed up from the bottom edge: at a height of 960 they stand at 799 and 877,
    // so they keep to the corner on taller screens.
    btn_platform_ = stages::world::ui::menu::add_menu(group_, menu::TYPE_PLATFORM, PLATFORM_PLACE.x,
                                                      enums::HEIGHT() - PLATFORM_PLACE.y);
    btn_save_ =
        stages::world::ui::menu::add_menu(group_, menu::TYPE_SYNC, SYNC_PLACE.x, enums::HEIGHT() - SYNC_PLACE.y);
    complete_init();
}

// Does its own work only if the base agreed to show; otherwise the backdrop and the click event
// are left as they were.
bool cube_dungeon_lobby::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // Touches go through the clear backdrop to the field.
    if (img_dark_) img_dark_->set_touchable(false);
    remove_click_event();
    return true;
}

// The claim comes first, so that a second tap, or a tap after leaving has been confirmed, cannot
// start the run as well.
void cube_dungeon_lobby::onTouchStart() {
    if (!claim_click(*this)) return;
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    hide();
}

// Only reads did_click_ and leaves the claim to onGoWorld. Claiming here would lock the start
// arrow for a player who opens the question and then declines it.
void cube_dungeon_lobby::onClickWorld() {
    if (did_click_) return;
    play_click();
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::WORLD_CONFIRM), {this, &cube_dungeon_lobby::onGoWorld});
}

// Runs when the question is confirmed. The claim is tested again because the run may have been
// started while the question stood open.
void cube_dungeon_lobby::onGoWorld() {
    if (!claim_click(*this)) return;
    hide();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

void cube_dungeon_result::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

// The two counter lines are made empty here and get their words from set_info, which show calls.
void cube_dungeon_result::init_contents() {
    init_panel({}, false);
    deco_ = reward_detail_face::add_sigil(group_, SIGIL_CENTER, false);
    txt_desc_ = kit::add_text(group_, DESC_BOX, lang_text(lang_enum::PLAY_AGAIN), theme::BODY_LIGHT.sized(DESC_SIZE));
    txt_fix_count_ = kit::add_text(group_, FIX_BOX, "", theme::BODY_LIGHT.sized(LINE_SIZE), text_align_enum::LEFT);
    txt_free_count_ = kit::add_text(group_, FREE_BOX, "", theme::BODY_LIGHT.sized(LINE_SIZE), text_align_enum::LEFT);
    // Both wear the one face, whatever they do.
    btn_retry_ = reward_detail_face::add_button(group_, atlas_, RETRY_PLACE, lang_text(lang_enum::RETRY),
                                                {this, &cube_dungeon_result::onClickRetry});
    btn_world_ =
        reward_detail_face::add_button(group_, atlas_, WORLD_PLACE_RESULT, lang_text(lang_enum::TXT_GO_TO_WORLD),
                                       {this, &cube_dungeon_result::onClickWorld});
    complete_init();
}

// The texts must exist by the time this gets past the base, because set_info writes to them
// without a check.
bool cube_dungeon_result::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    remove_click_event();
    cube_dungeon_manager& manager = rules();
    // Listening starts before the refresh is asked for, so that an answer cannot come in unheard.
    manager.add_event_listener(cube_dungeon_manager::EVENT_REFRESH_FREE_COUNT, this,
                               &cube_dungeon_result::set_free_count);
    manager.add_event_listener(cube_dungeon_manager::EVENT_REFRESH_PLAY_COUNT, this,
                               &cube_dungeon_result::set_fix_grade_count);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this,
                                                   &cube_dungeon_result::on_server_status);
    packbound::logic::cube_dungeon::cube_dungeon_connect_manager::getInstance().free_count_refresh();
    // Shows the counts already at hand without waiting for the refresh; the listeners rewrite the
    // lines when newer ones arrive.
    set_info();
    return true;
}

// The buttons, the texts and the sigil; the result hears the dungeon's counters and the server's state only while it
// exists.
void cube_dungeon_result::on_dispose() {
    btn_retry_ = kit::clear(btn_retry_);
    btn_world_ = kit::clear(btn_world_);
    txt_desc_ = kit::clear(txt_desc_);
    txt_fix_count_ = kit::clear(txt_fix_count_);
    txt_free_count_ = kit::clear(txt_free_count_);
    deco_ = deco_util::clear_deco(deco_);
    // Both managers are singletons that outlive the popup. A listener left behind would call
    // set_free_count or set_fix_grade_count after their texts are cleared.
    rules().remove_event_listeners(this);
    game_manager::getInstance().remove_event_listeners(this);
    popup_with::on_dispose();
}

void cube_dungeon_result::set_info() {
    set_free_count();
    set_fix_grade_count();
}

// Also runs on each server status, whatever its flag. On a day without free entries for this
// dungeon the line is both blanked and hidden; the next refresh on a free day brings it back.
void cube_dungeon_result::set_free_count() {
    const int index = rules().dungeon_index;
    const bool is_free_day = rules().is_free_enable_day(index);
    txt_free_count_->set_text(is_free_day ? lang_text(lang_enum::ENTER_FREE_COUNT, rules().free_count()) : "");
    txt_free_count_->set_visible(is_free_day);
}

void cube_dungeon_result::set_fix_grade_count() {
    txt_fix_count_->set_text(rules().str_fix_grade(rules().dungeon_index));
}

// Neither claims the click nor hides the result, so a player who backs out of the enter popup can
// still choose again.
void cube_dungeon_result::onClickRetry() {
    if (did_click_) return;
    play_click();
    show_enter_popup();
}

// With room in the bag it goes straight on. With a full one, cancel has an empty callback and ends
// there, while OK goes on to the same enter popup.
void cube_dungeon_result::show_enter_popup() {
    if (!packbound::logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max())
        return show_enter_popup_internal();
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::INVEN_FULL), common_popup_btn_data{common_popup::BTN_CANCEL, {}},
        common_popup_btn_data{common_popup::BTN_OK, {this, &cube_dungeon_result::show_enter_popup_internal}});
}

void cube_dungeon_result::show_enter_popup_internal() {
    // The special dungeon table numbers its rows differently from dungeon_index, so the index is
    // converted before the lookup.
    const int row = cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(rules().dungeon_index);
    const auto* const data =
        packbound::logic::dungeon_special::data::local_data::getInstance().get_data_using_index(row);
    // A dungeon without a row opens nothing, as the confirm popup is handed the row itself.
    if (data) popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {data});
}

// Leaves the lobby standing and unclaimed, so the run can still be started after a look at the
// bag.
void cube_dungeon_lobby::onClickInventory() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE);
}

// The base hides first, and then the manager gives up its entry under this popup's id.
void cube_dungeon_lobby::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// The buttons, the menus, then the arrow.
void cube_dungeon_lobby::on_dispose() {
    btn_world_ = kit::clear(btn_world_);
    btn_inventory_ = kit::clear(btn_inventory_);
    btn_platform_ = kit::clear(btn_platform_);
    btn_save_ = kit::clear(btn_save_);
    deco_start_arrow_ = deco_util::clear_deco(deco_start_arrow_);
    // The base goes last, after the lobby's own pieces have been cleared.
    popup_with::on_dispose();
}

// Goes home without the question that the lobby asks. The test of did_click_ has already turned
// repeats away, so the claim's answer is not needed; it is made to shut out further taps.
void cube_dungeon_result::onClickWorld() {
    if (did_click_) return;
    play_click();
    claim_click(*this);
    hide();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

void cube_dungeon_result::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::contents::cube_dungeon::ui
