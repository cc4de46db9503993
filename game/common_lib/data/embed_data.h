#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/json.h"

namespace packbound {

/// The names of the 37 JSON documents that ship with the game.
namespace embed_data_name {

/// By language id, from 1.
inline constexpr std::string_view LANGUAGES[] = {"lang_eng", "lang_jp", "lang_tw", "lang_cn"};

/// The tables that the login reads, in its order.
inline constexpr std::string_view LOGIN_TABLES[] = {"dress",
                                                    "fullset",
                                                    "monster",
                                                    "hero",
                                                    "pet",
                                                    "stage_data_normal",
                                                    "stage_data_hard",
                                                    "stage_data_very_hard",
                                                    "stage_data_blood",
                                                    "card",
                                                    "deck",
                                                    "skill",
                                                    "equipment_base",
                                                    "equipment_appear_set",
                                                    "equipment",
                                                    "equipment_set",
                                                    "equipment_sub",
                                                    "item",
                                                    "ability",
                                                    "shop_item_data",
                                                    "bullet",
                                                    "stage_reward",
                                                    "buff",
                                                    "game_object",
                                                    "dungeon_reward",
                                                    "dungeon",
                                                    "boss_dungeon",
                                                    "dungeon_special",
                                                    "blacksmith_reinforcement",
                                                    "cube"};

/// The tables that their modes read when they need them.
inline constexpr std::string_view ON_DEMAND_TABLES[] = {"dungeon_cube", "fire_mountain", "infinite_bridge_reward"};

} // namespace embed_data_name

namespace embed_data {

/// A document as strict JSON; nothing, and a reported problem, when it is missing or malformed.
std::optional<engine::json> decode(std::string_view in_name);

} // namespace embed_data
} // namespace packbound
