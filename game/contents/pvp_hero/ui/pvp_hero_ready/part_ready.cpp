#include "game/contents/pvp_hero/ui/pvp_hero_ready/parts.h"

#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_events.h"
#include "game/logic/pvp_hero/pvp_hero_enum.h"
#include "game/logic/pvp_hero/pvp_hero_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {
namespace {

namespace pvp_hero_enum = packbound::logic::pvp_hero::pvp_hero_enum;
using packbound::logic::pvp_hero::pvp_hero_manager;

// The duel's own words, which stand as they are in every language.
constexpr const char* TXT_DESC_TITLE = "da vi(베타 버전 1.0.1)";
constexpr const char* TXT_LOADOUT_TITLE = "<da vi 장비, 스킬 세팅>";
constexpr const char* TXT_RECORD = "1vs1 전적 : {0}승 {1}패";
constexpr const char* TXT_ENTER = "da vi 입장";
constexpr const char* TXT_ENTER_LOCKED = "da vi 입장\n({0}LV 이상)";
constexpr const char* TXT_REFUSE = "{0}LV 이상부터\n입장 가능합니다.";
constexpr const char* TXT_STAT_CHANGE = "  hp+{0}%, 공격 스킬 데미지 {1}% 감소";
constexpr const char* TXT_STORY = "Packbound 대륙에 피의 균열이 열렸다.\n"
                                  "균열로 들어서면 모든 차원의 세계가 이어진 폐허에 닿는다.\n"
                                  "폐허는 서로 다른 차원의 두 곳에 균열이 열릴 때만\n"
                                  "문을 연다. 차원과 차원을 잇는 이 다리에서\n"
                                  "피의 축제가 벌어진다.";
constexpr const char* TXT_RULES = "- 같거나 비슷한 레벨의 영웅을 가진 유저와 매칭됩니다.\n"
                                  "- 폐허에서는 능력치가 아래처럼 바뀌고, 스킬은 하나만 장착됩니다.";
constexpr const char* TXT_RULES_MORE = "- 실시간 대전이 아니라, 저장된 영웅 데이터끼리 대결합니다.\n"
                                       "- 전투는 2배속 자동으로 진행되며, 베타 버전은 무제한입니다.\n"
                                       "- 폐허 안에서는 장비와 스킬을 바꿀 수 없습니다.\n"
                                       "- 전용 랭킹과 보상, 다양한 대전 방식이 추가될 예정입니다.";
constexpr const char* TXT_LOADOUT = "결투 모드 전용 장비와 스킬을 설정할 수 있습니다.\n"
                                    "설정한 영웅은 균열 속 결투에 자동으로 참여합니다.\n"
                                    "설정은 직접 바꾸기 전까지 유지됩니다.";
constexpr theme::color STAT_CHANGE_COLOR = 0xFF6600;

constexpr double RECORD_HEIGHT = 36;
constexpr double LOADOUT_HEIGHT = 122;
constexpr double INSET_PADDING = 12;
constexpr double START_WIDTH = 320;
constexpr double INVENTORY_SIZE = 96;
constexpr double TITLE_SIZE = 22;
constexpr double LINE_SIZE = 16;
constexpr double LINE_HEIGHT = 21;
constexpr double LOADOUT_TITLE_SIZE = 18;
constexpr double TALE_HEIGHT = 2 * INSET_PADDING + 30 + theme::GRID + 5 * LINE_HEIGHT;

int percent(double in_ratio) { return engine::to_int(engine::round(in_ratio * 100)); }

// A block of lines of the duel's small type, left aligned from the top.
engine::text_field* add_lines(engine::container* in_parent, engine::rect& io_room, std::string_view in_text,
                              int in_lines, theme::color in_color) {
    return kit::add_text(in_parent, kit::take_top(io_room, in_lines * LINE_HEIGHT, 0), in_text,
                         theme::BODY.sized(LINE_SIZE).colored(in_color), text_align::left, text_align::top);
}

} // namespace

