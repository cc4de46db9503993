/*
 * Gives the album's tabs a shared caption style and a base cell that accepts or refuses the record
 * handed to it. The cell is a template, so one check serves rows passed as pointers and rows
 * passed by value. The deck tab uses the caption style, but its entries derive from list_row
 * directly. Its source includes just its own header and this one, so trimming the includes here
 * can break it.
 */
#pragma once

#include <type_traits>

#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/font/font_finder.h"
#include "game/conf.h"
#include "game/loading/loading_manager.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popups/deck_home/noel.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/touch_area.h"

#include "game/contents/album/album.h"

namespace packbound::contents::album {

// A base to vary in place: the deck entries recolour it, and the card count takes it at 22 instead
// of 20.
inline constexpr theme::text_style CAPTION_STYLE = theme::BODY_LIGHT.sized(20);

/// A cell of the album: a sprite that each record, a row of its table, fills anew. It draws from the atlas its row was
/// made with.
template <class Record> class album_cell : public list_row<Record>, public keeps_record<Record> {
public:
    /// Takes the row it shows; false for no row.
    bool set_info(const Record& in_record) override {
        // Decided at compile time: for a record that is no pointer the comparison is dropped, so
        // its type need not compare with nullptr.
        if constexpr (std::is_pointer_v<Record>) return in_record != nullptr;
        // Reached just by records that are not pointers, which have no null state to refuse.
        return true;
    }
};

} // namespace packbound::contents::album
