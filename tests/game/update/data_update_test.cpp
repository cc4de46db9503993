/*
 * Builds small zip archives byte by byte and checks how the updater and the unzipper treat them,
 * then how storage addresses are read. The first test drives a whole update through engine time
 * and looks at what lands under the data folder's cache; the last two call the unzipper directly
 * and check its result with no engine time between.
 */
#include "game/update/data_update.h"

#include "game/logic/game/game_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/own_assets.h"

namespace packbound {
namespace {

using data_update_test = engine_test;

// Lays out a zip local header of 30 bytes, then the name and the data, with method 0, so the data
// is stored as it is. Only the low byte of each length is written, so a name, or data plus excess,
// must stay under 256 bytes. For "art/good" and "fine", byte 18 holds 4 and byte 26 holds 8.
std::string stored_entry(const std::string& in_name, const std::string& in_data, char in_excess = 0) {
    std::string header = std::string("PK\3\4").append(26, '\0');
    header[18] = static_cast<char>(in_data.size() + in_excess);
    header[26] = static_cast<char>(in_name.size());
    return header + in_name + in_data;
}

TEST_F(data_update_test, an_archive_unpacks_only_whole_entries_and_only_into_the_cache) {
    const own_assets assets(data_dir);
    // A version file among the installed files is not the one the data folder stores.
    assets.write(data_update::VERSION_FILENAME, R"({"version":1})");
    // The cut entry claims 1 + 9 = 10 bytes but brings 1. It has to stand last, or the next
    // entry's bytes would make up the rest.
    assets.write("resource.zip", stored_entry("../above", "x") + stored_entry(data_dir + "/absolute", "x") +
                                     stored_entry("art/", "") + stored_entry("art/good", "fine") +
                                     stored_entry("cut", "x", 9));
    int completions = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_COMPLETE_UPDATE_DATA, owner(),
                                                   [&] { ++completions; });
    const auto updater = engine::make<data_update>();
    updater->update();
    run(0.5);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::read_file(data_dir + "/cache/art/good"), "fine");
    // The third path is where the absolute name would land if it were simply appended to the cache
    // folder.
    for (const std::string& name : {std::string("/above"), std::string("/absolute"), "/cache" + data_dir + "/absolute",
                                    std::string("/cache/cut")}) {
        EXPECT_FALSE(engine::file_exists(data_dir + name)) << name;
    }
    assets.remove("resource.zip");
    updater->update();
    run(0.5);
    EXPECT_EQ(completions, 2) << "the stored version needs no archive";
}

// The loader reads a file of the data folder by its address, and nothing outside that folder.
TEST_F(data_update_test, a_storage_address_reads_the_data_folder_and_stays_inside_it) {
    engine::write_file(data_dir + "/version/version.json", "stored");
    engine::write_file(data_dir + "/../outside.json", "outside");
    std::vector<std::string> read;
    // The last name points at a file that exists inside the folder, yet as an absolute path it is
    // refused too.
    for (const std::string& name : {std::string("version/version.json"), std::string("../outside.json"),
                                    std::string("version/../../outside.json"), data_dir + "/version/version.json"}) {
        engine::load_asset(engine::storage_url(name), {owner(), [&](const std::string* in_bytes) {
                                                           read.push_back(in_bytes ? *in_bytes : "none");
                                                       }});
    }
    run(0.1);
    std::filesystem::remove(data_dir + "/../outside.json");
    EXPECT_EQ(read, (std::vector<std::string>{"stored", "none", "none", "none"}));
}

TEST_F(data_update_test, an_archive_without_entries_still_reports_its_end) {
    util_unzip unzip;
    int ends = 0;
    const engine::callback<> on_end(owner(), [&] { ++ends; });
    for (const std::string& archive : {std::string(), std::string("not an archive")})
        EXPECT_TRUE(unzip.uncompress(&archive, on_end));
    EXPECT_EQ(ends, 2);
    // Without an archive or without a callback the call answers false, and the count of ends stays
    // at 2.
    EXPECT_FALSE(unzip.uncompress(nullptr, on_end));
    const std::string archive = stored_entry("art/good", "fine");
    EXPECT_FALSE(unzip.uncompress(&archive, {}));
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(engine::file_exists(data_dir + "/cache/art/good"));
}

TEST_F(data_update_test, the_header_after_a_folder_follows_its_name) {
    util_unzip unzip;
    // This entry takes 30 + 8 + 4 = 42 bytes, and the folder before it claims 42. Stepping over
    // them would reach the archive's end and miss the file.
    const std::string file = stored_entry("art/good", "fine");
    // The size that a folder's header gives is not stepped over.
    const std::string archive = stored_entry("art/", "", static_cast<char>(file.size())) + file;
    EXPECT_TRUE(unzip.uncompress(&archive, {owner(), [] {}}));
    EXPECT_EQ(engine::read_file(data_dir + "/cache/art/good"), "fine");
}

} // namespace
} // namespace packbound
