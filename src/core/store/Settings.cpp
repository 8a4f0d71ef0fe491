#include "core/store/Settings.h"

#include "core/store/IniFile.h"
#include "core/store/Places.h"

namespace quadlex {

namespace {

constexpr const char* kSection = "Options";
constexpr const char* kOneSolutionKey = "OneSolution";

}  // namespace

Settings ReadSettings(const Places& places)
{
    const IniFile ini(places.settingsIni);
    Settings s;
    s.OneSolution = ini.ReadBool(kSection, kOneSolutionKey, s.OneSolution);
    return s;
}

bool WriteOneSolutionSetting(const Places& places, bool on, std::string& error)
{
    IniFile ini(places.settingsIni);
    return MakeFolderFor(places, places.settingsIni, error) && ini.WriteBool(kSection, kOneSolutionKey, on, error);
}

}  // namespace quadlex
