#pragma once
// Places: where the program's files are. Run from its own folder (the build's bin/, or a copy of
// it carrying the portable marker), everything sits beside the executable as it always has.
// Installed, the word lists come from the desktop's data folders and the files the program
// writes go to the user's own data and configuration folders. Settled once at start from the
// folders the desktop names; the lookup itself asks the file system only through a probe, so
// that it can be tried on any layout.
#include <functional>
#include <string>
#include <vector>

namespace quadlex {

// The folder every installed file of the program sits in, under each data folder of the desktop.
inline constexpr const char* kPlacesFolder = "quadlex";
// A file of this name beside the executable keeps the saved puzzles and Dic.ini there even when
// neither exists yet. The build puts one into bin/.
inline constexpr const char* kPortableMarker = "portable.txt";
inline constexpr const char* kPuzzleFileName = "PuzzleFile.ini";
inline constexpr const char* kDicIniName = "Dic.ini";
inline constexpr const char* kSettingsIniName = "Settings.ini";
inline constexpr const char* kStatisticsIniName = "Statistics.ini";
inline constexpr const char* kResumeFileName = "Resume.ini";

struct Places {
    std::string exeDir;                 // the executable's folder, ending with a separator
    std::vector<std::string> listDirs;  // where word lists are looked for, in order; exeDir first
    std::string dicIni;                 // Dic.ini
    std::string puzzleFile;             // PuzzleFile.ini
    std::vector<std::string> guideDirs; // where the user guide is looked for, in order
    // Folders that may be missing and are made when a file is first written into them.
    std::vector<std::string> madeOnWrite;
    std::string settingsIni;            // Settings.ini, in Dic.ini's folder
    std::string statisticsIni;          // Statistics.ini, in PuzzleFile.ini's folder
    std::string resumeFile;             // the game in progress, kept from one run to the next
};

// What the desktop offers, as it names it.
struct PlaceCandidates {
    std::string exeDir;
    std::vector<std::string> dataDirs;   // the data folders, the user's own first (XDG_DATA_HOME, XDG_DATA_DIRS)
    std::string userDataDir;             // the user's data folder (XDG_DATA_HOME)
    std::string userConfigDir;           // the user's configuration folder (XDG_CONFIG_HOME)
    std::string userStateDir;            // the user's state folder (XDG_STATE_HOME)
};

struct PlaceProbe {
    std::function<bool(const std::string& file)> exists;     // a regular file is there
    std::function<bool(const std::string& dir)> writable;    // a file can be made in the folder
};

// The probe on the real file system.
PlaceProbe SystemProbe();

// The desktop's folders as the XDG base directory rules name them, read through `env`
// (XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_HOME, XDG_STATE_HOME and HOME, with their usual
// defaults). For a
// program without Qt's QStandardPaths: the command line finds the files where the window does.
PlaceCandidates XdgCandidates(const std::string& exeDir,
                              const std::function<const char*(const char* name)>& env);

// Everything beside the executable in `exeDir`, as run from the build's bin/.
Places PortablePlaces(const std::string& exeDir);

// Word lists: beside the executable, then under each data folder's quadlex/; the user guide
// beside the executable, then under each data folder's doc/quadlex/. Each INI file stays
// beside the executable when that folder is writable and already holds it or carries the
// portable marker; otherwise the puzzles go to the user's data folder and Dic.ini to the
// configuration folder, each under quadlex/. Settings.ini goes where Dic.ini goes, and
// Statistics.ini where the puzzles go (it is the player's data, not a setting). The game in
// progress follows the same rule, its user folder being the state folder.
Places ResolvePlaces(const PlaceCandidates& candidates, const PlaceProbe& probe);

// The first of `dirs` holding `name`; empty when none does.
std::string FindInFolders(const std::vector<std::string>& dirs, const std::string& name,
                          const std::function<bool(const std::string&)>& exists);

// Makes the folder of `file` (and those above it) when it is one of `places.madeOnWrite` and
// missing. False with the system's error text when it can't be made; true otherwise, also when
// the folder is not one of them, which a write then finds missing and reports.
bool MakeFolderFor(const Places& places, const std::string& file, std::string& error);

// `dir` with a trailing separator (an empty one stays empty).
std::string WithSeparator(std::string dir);

}  // namespace quadlex
