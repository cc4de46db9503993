#include "game/ui/popups/boss_dungeon_reward/boss_dungeon_reward.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/widgets/reward_slot.h"

namespace packbound::ui::popups {
namespace {

using namespace obj::reward_enum;

constexpr double PANEL_WIDTH = 704;
constexpr double PANEL_HEIGHT = 880;
constexpr engine::rect PICTURE_BOX{0, 0, 280, 100};
constexpr double ARROW_SIZE = 64;
constexpr double LINE_HEIGHT = 26;
constexpr double SLOT_SIZE = 103;
constexpr double ROW_HEIGHT = 112;
constexpr double SMALL_SIZE = 20;
constexpr double PIECE_SIZE = 72;

constexpr theme::color ORANGE = 0xF9680C;
constexpr theme::color GREEN = 0x07D48E;
constexpr theme::color PURPLE = 0xCC00FF;
constexpr theme::color TEAL = 0x009999;

/// A row of the monster list: its picture and its name.
class monster_row : public list_row<obj::unit_index_lv_data> {
    void init() override {
        kit::add_surface(this, kit::surface::paper, {0, 0, width_of_row(), ROW_HEIGHT - 8});
        pic_ = add_child(engine::make<user_pic>(SLOT_SIZE - 8, SLOT_SIZE - 8));
        pic_->set_position(8, 4);
        name_ = kit::add_text(this, {SLOT_SIZE + 8, 0, width_of_row() - SLOT_SIZE - 16, ROW_HEIGHT - 8}, "",
                              theme::BODY, text_align::left);
        ui_util::on_tap(pic_, unless_dragged({this, &monster_row::open}));
    }
    void refresh() override {
        const auto* const row = obj::monster_table::getInstance().get_data_using_index(info().index);
        if (!row) return;
        name_->set_text(fill_text("<{0}>", row->name()));
        pic_->set_pic_using_url("", row->file_path);
    }
    void open() {
        play_click();
        const auto& rows = static_cast<const list_view<obj::unit_index_lv_data>*>(owner())->records();
        obj::monster_manager::getInstance().show_detail_info_popup(rows);
    }
    double width_of_row() const { return 560; }

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> name_;
};

/// How many lines a text takes in a box that wide: its breaks, and a guess at its wrapping.
int lines_of(const std::string& in_text, double in_width) {
    int lines = 1;
    double run = 0;
    for (std::size_t at = 0; at < in_text.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(in_text[at]);
        if (in_text[at] == '\n') {
            ++lines;
            run = 0;
            continue;
        }
        if ((byte & 0xC0) == 0x80) continue;
        run += byte >= 0xE0 ? SMALL_SIZE * 0.9 : SMALL_SIZE * 0.45;
        if (run > in_width) {
            ++lines;
            run = 0;
        }
    }
    return lines;
}

info_line text(int in_id, theme::color in_color = ORANGE, double in_gap = 0) {
    return {lang_text(in_id), in_color, in_gap};
}
info_line fixed(std::string in_text, theme::color in_color = ORANGE, double in_gap = 0) {
    return {std::move(in_text), in_color, in_gap};
}
info_page piece_page(int in_piece, std::vector<info_line> in_lines) {
    return {obj::reward_data{TYPE_EQUIPMENT, in_piece, 1}, std::move(in_lines)};
}

act_info_rules boss_dungeon_rules() {
    using namespace lang_enum;
    const int rows = logic::boss_dungeon::data::local_data::getInstance().total_size();
    info_page about{{}, {text(BOSS_DUNGEON_TITLE, theme::LIGHT_GOLD), {lang_text(BOSS_DUNGEON_DESC1, rows), GREEN, 8}}};
    for (int id = BOSS_DUNGEON_DESC9; id <= BOSS_DUNGEON_DESC17; ++id) about.lines.push_back(text(id, ORANGE, 4));
    const auto block = [](int in_id) { return info_page{{}, {text(in_id, theme::LIGHT)}}; };
    std::vector<info_page> sub{
        {obj::reward_data{TYPE_DECK, 0, 1},
         {text(PET_RING_DECK), text(PET_RING_DECK_DESC1, GREEN), text(PET_RING_DECK_DESC, ORANGE, 8)},
         {300, 302, 303, 202, 203, 204, 206, 153, 155, 157, 159, 161, 162, 154, 179, 173, 177, 171}}};
    sub.push_back({obj::reward_data{TYPE_DECK, 0, 1},
                   {text(EQUIPMENT_A_51_DECK), text(EQUIPMENT_A_51_DECK_APPEAR1, GREEN),
                    text(EQUIPMENT_A_51_DECK_APPEAR2, GREEN)}});
    sub.push_back({obj::reward_data{TYPE_ITEM, 13, 1},
                   {text(REINFORCEMENT_SAFE), text(REINFORCEMENT_SAFE_DESC, ORANGE, 4),
                    text(REINFORCEMENT_SAFE_APPEAR1, GREEN, 4), text(REINFORCEMENT_SAFE_APPEAR2, GREEN)}});
    return {
        lang_text(BOSS_DUNGEON_TITLE),
        lang_text(BOSS_DUNGEON_INFO),
        "overview_img/dungeon/special/0.png",
        {
            {lang_text(BOSS_DUNGEON_TAB1), {about, block(BOSS_DUNGEON_DESC18), block(BOSS_DUNGEON_DESC30)}, {}},
            {lang_text(BOSS_DUNGEON_TAB2),
             {piece_page(165,
                         {text(ARMOR_LENE_OLD), fixed("ATK 65~126", GREEN), fixed("DEF 50~99", GREEN),
                          fixed("HP 180~360", GREEN), fixed("????"), text(OPTION_RANDOM, ORANGE, 6),
                          fixed("- MP 40~100"), text(ARMOR_LENE_OPTION1), text(ARMOR_LENE_OPTION2),
                          text(ARMOR_LENE_OPTION3), text(ARMOR_LENE_OPTION4), text(LENE_SET2, PURPLE, 6),
                          text(LENE_SET3, PURPLE), text(ARMOR_LENE_APPEAR1, TEAL, 6), text(ARMOR_LENE_APPEAR2, TEAL)}),
              piece_page(301, {text(RING_LENE), fixed("* HP 350~700", GREEN), fixed("* ATK 80~160", GREEN, 8),
                               fixed("* DEF 80~160", GREEN), text(RING_LENE_STAT1, GREEN), text(RING_LENE_STAT2, GREEN),
                               text(RING_LENE_STAT3, GREEN), text(RING_LENE_OPTION1, GREEN),
                               text(RING_LENE_OPTION2, ORANGE, 8), text(LENE_SET2, PURPLE, 8), text(LENE_SET3, PURPLE),
                               text(RING_LENE_APPEAR1, TEAL, 8)}),
              piece_page(311, {text(SWORD_LENE), fixed("ATK 280~370", GREEN, 8), text(SWORD_LENE_STAT1, GREEN),
                               text(SWORD_LENE_STAT2, GREEN), text(SWORD_LENE_OPTION, ORANGE, 8),
                               text(LENE_SET2, PURPLE, 8), text(LENE_SET3, PURPLE), text(SWORD_LENE_APPEAR, TEAL, 8)})},
             {}},
            {lang_text(BOSS_DUNGEON_TAB3), sub, {}},
            {lang_text(BOSS_DUNGEON_TAB4),
             {},
             {{65, 80},
              {98, 75},
              {18, 75},
              {19, 75},
              {20, 75},
              {29, 75},
              {60, 75},
              {30, 75},
              {32, 75},
              {34, 75},
              {35, 75},
              {51, 75},
              {52, 75},
              {53, 75},
              {64, 75},
              {28, 75}}},
        },
    };
}

act_info_rules fire_mountain_rules() {
    // The fire mountain tells about itself in its own words, whatever the language.
    const std::string title = "vu v";
    info_page about{
        {},
        {fixed("화산 깊은 곳, 용암이 흐르는 길 끝에", GREEN), fixed("화염의 기사가 잠들어 있다.", GREEN), fixed(""),
         fixed("- 총 10개의 액트로 이루어진 던전입니다."), fixed("- 영웅 포함 전열 4명, 대기 4명의 8인 던전입니다."),
         fixed("- 최고급 장비의 재료인 붉은 돌을 얻을 수 있는"), fixed("  유일한 던전입니다."),
         fixed("- 용암지대 장비의 마지막 방어구는 액트 10의"), fixed("  화염의 기사에게서 낮은 확률로 드랍됩니다."),
         fixed(""), fixed("<던전 보상>", GREEN), fixed("액트 1~10 : 에트나 스톤", GREEN),
         fixed("액트 1~10 : 눈물의 결정", GREEN), fixed("액트 5~10 : 천년의 큐브 (낮은 확률)", GREEN),
         fixed("액트 7~10 : 붉은 돌 (낮은 확률)", GREEN), fixed("액트 10 화염의 기사 : 용암지대 갑옷", GREEN),
         fixed("  (상급, 일반) 낮은 확률", GREEN)}};
    const auto piece = [](int in_piece) {
        return piece_page(in_piece, {fixed("*던전 고유 아이템", TEAL), fixed("<세트 옵션>", PURPLE, 8),
                                     fixed("*액트 10 화염의 기사 '드로이'에게서 낮은 확률로 드랍됩니다.", TEAL, 8)});
    };
    const auto stone = [](int in_type, std::vector<std::string> in_lines) {
        info_page page{obj::reward_data{TYPE_INGREDIENT, in_type, 1}, {fixed("*던전 고유 아이템", TEAL)}};
        for (std::string& line : in_lines) page.lines.push_back(fixed(std::move(line), GREEN));
        return page;
    };
    return {
        title,
        "'vu v'에 관한 정보, 장비, 아이템, 몬스터 목록입니다.",
        "overview_img/dungeon/special/2.png",
        {
            {title, {about}, {}},
            {"장비", {piece(307), piece(306)}, {}},
            {"아이템",
             {stone(3, {"-화산 분화구에서만 발견되는 전설의 광물", "-최고급 장비 제작 재료",
                        "-던전 드랍으로만 획득 가능"}),
              stone(2, {"-천 년 동안 불길에 달궈진 큐브", "-최상급 정련석", "-전설 등급 이상 장비 제작 재료"}),
              stone(1, {"-꽃의 여신의 눈물로 만든 결정", "-희귀 등급 정련석",
                        "-에트나 스톤과 함께 여러 장비의 기본 재료"}),
              stone(0, {"-가장 널리 쓰이는 정련석", "-거의 모든 장비의 기본 재료"})},
             {}},
            {"몬스터",
             {},
             {{74, 80}, {73, 75}, {21, 75}, {44, 75}, {46, 75}, {48, 75}, {49, 75}, {58, 75}, {61, 75}, {63, 75}}},
        },
    };
}

} // namespace

boss_dungeon_reward::boss_dungeon_reward() : act_info(boss_dungeon_rules) {}

fire_mountain_help::fire_mountain_help() : act_info(fire_mountain_rules) {}

void act_info::init_contents() {
    const act_info_rules rules = rules_of_();
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, rules.title);
    engine::rect header = kit::take_top(room, PICTURE_BOX.height);
    kit::add_pic(group_, kit::take_left(header, PICTURE_BOX.width, theme::MARGIN), enums::img_path(rules.picture));
    kit::add_text(group_, header, rules.description, theme::BODY, text_align::left);

