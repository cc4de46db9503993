/*
 * Runs the advert box from touch to removal. A touch pauses the battle, works out an amount of
 * gold and quotes it in a popup with two buttons. Both buttons lead to the same handler, which
 * resumes the battle and has the layer take the box away.
 */
#include "game/obj/reward/ui/reward_after_ad.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::obj {

void reward_after_ad::init() {
    img_ = ui_util::init_img(this, common_atlas(), embed_image_common_name::reward_icon_box, 0, 0, -1, true);
    add_event_listener(engine::TOUCH, this, &reward_after_ad::on_touch);
}

bool reward_after_ad::clear() {
    remove_event_listeners(this);
    // The picture is a frame of the shared atlas, which stays.
    img_ = ui_util::clear_img(img_, false);
    return true;
}

// One to two times what the current stage's gold box holds.
void reward_after_ad::on_touch(const engine::touch_event& in_touch) {
    if (!ui_util::is_touch_began(in_touch, this)) return;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
    const auto& progress = logic::stage_data::stage_data_manager::getInstance();
    const auto* const stage = progress.get_data_using_level(progress.current_level(), progress.current_stage());
    const auto* const row =
        stage ? logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index()) : nullptr;
    // A missing stage, row or gold box ends in null here, so the popup then quotes the figure from
    // the touch before, or 0 on the first one.
    if (const reward_data* const box = row ? row->get_reward_data_using_type(reward_enum::TYPE_GOLD_BOX, 1) : nullptr) {
        const int amount = static_cast<int>(box->value());
        // The upper bound comes first. A box worth 150.7 is cut to 150 and offers between 150 and
        // 300.
        gold_ = game_util::rand_int(2 * amount, amount);
    }
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_VIDEO_AD_CONFIRM, gold_),
        common_popup_btn_data{common_popup::BTN_CANCEL, {this, &reward_after_ad::on_answer}},
        common_popup_btn_data{common_popup::BTN_OK, {this, &reward_after_ad::on_answer}});
}

void reward_after_ad::on_answer() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_RESUME);
    // The layer clears this box and lets go of it within the call, so no member may be used
    // afterwards.
    if (owner_) owner_->clear_reward_after_ad();
}

} // namespace packbound::obj
