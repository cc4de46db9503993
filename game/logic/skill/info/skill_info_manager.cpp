/*
 * Keeps the list of skills the hero owns and answers for their values. Gaining, loading a save and
 * loading a server's list all pass through `append`, which keeps each skill unique and known to
 * the table. Saving goes through `data::save_data`, which calls back into `save_info`, so the list
 * must be changed before a save is asked for.
 */
#include "game/logic/skill/info/skill_info_manager.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/data/save_data.h"
#include "game/logic/skill/skill_connect_manager.h"
#include "game/logic/util/saved_key.h"

namespace packbound::logic::skill::info {

using save_data::save_data_manager;

namespace {
const data::skill_data* find_row(int in_index) {
    return data::local_data::getInstance().get_data_using_index(in_index);
}

/// A gained or loaded skill joins the list without a save or a word to the server; null when owned or unknown.
const skill_info* append(std::vector<skill_info>& io_items, int in_index) {
    const data::skill_data* row = find_row(in_index);
    if (!row || std::ranges::any_of(io_items, [=](const skill_info& in_item) { return in_item.index() == in_index; }))
        return nullptr;
    // Growing the vector may move its elements, so pointers taken earlier must not be used after
    // this.
    return &io_items.emplace_back(in_index, *row);
}
} // namespace

skill_info::skill_info(int in_index, const data::skill_data& in_data)
    : index_(in_index), need_mp_(in_data.need_mp()), ratio_(in_data.ratio()), probability_(in_data.probability()) {}

const skill_info* skill_info_manager::add_item(int in_index, bool in_need_save, int in_pay_type, double in_cost) {
    if (!append(items_, in_index)) return nullptr;
    // A caller that adds several skills can pass false and save once at the end; the connect
    // manager is told either way.
    if (in_need_save) {
        data::save_data::getInstance().save();
        save_data_manager::getInstance().sync();
    }
    skill_connect_manager::getInstance().add(in_index, in_pay_type, in_cost);
    return get_item(in_index);
}

const skill_info* skill_info_manager::get_item(int in_index) const {
    for (const skill_info& item : items_)
        if (item.index() == in_index) return &item;
    return nullptr;
}

int skill_info_manager::get_need_mp(int in_index, double in_reduce_ratio) const {
    const skill_info* item = get_item(in_index);
    if (!item) return -1;
    // The saving is rounded, not the result: a need of 30 reduced by 0.12 saves 3.6, taken as 4,
    // and leaves 26. A negative reduction counts as 0.
    return item->need_mp() - engine::to_int(engine::round(item->need_mp() * std::max(0.0, in_reduce_ratio)));
}

double skill_info_manager::get_probability(int in_index) const {
    const skill_info* item = get_item(in_index);
    return item ? item->probability() : -1;
}

double skill_info_manager::get_ratio(int in_index, double in_add_ratio) const {
    const skill_info* item = get_item(in_index);
    // The bonus is added, not multiplied: 1.5 with 0.2 gives 1.7.
    return item ? item->ratio() + std::max(0.0, in_add_ratio) : -1;
}

double skill_info_manager::get_cooltime(int in_index, double in_reduce_ratio) const {
    const data::skill_data* row = find_row(in_index);
    // Never below 1 for a known skill: 10 reduced by 0.3 gives 7, but reduced by 0.95 it gives 1,
    // not 0.5.
    return row ? std::max(1.0, row->cooltime() - row->cooltime() * std::max(0.0, in_reduce_ratio)) : -1;
}

int skill_info_manager::get_duration(int in_index) const {
    const data::skill_data* row = find_row(in_index);
    return row ? row->duration() : -1;
}

engine::json skill_info_manager::save_info() const {
    auto saved = engine::json::object();
    for (const skill_info& item : items_) saved.set(item.index(), item.save());
    return saved;
}

bool skill_info_manager::load_info(const engine::json& in_data) {
    // Data of the wrong shape is refused before the clear, so the current list survives it.
    if (!in_data.is_object()) return false;
    items_.clear();
    // A skill that the table lacks answers false, but the owned skills after it are still read, so that the next
    // save does not drop them.
    bool is_whole = true;
    // The index is read from the member's key, as `save_info` wrote it. `append` stands left of
    // the `&&` so that it still runs after an earlier failure.
    for (const auto& member : in_data.members())
        is_whole = append(items_, util::index_of_key(member.key)) != nullptr && is_whole;
    return is_whole;
}

bool skill_info_manager::load_info_from_server(const engine::json& in_list) {
    if (!in_list.is_array()) return false;
    items_.clear();
    // As in load_info: an unknown skill answers false without dropping those after it. Only a whole list is saved.
    bool is_whole = true;
    // Starts at 1 to pass over the first entry: [5, 3, 8] loads 3 and 8. A repeated index makes
    // `append` answer null, so it counts like an unknown one.
    for (int position = 1; position < static_cast<int>(in_list.size()); ++position)
        is_whole = append(items_, in_list[position].as_int(-1)) != nullptr && is_whole;
    // After a failure the skills that were read stay in memory, but the stored save keeps its
    // former list.
    if (is_whole) data::save_data::getInstance().save();
    return is_whole;
}

bool skill_info_manager::reset() {
    items_.clear();
    data::save_data::getInstance().save();
    return true;
}

} // namespace packbound::logic::skill::info
