/*
 * Fills the two record popups from the local game service. `init` asks for the atlas, from which
 * the rows take their icons; each list's `init_contents` then turns its constant table into rows,
 * with names in the current language, and hands them to `build`, which sizes the panel to their
 * number. The records are read once, while the rows are made, so a list that stays open does not
 * follow later changes.
 */
#include "game/handler/device/record_lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/device/game_service.h"
#include "game/handler/device/service_texts.h"
#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/leaderboard/leaderboard_enum.h"
#include "game/ui/screen.h"

namespace packbound::handler::device {
namespace {

using namespace logic::achievement::achievement_enum;
using namespace logic::leaderboard::leaderboard_enum;
using engine::device::game_service;

constexpr double PANEL_WIDTH = 680;
/// The panel's height without its rows.
constexpr double FRAME_HEIGHT = 104;
constexpr double ROW_PITCH = 80;
constexpr double ROW_PADDING = 8;
constexpr double ICON_SIZE = 64;
constexpr double VALUE_WIDTH = 200;
constexpr double MARK_SIZE = 48;
constexpr double UNREACHED_ALPHA = 0.45;

constexpr service_text RECORDS{"Best Scores", "ベストスコア", "最佳成績", "最佳成绩"};
constexpr service_text ACHIEVEMENTS{"Achievements", "実績", "成就", "成就"};

// The id's type is left open because the boards' ids are functions, called when the list is built,
// while the achievements' are plain strings.
template <class Id> struct entry {
    Id id;
    const char* icon;
    service_text name;
};

// The rows appear in the order written here, and each icon names a frame of the "device/records"
// atlas.
constexpr entry<const char* (*)()> BOARDS[] = {
    {ID_STAGE, "flag", {"Campaign", "ステージ進行", "關卡進度", "关卡进度"}},
    {ID_ATK_TOTAL, "sword", {"Party ATK", "パーティー攻撃力", "隊伍攻擊力", "队伍攻击力"}},
    {ID_DEF_TOTAK, "shield", {"Party DEF", "パーティー防御力", "隊伍防禦力", "队伍防御力"}},
    {ID_BOSS_DUNGEON, "crown", {"Boss Dungeon", "ボスダンジョン", "首領地下城", "首领地下城"}},
    {ID_INFINITE_BRIDGE, "bridge", {"Infinite Bridge", "無限の橋", "無限之橋", "无限之桥"}},
};

constexpr entry<const char*> FEATS[] = {
    {ID_STAGE_START,
     "flag",
     {"Set out on your first stage", "最初のステージに挑む", "挑戰第一個關卡", "挑战第一个关卡"}},
    {ID_PET_TAKE, "paw", {"Win a pet for your pack", "ペットを仲間にする", "獲得一隻寵物", "获得一只宠物"}},
    {ID_CARD_PICK, "card", {"Pick a card", "カードを引く", "抽取一張卡片", "抽取一张卡片"}},
    {ID_REVIVAL, "heart", {"Revive in battle", "戦闘中に復活する", "在戰鬥中復活", "在战斗中复活"}},
    {ID_EQUIPMENT_GRADE_A_TAKE,
     "sword",
     {"Find Legend equipment", "伝説の装備を手に入れる", "獲得傳說裝備", "获得传说装备"}},
    {ID_BOSS_DUNGEON_1_CLEAR,
     "crown",
     {"Clear the Boss Dungeon", "ボスダンジョンをクリア", "通關首領地下城", "通关首领地下城"}},
    {ID_STAGE_100_NORMAL_CLEAR,
     "cup_bronze",
     {"Clear Normal 100F", "ノーマル100Fをクリア", "通過普通100F", "通过普通100F"}},
    {ID_STAGE_100_HARD_CLEAR, "cup_steel", {"Clear Hard 100F", "ハード100Fをクリア", "通過困難100F", "通过困难100F"}},
    {ID_STAGE_100_VERY_HAD_CLEAR,
     "cup_gold",
     {"Clear Very Hard 100F", "ベリーハード100Fをクリア", "通過極難100F", "通过极难100F"}},
};

} // namespace

void record_list::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, "device/records");
}

// Taken out of the manager under its own id, so that the next request finds no popup and makes one
// with fresh records.
void record_list::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void record_list::build(const char* in_title, const std::vector<row>& in_rows) {
    const int count = static_cast<int>(in_rows.size());
    // The panel grows with its rows: the five boards need 104 + 5 * 80 = 504, the nine
    // achievements 104 + 9 * 80 = 824. A longer table needs no other change here, but makes a
    // taller panel.
    const engine::rect room = init_panel(PANEL_WIDTH, FRAME_HEIGHT + count * ROW_PITCH, in_title);
    for (int index = 0; index < count; ++index) add_row(in_rows[index], kit::row(room, index, count, theme::GRID));
    complete_init();
}

// The row's room is used up from both ends: first the icon on the left, then the value or the mark
// on the right. The name must come last, as it takes all that is left.
void record_list::add_row(const row& in_row, engine::rect in_box) {
    kit::add_surface(group_, kit::surface::well, in_box);
    engine::rect room = kit::centered(in_box, in_box.width - 2 * theme::GAP, in_box.height - 2 * ROW_PADDING);
    kit::add_icon(group_, kit::take_left(room, ICON_SIZE), atlas_->get_texture(in_row.icon))
        ->set_alpha(in_row.is_reached ? 1 : UNREACHED_ALPHA);
    // An empty value is what tells an achievement from a score: the boards send at least "-", so
    // the tick and the lock appear only in the achievement list.
    if (in_row.value.empty())
        kit::add_icon(group_, kit::take_right(room, MARK_SIZE),
                      atlas_->get_texture(in_row.is_reached ? "tick" : "lock"));
    else
        kit::add_text(group_, kit::take_right(room, VALUE_WIDTH), in_row.value, theme::HEADING, text_align_enum::RIGHT);
    // The dimmed icon and the lock tell what is still to do; the name stays readable on the well.
    kit::add_text(group_, room, in_row.name, theme::BODY, text_align_enum::LEFT);
}

void leaderboard_list::init_contents() {
    std::vector<row> rows;
    for (const auto& board : BOARDS) {
        // A board without a record shows "-" under a dimmed icon. What counts is that a score
        // exists, not its size, so a recorded 0 is still reached.
        const auto best = game_service::getInstance().best_score(board.id());
        rows.push_back(
            {board.icon, board.name.get(), best ? UserCurrency::thousandsSeperate(*best) : "-", best.has_value()});
    }
    build(RECORDS.get(), rows);
}

void achievement_list::init_contents() {
    std::vector<row> rows;
    // The value is left empty on purpose, which makes `add_row` draw the tick or the lock.
    for (const auto& feat : FEATS)
        rows.push_back({feat.icon, feat.name.get(), {}, game_service::getInstance().is_unlocked(feat.id)});
    build(ACHIEVEMENTS.get(), rows);
}

} // namespace packbound::handler::device
