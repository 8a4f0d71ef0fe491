#pragma once
// The choices of the options dialog that are kept between runs, in Settings.ini beside Dic.ini
// (Places::settingsIni). A missing or unreadable file reads as the defaults; each change is
// written at once, under the file's lock and atomically, so two windows never lose each
// other's keys.
#include <string>

namespace quadlex {

struct Places;

struct Settings {
    bool OneSolution = false;   // generated puzzles get the hints that leave one solution
};

Settings ReadSettings(const Places& places);
// False with the system's error text when the file could not be written; it is then as it was.
bool WriteOneSolutionSetting(const Places& places, bool on, std::string& error);

}  // namespace quadlex
