/*
 * Numbers the notes from 0 to 21 without gaps. story_note_manager uses a number as the position
 * both in its table of name ids and in its list of notes, so a gap or a changed value would attach
 * names to the wrong notes.
 */
#pragma once

namespace packbound::logic::story_note::story_note_enum {

// Zero is a real note, so a marker for no note has to be negative.
inline constexpr int INDEX_INFO_WORLD = 0;
inline constexpr int INDEX_PETER = 1;
inline constexpr int INDEX_INFO_CASTLE = 2;
inline constexpr int INDEX_BOSS_MIGUEL = 3;
inline constexpr int INDEX_BOSS_JUDICE = 4;
inline constexpr int INDEX_BOSS_BRANNOX = 5;
inline constexpr int INDEX_BOSS_DUST_KING = 6;
inline constexpr int INDEX_BOSS_MARTIN = 7;
inline constexpr int INDEX_BOSS_VALELIN = 8;
inline constexpr int INDEX_BOSS_UMPARU = 9;
inline constexpr int INDEX_BOSS_QUEEN = 10;
inline constexpr int INDEX_BOSS_BEAST = 11;
inline constexpr int INDEX_BOSS_GABRIEL = 12;
inline constexpr int INDEX_DRAGON_SLAYER1 = 13;
inline constexpr int INDEX_DRAGON_SLAYER2 = 14;
inline constexpr int INDEX_DEUS = 15;
inline constexpr int INDEX_FIRE_MT_BATTLE = 16;
inline constexpr int INDEX_DUNGEON_SLIME_KING = 17;
inline constexpr int INDEX_DUNGEON_KNIFE_BEAR = 18;
inline constexpr int INDEX_DUNGEON_MIGUEL = 19;
inline constexpr int INDEX_ANDURIEL = 20;
// This value ends the constructor's loop and sets the size check in story_note_manager. A note
// added after it has to take over both places and needs a name id of its own.
inline constexpr int INDEX_DUNGEON_MARTIN = 21;

} // namespace packbound::logic::story_note::story_note_enum
