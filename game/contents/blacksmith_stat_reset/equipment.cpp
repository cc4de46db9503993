/*
 * Fits the common picker to the stat reset with a fixed look, three lines of rules and the pieces
 * on offer.
 */
#include "game/contents/blacksmith_stat_reset/equipment.h"

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/ui/screen.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {
namespace {

const blacksmith::picker_look LOOK{.desc_place = {29, 19}, .viewport = {36, 125, 595, 358}};
constexpr double HELP_PITCH = 34;

} // namespace

equipment::equipment(engine::texture_atlas* in_atlas) : equipment_picker(in_atlas, LOOK, false) {}

void equipment::init() {
    equipment_picker::init();
    set_desc({lang_text(lang_enum::STAT_RESET_HELP4), lang_text(lang_enum::STAT_RESET_HELP5),
              lang_text(lang_enum::STAT_RESET_HELP6)},
             HELP_PITCH);
}

bool equipment::refresh(equipment_info* in_equipment_info) {
    // The piece goes in twice: the offer is gathered around it, and the picker itself is told
    // which piece was asked for.
    equipment_picker::refresh(blacksmith::equipment_offer::stat_reset(in_equipment_info), in_equipment_info);
    return true;
}

} // namespace packbound::contents::blacksmith_stat_reset::equipment
