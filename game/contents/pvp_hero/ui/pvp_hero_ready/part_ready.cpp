/*
 * Builds the duel's entrance panel: the player's record, the story and rules, the loadout plate
 * and the start button. The constructor lays everything out once, and reset then fills in what
 * varies, the start label and the record. While listening, the panel also redraws the record when
 * pvp_hero_manager reports a change to the player's own. A press on start passes the online check
 * and the level check before it clears any reserved opponent and sends the entry event.
 */
#include "game/contents/pvp_hero/ui/pvp_hero_ready/parts.h"

#include <array>

#include "game/common_lib/font/font_finder.h"
#include "game/contents/pvp_hero/logic/pvp_hero_enum.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/contents/pvp_hero/ui/pvp_hero_popups.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/ui/common/txt_multiline.h"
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
// Filled from the duel's own ratios in pvp_hero_enum, so the text follows when those change.
constexpr const char* TXT_STAT_CHANGE = "  hp+{0}%, 공격 스킬 데미지 {1}% 감소";
// The tale of the rift, then the rules, one line each.
constexpr std::array<const char*, 5> TXT_STORY{
    "Packbound 대륙에 피의 균열이 열렸다.",
    "균열로 들어서면 모든 차원의 세계가 이어진 폐허에 닿는다.",
    "폐허는 서로 다른 차원의 두 곳에 균열이 열릴 때만",
    "문을 연다. 차원과 차원을 잇는 이 다리에서",
    "피의 축제가 벌어진다.",
};
// The rules are split in two because the line of stat changes, in a colour of its own, goes
// between them.
constexpr std::array<const char*, 2> TXT_RULES{
    "- 같거나 비슷한 레벨의 영웅을 가진 유저와 매칭됩니다.",
    "- 폐허에서는 능력치가 아래처럼 바뀌고, 스킬은 하나만 장착됩니다.",
};
constexpr std::array<const char*, 4> TXT_RULES_MORE{
    "- 실시간 대전이 아니라, 저장된 영웅 데이터끼리 대결합니다.",
    "- 전투는 2배속 자동으로 진행되며, 베타 버전은 무제한입니다.",
    "- 폐허 안에서는 장비와 스킬을 바꿀 수 없습니다.",
    "- 전용 랭킹과 보상, 다양한 대전 방식이 추가될 예정입니다.",
};
constexpr std::array<const char*, 3> TXT_LOADOUT{
    "결투 모드 전용 장비와 스킬을 설정할 수 있습니다.",
    "설정한 영웅은 균열 속 결투에 자동으로 참여합니다.",
    "설정은 직접 바꾸기 전까지 유지됩니다.",
};
constexpr theme::color STAT_CHANGE_COLOR = 0xFF6600;

// Where the panel's pieces stand on the entrance's board; the ranking tab's plate begins at the same height.
constexpr engine::rect RECORD_BOX{20, 146, 577, 28};
constexpr engine::rect DESC_BOX{14, 178, 589, 352};
// Starts 16 below the description plate, which ends at 530, and ends at 662, leaving 68 above the
// start button.
constexpr engine::rect LOADOUT_BOX{14, 546, 589, 116};
constexpr double START_Y = 730;
constexpr engine::rect START_LABEL{16, 8, 268, 57};
constexpr double PLATE_PADDING = 16;
constexpr double TITLE_SIZE = 22;
constexpr double TITLE_HEIGHT = 30;
constexpr double LINE_SIZE = 16;
constexpr double LINE_HEIGHT = 25;
constexpr double DESC_LINE_WIDTH = 538;
constexpr double DESC_INTERVAL = 21;
constexpr double LOADOUT_LINE_WIDTH = 442;
constexpr double LOADOUT_INTERVAL = 20;
constexpr double LOADOUT_TITLE_SIZE = 18;
constexpr double LOADOUT_TITLE_HEIGHT = 26;

// Rounded because a ratio times 100 can fall just short: 0.29 * 100 comes out slightly under 29 as
// a double, and rounding brings it back to 29.
int percent(double in_ratio) { return engine::to_int(engine::round(in_ratio * 100)); }

