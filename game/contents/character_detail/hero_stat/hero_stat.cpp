#include "game/contents/character_detail/hero_stat/hero_stat.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/unit_stat.h"

namespace packbound::contents::character_detail::hero_stat {
namespace {

constexpr double LINE_HEIGHT = 40;

} // namespace

stat_lines::stat_lines(bool in_has_mp) {
    const engine::rect sheet = character_manage::layout::sheet();
    engine::rect lines = engine::rect{0, 0, sheet.width, sheet.height}.grown(-theme::GAP);
    // The lines stand in white on the slate sheet, every one in the title font. The name's row stays in its place
    // when it is empty.
    lines_.emplace_back(kit::add_text(this, kit::take_top(lines, LINE_HEIGHT, 2), "",
                                      theme::HEADING.colored(theme::LIGHT).titled(), text_align_enum::LEFT));
    // The rows share one grid of three columns, so that each line stands under the one above it.
    constexpr int COLUMN_COUNT = 3;
    constexpr int LINES_IN_ROW[] = {3, 2, 2};
    for (int row = 0; row < std::ssize(LINES_IN_ROW); ++row) {
        const engine::rect strip = kit::take_top(lines, LINE_HEIGHT, 2);
        const auto style = (row == 2 ? theme::BODY_LIGHT.sized(theme::SIZE_BODY - 2) : theme::BODY_LIGHT).titled();
        for (int column = 0; column < LINES_IN_ROW[row]; ++column) {
            // The level's row: level, HP, then MP where the panel has mana.
            if (row == 0 && column == 2 && !in_has_mp) continue;
            lines_.emplace_back(kit::add_text(this, kit::column(strip, column, COLUMN_COUNT, theme::GRID), "", style,
                                              text_align_enum::LEFT));
        }
    }
}

void stat_lines::on_dispose() {
    for (engine::ref<engine::text_field>& line : lines_) line.dispose_and_reset();
    lines_.clear();
    engine::sprite::on_dispose();
}

bool write_stat_lines(const std::vector<engine::ref<engine::text_field>>& in_lines, const std::string& in_name,
                      int in_level, const obj::unit_stat& in_stat) {
    constexpr std::size_t LINES_WITH_MP = 8;
    const auto& words = obj::stat_manager::getInstance();
    std::vector<std::string> texts{in_name, words.str_level(in_level), words.str_hp(in_stat.hp)};
    if (in_lines.size() == LINES_WITH_MP) texts.push_back(words.str_mp(in_stat.mp));
    texts.insert(texts.end(),
                 {words.str_attack(in_stat.attack()), words.str_defence(in_stat.defence()),
                  words.str_critical(in_stat.critical_ratio()), words.str_attack_speed(in_stat.attack_speed())});
    for (std::size_t line = 0; line < in_lines.size() && line < texts.size(); ++line)
        in_lines[line]->set_text(texts[line]);
    return true;
}

bool stat::refresh(bool in_is_hero) {
    if (in_is_hero) {
        // The hero on the duel's field, with the duel loadout's stats as it fights with them.
        const obj::hero::hero* const hero = game_manager::getInstance().hero.get();
        if (!hero || hero->disposed()) return false;
        return write_stat_lines(lines_, "", hero->lv(), hero->stat());
    }
    auto& duel = logic::pvp_hero::pvp_hero_manager::getInstance();
    const auto opponent = duel.make_enemy_stat(&duel.enemy_data(), nullptr);
    if (!opponent) return false;
    return write_stat_lines(lines_, "", duel.enemy_data().lv, *opponent);
}

hero_stat::hero_stat(engine::texture_atlas* in_atlas) : character_detail::manage_part_abstract(TYPE_STAT, in_atlas) {}

void hero_stat::init(engine::texture_atlas* /*in_atlas*/) { stat_ = add_child(engine::make<stat>()); }

void hero_stat::on_dispose() {
    stat_.dispose_and_reset();
    character_detail::manage_part_abstract::on_dispose();
}

void hero_stat::show(bool in_is_hero) {
    character_detail::manage_part_abstract::show(in_is_hero);
    stat_->refresh(in_is_hero);
}

} // namespace packbound::contents::character_detail::hero_stat
