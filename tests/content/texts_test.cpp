#include "engine/runtime/log.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/util_lang.h"
#include "lang_enum.h"
#include "lang_enum_names.h"
#include "tests/support/embed_probe.h"
#include "tests/support/engine_test.h"

namespace {

using namespace packbound;

using texts = engine_test;

/// The particles that follow a name are words only in Japanese; the other languages leave them empty on purpose.
bool is_particle(std::string_view in_name) { return in_name.starts_with("TXT_NAME_SUB_"); }

TEST_F(texts, every_text_id_has_a_text_in_every_language) {
    for (const unsigned language : {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN}) {
        lang_manager::getInstance().set_lang(language);
        for (int id = 0; id < lang_enum::TEXT_COUNT; ++id) {
            const std::string_view name = lang_enum::NAMES[id];
            if (is_particle(name) && language != lang_enum::LANG_JP) continue;
            EXPECT_NE(lang_manager::getInstance().get_text(id), "") << name << " in language " << language;
        }
    }
}

// A table row that names no text id reads the file's first record, as an id that the file leaves out would.
TEST_F(texts, a_name_that_is_no_text_id_reads_the_first_record) {
    lang_manager::getInstance().set_lang(lang_enum::LANG_JP);
    EXPECT_EQ(lang_text(std::string_view("MONSTER_DESC_NONE")), "は");
    // A number past every id has no record: it reads empty, not the first record.
    EXPECT_EQ(lang_manager::getInstance().get_text(lang_enum::TEXT_COUNT + 1), "");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    EXPECT_EQ(lang_text(std::string_view("MONSTER_DESC_NONE")), "");
    EXPECT_NE(lang_text(std::string_view("TXT_CONFIRM")), "");
    engine::clear_problems();
}

// A record that names its id without a text reads empty, not the first record; a later record of an id wins.
TEST_F(texts, a_record_without_a_text_reads_empty) {
    const swapped_documents documents;
    documents.write("lang_eng", R"([{"i":"TXT_NAME_SUB_1","s":"first"},{"i":"TXT_CONFIRM"},)"
                                R"({"i":"TXT_YES","s":"old"},{"i":"TXT_YES","s":"new"}])");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    EXPECT_EQ(lang_text(lang_enum::TXT_CONFIRM), "");
    EXPECT_EQ(lang_text(lang_enum::TXT_YES), "new");
    EXPECT_EQ(lang_text(lang_enum::TXT_NO), "first");

    // Ids take their places from the array, so a null record shifts nothing; a second load moves only the ids it names.
    documents.write("lang_eng", R"([{"i":"TXT_NO","s":"no"},null,{"i":"TXT_NAME_SUB_1","s":"sub"}])");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    EXPECT_EQ(lang_text(lang_enum::TXT_NAME_SUB_1), "sub");
    EXPECT_EQ(lang_text(lang_enum::TXT_NO), "no");
    EXPECT_EQ(lang_text(lang_enum::TXT_CONFIRM), "");
    EXPECT_EQ(lang_text(lang_enum::TXT_YES), "");
    documents.write("lang_eng", "not a language file");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    EXPECT_EQ(lang_text(lang_enum::TXT_NAME_SUB_1), "sub");
    documents.restore("lang_eng");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    engine::clear_problems();
}

// An id without a file changes only the type; a document that is no array leaves an empty table and the ids as they
// were.
TEST_F(texts, a_language_without_a_file_or_a_file_without_records_keeps_the_ids) {
    const swapped_documents documents;
    documents.write("lang_eng", R"([{"i":"TXT_NAME_SUB_1","s":"first"},{"i":"TXT_NO","s":"no"}])");
    lang_manager& texts = lang_manager::getInstance();
    texts.set_lang(lang_enum::LANG_ENG);
    EXPECT_TRUE(texts.set_lang(5));
    EXPECT_EQ(texts.lang_type(), 5U);
    EXPECT_EQ(lang_text(lang_enum::TXT_NO), "no");

    documents.write("lang_eng", R"({"i":"TXT_YES","s":"object"})");
    texts.set_lang(lang_enum::LANG_ENG);
    EXPECT_EQ(texts.lang_type(), lang_enum::LANG_ENG);
    EXPECT_EQ(lang_text(lang_enum::TXT_NO), "");
    documents.write("lang_eng", R"([{"i":"TXT_NAME_SUB_1","s":"first"},{"i":"TXT_YES","s":"yes"}])");
    texts.set_lang(lang_enum::LANG_ENG);
    EXPECT_EQ(lang_text(lang_enum::TXT_NO), "yes") << "the id kept its place through the empty table";
    documents.restore("lang_eng");
    texts.set_lang(lang_enum::LANG_ENG);
}

// Each pair's second member follows a name of sub type 1 alone.
TEST_F(texts, a_particle_takes_the_second_form_only_after_a_name_of_sub_type_1) {
    const swapped_documents documents;
    documents.write("lang_eng", R"([{"i":"TXT_NAME_SUB_1","s":"a"},{"i":"TXT_NAME_SUB_2","s":"b"},)"
                                R"({"i":"TXT_NAME_SUB_3","s":"c"},{"i":"TXT_NAME_SUB_4","s":"d"},)"
                                R"({"i":"TXT_NAME_SUB_5","s":"e"},{"i":"TXT_NAME_SUB_6","s":"f"}])");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    std::string picked;
    for (const int sub_type : {1, 0, 2, -1}) {
        picked += util_lang::str_name_sub_type1(sub_type) + util_lang::str_name_sub_type2(sub_type) +
                  util_lang::str_name_sub_type3(sub_type) + " ";
    }
    EXPECT_EQ(picked, "bdf ace ace ace ");
    documents.restore("lang_eng");
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
}

} // namespace
