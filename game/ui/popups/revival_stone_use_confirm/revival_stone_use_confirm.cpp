/*
 * Offers a revival stone and turns the player's answer into one of two game events. The use button
 * and the closing path both end in `choose`, which takes one answer in a showing, hides the popup
 * and then reports either a revival or the fail screen. Hiding sends the resume first, so it goes
 * out before either event. The popup leaves the manager once it has hidden.
 */
#include "game/ui/popups/revival_stone_use_confirm/revival_stone_use_confirm.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::ui::popups {

namespace {

// Places on the panel "bg", from its top left corner: the title picture astride its top edge.
constexpr engine::point TITLE_PLACE{100, -44};
// The picture's middle is at 228 + 103 / 2 = 279.5 and that of both text boxes at 40 + 480 / 2 =
// 280, so the three share a centre line; move them together.
constexpr engine::rect PICTURE_BOX{228, 52, 103, 103};
constexpr engine::rect QUESTION_BOX{40, 168, 480, 112};
constexpr double QUESTION_SIZE = 24;
constexpr engine::rect NOTE_BOX{40, 284, 480, 64};
constexpr double NOTE_SIZE = 16;
constexpr engine::point BUTTON_PLACE{160, 370};

} // namespace

void revival_stone_use_confirm::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

void revival_stone_use_confirm::init_contents() {
    // The close button comes after the texts, before the use button.
    builds_close_later_ = true;
    // Either button clicks once its choice is taken.
    close_clicks_ = false;
    init_panel({});
    ui_util::init_img(group_, atlas_, "txt_item", TITLE_PLACE.x, TITLE_PLACE.y);
    pic_ = kit::add_pic(group_, PICTURE_BOX);
    kit::add_text(group_, QUESTION_BOX, lang_text(lang_enum::REVIVAL_STONE_USE_CONFIRM),
                  theme::BODY_LIGHT.sized(QUESTION_SIZE));
    kit::add_text(group_, NOTE_BOX, lang_text(lang_enum::REVIVAL_STONE_WARNING), theme::CAPTION_LIGHT.sized(NOTE_SIZE));
    add_panel_close();
    reward_detail_face::add_button(group_, atlas_, BUTTON_PLACE, lang_text(lang_enum::TXT_CONFIRM),
                                   {this, [this] { choose(true); }});
    complete_init();
}

bool revival_stone_use_confirm::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    obj::reward_manager::getInstance().set_reward_pic(pic_, obj::reward_enum::TYPE_ITEM,
                                                      obj::item_enum::TYPE_REVIVAL_STONE);
    remove_click_event();
    return true;
}

// Resume goes out as soon as hiding is asked for, without waiting for `onHide`, and the answer is
// true whatever the base returns.
bool revival_stone_use_confirm::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    game_etc_manager::getInstance().dispatch_resume();
    return true;
}

void revival_stone_use_confirm::choose(bool in_use_stone) {
    if (!claim_click(*this)) return;
    play_click();
    hide();
    // The order matters: `use_item` comes last, so no stone is asked for when the player declined
    // or the team cannot be revived. If it answers false, the fail screen follows just as for a
    // refusal.
    const bool did_use = in_use_stone && stages::can_revive_current_team() &&
                         obj::item_manager::getInstance().use_item(obj::item_enum::TYPE_REVIVAL_STONE);
    game_manager::getInstance().dispatch_event(did_use ? game_enum::EVENT_REVIVAL
                                                       : game_enum::EVENT_REVIVAL_SCENE_SHOW);
}

void revival_stone_use_confirm::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
