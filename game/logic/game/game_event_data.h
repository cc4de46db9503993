#pragma once

#include <cstdint>
#include <string>

#include "game/logic/util/position.h"

// What the game-wide events carry.
namespace packbound {

namespace obj {
namespace unit {
class unit;
}
class reward_data;
} // namespace obj

// Defined by the code that sends them.
class log_data;

struct page_view {
    std::string path;
    std::string title;
};

struct phone_noti_request {
    std::string title;
    std::string msg;
    int sec = 0;
};

struct show_ads_request {
    int ad_type = 0;
    int show_type = 0;
};

/// A fighter on the field.
struct unit_id {
    int unit_type = 0;
    int unit_index = 0;
};

/// The hero (type 0) or a pet (type 1) on a management screen.
struct character_id {
    int type = 0;
    int index = 0;
};

struct slot_touch {
    int type = 0;
    int inventory_index = 0;
};

struct hp_gauge_change {
    int unit_type = 0;
    int index = 0;
    double ratio = 0;
};

struct pet_skill_time {
    int index = 0;
    double remain_time = 0;
};

struct pet_death {
    int index = 0;
    double origin_x = 0;
    double origin_y = 0;
};

struct revival_countdown {
    obj::unit::unit* unit = nullptr;
    double revival_time = 0;
};

struct dark_layer_request {
    bool visible = false;
    bool force = false;
};

struct skill_bg_effect_request {
    std::string filename;
    std::string armature_name;
    packbound::position position;
};

/// A full-screen colour that fades in, holds and fades out; the durations are seconds.
struct skill_bg_flash_request {
    std::uint32_t color = 0;
    double appear_duration = 0;
    double idle_duration = 0;
    double disappear_duration = 0;
};

struct effect_request {
    std::uint32_t type = 0;
    double x = 0;
    double y = 0;
    int from_unit_type = 0;
};

struct effect_string_request {
    int damage = 0;
    int damage_type = 0;
    double x = 0;
    double y = 0;
    int dps_buff_type = 0;
};

struct buff_string_request {
    double x = 0;
    double y = 0;
    int value = 0;
    int color = 0;
    std::uint32_t size = 0;
};

struct reward_drop_request {
    double x = 0;
    double y = 0;
    bool is_boss = false;
    bool is_last_monster = false;
    int monster_index = 0;
};

struct tomb_request {
    int unit_type = 0;
    int unit_index = 0;
    double pos_x = 0;
    double pos_y = 0;
};

} // namespace packbound
