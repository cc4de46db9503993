/*
 * Checks the shipped game tables against one another, against the reward types and against the
 * language texts, so that a wrong number in the data fails here and not in play. The constants at
 * the top describe which columns refer to what, and most tests walk such a list, fetch the cells
 * of each column through the fixture and test each cell's number. Failures are mostly EXPECTs that
 * print the cell's place, so one run lists many bad cells. Tests that read texts switch the shared
 * language manager first. The last test stands outside the fixture and compares the files
 * themselves, byte for byte, with what is compiled in.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/runtime/files.h"
#include "game/common_lib/data/embed_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "lang_enum_names.h"
#include "tests/content/content_test.h"
#include "tests/support/embed_names.h"
#include "tests/support/embed_probe.h"

using namespace packbound;
using engine::json;
using reward_enum = obj::reward_enum;

namespace {

// Holds views, so build it only from text that outlives it, such as the literals here. A # in a
// key stands for a number, so that one entry covers several columns: c# of a deck includes its c1.
struct column {
    std::string_view table;
    std::string_view key;
};

/// For each table, the columns that name its rows.
const std::map<std::string_view, std::vector<column>> REFERENCES = {
    {"ability", {{"pet", "ab_i"}, {"equipment", "op#_i"}, {"equipment_set", "s#_i"}, {"cube", "op#_i"}}},
    {"buff", {{"skill", "b_i"}}},
    {"bullet", {{"monster", "bu#_i"}, {"pet", "bu#_i"}, {"game_object", "bu#_i"}, {"equipment_sub", "bu#_i"}}},
    {"card",
     {{"monster", "c_i"},
      {"deck", "c#"},
      {"stage_reward", "r_c#_i"},
      {"dungeon", "b_c_i"},
      {"fire_mountain", "b_c_i"}}},
    {"deck", {{"dungeon", "b_d_i"}, {"dungeon_special", "b_d_i"}}},
    {"dress", {{"equipment_base", "d_i"}, {"fullset", "d_w"}}},
    {"dungeon_reward", {{"dungeon", "r#"}, {"dungeon", "r_s#_i"}}},
    {"equipment", {{"equipment_appear_set", "o#_i"}, {"fullset", "bs_w"}}},
    {"equipment_appear_set", {{"stage_reward", "r_e_i"}}},
    {"equipment_base",
     {{"equipment", "ba_i"},
      {"equipment_set", "i_w#"},
      {"equipment_set", "i_s#"},
      {"equipment_set", "i_acc#"},
      {"equipment_set", "i_a#"}}},
    {"equipment_sub", {{"equipment", "e_s_i"}}},
    {"monster",
     {{"stage_data", "e#_i"},
      {"stage_data", "b_i"},
      {"dungeon", "a#_e#"},
      {"dungeon", "b_i"},
      {"dungeon_cube", "m_i#"}}},
    {"pet", {{"cube", "u_i"}, {"equipment", "u_i"}}},
    {"skill", {{"monster", "sk_i"}, {"pet", "sk_i"}, {"game_object", "sk_i"}, {"fullset", "bs_s"}}},
    {"stage_reward", {{"stage_data", "r_i"}}},
};

// The cells of these columns hold names of text ids, not texts. A table stands here once for each
// such column, as pet does for n, j and d. A new text column must be added here or its names go
// unchecked.
constexpr column TEXT_COLUMNS[] = {
    {"ability", "d"},        {"card", "n"},          {"deck", "n"},    {"dungeon", "n"}, {"dungeon_special", "n"},
    {"equipment_base", "n"}, {"equipment_sub", "d"}, {"fullset", "n"}, {"item", "n"},    {"item", "d"},
    {"monster", "n"},        {"monster", "d"},       {"pet", "n"},     {"pet", "j"},     {"pet", "d"},
    {"skill", "n"},          {"skill", "d"}};

/// The columns that hold a reward's type; its index stands beside them.
constexpr column REWARD_COLUMNS[] = {{"stage_reward", "r#_t"},
                                     {"deck", "r_t"},
                                     {"dungeon_reward", "r_t"},
                                     {"boss_dungeon", "r_t"},
                                     {"fire_mountain", "r#_t"}};

// For these types the index beside the type is a row of the table given here. Equipment has two
// ways in: one type names a row of equipment, the other a row of equipment_base. A type must stand
// either here or in REWARD_KINDS, or every_reward_can_be_paid stops at it.
const std::map<int, std::string_view> REWARD_TABLES = {
    {reward_enum::TYPE_CARD, "card"},
    {reward_enum::TYPE_PET, "pet"},
    {reward_enum::TYPE_DECK, "deck"},
    {reward_enum::TYPE_SKILL, "skill"},
    {reward_enum::TYPE_EQUIPMENT, "equipment"},
    {reward_enum::TYPE_ITEM, "item"},
    {reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, "equipment_base"}};

// Used twice: as the bound of a note's index in a reward, which gives 0 to 21, and as the number
// of different notes that the rewards and dungeons must give together.
constexpr int NOTE_COUNT = 22;
/// How many kinds there are of each reward that has no table.
const std::map<int, int> REWARD_KINDS = {
    {reward_enum::TYPE_GOLD_BOX, 1},   {reward_enum::TYPE_RUBY, 1},       {reward_enum::TYPE_EQUIPMENT_CARD, 25},
    {reward_enum::TYPE_PET_CARD, 1},   {reward_enum::TYPE_ITEM_CARD, 1},  {reward_enum::TYPE_STORY_NOTE, NOTE_COUNT},
    {reward_enum::TYPE_KEY, 1},        {reward_enum::TYPE_INGREDIENT, 4}, {reward_enum::TYPE_CUBE_CARD, 3},
    {reward_enum::TYPE_DECK_RANDOM, 1}};

// The value of a card's g that marks a boss's card, which needs a source other than the picks.
constexpr int BOSS_CARD = 1;
// The value of a deck's t that marks a boss's deck; such a deck counts as offered even without a
// price.
constexpr int BOSS_DECK = 3;
// Decks that count as obtainable although no reward column has to name them. The numbers have
// gaps, such as 264, 268 and 275, so a range cannot replace the list. Each must still be a row of
// deck.
const std::set<int> BOSS_DUNGEON_DECKS = {258, 259, 260, 261, 262, 263, 265, 266, 267, 269, 270, 271, 272, 273,
                                          274, 276, 277, 278, 279, 280, 486, 487, 488, 489, 493, 494, 495};

// Adds the two lookups that several tests share to the table access of content_test.
class tables : public content_test {
protected:
    // Gathers the indexes that the reward columns give for one type, over all five tables. The
    // result is a set, so an index paid by two decks appears once; a test that must count
    // payments, as the one for unique pieces does, cannot use it.
    std::set<int> rewarded(int in_type) const {
        std::set<int> indexes;
        for (const auto& [table, key] : REWARD_COLUMNS) {
            for (const cell& type : cells(table, key)) {
                if (type.number() == in_type) indexes.insert(type.beside("i").number());
            }
        }
        return indexes;
    }

    // Goes from the piece to its base row through ba_i and reads the type there, since the
    // equipment row itself is not asked for one. The fallback is -1 because 0 is a real type: a
    // lacking field must not pass for it.
    int type_of_piece(int in_index) const {
        return row("equipment_base", row("equipment", in_index)["ba_i"].as_int(-1))["t"].as_int(-1);
    }
};

// Row 0 serves as the pattern for its table. An empty table fails the size check and skips the
// loop, so row 0 is not read there.
TEST_F(tables, every_row_has_the_keys_of_its_table) {
    for (const auto& [name, document] : documents) {
        EXPECT_GT(document.size(), 0) << name;
        for (int position = 0; position < document.size(); ++position) {
            // The size is needed beside the key check below: a row with every key of row 0 and one
            // more would pass that check alone.
            EXPECT_EQ(document[position].size(), document[0].size()) << name << ", row " << position;
            for (const json::member& member : document[0].members()) {
                EXPECT_TRUE(document[position].has(member.key)) << name << ", row " << position << ", " << member.key;
            }
        }
    }
    // Comparing rows with each other cannot notice a column that is gone from all of them, so
    // these columns are counted outright. The counts are of cells, not rows: r#_p_a# has two
    // numbers in its key and gives 60, ten for each of the 6 cells of r#_min.
    const std::pair<column, int> counts[] = {
        {{"fire_mountain", "s_l"}, 1},    {{"fire_mountain", "l_a"}, 1},     {{"fire_mountain", "c_v"}, 1},
        {{"fire_mountain", "b_l"}, 1},    {{"fire_mountain", "a#_e_c"}, 10}, {{"fire_mountain", "a#_e_a_c"}, 10},
        {{"fire_mountain", "r#_min"}, 6}, {{"fire_mountain", "r#_max"}, 6},  {{"fire_mountain", "r#_p_a#"}, 60},
        {{"dungeon_cube", "m_l"}, 6},     {{"dungeon_cube", "m_i#"}, 24}};
    for (const auto& [where, count] : counts) {
        EXPECT_EQ(std::ssize(filled_cells(where.table, where.key)), count) << where.table << ", " << where.key;
    }
    // Screens and drops count on these; the stages are counted with their bosses below.
    const std::pair<std::string_view, int> rows_of[] = {
        {"monster", 103},        {"pet", 24},  {"buff", 16},         {"card", 73},
        {"equipment_base", 145}, {"cube", 72}, {"stage_reward", 420}};
    for (const auto& [table, count] : rows_of) EXPECT_EQ(std::ssize(rows(table)), count) << table;
    EXPECT_GE(std::ssize(rows("dress")), 83);
    // Reads the last row, so a piece appended to the table changes this number, and a row put out
    // of order at the end fails too.
    EXPECT_EQ(rows("equipment").back()["i"].as_int(), 311);
}

TEST_F(tables, every_reference_finds_its_row) {
    constexpr int HEAL = 9; // Takes effect at once, so it has no icon.
    for (const auto& [target, columns] : REFERENCES) {
        for (const auto& [table, key] : columns) {
            for (const cell& each : filled_cells(table, key)) {
                // The exemption holds for buff alone; a 9 that refers to any other table is still
                // looked up.
                if (target == "buff" && each.number() == HEAL) continue;
                EXPECT_TRUE(has_row(target, each.number())) << each.place() << " is no row of " << target;
            }
        }
    }
}

// A reward's type decides what its index means: a row of a table, or one of a fixed number of
// kinds counted from 0.
TEST_F(tables, every_reward_can_be_paid) {
    for (const auto& [table, key] : REWARD_COLUMNS) {
        for (const cell& type : filled_cells(table, key)) {
            const cell index = type.beside("i");
            if (REWARD_TABLES.contains(type.number())) {
                EXPECT_TRUE(has_row(REWARD_TABLES.at(type.number()), index.number())) << index.place();
            } else {
                // Must be an ASSERT, since at() below throws for a type that the map lacks. It
                // ends the whole test, so the checks of amounts and prices do not run after it.
                ASSERT_TRUE(REWARD_KINDS.contains(type.number())) << type.place();
                // With 4 kinds of ingredient, 0 to 3 pass and 4 fails.
                EXPECT_TRUE(index.number() >= 0 && index.number() < REWARD_KINDS.at(type.number())) << index.place();
            }
        }
    }
    for (const cell& amount : cells("deck", "r_v")) EXPECT_GE(amount.number(), 1) << amount.place();
    // A price may be below zero but not zero; only one above zero makes a deck count as offered in
    // every_card_deck_and_note_can_be_had.
    for (const cell& price : cells("deck", "c_v")) EXPECT_NE(price.number(), 0) << price.place();
}

// Collects the names first and then checks them language by language, so each language is set only
// once.
TEST_F(tables, their_texts_and_the_story_are_written_in_every_language) {
    std::map<std::string, std::string> places;
    for (const auto& [table, key] : TEXT_COLUMNS) {
        // emplace keeps the first entry of a name, so a text that many rows share is checked once
        // and reported at the first place that uses it.
        for (const cell& each : cells(table, key)) places.emplace(each.value().as_string(), each.place());
    }
    for (const std::string_view name : lang_enum::NAMES) {
        if (name.starts_with("STORY") || name.starts_with("NOTE") || name.starts_with("TXT_NOTE")) {
            // No table column has to lead to these texts, so the name serves as its own place in a
            // failure message.
            if (name != "TXT_NOTE_ALBUM_NAME") places.emplace(name, name);
        }
    }
    for (const auto language : {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN}) {
        lang_manager::getInstance().set_lang(language);
        for (const auto& [name, place] : places) {
            // Index 0 stands for a name that is no text id. Without this case such a name would
            // read the first record, which is not empty in Japanese, and a misspelt name would
            // pass there.
            const std::string text = lang_enum::idx_using_str(name) == 0 ? "" : lang_text(name);
            EXPECT_NE(text, "") << place << " in language " << language;
            // The parameter must be unsigned: where char is signed, the bytes of a Japanese text
            // are negative and would all count as below 128. An empty text counts as ASCII, so a
            // missing one fails both checks outside English.
            const bool is_ascii = std::all_of(text.begin(), text.end(), [](unsigned char in) { return in < 128; });
            // Only a text made wholly of ASCII counts as untranslated, so one Japanese character
            // is enough to pass, while a text of digits alone fails.
            EXPECT_TRUE(language == lang_enum::LANG_ENG || !is_ascii) << place << " is English in " << language;
        }
    }
}

TEST_F(tables, every_card_deck_and_note_can_be_had) {
    // Picks give every card but a boss's.
    std::set<int> cards = rewarded(reward_enum::TYPE_CARD);
    // merge takes over the numbers that the set lacks and leaves the duplicates in the temporary,
    // which is then dropped.
    cards.merge(numbers("stage_reward", "r_c#_i"));
    cards.merge(numbers("dungeon", "b_c_i"));
    cards.merge(numbers("fire_mountain", "b_c_i"));
    for (const cell& card : cells("card", "i")) {
        EXPECT_TRUE((*card.row)["g"].as_int() != BOSS_CARD || cards.contains(card.number())) << card.place();
    }

    std::set<int> dungeon_rewards = numbers("dungeon", "r#");
    dungeon_rewards.merge(numbers("dungeon", "r_s#_i"));
    constexpr int UNIQUE_ARMOR_REWARD = 54; // The boss dungeon's deck pays that piece instead.
    dungeon_rewards.insert(UNIQUE_ARMOR_REWARD);
    // Equality checks both directions: a reward row that no dungeon names fails, and so does a
    // dungeon that names a row which does not exist.
    EXPECT_EQ(dungeon_rewards, numbers("dungeon_reward", "i"));

    std::set<int> decks = rewarded(reward_enum::TYPE_DECK);
    decks.insert(BOSS_DUNGEON_DECKS.begin(), BOSS_DUNGEON_DECKS.end());
    for (const int deck : BOSS_DUNGEON_DECKS) EXPECT_TRUE(has_row("deck", deck)) << deck;
    for (const cell& deck : cells("deck", "i")) {
        const json& record = *deck.row;
        // A deck without a price that is no boss's must be found among the rewards or in the fixed
        // list.
        const bool is_offered = record["c_v"].as_int() > 0 || record["t"].as_int() == BOSS_DECK;
        EXPECT_TRUE(is_offered || decks.contains(deck.number())) << deck.place();
        // The limit on a_s depends on a_l: 110 passes where a_l is 3 and fails where it is 2.
        EXPECT_LE(record["a_s"].as_int(), record["a_l"].as_int() == 3 ? 120 : 100) << deck.place();
    }

    std::set<int> notes = rewarded(reward_enum::TYPE_STORY_NOTE);
    notes.merge(numbers("dungeon", "s_n_i"));
    notes.merge(numbers("dungeon_special", "s_n_i"));
    // The set drops duplicates, so a note given twice cannot make up for one that is never given.
    EXPECT_EQ(std::ssize(notes), NOTE_COUNT);
}

// The notice of a boss deck names the deck and its poster names the card, so one boss must not go by two names: the
// card may add a title to the boss's name, as a gilded boss keeps the deck of the plain one.
TEST_F(tables, a_boss_deck_bears_its_boss_cards_name) {
    for (const auto language : {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN}) {
        // The manager is shared and lang_text reads its current language, so this must come before
        // the names are read. The last language stays set after the loop.
        lang_manager::getInstance().set_lang(language);
        for (const cell& deck : cells("deck", "n")) {
            if ((*deck.row)["t"].as_int() != BOSS_DECK) continue;
            // The deck's first card, c1, is taken as the boss's own, so a boss deck must keep that
            // card in front.
            const json& card = row("card", (*deck.row)["c1"].as_int());
            // The deck's name must lie within the card's, not the other way round: a title may
            // stand before or after the name on the card, but a title on the deck alone fails.
            EXPECT_THAT(lang_text(card["n"].as_string()), testing::HasSubstr(lang_text(deck.value().as_string())))
                << deck.place() << " in language " << language;
        }
    }
}

// A deck cannot pay a pet that the player already has, so the two ways must not overlap.
TEST_F(tables, every_pet_comes_from_exactly_one_deck) {
    const std::set<int> named = rewarded(reward_enum::TYPE_PET);
    int drawn = 0;
    for (const cell& pet : cells("pet", "i")) {
        const bool can_be_drawn = (*pet.row)["p_e"].as_bool();
        // For two truth values, unequal means exactly one of them: a pet fails both when it can be
        // drawn and named and when it can be neither.
        EXPECT_NE(can_be_drawn, named.contains(pet.number())) << pet.place();
        drawn += can_be_drawn ? 1 : 0;
    }
    const auto draws = [](const json& in_deck) { return in_deck["r_t"].as_int() == reward_enum::TYPE_PET_CARD; };
    // Each drawable pet needs a deck of its own to draw it: ten such pets require ten decks of
    // this type. The two calls of rows must give the same container, or the iterators would not
    // form a range.
    EXPECT_EQ(std::count_if(rows("deck").begin(), rows("deck").end(), draws), drawn);
}

// The bag refuses a second unique piece without a word, so no repeatable source may offer one.
TEST_F(tables, a_unique_piece_is_paid_only_once) {
    // A multiset, because the number of payments matters and not only whether a piece is paid.
    std::multiset<int> paid;
    const auto count = [&](const json& in_row) {
        if (in_row["r_t"].as_int() == reward_enum::TYPE_EQUIPMENT) paid.insert(in_row["r_i"].as_int());
    };
    for (const char* table : {"deck", "boss_dungeon"})
        for (const json& each : rows(table)) count(each);
    // The copy must be taken here, after the decks and boss dungeons and before the dungeon drops
    // are added, so that the two kinds of source can be told apart below.
    const std::multiset<int> paid_once = paid;
    // Counts once for each drop that names the reward, so a reward row shared by two dungeons
    // counts twice.
    for (const char* key : {"r#", "r_s#_i"})
        for (const cell& drop : filled_cells("dungeon", key)) count(row("dungeon_reward", drop.number()));

    for (const cell& piece : cells("equipment", "i")) {
        if (!(*piece.row)["i_u"].as_bool()) continue;
        EXPECT_EQ(paid_once.count(piece.number()), 1u) << piece.place();
        // Since paid includes paid_once, both counts being 1 means one deck or boss dungeon and no
        // drop. A piece paid by a deck and a drop gives 1 and 2; one that only drops gives 0 and
        // 1.
        EXPECT_EQ(paid.count(piece.number()), 1u) << piece.place();
    }
}

// The running step and the last level are kept across all four tables, so their order in the loop
// matters: the first hard stage may not be weaker than the last normal one.
TEST_F(tables, every_stage_can_be_fought_and_none_is_weaker_than_the_one_before) {
    int step = 0;
    int level_before = 0;
    for (const char* table : {"stage_data_normal", "stage_data_hard", "stage_data_very_hard", "stage_data_blood"}) {
        // At the start of each table step is 0, 100, 200 and 300, so the first three must have 100
        // rows and the last 120.
        EXPECT_EQ(std::ssize(rows(table)), step < 300 ? 100 : 120) << table;
        for (const json& stage : rows(table)) {
            const int number = stage["s"].as_int();
            SCOPED_TRACE(std::string(table) + ", stage " + std::to_string(number));
            // Each stage has its own reward row, numbered through all tables: the blood stages
            // begin at 300 and end at 419, which fits the 420 rows of stage_reward. The increment
            // must happen for each row, whether the check passes or not.
            EXPECT_EQ(stage["r_i"].as_int(), step++);
            for (const char* wave : {"ec_w1", "ec_w2", "ec_w3"}) EXPECT_GE(stage[wave].as_int(), 1) << wave;
            // Each tenth stage needs a boss, with 110 as the only exception; a b_i below zero
            // means none.
            EXPECT_TRUE(number % 10 != 0 || number == 110 || stage["b_i"].as_int() >= 0);
            const int level = std::max(stage["e1_l"].as_int(), stage["e2_l"].as_int());
            // Equal levels pass. As level_before takes the new level even after a failure, levels
            // of 10, 8 and 9 report only the 8.
            EXPECT_GE(level, std::max(level_before, 1));
            level_before = level;
        }
    }
}

TEST_F(tables, equipment_fits_the_picks_and_the_info_panels) {
    std::set<std::pair<int, int>> pickable;
    for (const cell& piece : cells("equipment", "i")) {
        const json& record = *piece.row;
        // Unique pieces are left out, so a type and grade that only a unique piece covers counts
        // as not covered.
        if (record["p_e"].as_bool() && !record["i_u"].as_bool()) {
            pickable.emplace(type_of_piece(piece.number()), record["g"].as_int());
        }
        EXPECT_LE(record["as_mx"].as_int(), 3) << piece.place();
    }
    constexpr int TYPES = 3;
    constexpr int GRADES = 7;
    // Counts different pairs of type and grade: 3 times 7 makes 21, and one combination without a
    // pickable piece leaves 20.
    EXPECT_EQ(std::ssize(pickable), TYPES * GRADES);

    // Only the first entry names column, which is enough to deduce the list's type; the others can
    // stay plain braces.
    for (const auto& [table, key] : {column{"equipment", "s_i"}, {"equipment", "as#_i"}, {"cube", "s#_i"}}) {
        for (const cell& stat : filled_cells(table, key)) {
            const bool is_percent = stat.number() >= 3 && stat.number() <= 5;
            // Stats 3 to 5 are held as fractions, so a ma of 0.05 passes and 5 fails. Other stats
            // have no limit here.
            EXPECT_TRUE(!is_percent || stat.beside("ma").value().as_number() < 1) << stat.beside("ma").place();
        }
    }
}

TEST_F(tables, the_pieces_that_the_game_names_are_of_the_right_type) {
    // The keys are the t of equipment_base and the lists are rows of equipment. Giving a piece
    // another base row can therefore break this, even if the piece keeps its number.
    const std::map<int, std::vector<int>> by_type = {
        {0, {0,   17,  18,  19,  27,  38,  41,  44,  45,  46,  47,  48,  49,  61,  136, 138,
             143, 144, 145, 146, 199, 200, 201, 207, 210, 213, 215, 283, 295, 296, 308, 311}},
        {1, {68,  69,  70,  78,  91,  93,  94,  95,  96,  97,  98,  99, 100,
             101, 147, 150, 151, 180, 181, 208, 211, 219, 289, 297, 309}},
        {2, {102, 113, 114, 115, 122, 128, 130, 131, 132, 133, 134, 140, 141, 148, 149, 152,
             153, 154, 155, 156, 157, 158, 159, 161, 162, 171, 173, 177, 178, 179, 190, 194,
             202, 203, 204, 205, 206, 209, 212, 214, 216, 220, 292, 300, 301, 302, 303, 310}},
        {4, {163, 164, 165, 197, 198, 298, 299, 304, 305, 306, 307}}};
    for (const auto& [type, pieces] : by_type) {
        for (const int piece : pieces) EXPECT_EQ(type_of_piece(piece), type) << "equipment " << piece;
    }
}

TEST_F(tables, no_option_is_without_effect_or_feeds_itself) {
    // Options that no equipment, no cube and no pet from GIVEN_PETS on may carry.
    const std::set<int> idle = {7, 25, 43, 51, 53, 55, 65, 140, 141};
    // Every hit of a dragon's claw rolls its chance again; the cube's ability hands it to the hero.
    const std::set<int> claws = {117, 121};
    // The second member is no column to scan here but the name of the cell beside the option that
    // holds its chance, which differs between the two tables.
    for (const auto& [table, chance] : {column{"equipment", "p"}, {"cube", "p_ma"}}) {
        for (const cell& option : filled_cells(table, "op#_i")) {
            EXPECT_FALSE(idle.contains(option.number())) << option.place();
            // The limit is strict: a chance of 0.25 already fails.
            EXPECT_TRUE(!claws.contains(option.number()) || option.beside(chance).value().as_number() < 0.25)
                << option.place();
        }
    }
    constexpr int GIVEN_PETS = 8; // Morgan's row and those before it hold their abilities as they stand.
    for (const cell& own : filled_cells("pet", "ab_i")) {
        if ((*own.row)["i"].as_int() >= GIVEN_PETS) {
            EXPECT_FALSE(idle.contains(own.number())) << own.place();
        }
    }
}

TEST_F(tables, every_skill_with_an_effect_is_shown_in_the_way_its_class_needs) {
    const std::set<int> shown_once = {17, 20, 34, 37, 39, 40, 53};
    const std::set<int> shown_on_each = {5, 12, 21, 36, 38, 50};
    for (const cell& show : cells("skill", "sh_t")) {
        const int index = (*show.row)["i"].as_int();
        const bool has_file = !(*show.row)["f_n"].as_string().empty();
        // Works both ways: a skill shown in way 0 or 1 needs a file name, and one shown in any
        // other way must have none.
        EXPECT_EQ(has_file, show.number() == 0 || show.number() == 1) << show.place();
        // Skill 17 must have 0 here and so, by the check above, a file name too. Skills in neither
        // set may use any way.
        EXPECT_TRUE(!shown_once.contains(index) || show.number() == 0) << show.place();
        EXPECT_TRUE(!shown_on_each.contains(index) || show.number() == 1) << show.place();
    }
}

} // namespace

namespace {

// The shipped documents that begin with a UTF-8 byte-order mark; the game reads them with it and without alike.
TEST(shipped_documents, begin_with_a_byte_order_mark_where_the_game_expects_one) {
    // A document missing from this set must begin without the mark, so adding or removing a mark
    // in a file means changing this set as well.
    const std::set<std::string_view> marked = {"lang_jp",
                                               "lang_tw",
                                               "lang_cn",
                                               "ability",
                                               "card",
                                               "deck",
                                               "dungeon_cube",
                                               "dungeon",
                                               "dungeon_special",
                                               "equipment_base",
                                               "equipment_sub",
                                               "fullset",
                                               "game_object",
                                               "item",
                                               "monster",
                                               "pet",
                                               "skill"};
    const std::vector<std::string_view> names(std::begin(EMBED_DOCUMENTS), std::end(EMBED_DOCUMENTS));
    // Guards against an incomplete list, which would leave documents unchecked without a failure.
    // A new document needs a new count here.
    ASSERT_EQ(names.size(), 37);
    for (const std::string_view name : names) {
        const std::optional<std::string> text =
            engine::read_file(engine::asset_path("data/" + std::string(name) + ".json"));
        // Must be an ASSERT, since the text is dereferenced below.
        ASSERT_TRUE(text) << name;
        EXPECT_TRUE(text->starts_with(marked.contains(name) ? "\xEF\xBB\xBF[" : "[")) << name;
        // The program holds the very bytes that were baked.
        EXPECT_EQ(embed_probe::compiled(name), std::optional<std::string_view>(*text)) << name;
        // Unlike the compiled bytes, the text handed to the game has no mark, so even a marked
        // document begins with its bracket here.
        EXPECT_TRUE(embed_data::text(name).starts_with("[")) << name;
        EXPECT_TRUE(json::parse(*text)) << name;
    }
}

} // namespace
