/*
 * Runs the game on a test's own data folder and gives access to the saves and cloud files there.
 * The starts build on one another: boot makes the driver, enter also logs in, and
 * enter_with_progress goes on to produce a cloud copy.
 */
#include "tests/support/login_test.h"

#include "engine/runtime/database.h"
#include "engine/runtime/files.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/profiles.h"

using namespace packbound;

namespace {

// Reports its loading as complete as soon as it is shown, since it has nothing to load.
class empty_stage : public stage_abstract {
    void show() override { complete_load(); }
};

} // namespace

void login_test::boot(drive::options in_options) {
    // Destroys a running driver first; the assignment below would build the new one while the old
    // one still lived.
    quit();
    in_options.data_dir = data_dir;
    game = std::make_unique<drive::driver>(std::move(in_options));
    for (const int id : {stage_enum::ID_PROLOGUE, stage_enum::ID_WORLD})
        registry::getInstance().add_stage<empty_stage>(id);
}

void login_test::enter(drive::options in_options) {
    boot(std::move(in_options));
    ASSERT_TRUE(game->log_in());
    popup_manager::getInstance().remove_item(popup_enums::POPUP_COMMON);
}

void login_test::enter_with_progress() {
    enter();
    ASSERT_TRUE(drive::write_profile("early"));
    popup_manager::getInstance().hide_all();
    // The profile has to be written before the sync, and the turn after it runs before the copy is
    // checked.
    logic::save_data::save_data_manager::getInstance().sync();
    game->run(1);
    ASSERT_TRUE(cloud_copy().has("p"));
}

std::string login_test::cloud_file(const std::string& in_name) const {
    return engine::read_file(data_dir + "/cloud/" + in_name).value_or("");
}

void login_test::set_cloud_file(const std::string& in_name, const std::string& in_content) const {
    ASSERT_TRUE(engine::write_file(data_dir + "/cloud/" + in_name, in_content));
}

// A missing file reads as empty text, and text that does not parse gives a null value.
engine::json login_test::cloud_copy() const { return engine::json::parse(cloud_file("vr_save")).value_or(nullptr); }

void login_test::edit_saves(const std::string& in_sql) const { engine::database(data_dir + "/saves.db").run(in_sql); }
