#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::skill::data {
class skill_data;
}

namespace packbound::logic::skill::info {

/// One skill that the hero owns, with the values copied from its row when it was gained.
class skill_info {
public:
    skill_info(int in_index, const data::skill_data& in_data);

    int index() const { return index_; }
    int need_mp() const { return need_mp_; }
    double ratio() const { return ratio_; }
    double probability() const { return probability_; }
    /// Only the index is stored; the rest comes from the table again.
    engine::json save() const { return engine::json::object({{"i", index_}}); }

private:
    int index_;
    int need_mp_;
    double ratio_;
    double probability_;
};

/// The hero's skills, each at most once, in the order in which they were gained.
class skill_info_manager : public engine::singleton<skill_info_manager> {
public:
    /// Null for a skill that is owned already or unknown. The pointer holds until the list next changes.
    /// The price is what was paid for it, pay type -1 for a gift.
    const skill_info* add_item(int in_index, bool in_need_save, int in_pay_type, double in_cost);
    const skill_info* get_item(int in_index) const;
    /// -1 for a skill that is not owned.
    int get_need_mp(int in_index, double in_reduce_ratio) const;
    // These answer for any skill of the table, and -1 for others.
    double get_cooltime(int in_index, double in_reduce_ratio) const;
    int get_duration(int in_index) const;
    // These answer -1 for a skill that is not owned.
    double get_probability(int in_index) const;
    double get_ratio(int in_index, double in_add_ratio) const;
    const std::vector<skill_info>& item_vec() const { return items_; }
    int item_size() const { return static_cast<int>(items_.size()); }

    engine::json save_info() const;
    /// False at a skill that the table lacks; the owned skills after it are still read.
    bool load_info(const engine::json& in_data);
    /// Takes a server's list of skill indexes, whose first entry is no skill, and saves it when every skill is known;
    /// false as above, and then nothing is saved.
    bool load_info_from_server(const engine::json& in_list);
    bool reset();

private:
    std::vector<skill_info> items_;
};

} // namespace packbound::logic::skill::info