    std::vector<std::string> labels;
    for (const info_tab& tab : rules.tabs) labels.push_back(tab.label);
    tabs_ = kit::add_tabs(group_, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID), labels, {this, &act_info::select},
                          {}, kit::INFO_TAB_COLORS);
    kit::add_surface(group_, kit::surface::inset, room);
    engine::rect arrows = kit::take_bottom(room, ARROW_SIZE);
    room = room.grown(-theme::MARGIN);
    btn_left_ = ui_util::init_btn_using_texture(group_, common_texture(embed_image_common_name::btn_arrow_left),
                                                {this, [this] { turn(-1); }}, arrows.x + theme::MARGIN, arrows.y);
    btn_right_ =
        ui_util::init_btn_using_texture(group_, common_texture(embed_image_common_name::btn_arrow_left),
                                        {this, [this] { turn(1); }}, arrows.x + arrows.width - theme::MARGIN, arrows.y);
    btn_right_->set_scale_x(-1);

    for (const info_tab& tab : rules.tabs) {
        tab_view& view = views_.emplace_back();
        view.root = ui_util::init_sprite(group_, 0, 0);
        view.root->set_visible(false);
        if (!tab.monsters.empty()) build_monsters(view.root, room, tab);
        for (const info_page& page : tab.pages) {
            engine::sprite* const sheet = ui_util::init_sprite(view.root, 0, 0);
            build_page(sheet, room, page);
            sheet->set_visible(view.pages.empty());
            view.pages.emplace_back(sheet);
        }
    }
    complete_init();
}