// Makes an empty block of left-aligned lines in the panel's cyan and returns it for the caller to
// fill. The parent takes it as a child here, so the caller only places text in it and keeps a
// reference for on_dispose.
txt_multiline* add_lines(engine::container* in_parent, double in_x, double in_y, double in_width, double in_interval) {
    auto* const lines =
        in_parent->add_child(engine::make<txt_multiline>(font_finder::title_font_vexel(), LINE_SIZE, duel_text::CYAN,
                                                         in_width, LINE_HEIGHT, in_interval, text_align_enum::LEFT));
    lines->set_position(in_x, in_y);
    return lines;
}

} // namespace

// Sets up the fixed content only. The record's text stays without words and the start button
// carries its open label until reset has run, so the panel should be reset before it is shown.
part_ready::part_ready(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {
    // The two plates first: the tale of the rift and the rules, and under it the loadout.
    img_desc_ = add_layer(this, atlas_, DESC_BOX);
    img_loadout_ = add_layer(this, atlas_, LOADOUT_BOX);
    txt_record_ = ui_util::init_text(this, RECORD_BOX.x, RECORD_BOX.y, RECORD_BOX.width, RECORD_BOX.height, TITLE_SIZE,
                                     duel_text::RED, font_finder::string_font_vexel(), text_align_enum::LEFT,
                                     text_align_enum::CENTER);

    // Centres the text column on the plate: 14 + (589 - 538) / 2 puts its left edge at 39.5,
    // shared by the title and the lines below it.
    const double desc_x = DESC_BOX.x + (DESC_BOX.width - DESC_LINE_WIDTH) / 2;
    txt_desc_title_ =
        ui_util::init_text(this, desc_x, DESC_BOX.y + PLATE_PADDING, DESC_LINE_WIDTH, TITLE_HEIGHT, TITLE_SIZE,
                           duel_text::RED, {}, text_align_enum::LEFT, text_align_enum::CENTER);
    txt_desc_title_->set_text(TXT_DESC_TITLE);
    txt_multiline* const desc = txt_desc_ = add_lines(
        this, desc_x, DESC_BOX.y + PLATE_PADDING + TITLE_HEIGHT + theme::GRID, DESC_LINE_WIDTH, DESC_INTERVAL);
    // Lines stand in the order they are added: five of story in red, a blank one, then the rules
    // in the block's own colour.
    for (const char* line : TXT_STORY) desc->add(line, duel_text::RED);
    desc->add("");
    for (const char* line : TXT_RULES) desc->add(line);
    // The rule just before this says that abilities change as below, so this line has to follow it
    // directly. A ratio of 0.5 would read as 50%.
    desc->add(fill_text(TXT_STAT_CHANGE, percent(pvp_hero_enum::HP_ADD_RATIO),
                        percent(pvp_hero_enum::ATTACK_SKILL_REDUCE_RATIO)),
              STAT_CHANGE_COLOR);
    for (const char* line : TXT_RULES_MORE) desc->add(line);

    // The loadout: its button at the plate's left end, and what a duel loadout is beside it.
    engine::button* const inventory = btn_inventory_ =
        ui_util::init_btn(this, atlas_, "btn_inventory", "", {this, &part_ready::onClickInventory}, 0, 0, true);
    if (inventory)
        inventory->set_position(LOADOUT_BOX.x + (LOADOUT_BOX.height - inventory->height()) / 2,
                                LOADOUT_BOX.y + (LOADOUT_BOX.height - inventory->height()) / 2);
    // Measured from the plate's right edge: 603 - 16 - 442 = 145. The button has to end left of
    // that, or it runs under the text.
    const double loadout_x = LOADOUT_BOX.right() - PLATE_PADDING - LOADOUT_LINE_WIDTH;
    txt_loadout_title_ =
        ui_util::init_text(this, loadout_x, LOADOUT_BOX.y + PLATE_PADDING - 4, LOADOUT_LINE_WIDTH, LOADOUT_TITLE_HEIGHT,
                           LOADOUT_TITLE_SIZE, theme::WHITE, {}, text_align_enum::LEFT, text_align_enum::CENTER);
    txt_loadout_title_->set_text(TXT_LOADOUT_TITLE);
    txt_multiline* const loadout = txt_loadout_ =
        add_lines(this, loadout_x, LOADOUT_BOX.y + PLATE_PADDING - 4 + LOADOUT_TITLE_HEIGHT, LOADOUT_LINE_WIDTH,
                  LOADOUT_INTERVAL);
    for (const char* line : TXT_LOADOUT) loadout->add(line);

    // Without its picture the panel has no start button.
    if (engine::texture* const face = atlas_->get_texture("btn_start")) {
        // Starts with the open label; check_enter_enable sets the one that fits the player. The
        // button is centred on the loadout plate by its picture's width.
        btn_start_ = kit::init_text_btn(this, face, {this, &part_ready::onClickStart}, TXT_ENTER,
                                        LOADOUT_BOX.x + (LOADOUT_BOX.width - face->width()) / 2, START_Y,
                                        {START_LABEL, TITLE_SIZE, duel_text::RED});
        // Both lines of the locked label, or the one of the open label, stand in the middle of the box.
        btn_start_->text_valign(text_align_enum::CENTER);
    }
}

bool part_ready::add_event() {
    if (!part_abstract::add_event()) return false;
    pvp_hero_manager::getInstance().add_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this,
                                                       &part_ready::onRecordRefresh);
    return true;
}

