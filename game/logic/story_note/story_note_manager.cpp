/*
 * Builds the list of notes with their names and serves lookups, display numbers and the detail
 * popup. The constructor adds the notes in index order from 0, and get_data relies on this when it
 * treats an index as a position.
 */
#include "game/logic/story_note/story_note_manager.h"

#include <iterator>

#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/util.h"
#include "game/ui/popup/args/story_note_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::story_note {

// Players see numbers that start from one: index 0 gives "01" and index 21 gives "22".
std::string story_note_data::str_number() const { return game_util::make_num_str(index_ + 1, 2); }

story_note_manager::story_note_manager() {
    // Each note's name by its own text id, in index order.
    static constexpr unsigned NAME_IDS[] = {
        lang_enum::TXT_NOTE1,  lang_enum::TXT_NOTE2,  lang_enum::TXT_NOTE3,  lang_enum::TXT_NOTE4,
        lang_enum::TXT_NOTE5,  lang_enum::TXT_NOTE6,  lang_enum::TXT_NOTE7,  lang_enum::TXT_NOTE8,
        lang_enum::TXT_NOTE9,  lang_enum::TXT_NOTE10, lang_enum::TXT_NOTE11, lang_enum::TXT_NOTE12,
        lang_enum::TXT_NOTE13, lang_enum::TXT_NOTE14, lang_enum::TXT_NOTE15, lang_enum::TXT_NOTE16,
        lang_enum::TXT_NOTE17, lang_enum::TXT_NOTE18, lang_enum::TXT_NOTE19, lang_enum::TXT_NOTE20,
        lang_enum::TXT_NOTE21, lang_enum::TXT_NOTE22,
    };
    // The last index is 21, so 22 names are required and NAME_IDS[index] cannot run past the end.
    // Only the count is checked: two names in swapped places would still build.
    static_assert(std::size(NAME_IDS) == story_note_enum::INDEX_DUNGEON_MARTIN + 1);
    for (int index = story_note_enum::INDEX_INFO_WORLD; index <= story_note_enum::INDEX_DUNGEON_MARTIN; ++index)
        notes_.emplace_back(index, lang_text(NAME_IDS[index]));
}

// Works by position, unlike the story scenes, because notes_[n] holds the note with index n.
const story_note_data* story_note_manager::get_data(int in_index) const { return lists::at(notes_, in_index); }

std::string story_note_manager::get_name(int in_index) const {
    const story_note_data* note = get_data(in_index);
    // An index without a note gives an empty name, so callers need no null check.
    return note ? note->name() : std::string();
}

bool story_note_manager::show_detail_popup(int in_index, bool in_need_show_arrow) const {
    // The index goes to the popup as it is, without a lookup here, and the answer is true whatever
    // the index.
    popup_manager::getInstance().show(popup_enums::POPUP_STORY_NOTE, {in_index, in_need_show_arrow});
    return true;
}

} // namespace packbound::logic::story_note
