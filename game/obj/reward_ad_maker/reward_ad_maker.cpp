/*
 * Drives the black cloud from its appearance to its reward. check_appear picks an offer and starts
 * the flight, a touch pauses the battle and asks for confirmation, and a finished advert drops the
 * reward and hides the cloud. did_appear_ allows one appearance and did_make_reward_ one reward,
 * until reset clears both. ad_type_ is an index into OFFERS, and -1 while nothing is offered.
 */
#include "game/obj/reward_ad_maker/reward_ad_maker.h"

#include "engine/runtime/random.h"
#include "game/conf.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/util.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::obj {
namespace {

using logic::ad::ad_manager;
namespace ad_enum = logic::ad::ad_enum;

using reward_ad_maker_states::state_idle;
using reward_ad_maker_states::state_move;

// The chance at each call of check_appear, not for a whole battle.
constexpr double APPEAR_CHANCE = 0.2;

// What one advert pays, with the text that names it in the popup; the value is filled into that
// text.
struct offer {
    int type;
    int index;
    double value;
    int text_id;
};

// By advert type.
constexpr offer OFFERS[] = {
    {reward_enum::TYPE_RUBY, 0, ad_enum::AD_REWARD_RUBY, lang_enum::TXT_RUBY_VALUE2},
    {reward_enum::TYPE_GOLD_BOX, 0, ad_enum::AD_REWARD_GOLD, lang_enum::TXT_GOLD_VALUE},
    {reward_enum::TYPE_ITEM, item_enum::TYPE_GOLD_DOLL_10M, 1, lang_enum::TXT_BUFF_TYPE_GOLD},
    {reward_enum::TYPE_ITEM, item_enum::TYPE_EXP_DOLL_10M, 1, lang_enum::TXT_BUFF_TYPE_EXP},
};

} // namespace

void reward_ad_maker::init() {
    // Entering idle calls hide while picture_ is still null, which reward_cloud::hide allows for.
    state_machine_.change_state(&engine::instance<state_idle>());
    picture_ = reward_cloud::init_picture(this, "cloud_black");
    add_event_listener(engine::TOUCH, this, &reward_ad_maker::on_touch);
    ad_manager::getInstance().add_event_listener(ad_manager::EVENT_AD_COMPLETE_GAME, this,
                                                 &reward_ad_maker::on_ad_complete);
    did_add_event_ = true;
}

void reward_ad_maker::on_dispose() {
    // A cloud whose init never ran has no listeners to take off.
    if (did_add_event_) {
        remove_event_listener(engine::TOUCH, this);
        ad_manager::getInstance().remove_event_listener(ad_manager::EVENT_AD_COMPLETE_GAME, this);
    }
    picture_ = deco_util::clear_deco(picture_);
    state_machine_.reset();
    did_appear_ = false;
    did_make_reward_ = false;
    did_add_event_ = false;
    ad_type_ = -1;
    engine::sprite::on_dispose();
}

bool reward_ad_maker::update(double in_elapsed_time) {
    if (!visible()) return false;
    state_machine_.update(in_elapsed_time);
    return true;
}

bool reward_ad_maker::reset() {
    did_appear_ = false;
    did_make_reward_ = false;
    ad_type_ = -1;
    state_machine_.change_state(&engine::instance<state_idle>());
    return true;
}

bool reward_ad_maker::check_appear() {
    // The roll comes last, so no random number is drawn for a cloud that has already appeared or
    // when no advert can be shown.
    if (did_appear_ || !ad_manager::getInstance().is_enable_show_ad() || !reward_cloud::roll_appearance(APPEAR_CHANCE))
        return false;
    // Chosen before the move state shows the cloud, so a cloud in sight has an offer to look up.
    // With four offers, a roll of 0.6 gives 2.4, cut to 2.
    ad_type_ = static_cast<int>(engine::random() * std::size(OFFERS));
    return state_machine_.change_state(&engine::instance<state_move>());
}

bool reward_ad_maker::show() {
    // Set on showing rather than on hiding, so a cloud that drifts off untouched has also used up
    // its appearance.
    did_appear_ = true;
    reward_cloud::show(this, picture_);
    return true;
}

bool reward_ad_maker::hide() {
    reward_cloud::hide(this, picture_);
    return true;
}

void reward_ad_maker::on_touch(const engine::touch_event& in_touch) {
    if (!ui_util::is_touch_began(in_touch, this) || did_make_reward_) return;
    const offer& offered = OFFERS[ad_type_];
    // Runs once the player confirms. On a mobile device the reward waits for the advert's
    // completion event; a debug build elsewhere skips the advert and completes at once. In other
    // builds confirming does nothing.
    const auto watch = [this] {
        if (conf::is_mobile())
            ad_manager::getInstance().dispatch_show_ad(ad_type_, ad_enum::AD_SHOW_TYPE_GAME);
        else if (conf::is_debug())
            on_ad_complete(ad_type_);
    };
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM),
        lang_text(lang_enum::TXT_VIDEO_AD_CONFIRM2, lang_text(offered.text_id, offered.value)), {this, watch});
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
}

void reward_ad_maker::on_ad_complete(int in_ad_type) {
    // The type comes from the event rather than from ad_type_, so its range is checked before it
    // serves as an index. A second completion before the next reset gives nothing.
    if (did_make_reward_ || in_ad_type < 0 || in_ad_type >= std::ssize(OFFERS)) return;
    const offer& offered = OFFERS[in_ad_type];
    const position source = reward_cloud::drop_source(*this);
    reward_manager::getInstance().dispatch_make_reward(offered.type, offered.index, offered.value, source.x(),
                                                       source.y(), reward_cloud::random_drop_offset(), true);
    did_make_reward_ = true;
    set_runaway();
}

} // namespace packbound::obj