void act_info::build_page(engine::container* in_parent, const engine::rect& in_box, const info_page& in_page) {
    engine::rect room = in_box;
    if (in_page.reward) {
        engine::rect picture = kit::take_left(room, SLOT_SIZE, theme::MARGIN);
        picture.height = SLOT_SIZE;
        if (engine::ref<reward_slot> slot = reward_slot_factory::make(*in_page.reward)) {
            slot->set_position(picture.x, picture.y);
            in_parent->add_child(slot.get());
        }
    }
    for (const info_line& line : in_page.lines) {
        room.y += line.gap_before;
        room.height -= line.gap_before;
        kit::add_text(in_parent, room, line.text, theme::BODY_LIGHT.sized(SMALL_SIZE).colored(line.color),
                      text_align::left, text_align::top);
        const double used = LINE_HEIGHT * lines_of(line.text, room.width);
        room.y += used;
        room.height -= used;
    }
    const int per_row = std::max(1, static_cast<int>((room.width + theme::GRID) / (PIECE_SIZE + theme::GRID)));
    for (int at = 0; at < std::ssize(in_page.pieces); ++at) {
        engine::ref<reward_slot> slot =
            reward_slot_factory::make({TYPE_EQUIPMENT, in_page.pieces[at], 1}, false, PIECE_SIZE, PIECE_SIZE);
        if (!slot) continue;
        ui_util::on_tap(slot, {this, [piece = in_page.pieces[at]] {
                                   play_click();
                                   obj::reward_manager::getInstance().show_detail_popup(TYPE_EQUIPMENT, piece, 1);
                               }});
        slot->set_position(room.x + (at % per_row) * (PIECE_SIZE + theme::GRID),
                           room.y + theme::GRID + (at / per_row) * (PIECE_SIZE + theme::GRID));
        in_parent->add_child(slot.get());
    }
}

