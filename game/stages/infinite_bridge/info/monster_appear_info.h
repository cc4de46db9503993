#pragma once

#include <map>
#include <vector>

namespace packbound::stages::infinite_bridge::info {

/// The monsters that the floors of one difficulty band may field, and the bosses that join their tenth floors.
class monster_appear_info {
public:
    monster_appear_info(std::vector<int> in_monster_indexes, std::vector<int> in_boss_indexes)
        : monster_index_vec_(std::move(in_monster_indexes)), boss_index_vec_(std::move(in_boss_indexes)) {}

    const std::vector<int>& monster_index_vec() const { return monster_index_vec_; }
    const std::vector<int>& boss_index_vec() const { return boss_index_vec_; }

private:
    std::vector<int> monster_index_vec_;
    std::vector<int> boss_index_vec_;
};

/// The three bands' lists, made once for a visit.
class monster_appear_info_list {
public:
    monster_appear_info_list();
    /// Null for a band that does not exist.
    const monster_appear_info* get_info(int in_band) const;

private:
    void init_normal();
    void init_hard();
    void init_very_hard();
    void init_internal(int in_band, std::vector<int> in_monster_indexes, std::vector<int> in_boss_indexes);

    std::map<int, monster_appear_info> bands_;
};

} // namespace packbound::stages::infinite_bridge::info

namespace packbound::stages::infinite_bridge {
using namespace info;
}
