#include "game/contents/character_manage/hero_stat/hero_stat.h"

#include "game/contents/character_manage/widgets.h"

#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::contents::character_manage {
namespace {

struct tile {
    const char* icon;
    int row;
    int column;
    int columns;
};

constexpr tile TILES[] = {
    {"stat/level", 0, 0, 3},   {"stat/hp", 0, 1, 3},       {"stat/mp", 0, 2, 3},    {"stat/attack", 1, 0, 2},
    {"stat/defence", 1, 1, 2}, {"stat/critical", 2, 0, 2}, {"stat/speed", 2, 1, 2},
};
constexpr double TILE_PADDING = 14;
constexpr double TEXT_HEIGHT = 56;
constexpr double MAX_ICON_SIZE = 156;
/// The duel's stats are written in red on grey, so the grey editor never reads as the character screen.
constexpr stat_tiles::look DUEL_LOOK{
    .text = DUEL_RED, .sizes = {theme::SIZE_TAB, theme::SIZE_TAB, theme::SIZE_BODY}, .is_gray = true};
constexpr engine::color_filter GRAY{.gray = true};

} // namespace

stat_tiles::stat_tiles(const engine::texture_atlas* in_atlas, const engine::rect& in_box, const look& in_look) {
    for (const tile& entry : TILES) {
        const engine::rect box = kit::column(kit::row(in_box, entry.row, ROW_COUNT), entry.column, entry.columns);
        scale9_image* const ground = kit::add_surface(this, kit::surface::inset, box);
        engine::rect room = box.grown(-TILE_PADDING);
        const engine::rect plate = kit::take_bottom(room, TEXT_HEIGHT, 0);
        const double size = std::min(room.height, MAX_ICON_SIZE);
        kit::add_icon(this, kit::centered(room, size, size), in_atlas->get_texture(entry.icon));
        scale9_image* const paper = kit::add_surface(this, kit::surface::paper, plate);
        if (in_look.is_gray) {
            ground->set_filter(GRAY);
            paper->set_filter(GRAY);
        }
        texts_.emplace_back(kit::add_text(this, plate.grown(-theme::GRID), "",
                                          theme::HEADING.sized(in_look.sizes[entry.row]).colored(in_look.text)));
    }
}

void stat_tiles::refresh(int in_level, const obj::unit_stat& in_stat) {
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    const std::string lines[std::size(TILES)] = {
        words.str_level(in_level),
        words.str_hp(in_stat.hp),
        words.str_mp(in_stat.mp),
        words.str_attack(in_stat.attack()),
        words.str_defence(in_stat.defence()),
        words.str_critical(in_stat.critical_ratio()),
        words.str_attack_speed(in_stat.attack_speed()),
    };
    for (std::size_t at = 0; at < texts_.size(); ++at) texts_[at]->set_text(lines[at]);
}

void hero_stat::init() {
    // The panel is the stats alone; the carousel above already shows whose they are.
    stat_ = add_child(
        engine::make<stat_tiles>(atlas_, room_.grown(-theme::GRID), is_pvp_ ? DUEL_LOOK : stat_tiles::look{}));
}

void hero_stat::show() {
    manage_part_abstract::show();
    const obj::hero_manager& hero = obj::hero_manager::getInstance();
    const auto* const full_set = obj::outfit::current_row();
    const std::optional<obj::unit_ability_data> abilities = hero.ability_data();
    std::optional<obj::unit_stat> stat = hero.base_stat();
    if (is_pvp_) {
        // The duel's own sum: base at the hero's level, the duel loadout's pieces and passives, and its larger
        // hit points.
        if (const std::optional<obj::unit_stat> duel = hero.duel_stat()) stat_->refresh(hero.level(), *duel);
        return;
    }
    if (!full_set || !abilities || !stat) return;
    hero.stat_buff(*stat, *full_set);
    hero.stat_buff_passive(*stat, *abilities);
    stat_->refresh(hero.level(), *stat);
}

} // namespace packbound::contents::character_manage