void act_info::build_monsters(engine::container* in_parent, const engine::rect& in_box, const info_tab& in_tab) {
    auto* const list =
        add_list<monster_row>(in_parent, in_box, {.item_height = ROW_HEIGHT, .start_x = (in_box.width - 560) / 2});
    list->make_list(in_tab.monsters);
}

void act_info::refresh() {
    shown_ = -1;
    tabs_->reset(0);
}

void act_info::select(int in_tab) {
    if (in_tab == shown_ || in_tab < 0 || in_tab >= std::ssize(views_)) return;
    if (shown_ >= 0) views_[shown_].root->set_visible(false);
    shown_ = in_tab;
    views_[shown_].root->set_visible(true);
    turn(0);
}

void act_info::turn(int in_step) {
    if (shown_ < 0) return;
    tab_view& view = views_[shown_];
    const int last = static_cast<int>(view.pages.size()) - 1;
    const int next = std::clamp(view.page + in_step, 0, std::max(last, 0));
    if (next != view.page) {
        view.pages[view.page]->set_visible(false);
        view.pages[next]->set_visible(true);
        view.page = next;
    }
    btn_left_->set_visible(last > 0);
    btn_right_->set_visible(last > 0);
    btn_left_->set_alpha(view.page > 0 ? 1 : 0.3);
    btn_right_->set_alpha(view.page < last ? 1 : 0.3);
}

} // namespace packbound::ui::popups
