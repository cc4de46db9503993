#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace packbound {

/// The 37 JSON documents that ship with the game, in their registry's order: the four languages, then the tables.
#define PACKBOUND_EMBED_DOCUMENTS(X)                                                                                   \
    X(lang_eng)                                                                                                        \
    X(lang_jp)                                                                                                         \
    X(lang_tw)                                                                                                         \
    X(lang_cn)                                                                                                         \
    X(equipment)                                                                                                       \
    X(ability)                                                                                                         \
    X(blacksmith_reinforcement)                                                                                        \
    X(boss_dungeon)                                                                                                    \
    X(buff)                                                                                                            \
    X(bullet)                                                                                                          \
    X(card)                                                                                                            \
    X(cube)                                                                                                            \
    X(deck)                                                                                                            \
    X(dress)                                                                                                           \
    X(dungeon_cube)                                                                                                    \
    X(dungeon_reward)                                                                                                  \
    X(dungeon_special)                                                                                                 \
    X(dungeon)                                                                                                         \
    X(equipment_appear_set)                                                                                            \
    X(equipment_base)                                                                                                  \
    X(equipment_set)                                                                                                   \
    X(equipment_sub)                                                                                                   \
    X(fire_mountain)                                                                                                   \
    X(fullset)                                                                                                         \
    X(game_object)                                                                                                     \
    X(hero)                                                                                                            \
    X(infinite_bridge_reward)                                                                                          \
    X(item)                                                                                                            \
    X(monster)                                                                                                         \
    X(pet)                                                                                                             \
    X(shop_item_data)                                                                                                  \
    X(skill)                                                                                                           \
    X(stage_data_blood)                                                                                                \
    X(stage_data_hard)                                                                                                 \
    X(stage_data_normal)                                                                                               \
    X(stage_data_very_hard)                                                                                            \
    X(stage_reward)

/// Each document's name as a constant; the readers spell their names themselves.
struct embed_data_name {
    embed_data_name() = delete;

#define PACKBOUND_EMBED_NAME(name) static constexpr std::string_view name = #name;
    PACKBOUND_EMBED_DOCUMENTS(PACKBOUND_EMBED_NAME)
#undef PACKBOUND_EMBED_NAME
};

/// The bytes of a document as the program was built with it; none for a name without a document. The build writes it
/// from the baked documents.
std::optional<std::string_view> compiled_document(std::string_view in_name);

/// The documents themselves, compiled into the program: one member each, which gives the document's bytes as they were
/// built, a byte-order mark included, and a look-up by name, which makes a fresh text of them each time.
struct embed_data {
    embed_data() = delete;

#define PACKBOUND_EMBED_MEMBER(name)                                                                                   \
    static std::string_view name() { return compiled_document(#name).value(); }
    PACKBOUND_EMBED_DOCUMENTS(PACKBOUND_EMBED_MEMBER)
#undef PACKBOUND_EMBED_MEMBER

    /// A document's text, without a leading byte-order mark; empty, and a reported problem, when the name has no
    /// document.
    static std::string text(std::string_view in_name);
};

} // namespace packbound
