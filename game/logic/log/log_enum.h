/*
 * Fixes the strings that analytics records are filed under, in four groups: event categories,
 * event actions, page paths and the reasons for a currency change. Categories, actions and reasons
 * go through log::track_event, which drops an event whose category or action is empty, so none of
 * them may be an empty string. Paths go through log::track_page_view. Analytics groups records by
 * their exact text, so changing a value starts a new series, while renaming a constant changes
 * nothing in the reports.
 */
#pragma once

/// The vocabulary of analytics.
namespace packbound::logic::log::log_enum {

// Event categories
inline constexpr const char* CATEGORY_STAGE_CLEAR = "stage clear";
// Begins with the text of the category above, so a report filter that matches by prefix on "stage
// clear" takes in both.
inline constexpr const char* CATEGORY_STAGE_CLEAR_AGAIN = "stage clear again";
inline constexpr const char* CATEGORY_STAGE_FAIL = "stage fail";
inline constexpr const char* CATEGORY_LEVEL_UP = "level up";
inline constexpr const char* CATEGORY_SHOW_AD_COMPLETE = "show ad complete";
// Start and completion are separate categories, so ads that were begun but not finished show up as
// the difference between the counts.
inline constexpr const char* CATEGORY_SHOW_AD_START = "show ad start";
inline constexpr const char* CATEGORY_TUTO = "tuto";
inline constexpr const char* CATEGORY_ITEM_USE = "item use";
inline constexpr const char* CATEGORY_ITEM_BUY = "item buy";
inline constexpr const char* CATEGORY_SKILL_USE = "skill use";
inline constexpr const char* CATEGORY_SKILL_BUY = "skill buy";
inline constexpr const char* CATEGORY_REVIVAL = "revival";
inline constexpr const char* CATEGORY_RESTART_AFTER_FAIL = "restart after fail";
inline constexpr const char* CATEGORY_RESTART_AFTER_CLEAR = "restart after clear";
inline constexpr const char* CATEGORY_DEVELOPER_SHOW = "developer show";
inline constexpr const char* CATEGORY_DECK_BUY = "deck buy";
inline constexpr const char* CATEGORY_DECK_REWARD = "deck reward";
inline constexpr const char* CATEGORY_EQUIPMENT_REFRESH = "equipment refresh";
inline constexpr const char* CATEGORY_EQUIPMENT_SLOT_ADD = "equipment slot add";
inline constexpr const char* CATEGORY_EQUIPMENT_PICK_GRADE_A = "equipment pick grade a";
inline constexpr const char* CATEGORY_EQUIPMENT_PICK_GRADE_B = "equipment pick grade b";
inline constexpr const char* CATEGORY_EQUIPMENT_PICK_PREMIUM = "equipment pick premium";
// Has the same text as CATEGORY_EQUIPMENT_PICK further down. Events filed under either land in one
// category, and only their action or label can tell them apart.
inline constexpr const char* CATEGORY_EQUIPMENT_PICK_NORMAL = "equipment pick";
inline constexpr const char* CATEGORY_EQUIPMENT_PICK_NORMAL_MULTI = "equipment pick multi";
inline constexpr const char* CATEGORY_EQUIPMENT_BUY = "equipment buy";
inline constexpr const char* CATEGORY_GOLD_BUY = "gold buy";
// From here to "key sub" stand the six currency categories, whose action is a GOODS_REASON_* text.
// The direction belongs to the category because a value below 0 is left out of the hit, so a minus
// sign could not mark a loss.
inline constexpr const char* CATEGORY_GOLD_ADD = "gold add";
inline constexpr const char* CATEGORY_GOLD_SUB = "gold sub";
inline constexpr const char* CATEGORY_RUBY_ADD = "ruby add";
inline constexpr const char* CATEGORY_RUBY_SUB = "ruby sub";
inline constexpr const char* CATEGORY_KEY_ADD = "key add";
inline constexpr const char* CATEGORY_KEY_SUB = "key sub";
inline constexpr const char* CATEGORY_EQUIPMENT_PICK_BUY = "equipment pick buy";
inline constexpr const char* CATEGORY_EQUIPMENT_PICK = "equipment pick";
// The same word serves as an action and as a page path below. The three travel in different
// fields, so they do not mix.
inline constexpr const char* CATEGORY_DUNGEON = "dungeon";

// Event actions
inline constexpr const char* ACTION_TEST = "test";
// Spelt with an underscore, unlike the category "equipment pick multi"; a report has to be asked
// for each text exactly as it stands.
inline constexpr const char* ACTION_EQUIPMENT_PICK_NORMAL_MULTI = "normal_multi";
inline constexpr const char* ACTION_EQUIPMENT_PICK_NORMAL = "normal";
inline constexpr const char* ACTION_EQUIPMENT_PICK_PREMITUM_51 = "premium 51";
inline constexpr const char* ACTION_EQUIPMENT_PICK_PREMITUM = "premium";
inline constexpr const char* ACTION_DUNGEON = "dungeon";
// Has a text of its own beside "dungeon" and "cube dungeon", so the three are counted apart even
// under one category.
inline constexpr const char* ACTION_BOSS_DUNGEON = "boss dungeon";
inline constexpr const char* ACTION_CUBE_DUNGEON = "cube dungeon";

// Page paths
inline constexpr const char* PATH_WORLD = "world";
// Page views are not held back by the three-second slot of ga_handler, so quick changes of page
// are each passed on at once.
inline constexpr const char* PATH_GAME = "game";
inline constexpr const char* PATH_INVENTORY = "inventory";
// Also the text of an event category; page views and events are different kinds of hit, so the two
// counts stay separate.
inline constexpr const char* PATH_LEVEL_UP = "level up";
inline constexpr const char* PATH_DECK_HOME = "deck home";
inline constexpr const char* PATH_SHOP_EQUIPMENT_WEAPON = "shop equipment weapon";
inline constexpr const char* PATH_SHOP_EQUIPMENT_ARMOR = "shop equipment armor";
inline constexpr const char* PATH_SHOP_EQUIPMENT_ACCESSORY = "shop equipment accessory";
inline constexpr const char* PATH_DUNGEON = "dungeon";

// Why a balance changed: the action of the six currency categories
inline constexpr const char* GOODS_REASON_EQUIPMENT_SELL = "equipment sell";
inline constexpr const char* GOODS_REASON_CUBE_SELL = "cube sell";
// Several reasons repeat the text of a category, as this one, "deck buy" and "revival" do. Here
// the text fills the action, so "ruby add" with "stage clear" is a different record from an event
// in the category "stage clear".
inline constexpr const char* GOODS_REASON_STAGE_CLEAR = "stage clear";
// This reason and the three dungeon entry reasons below are written with underscores, the other
// phrases mostly with spaces.
inline constexpr const char* GOODS_REASON_DUNGEON_END = "dungeon_end";
inline constexpr const char* GOODS_REASON_GOLD_BOX_TAKE = "take gold box";
inline constexpr const char* GOODS_REASON_RUBY_TAKE = "take ruby";
inline constexpr const char* GOODS_REASON_DECK_BUY = "deck buy";
inline constexpr const char* GOODS_REASON_FULLSET_BUY = "fullset buy";
inline constexpr const char* GOODS_REASON_HERO_LEVEL_UP = "hero level up";
inline constexpr const char* GOODS_REASON_ITEM_BUY = "item buy";
inline constexpr const char* GOODS_REASON_PET_LEVEL_UP = "pet level up";
inline constexpr const char* GOODS_REASON_SKILL_BUY = "skill buy";
inline constexpr const char* GOODS_REASON_GOLD_BUY = "gold buy";
// An event has a single action, so the kind of equipment and the grade of the pick are joined in
// one text: three kinds by two grades give the six reasons from here on.
inline constexpr const char* GOODS_REASON_PICK_WEAPON_PREMIUM = "pick weapon premium";
inline constexpr const char* GOODS_REASON_PICK_ARMOR_PREMIUM = "pick armor premium";
inline constexpr const char* GOODS_REASON_PICK_ACC_PREMIUM = "pick acc premium";
inline constexpr const char* GOODS_REASON_PICK_WEAPON_NORMAL = "pick weapon normal";
inline constexpr const char* GOODS_REASON_PICK_ARMOR_NORMAL = "pick armor normal";
inline constexpr const char* GOODS_REASON_PICK_ACC_NORMAL = "pick acc normal";
inline constexpr const char* GOODS_REASON_EQUIPMENT_BUY = "equipment buy";
inline constexpr const char* GOODS_REASON_EQUIPMENT_SLOT_RESET = "equipment slot reset";
inline constexpr const char* GOODS_REASON_EQUIPMENT_SLOT_ADD = "equipment slot add";
inline constexpr const char* GOODS_REASON_REVIVAL = "revival";
inline constexpr const char* GOODS_REASON_PET_BUY = "pet buy";
inline constexpr const char* GOODS_REASON_AD_SHOW = "ad show";
inline constexpr const char* GOODS_REASON_CARD_PICK_NORMAL = "card pick normal";
inline constexpr const char* GOODS_REASON_CARD_PICK_3_1 = "card pick 3_1";
inline constexpr const char* GOODS_REASON_CARD_PICK_SELECT_1 = "card pick select 1";
inline constexpr const char* GOODS_REASON_CARD_SLOT_RESET = "card slot reset";
// Entering has a reason for each of three dungeon kinds, while "dungeon_end" is the one reason
// here for an ending.
inline constexpr const char* GOODS_REASON_DUNGEON_ENTER = "dungeon_enter";
inline constexpr const char* GOODS_REASON_BOSS_DUNGEON_ENTER = "boss_dungeon_enter";
inline constexpr const char* GOODS_REASON_CUBE_DUNGEON_ENTER = "cube_dungeon_enter";
inline constexpr const char* GOODS_REASON_KORRO_VERSION = "korro version";

} // namespace packbound::logic::log::log_enum
