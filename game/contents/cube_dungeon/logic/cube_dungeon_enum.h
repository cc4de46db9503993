#pragma once

namespace packbound::logic::cube_dungeon {

/// The weekday dungeons' numbers, the server's weekdays and the rule of the certain grade-A cube.
struct cube_dungeon_enum {
    // The six weekday dungeons, in the order of their table.
    static constexpr int INDEX_DUNGEON_WED = 0;
    static constexpr int INDEX_DUNGEON_MON = 1;
    static constexpr int INDEX_DUNGEON_FRI = 2;
    static constexpr int INDEX_DUNGEON_THU = 3;
    static constexpr int INDEX_DUNGEON_TUE = 4;
    static constexpr int INDEX_DUNGEON_SAT = 5;

    // The server's weekdays, counted from Sunday.
    static constexpr int DB_DAY_SUN = 1;
    static constexpr int DB_DAY_MON = 2;
    static constexpr int DB_DAY_TUE = 3;
    static constexpr int DB_DAY_WED = 4;
    static constexpr int DB_DAY_THU = 5;
    static constexpr int DB_DAY_FRI = 6;
    static constexpr int DB_DAY_SAT = 7;

    /// The entry into one dungeon at which its grade-A cube is certain.
    static constexpr int GRADE_A_51_FIX_PLAY_COUNT = 7;
    /// The grade-A cube's chance otherwise.
    static constexpr double DROP_PROB_CUBE_GRADE_A_51 = 0.15;

    /// -1 for a row that is no cube dungeon. The special modes' table holds the cube dungeons in rows 3 to 8.
    static constexpr int convert_special_dungeon_idx_to_cube_dungeon_idx(int in_row) {
        return in_row >= 3 && in_row <= 8 ? in_row - 3 : -1;
    }

    /// -1 for an index that is no cube dungeon.
    static constexpr int convert_cube_dungeon_idx_to_special_dungeon_idx(int in_index) {
        return in_index >= INDEX_DUNGEON_WED && in_index <= INDEX_DUNGEON_SAT ? in_index + 3 : -1;
    }
};

} // namespace packbound::logic::cube_dungeon
