/*
 * Gives each bus event one compile-time text, sorted into namespaces whose name is repeated at the
 * front of the text, so equal short names in two groups would still differ. Raisers and listeners
 * meet only through this text: changing it here changes both sides that use the constant, while a
 * literal typed elsewhere would silently stop matching.
 */
#pragma once
// The names of the bus's events. Listeners compare names exactly (case-sensitive).
#include <string_view>

namespace ZEV::EventList {

// These two names belong to no group and so carry no prefix. Each view points to a string literal,
// which lives as long as the program, so a name may be stored without copying its characters.
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view SAVE_DATA = "SAVE_DATA";

namespace GamePlay {
inline constexpr std::string_view APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
inline constexpr std::string_view INIT_LOAD_DONE = "GamePlay.INIT_LOAD_DONE";
inline constexpr std::string_view NEW_GIRL_FRIEND = "GamePlay.NEW_GIRL_FRIEND";
inline constexpr std::string_view CHAT_SCREEN = "GamePlay.CHAT_SCREEN";
inline constexpr std::string_view START_SCREEN = "GamePlay.START_SCREEN";
inline constexpr std::string_view GENERATED_ONE = "GamePlay.GENERATED_ONE";
inline constexpr std::string_view GENERATED_MULTI = "GamePlay.GENERATED_MULTI";
inline constexpr std::string_view GALLERY = "GamePlay.GALLERY";
inline constexpr std::string_view GIRL_FRIEND_CREATED = "GamePlay.GIRL_FRIEND_CREATED";
inline constexpr std::string_view SEND_CHAT = "GamePlay.SEND_CHAT";
inline constexpr std::string_view LOGIN_SUCCESS = "GamePlay.LOGIN_SUCCESS";
inline constexpr std::string_view LOAD_ID_DONE = "GamePlay.LOAD_ID_DONE";
inline constexpr std::string_view END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
inline constexpr std::string_view UPDATE_CURRENCY_UI = "GamePlay.UPDATE_CURRENCY_UI";
// This text is also the beginning of UPDATE_CURRENCY_UI, so a listener must compare the whole
// name; a prefix test would take one event for the other.
inline constexpr std::string_view UPDATE_CURRENCY = "GamePlay.UPDATE_CURRENCY";
inline constexpr std::string_view SHOP_SCREEN = "GamePlay.SHOP_SCREEN";
}  // namespace GamePlay

namespace Service {
// The namespace does not add the prefix by itself. A new entry has to spell it out in its text, as
// these do.
inline constexpr std::string_view LOAD_SCENE = "Service.LOAD_SCENE";
inline constexpr std::string_view INIT_DONE = "Service.INIT_DONE";
inline constexpr std::string_view LOGIN_DONE = "Service.LOGIN_DONE";
inline constexpr std::string_view FIREBASE_LOADED = "Service.FIREBASE_LOADED";
inline constexpr std::string_view FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
inline constexpr std::string_view INIT_AD_DONE = "Service.INIT_AD_DONE";
inline constexpr std::string_view LOAD_BANNER_DONE = "Service.LOAD_BANNER_DONE";
inline constexpr std::string_view COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
inline constexpr std::string_view REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
inline constexpr std::string_view UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
inline constexpr std::string_view SHOW_INTER_DONE = "Service.SHOW_INTER_DONE";
inline constexpr std::string_view SHOW_REWARD = "Service.SHOW_REWARD";
}  // namespace Service

namespace Leaderboard {
inline constexpr std::string_view SHOW_LEADERBOARD = "Leaderboard.SHOW_LEADERBOARD";
inline constexpr std::string_view LOAD_DATA_FROM_SERVER = "Leaderboard.LOAD_DATA_FROM_SERVER";
inline constexpr std::string_view PUSH_PLAYER_DATA = "Leaderboard.PUSH_PLAYER_DATA";
}  // namespace Leaderboard

}  // namespace ZEV::EventList
