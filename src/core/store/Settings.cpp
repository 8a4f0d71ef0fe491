/*
 * Keeps the player's options and the window's place in the settings INI file. Each call opens the
 * file named by the given Places afresh, so nothing is held here between calls and a read sees
 * what the last write stored. Both writers make the folder first and then hand the keys to the INI
 * layer.
 */
#include "core/store/Settings.h"

#include "core/store/IniFile.h"
#include "core/store/Places.h"

namespace quadlex {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kWindowSection = "Window";
// In the order of WindowPlace's first four members: reading and writing pair keys with values by
// position, so reordering one side alone would swap, say, Top and Width.
constexpr const char* kWindowKeys[] = {"Left", "Top", "Width", "Height"};
constexpr const char* kMaximisedKey = "Maximised";

// All four numbers must be there, or there is no place at all. Left -20 with Width 800 and Height
// 600 is kept, as a screen may lie left of the main one; Width 0 gives none.
std::optional<WindowPlace> ReadWindowPlace(const IniFile& ini)
{
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!ini.HasKey(kWindowSection, kWindowKeys[i]))
            return std::nullopt;
        values[i] = ini.ReadInteger(kWindowSection, kWindowKeys[i], 0);
    }
    WindowPlace place{values[0], values[1], values[2], values[3],
                      ini.ReadBool(kWindowSection, kMaximisedKey, false)};
    if (place.width < 1 || place.height < 1)
        return std::nullopt;
    return place;
}

}  // namespace

Settings ReadSettings(const Places& places)
{
    const IniFile ini(places.settingsIni);
    Settings s;
    s.OneSolution = ini.ReadBool(kSection, settingkeys::kOneSolution, s.OneSolution);
    s.Level = ParseDifficulty(ini.ReadString(kSection, settingkeys::kDifficulty, ""));
    s.Everyday = ini.ReadBool(kSection, settingkeys::kEveryday, s.Everyday);
    s.LockGivens = ini.ReadBool(kSection, settingkeys::kLockGivens, s.LockGivens);
    s.JudgeAsTyped = ini.ReadBool(kSection, settingkeys::kJudgeAsTyped, s.JudgeAsTyped);
    s.Clued = ini.ReadBool(kSection, settingkeys::kClued, s.Clued);
    s.ShowClues = ini.ReadBool(kSection, settingkeys::kShowClues, s.ShowClues);
    s.Window = ReadWindowPlace(ini);
    return s;
}

bool WriteOptionSetting(const Places& places, const char* key, const std::string& value, std::string& error)
{
    IniFile ini(places.settingsIni);
    return MakeFolderFor(places, places.settingsIni, error) && ini.WriteString(kSection, key, value, error);
}

bool WriteWindowPlace(const Places& places, const WindowPlace& place, std::string& error)
{
    const int values[4] = {place.x, place.y, place.width, place.height};
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 4; ++i)
        entries.emplace_back(kWindowKeys[i], std::to_string(values[i]));
    entries.emplace_back(kMaximisedKey, place.maximised ? "1" : "0");
    IniFile ini(places.settingsIni);
    return MakeFolderFor(places, places.settingsIni, error) && ini.WriteStrings(kWindowSection, entries, error);
}

}  // namespace quadlex
