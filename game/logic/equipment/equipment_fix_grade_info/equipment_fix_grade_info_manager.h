#pragma once

#include <string>
#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::equipment {

/// How many paid picks of one kind and equipment type were made since the last sure grade A.
class equipment_fix_grade_info {
public:
    static constexpr const char* KEY_GRADE_TYPE = "g_t";
    static constexpr const char* KEY_EQUIPMENT_TYPE = "e_t";
    static constexpr const char* KEY_COUNT = "c";

    equipment_fix_grade_info(int in_grade_type, int in_equipment_type)
        : grade_type_(in_grade_type), equipment_type_(in_equipment_type) {}

    engine::json save() const;
    bool reset() {
        count_ = 0;
        return true;
    }
    int grade_type() const { return grade_type_; }
    int equipment_type() const { return equipment_type_; }
    int count() const { return count_; }
    void count(int in_count) { count_ = in_count; }

private:
    int grade_type_;
    int equipment_type_;
    int count_ = 0;
};

/// The pity counters of the paid premium picks, of which every fifth and tenth guarantees a better grade.
class equipment_fix_grade_info_manager : public engine::singleton<equipment_fix_grade_info_manager> {
public:
    equipment_fix_grade_info_manager();

    /// Counts one pick, saves and syncs. Answers the new count; 0 for a pair without a counter.
    int add_count(int in_grade_type, int in_equipment_type);
    bool reset_count(int in_grade_type, int in_equipment_type);
    /// -1 for a pair without a counter.
    int get_count(int in_grade_type, int in_equipment_type) const;
    bool is_enable_type(int in_grade_type, int in_equipment_type) const;
    /// How many picks remain to a sure grade.
    std::string str_desc(int in_grade_type, int in_equipment_type, bool in_is_long = false) const;
    /// Every count back to 0, saved without a sync when asked; true.
    bool reset(bool in_is_save);

    engine::json save_info() const;
    bool load_info(const engine::json& in_data);
    bool is_empty() const;
    const std::vector<equipment_fix_grade_info>& item_vec() const { return counters_; }

private:
    std::vector<equipment_fix_grade_info> counters_;
};

} // namespace packbound::logic::equipment
