/*
 * Feeds small JSON documents to a table reader through swapped documents and checks the rows it
 * keeps, the rows it finds by index and the events it sends. The probe reader picks when it
 * answers, what a null row means and how it looks rows up, while the fixture turns its events into
 * short strings in the order they arrive. Two tests turn to the real documents instead and check
 * their names and that they are compiled in.
 */
#include "engine/runtime/host.h"
#include "engine/runtime/log.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/logic/game/game_enum.h"
#include "tests/support/embed_names.h"
#include "tests/support/embed_probe.h"
#include "tests/support/engine_test.h"

namespace packbound {
namespace {

struct row {
    // Minus one marks a row without an index, both before loading and when the record has no "i".
    int index = -1;
    void load(const engine::json& in_record) { index = in_record["i"].as_int(-1); }
};

struct probe : table_reader<row> {
    probe(answer in_answer, null_row in_null_row, lookup in_lookup = lookup::indexed)
        : table_reader("probe", in_answer, in_null_row, in_lookup) {}
};

struct table_reader_test : engine_test {
    // Problems are logged in shared state, so they are cleared here to keep them out of the next
    // test.
    ~table_reader_test() override { engine::clear_problems(); }

    // What the reader said, as "loaded:<data's row count>", "loaded:nothing" or "failed".
    void listen(probe& in_reader) {
        in_reader.add_event_listener(
            EventIDManager::EVENT_LOADED_DATA, owner(), [this](const engine::json& in_payload) {
                // The count is that of the document's array, not of the rows kept: three entries
                // with one null skipped are still heard as "loaded:3".
                heard.push_back(in_payload.is_null() ? "loaded:nothing"
                                                     : "loaded:" + std::to_string(in_payload["data"].size()));
            });
        in_reader.add_event_listener(
            EventIDManager::EVENT_LOAD_DATA_FAIL, owner(), [this](const engine::json& in_payload) {
                // An empty object is the expected payload of a failure; anything else is written
                // out, so a mismatch shows what was sent.
                heard.push_back(in_payload.is_object() && in_payload.size() == 0 ? "failed"
                                                                                 : "failed:" + in_payload.dump());
            });
    }

