/*
 * Shows a pet reward as a default-sized slot with a question mark, and opens the pet's detail
 * popup for the reward's index on a tap.
 */
#include "game/ui/common/reward_obj/reward_obj_pet.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popup/args/pet_detail_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
namespace {

// The mark leans over the top right corner of the slot, which has its default size of 103.
constexpr position QUESTION_POS{103 - 30, -20};

} // namespace

void reward_obj_pet::init() {
    // A size of 0 by 0 makes the slot fall back to its default, which QUESTION_POS relies on: the
    // mark starts at x = 103 - 30 = 73.
    slot_ = reward_slot_factory::getInstance().make(reward_, true, 0, 0);
    add_child(slot_);
    kit::on_tap(slot_.get(), {this, &reward_obj_pet::show_detail});
    img_question_ =
        ui_util::init_img(this, common_atlas(), embed_image_common_name::question, QUESTION_POS.x(), QUESTION_POS.y());
}

void reward_obj_pet::show_detail() {
    popup_manager::getInstance().show(popup_enums::POPUP_PET_DETAIL, {.pet_index = reward_.index()});
}

void reward_obj_pet::on_dispose() {
    // The casts give both pointers one type, which the braced list needs. Parts that were not made
    // are skipped.
    for (engine::display_object* const part :
         {static_cast<engine::display_object*>(slot_.get()), static_cast<engine::display_object*>(img_question_.get())})
        if (part) part->remove_from_parent(true);
    slot_.reset();
    img_question_.reset();
    reward_obj_abstract::on_dispose();
}

} // namespace packbound
