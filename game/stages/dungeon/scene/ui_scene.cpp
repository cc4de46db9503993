#include "game/stages/dungeon/scene/ui_scene.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/util/text_format.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/kit.h"

namespace packbound::stages::dungeon {
namespace {

constexpr double NUMBER_SIZE = 64;
constexpr double NUMBER_GAP = 8;
constexpr double TITLE_ABOVE_CENTER = 100;
// Above the hero's head, where the team stands at the middle of the screen.
constexpr double ACT_ABOVE_CENTER = 210;
constexpr double SMALL_SCALE = 0.5;
// At the top, in the middle, where it clears the gold counter, as in the boss dungeon.
constexpr double SMALL_ACT_TOP = 24;
// The face of the title picture's ribbon, where the dungeon's name is written.
constexpr engine::rect TITLE_NAME_BOX{70, 100, 360, 72};
constexpr double TITLE_NAME_SIZE = 34;

} // namespace

void atlas_word::init() {
    is_auto_hide = false;
    set_touchable(false);
    const engine::image* const picture = ui_util::init_img(this, atlas_, frame_, 0, 0);
    const double picture_width = picture ? picture->width() : 0;
    const double picture_height = picture ? picture->height() : NUMBER_SIZE;
    if (has_number_)
        number_ = game_ui::add_bitmap_text(this, {picture_width + NUMBER_GAP, 0, NUMBER_SIZE * 1.5, picture_height},
                                           NUMBER_SIZE, font_finder::floor_font());
    set_position((enums::WIDTH - width()) / 2, (enums::HEIGHT() - height()) / 2 - lift_);
}

void atlas_word::set_info(int in_number) {
    if (number_) number_->set_text(std::to_string(in_number));
}

void ui_scene::init() {
    stages::ui_scene::init();
    act_small_ = add_child(engine::make<atlas_word>(atlas_, "word/act", true, 0).get());
    act_small_->set_scale(SMALL_SCALE);
    act_small_->set_position((enums::WIDTH - act_small_->width()) / 2, SMALL_ACT_TOP);
    title_ = add_child(
        engine::make<atlas_word>(atlas_, fill_text("word/title/{0}", dungeon_index_), false, TITLE_ABOVE_CENTER).get());
    if (const auto* const row = logic::dungeon::data::local_data::getInstance().get_data_using_index(dungeon_index_))
        kit::add_text(title_.get(), TITLE_NAME_BOX, row->name(), theme::TITLE.sized(TITLE_NAME_SIZE));
    act_ = add_child(engine::make<atlas_word>(atlas_, "word/act", true, ACT_ABOVE_CENTER).get());
}

void ui_scene::set_visible_ui(bool in_visible) {
    stages::ui_scene::set_visible_ui(in_visible);
    if (in_visible) return;
    for (atlas_word* const word : {act_.get(), act_small_.get(), title_.get()}) word->set_shown(false);
}

void ui_scene::reset(bool in_is_boss_stage) {
    stages::ui_scene::reset(in_is_boss_stage);
    for (atlas_word* const word : {act_.get(), act_small_.get(), title_.get()}) word->hide(0, 0);
}

} // namespace packbound::stages::dungeon
