#include "game/logic/story_note/story_note_manager.h"

#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/util.h"
#include "game/ui/popup/args/story_note_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::story_note {

std::string story_note_data::str_number() const { return game_util::make_num_str(index_ + 1, 2); }

story_note_manager::story_note_manager() {
    for (int index = story_note_enum::INDEX_INFO_WORLD; index <= story_note_enum::INDEX_DUNGEON_MARTIN; ++index)
        notes_.emplace_back(index, lang_text("TXT_NOTE" + to_text(index + 1)));
}

const story_note_data* story_note_manager::get_data(int in_index) const { return lists::at(notes_, in_index); }

std::string story_note_manager::get_name(int in_index) const {
    const story_note_data* note = get_data(in_index);
    return note ? note->name() : std::string();
}

bool story_note_manager::show_detail_popup(int in_index, bool in_need_show_arrow) const {
    popup_manager::getInstance().show(popup_enums::POPUP_STORY_NOTE, {in_index, in_need_show_arrow});
    return true;
}

} // namespace packbound::logic::story_note