part_ready::part_ready(engine::texture_atlas* in_atlas, const engine::rect& in_room) : part_abstract(in_atlas) {
    engine::rect room = in_room;
    txt_record_ = kit::add_text(this, kit::take_top(room, RECORD_HEIGHT, theme::GRID), "",
                                theme::BODY.sized(TITLE_SIZE).colored(duel_text::RED), text_align::left);

    const engine::rect start = kit::take_bottom(room, kit::BUTTON_HEIGHT);
    btn_start_ = kit::add_button(this, kit::centered(start, START_WIDTH, start.height), kit::hue::gold, TXT_ENTER,
                                 {this, &part_ready::onClickStart});
    btn_start_->text_field()->set_color(duel_text::RED);

    // The loadout: its button, and what a duel loadout is.
    engine::rect loadout = kit::take_bottom(room, LOADOUT_HEIGHT);
    kit::add_surface(this, kit::surface::inset, loadout);
    loadout = loadout.grown(-INSET_PADDING);
    engine::button* const inventory =
        ui_util::init_btn(this, atlas_, "btn_inventory", {this, &part_ready::onClickInventory});
    kit::fit(inventory, kit::take_left(loadout, INVENTORY_SIZE));
    kit::add_text(this, kit::take_top(loadout, 26, 2), TXT_LOADOUT_TITLE, theme::BODY_LIGHT.sized(LOADOUT_TITLE_SIZE),
                  text_align::left);
    add_lines(this, loadout, TXT_LOADOUT, 3, duel_text::CYAN);

    // The tale of the rift on paper, so that its red reads; the rules under it.
    engine::rect tale = kit::take_top(room, TALE_HEIGHT, theme::GRID);
    kit::add_surface(this, kit::surface::well, tale);
    tale = tale.grown(-INSET_PADDING);
    kit::add_text(this, kit::take_top(tale, 30, theme::GRID), TXT_DESC_TITLE,
                  theme::BODY.sized(TITLE_SIZE).colored(duel_text::RED), text_align::left);
    add_lines(this, tale, TXT_STORY, 5, duel_text::RED);
    kit::add_surface(this, kit::surface::inset, room);
    engine::rect rules = room.grown(-INSET_PADDING);
    add_lines(this, rules, TXT_RULES, 2, duel_text::CYAN);
    add_lines(this, rules,
              fill_text(TXT_STAT_CHANGE, percent(pvp_hero_enum::HP_ADD_RATIO),
                        percent(pvp_hero_enum::ATTACK_SKILL_REDUCE_RATIO)),
              1, STAT_CHANGE_COLOR);
    add_lines(this, rules, TXT_RULES_MORE, 4, duel_text::CYAN);
}

bool part_ready::add_event() {
    if (!part_abstract::add_event()) return false;
    pvp_hero_manager::getInstance().add_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this,
                                                       &part_ready::onRecordRefresh);
    return true;
}

bool part_ready::remove_event() {
    if (!part_abstract::remove_event()) return false;
    pvp_hero_manager::getInstance().remove_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this);
    return true;
}

bool part_ready::reset() {
    if (!part_abstract::reset()) return false;
    check_enter_enable();
    set_info_record();
    return true;
}

void part_ready::check_enter_enable() {
    btn_start_->set_text(pvp_hero_manager::getInstance().is_enable_enter()
                             ? TXT_ENTER
                             : fill_text(TXT_ENTER_LOCKED, pvp_hero_enum::ENABLE_LV));
}

bool part_ready::set_info_record() {
    const auto* const set =
        ::packbound::logic::dress::full_set::full_set_manager::getInstance().current_full_set_info();
    if (!set) return false;
    const ranking_data& record = set->pvp_data().pvp_ranking_data;
    txt_record_->set_text(fill_text(TXT_RECORD, record.win, record.lose));
    return true;
}

void part_ready::onClickStart() {
    // The kit's button plays its own click.
    if (did_click_) return;
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return;
    pvp_hero_manager& duel = pvp_hero_manager::getInstance();
    if (!duel.is_enable_enter()) {
        duel.show_common_popup(fill_text(TXT_REFUSE, pvp_hero_enum::ENABLE_LV), "", false,
                               {{pvp_hero_popup_btn::BTN_CONFIRM, {}, ""}});
        return;
    }
    did_click_ = true;
    duel.match_reserved_enemy_reset();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PVP_HERO_ENTER_CHECK);
}

void part_ready::onClickInventory() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE_PVP);
}

void part_ready::onRecordRefresh(const std::string& in_uid) {
    if (in_uid.empty() || in_uid != packbound::logic::user::user_data::getInstance().uid()) return;
    set_info_record();
}

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