bool part_ready::remove_event() {
    if (!part_abstract::remove_event()) return false;
    // Removes this one event by name, so any further listener added in add_event needs its own
    // removal here.
    pvp_hero_manager::getInstance().remove_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this);
    return true;
}

// Reads the entry condition and the record afresh, since both can change between one showing and
// the next.
bool part_ready::reset() {
    if (!part_abstract::reset()) return false;
    check_enter_enable();
    set_info_record();
    return true;
}

void part_ready::on_dispose() {
    // The pictures, the texts, the text lines, then both buttons.
    img_desc_ = kit::clear(img_desc_);
    img_loadout_ = kit::clear(img_loadout_);
    txt_record_ = ui_util::clear_text(txt_record_);
    txt_desc_title_ = ui_util::clear_text(txt_desc_title_);
    txt_loadout_title_ = ui_util::clear_text(txt_loadout_title_);
    txt_desc_ = kit::clear(txt_desc_);
    txt_loadout_ = kit::clear(txt_loadout_);
    btn_inventory_ = kit::clear(btn_inventory_);
    btn_start_ = kit::clear(btn_start_);
    did_click_ = false;
    part_abstract::on_dispose();
}

// Changes the words only. A locked button can still be pressed, and onClickStart then explains the
// refusal. There is nothing to do when the picture was missing and no button was made.
void part_ready::check_enter_enable() {
    if (!btn_start_) return;
    btn_start_->text(pvp_hero_manager::getInstance().is_enable_enter()
                         ? TXT_ENTER
                         : fill_text(TXT_ENTER_LOCKED, pvp_hero_enum::ENABLE_LV));
}

// Reads the same record as the player's own row in the ranking panel, that of the current full
// set. Without a set it returns false and leaves the text as it was.
bool part_ready::set_info_record() {
    const auto* const set =
        ::packbound::logic::dress::full_set::full_set_manager::getInstance().current_full_set_info();
    if (!set) return false;
    const ranking_data& record = set->pvp_data().pvp_ranking_data();
    txt_record_->set_text(fill_text(TXT_RECORD, record.win, record.lose));
    return true;
}

// The two early returns, for the online popup and for the level, come before did_click_ is set, so
// the player can press again after either. The level is tested here anew, whatever the label says.
void part_ready::onClickStart() {
    if (did_click_) return;
    play_click();
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return;
    pvp_hero_manager& duel = pvp_hero_manager::getInstance();
    if (!duel.is_enable_enter()) {
        // The record has no action and no word, so the button keeps the popup's default text and a
        // press merely closes it. No close button is asked for, as this one does the same.
        duel.show_common_popup(fill_text(TXT_REFUSE, pvp_hero_enum::ENABLE_LV), "", false,
                               {{pvp_hero_common_popup::BTN_CONFIRM, {}, ""}});
        return;
    }
    // Further presses are ignored from here on, so one entry isn't asked for twice.
    did_click_ = true;
    // Drops an opponent reserved earlier by the ranking's duel button, which would otherwise still
    // be set when this entry is handled. It has to come before the event.
    duel.match_reserved_enemy_reset();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PVP_HERO_ENTER_CHECK);
}

void part_ready::onClickInventory() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE_PVP);
}

void part_ready::onRecordRefresh(const std::string& in_uid) {
    // Changes to other players' records arrive here too and are passed over. An empty uid is
    // refused first, so it can't match an own uid that is empty as well.
    if (in_uid.empty() || in_uid != packbound::logic::user::user_data::getInstance().uid()) return;
    set_info_record();
}

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
