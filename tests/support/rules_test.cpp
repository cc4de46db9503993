#include "tests/support/rules_test.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "game/app/registries.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/save_data/save_data_abstract.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/save_data/save_obj_info_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/kernel_probe.h"

using namespace packbound;

void rules_test::start_rules() {
    // The kernel's start, which makes the asset store; no stage is built, so it changes to none.
    kernel_probe::leave_out_login();
    game_manager::getInstance().init();
    sound_manager::getInstance().load();
    load_tables();
    load_saves();
}

void rules_test::load_tables() {
    app::register_tables();
    app::register_resets();
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    for (const auto& [name, reader] : registry::getInstance().tables) EXPECT_TRUE(reader->load_data()) << name;
}

void rules_test::load_saves() {
    for (const auto& item : logic::save_data::save_obj_info_manager::getInstance().items()) item.instance()->load();
    game_manager::getInstance().set_state_save_data_load_complete();
}

void rules_test::restart() {
    turn(); // commits what was saved
    restart_engine();
    start_rules();
}

// The screen asked for is taken away at once: the rules need none of its pictures.
bool rules_test::did_open(unsigned in_popup_id) {
    const bool found = ui::popup::vexel::popup_manager::getInstance().remove_item(in_popup_id);
    engine::clear_problems();
    return found;
}

engine::json rules_test::parse(std::string_view in_text) {
    const auto parsed = engine::json::parse(in_text);
    EXPECT_TRUE(parsed) << in_text;
    return parsed.value_or(nullptr);
}
