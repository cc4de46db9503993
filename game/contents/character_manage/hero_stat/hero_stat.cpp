#include "game/contents/character_manage/hero_stat/hero_stat.h"

#include "game/contents/character_manage/character_manage.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/contents/character_manage/widgets.h"
#include "game/logic/util/util_image.h"

#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::contents::character_manage::hero_stat {
namespace {

/// Where a line stands on the board: its row, and its column of the three.
struct place {
    int row;
    int column;
};

// Level, hit points and mana; attack and defence beneath the first two; critical ratio and attack speed beneath
// those.
constexpr place PLACES[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
// The board's inside, between its rim and the lines that part its rows.
constexpr double INSIDE_X = 18;
constexpr double INSIDE_Y = 8;
constexpr double ROW_HEIGHT = 60;
// The right column holds only the mana, so the two others have room for the longer lines of the last row.
constexpr double COLUMN_X[] = {0, 206, 342};
constexpr double COLUMN_WIDTH[] = {200, 218, 86};
} // namespace

stat_board::stat_board(engine::texture* in_background, const look& in_look) {
    img_bg_ = ui_util::init_img_using_texture(this, in_background);
    if (img_bg_ && in_look.is_gray) img_bg_->set_filter(logic::util::util_image::make_gray_filter_vexel());
    for (const place& at : PLACES) {
        const engine::rect box{INSIDE_X + COLUMN_X[at.column], INSIDE_Y + at.row * ROW_HEIGHT, COLUMN_WIDTH[at.column],
                               ROW_HEIGHT};
        engine::text_field* const text =
            ui_util::init_text(this, box.x, box.y, box.width, box.height, in_look.sizes[at.row], in_look.text,
                               font_finder::title_font_vexel(), text_align_enum::LEFT, text_align_enum::CENTER);
        if (in_look.is_outlined) text->set_outline(theme::INK);
        texts_.emplace_back(text);
    }
}

void stat_board::on_dispose() {
    img_bg_ = kit::clear(img_bg_);
    for (engine::ref<engine::text_field>& text : texts_) text = ui_util::clear_text(text);
    texts_.clear();
    sprite::on_dispose();
}

void write_stats(const std::vector<engine::ref<engine::text_field>>& in_texts, int in_level,
                 const obj::unit_stat& in_stat, const stat_write_order& in_order) {
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const auto text_of = [&](stat_line in_line) {
        switch (in_line) {
        case LINE_LEVEL: return words.str_level(in_level);
        case LINE_HP: return words.str_hp(in_stat.hp);
        case LINE_MP: return words.str_mp(in_stat.mp);
        case LINE_ATTACK: return words.str_attack(in_stat.attack());
        case LINE_DEFENCE: return words.str_defence(in_stat.defence());
        case LINE_CRITICAL: return words.str_critical(in_stat.critical_ratio());
        default: return words.str_attack_speed(in_stat.attack_speed());
        }
    };
    for (const stat_line each : in_order)
        if (static_cast<std::size_t>(each) < in_texts.size()) in_texts[each]->set_text(text_of(each));
}

bool stat::refresh(const logic::dress::full_set::data::full_set_data* in_full_set) {
    if (!in_full_set || !obj::outfit::current_info()) return false;
    const obj::hero_manager& hero = obj::hero_manager::getInstance();
    std::optional<obj::unit_stat> base = hero.base_stat();
    if (!base) return false;
    hero.stat_buff(*base, *in_full_set);
    const std::optional<obj::unit_ability_data> abilities = hero.ability_data();
    if (!abilities) return false;
    hero.stat_buff_passive(*base, *abilities);
    // The level first, then the stats from the attack on, the mana last.
    write_stats(texts_, hero.level(), *base,
                {LINE_LEVEL, LINE_ATTACK, LINE_DEFENCE, LINE_HP, LINE_ATTACK_SPEED, LINE_CRITICAL, LINE_MP});
    return true;
}

hero_stat::hero_stat(engine::texture_atlas* in_atlas) : stat_part(character_manage::TYPE_HERO_STAT, in_atlas) {
    engine::texture* const board = in_atlas->get_texture("stat_bg");
    stat_ = add_child(engine::make<stat>(board));
    // One board in the middle of the sheet; the carousel above already shows whose stats they are.
    const engine::rect sheet = layout::sheet();
    if (board)
        stat_->set_position(std::round(sheet.x + (sheet.width - board->width()) / 2),
                            std::round(sheet.y + (sheet.height - board->height()) / 2));
}

void hero_stat::show() {
    manage_part_abstract::show();
    stat_->refresh(obj::outfit::current_row());
}

void stat_part::on_dispose() {
    remove_event();
    stat_.dispose_and_reset();
    manage_part_abstract::on_dispose();
}

} // namespace packbound::contents::character_manage::hero_stat
