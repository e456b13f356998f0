// PrefKeys: every key the game keeps in the preference store, in one place. Fixed keys are
// constants; composed keys (a prefix followed by decimal numbers, no separator) are built by
// the small functions below, so "unlockLevel_mode" + 2 is always UnlockLevelMode(2).
// Types and defaults are noted per key: the default is what readers pass when the key is absent.
#pragma once
#include <string>

namespace tabby::game::PrefKeys {

//---- Level progress and hand-over between scenes
inline constexpr const char* Mode = "mode";  // int, 0: last chosen mode
inline constexpr const char* SelectedLevelModePrefix = "Selected_level_mode";
inline constexpr const char* UnlockLevelModePrefix = "unlockLevel_mode";
std::string SelectedLevelMode(int mode);                         // int, 1 (0 in Next)
std::string UnlockLevelMode(int mode);                           // int, 1: highest unlocked level
inline constexpr const char* ComingGP = "Coming_GP";             // string, "": "Yes" after the last level
inline constexpr const char* ComingGP1 = "Coming_GP1";           // string, "": "Yes" after a skip
inline constexpr const char* ChartBoastPart = "ChartBoastPart";  // int, never read
inline constexpr const char* DirectMode2 = "Direct_mode2";       // int, 0
inline constexpr const char* Yes = "Yes";                        // value of the hand-over flags

//---- Coins
inline constexpr const char* TotalCoinsEarned = "totalCoins_Earned";  // int, 0: the wallet
inline constexpr const char* TotalCoins = "total_coins";              // int, 0: coin reward panel
inline constexpr const char* TotalCoinsPref = "total_coins_pref";     // int, 0: character shop
inline constexpr const char* Coins = "Coins";                         // int, 500: pickup total start
inline constexpr int CoinsDefault = 500;

//---- Unlocks, outfits and pets
std::string CharUnlock(int n);           // int, 0
std::string CurrentHat(int cat);         // int, 0
std::string HatUnlockStatus(int n);      // int, UnlockStatusDefault(n)
std::string CurrentGlasses(int cat);     // int, 0
std::string GlassesUnlockStatus(int n);  // int, UnlockStatusDefault(n)
// Hats and glasses 0 and 1 are free: their status reads as unlocked while absent.
int UnlockStatusDefault(int n);
inline constexpr const char* Glasses = "glasses";           // int, 0
std::string UnlockAccessory(int category, int n);           // int, 0
inline constexpr const char* SelectedDog = "SelectedDog";   // int, 0
inline constexpr const char* UnlockMode2 = "unlock_mode2";  // int, 0
inline constexpr const char* UnlockMode3 = "unlock_mode3";  // int, never read
inline constexpr const char* UnlockMode5 = "unlock_mode5";  // int, 0
inline constexpr const char* VideoCount = "video_count";    // int, 0

//---- Bonus clocks (date-time strings; presence is tested first)
inline constexpr const char* MudUnlockTime = "MUD_UNLOCK_TIME_";
inline constexpr const char* DailyBonusLastTime = "DAILY_BONUS_LAST_TIME_";
inline constexpr const char* DailyBonusNumber = "DAILY_BONUS_NUMBER_";                 // int, 0
inline constexpr const char* DailyBonusDontShowAgain = "DAILY_BONUS_DONT_SHOW_AGAIN";  // int, 1
inline constexpr int DailyBonusDontShowAgainDefault = 1;
inline constexpr const char* Claim = "claim";  // int, 0
inline constexpr const char* HourlyBonusLastTime = "HOURLY_BONUS_LAST_TIME_";

//---- Settings and one-time flags
inline constexpr const char* SavedVolume = "savedVolume";  // float, 0.3
inline constexpr float SavedVolumeDefault = 0.3f;
inline constexpr const char* SavedMusicVolume = "savedMusicVolume";  // float, 0.9
inline constexpr float SavedMusicVolumeDefault = 0.9f;
inline constexpr const char* Lang = "lang";                       // int, never read
inline constexpr const char* FirstTime = "firsttime";             // int, 0
std::string Tutorial(int n);                                      // int, 0
inline constexpr const char* OptionSelected = "option_selected";  // int, 0
inline constexpr const char* Option = "option";                   // int, never read
inline constexpr const char* ConsentValue = "ConsentValue";       // int, 0

//---- Bonus minigames
inline constexpr const char* MiniGame = "miniGame";                // int, 0: even word search, odd scramble
inline constexpr const char* WordMatchCount = "word_match_count";  // int, 0
inline constexpr const char* ScrambleCount = "scramble_count";     // int, 0
inline constexpr const char* WordsMatch = "WordsMatch";            // int, 0
inline constexpr const char* WordsScramble = "WordsScramble";      // int, 0

//---- Live flags shared during play
inline constexpr const char* IsPressing = "ispressing";  // int, 0
inline constexpr const char* Escape = "escape";          // int, 0
inline constexpr const char* ToStop = "toStop";          // int, never read

}  // namespace tabby::game::PrefKeys

namespace tabby::game {

// The numbered scenes of the game.
namespace Scenes {
inline constexpr int Menu = 0;
inline constexpr int Gameplay = 1;
inline constexpr int Environment = 2;
}  // namespace Scenes

}  // namespace tabby::game
