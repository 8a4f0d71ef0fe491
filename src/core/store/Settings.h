#pragma once
// What is kept between runs in Settings.ini beside Dic.ini (Places::settingsIni): the choices of
// the options dialog and the main window's place. A missing or unreadable file reads as the
// defaults; each change is written at once, under the file's lock and atomically, so two
// windows never lose each other's keys.
#include <optional>
#include <string>

#include "core/puzzle/Difficulty.h"

namespace quadlex {

struct Places;

// The main window's place when it last closed: the top-left corner of its frame and the size
// inside it, in the desktop's coordinates; when it was maximised, the place it goes back to.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    bool operator==(const WindowPlace&) const = default;
};

// The keys of the options kept in Settings.ini's [Options] section.
namespace settingkeys {
inline constexpr const char* kOneSolution = "OneSolution";
inline constexpr const char* kDifficulty = "Difficulty";   // "Easy" ... "Expert"; empty: none
inline constexpr const char* kEveryday = "Everyday";
inline constexpr const char* kLockGivens = "LockGivens";
inline constexpr const char* kJudgeAsTyped = "ShowRightWrong";
inline constexpr const char* kClued = "CluedOnly";
inline constexpr const char* kShowClues = "ShowClues";   // the play page's clues panel
}  // namespace settingkeys

struct Settings {
    bool OneSolution = false;   // generated puzzles get the hints that leave one solution
    Difficulty Level = Difficulty::None;
    bool Everyday = false;
    bool LockGivens = false;
    bool JudgeAsTyped = true;
    bool Clued = false;
    bool ShowClues = false;
    // None before the window first closed, or when the keys are damaged (a size below one).
    std::optional<WindowPlace> Window;
};

Settings ReadSettings(const Places& places);
// One key of the [Options] section (settingkeys). False with the system's error text when the
// file could not be written; it is then as it was.
bool WriteOptionSetting(const Places& places, const char* key, const std::string& value, std::string& error);
// All five keys in one replacement of the file, so a reader never sees half a place.
bool WriteWindowPlace(const Places& places, const WindowPlace& place, std::string& error);

}  // namespace quadlex