    swapped_documents documents;
    std::vector<std::string> heard;
};

TEST_F(table_reader_test, a_start_up_table_answers_at_once_with_its_document_and_a_late_one_a_moment_later) {
    // The text begins with a UTF-8 byte order mark, which the look-up by name has to strip.
    documents.write("probe", "\xEF\xBB\xBF[{\"i\": 4}, {\"i\": 7}]");
    EXPECT_EQ(embed_data::text("probe"), "[{\"i\": 4}, {\"i\": 7}]");
    EXPECT_EQ(embed_data::text("probe"), embed_data::text("probe"));

    const auto at_once = engine::make<probe>(probe::answer::at_once, probe::null_row::skip);
    listen(*at_once);
    EXPECT_TRUE(at_once->load_data());
    EXPECT_EQ(heard, std::vector<std::string>{"loaded:2"});
    EXPECT_EQ(at_once->get_data_using_index(7)->index, 7);

    heard.clear();
    const auto later = engine::make<probe>(probe::answer::later, probe::null_row::skip);
    listen(*later);
    EXPECT_TRUE(later->load_data());
    // The late reader has accepted the load but says nothing until time runs, and its event then
    // carries no data.
    EXPECT_TRUE(heard.empty());
    run(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded:nothing"});
}

TEST_F(table_reader_test, both_lookups_find_the_first_row_of_an_index_and_forget_the_rows_of_an_earlier_reading) {
    // The same steps run for both ways of looking up, since a caller must not notice which one a
    // table uses.
    for (const probe::lookup lookup : {probe::lookup::indexed, probe::lookup::linear}) {
        const auto reader = engine::make<probe>(probe::answer::at_once, probe::null_row::keep, lookup);
        documents.write("probe", "[{\"i\": 4}, {\"i\": 7}, null, {\"i\": 4}]");
        reader->load_data();
        // Index 4 stands in the first and the last entry; the address proves that the first is
        // found.
        EXPECT_EQ(reader->get_data_using_index(4), &reader->data()[0]);
        // The kept null entry becomes a row with index -1, so asking for -1 finds it at position
        // 2.
        EXPECT_EQ(reader->get_data_using_index(-1), &reader->data()[2]);
        EXPECT_EQ(reader->get_data_using_index(5), nullptr);

        documents.write("probe", "[{\"i\": 9}]");
        reader->load_data();
        EXPECT_EQ(reader->get_data_using_index(4), nullptr);
        EXPECT_TRUE(reader->has_row(9));
    }
}

TEST_F(table_reader_test, a_null_row_is_left_out_kept_or_ends_the_reading_as_its_table_says) {
    documents.write("probe", "[{\"i\": 4}, null, {\"i\": 7}]");
    // With entries 4, null and 7, skip keeps two rows and keep has three, while fail stops at the
    // null with the one row already read. Loading returns true in each case, so the event is what
    // tells failure.
    for (const auto& [rule, rows, said] : {std::tuple{probe::null_row::skip, 2, "loaded:3"},
                                           {probe::null_row::keep, 3, "loaded:3"},
                                           {probe::null_row::fail, 1, "failed"}}) {
        heard.clear();
        const auto reader = engine::make<probe>(probe::answer::at_once, rule);
        listen(*reader);
        EXPECT_TRUE(reader->load_data());
        EXPECT_EQ(std::ssize(reader->data()), rows);
        EXPECT_EQ(heard, std::vector<std::string>{said});
    }
}

TEST_F(table_reader_test, a_document_that_does_not_parse_fails_and_keeps_the_rows_read_before) {
    const auto reader = engine::make<probe>(probe::answer::at_once, probe::null_row::skip);
    documents.write("probe", "[{\"i\": 4}]");
    reader->load_data();
    // Listening starts after the first reading, so the one event heard belongs to the broken
    // document.
    documents.write("probe", "[{");
    listen(*reader);
    EXPECT_TRUE(reader->load_data());
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    ASSERT_EQ(reader->data().size(), 1U);
    EXPECT_EQ(reader->data()[0].index, 4);
    // Outside debug builds a failed reading writes nothing.
    EXPECT_EQ(engine::problems(), std::vector<std::string>{});
}

TEST(embedded_documents, every_name_is_its_own_constant) {
    EXPECT_EQ(std::size(EMBED_DOCUMENTS), 37U);
    EXPECT_EQ(EMBED_DOCUMENTS[0], embed_data_name::lang_eng);
    EXPECT_EQ(EMBED_DOCUMENTS[36], embed_data_name::stage_reward);
    EXPECT_EQ(embed_data_name::infinite_bridge_reward, "infinite_bridge_reward");
}

TEST_F(table_reader_test, the_documents_are_in_the_program_and_not_read_from_storage) {
    // Points the asset folder at a place with nothing in it, so a document read from storage would
    // not be found.
    engine::host::getInstance().asset_dir = data_dir + "/nothing_here";
    for (const std::string_view name : EMBED_DOCUMENTS) {
        const std::optional<std::string_view> bytes = embed_probe::compiled(name);
        ASSERT_TRUE(bytes) << name;
        const std::string text = embed_data::text(name);
        EXPECT_TRUE(text.starts_with("[")) << name;
        // Compares endings because the compiled bytes may begin with the mark that the text lacks.
        EXPECT_TRUE(bytes->ends_with(text)) << name;
    }
    // A member gives the bytes as they were built, the mark included; the look-up by name gives the text.
    EXPECT_EQ(embed_data::pet(), embed_probe::compiled("pet"));
    EXPECT_TRUE(embed_data::pet().starts_with("\xEF\xBB\xBF["));
    EXPECT_TRUE(embed_data::text("pet").starts_with("["));
    // The name "probe" exists as a swapped document in other tests, not among the compiled ones.
    EXPECT_FALSE(embed_probe::compiled("probe"));
}

TEST_F(table_reader_test, a_text_handed_in_replaces_the_rows_or_fails_and_answers_true_either_way) {
    const auto reader = engine::make<probe>(probe::answer::at_once, probe::null_row::skip);
    listen(*reader);
    EXPECT_TRUE(reader->process_after_load("[{\"i\": 3}, {\"i\": 5}]", true));
    EXPECT_TRUE(reader->has_row(5));
    // A text that breaks off leaves the rows of the text before it, so index 5 is still found.
    EXPECT_TRUE(reader->process_after_load("[{\"i\": 3", false));
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded:2", "failed"}));
    EXPECT_TRUE(reader->has_row(5));
}

} // namespace
} // namespace packbound
