/*
 * Picks the particle that follows a name: each public function hands its own pair of text ids to
 * one helper, which looks up the chosen one in the language texts.
 */
#include "game/logic/util/util_lang.h"

#include "game/logic/lang/lang_manager.h"

namespace packbound {
namespace {

std::string particle(int in_name_sub_type, unsigned in_first, unsigned in_second) {
    // Only sub type 1 takes the second text; every other value falls to the first.
    return lang_text(in_name_sub_type == 1 ? in_second : in_first);
}

} // namespace

std::string util_lang::str_name_sub_type1(int in_name_sub_type) {
    return particle(in_name_sub_type, lang_enum::TXT_NAME_SUB_1, lang_enum::TXT_NAME_SUB_2);
}

std::string util_lang::str_name_sub_type2(int in_name_sub_type) {
    return particle(in_name_sub_type, lang_enum::TXT_NAME_SUB_3, lang_enum::TXT_NAME_SUB_4);
}

std::string util_lang::str_name_sub_type3(int in_name_sub_type) {
    return particle(in_name_sub_type, lang_enum::TXT_NAME_SUB_5, lang_enum::TXT_NAME_SUB_6);
}

} // namespace packbound
