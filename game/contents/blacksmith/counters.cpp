/*
 * Shows the reinforcement points as a column of text: a title, four benefit lines and the total.
 * `init` gives the lines their places and subscribes to the point manager's refresh event;
 * `refresh` then reads the total, works out its tier and changes texts and visibility, never
 * positions. `on_dispose` undoes both steps, with `did_add_event_` keeping the subscription and
 * its removal paired.
 */
#include "game/contents/blacksmith/counters.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"

namespace packbound::contents::blacksmith {
namespace {

using logic::blacksmith::reinforcement::reinforcement_info_manager;
using logic::blacksmith::reinforcement::reinforcement_manager;

constexpr double POINT_TEXT_SIZE = 16;
constexpr double POINT_LINE_HEIGHT = 24;
/// Between the benefits and the point line.
constexpr double POINT_GAP = 6;
constexpr double LINE_WIDTH = 300;
constexpr theme::color TEAL = 0x00CCCC;

} // namespace

void reinforcement_point_stat::init() {
    const theme::text_style line = theme::BODY_LIGHT.sized(POINT_TEXT_SIZE);
    // Each line keeps its own place, whichever of them show.
    const auto add_line = [&](double in_y, std::string_view in_text, const theme::text_style& in_style) {
        engine::text_field* const text =
            ui_util::init_text(this, 0, in_y, LINE_WIDTH, POINT_LINE_HEIGHT, in_style.size, in_style.fill,
                               font_finder::title_font_vexel(), text_align_enum::LEFT, text_align_enum::CENTER);
        text->set_text(in_text);
        return text;
    };
    txt_title_ = add_line(0, "", line.colored(TEAL));
    // Types count from 1, which leaves the top place to the title: the lines stand at 24, 48, 72
    // and 96. Their texts are set once here, and `refresh` just shows or hides them.
    for (int type = 1; type <= 4; ++type)
        txt_buff_vec_.emplace_back(add_line(type * POINT_LINE_HEIGHT,
                                            reinforcement_manager::getInstance().set_point_buff(type, true),
                                            line.colored(TEAL)));
    // 5 * 24 + 6 puts it at 126, one gap below the last benefit line, which ends at 120.
    txt_point_ = add_line(5 * POINT_LINE_HEIGHT + POINT_GAP, "", line);
    if (!std::exchange(did_add_event_, true))
        reinforcement_info_manager::getInstance().add_event_listener(reinforcement_info_manager::EVENT_REFRESH_POINT,
                                                                     this, [this] { refresh(); });
}

void reinforcement_point_stat::on_dispose() {
    // The listener goes before the texts, because `refresh` writes straight to them.
    if (std::exchange(did_add_event_, false))
        reinforcement_info_manager::getInstance().remove_event_listener(reinforcement_info_manager::EVENT_REFRESH_POINT,
                                                                        this);
    txt_title_.dispose_and_reset();
    for (engine::ref<engine::text_field>& shown : txt_buff_vec_) shown.dispose_and_reset();
    txt_buff_vec_.clear();
    txt_point_.dispose_and_reset();
    engine::sprite::on_dispose();
}

bool reinforcement_point_stat::refresh() {
    const int point = reinforcement_info_manager::getInstance().point();
    txt_point_->set_text(lang_text(lang_enum::TXT_REINFORCEMENT_POINT, std::to_string(point)));
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    const int type = rules.get_point_type(point);
    txt_title_->set_text(rules.str_point_type(type));
    for (int line = 0; line < std::ssize(txt_buff_vec_); ++line) txt_buff_vec_[line]->set_visible(line + 1 <= type);
    return true;
}

} // namespace packbound::contents::blacksmith
