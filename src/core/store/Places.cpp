/*
 * Decides in which folder each data, settings and state file belongs, and makes the user's folders
 * when one is about to be written. XdgCandidates turns the environment into candidate folders, and
 * ResolvePlaces weighs them against the executable's folder through a PlaceProbe, so the choice
 * itself touches the disk only through that probe. Folders are kept as strings ending in '/',
 * since they are joined to names and compared as plain text. MakeFolderFor later acts only on
 * folders that ResolvePlaces put in madeOnWrite.
 */
#include "core/store/Places.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace quadlex {

namespace {

std::string Under(const std::string& dir, const std::string& folder)
{
    // An absent base folder stays empty instead of turning into a relative path made of `folder`
    // alone.
    return dir.empty() ? std::string() : WithSeparator(WithSeparator(dir) + folder);
}

// `exeDir`, then `folder` under each of `dataDirs`, each once.
std::vector<std::string> Beside(const std::string& exeDir, const std::vector<std::string>& dataDirs,
                                const std::string& folder)
{
    // `exeDir` must already end in '/', or the duplicate check would miss the same folder coming
    // from `dataDirs`.
    std::vector<std::string> dirs{exeDir};
    for (const std::string& dir : dataDirs)
        if (std::string under = Under(dir, folder);
            !under.empty() && std::find(dirs.begin(), dirs.end(), under) == dirs.end())
            dirs.push_back(std::move(under));
    return dirs;
}

// Beside the executable, or in `userDir`, by the rule of ResolvePlaces.
std::string Settle(const PlaceCandidates& c, const PlaceProbe& probe, const std::string& userDir,
                   const char* name, std::vector<std::string>& madeOnWrite)
{
    const std::string exeDir = WithSeparator(c.exeDir);
    // A file beside the executable counts only if that folder is writable; otherwise the user's
    // folder is chosen even though the file is there.
    if (probe.writable(exeDir) && (probe.exists(exeDir + name) || probe.exists(exeDir + kPortableMarker)))
        return exeDir + name;
    const std::string dir = Under(userDir, kPlacesFolder);
    if (!dir.empty() && std::find(madeOnWrite.begin(), madeOnWrite.end(), dir) == madeOnWrite.end())
        madeOnWrite.push_back(dir);
    // With no user folder this is the bare `name`, which ResolvePlaces tests for.
    return dir + name;
}

}  // namespace

std::string WithSeparator(std::string dir)
{
    // Empty means no folder and must stay so: adding '/' would make it the root.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

PlaceProbe SystemProbe()
{
    // The error_code overload keeps a failed lookup from throwing; it then reads as no file.
    return {[](const std::string& file) {
                std::error_code ec;
                return std::filesystem::is_regular_file(file, ec);
            },
            [](const std::string& dir) { return ::access(dir.c_str(), W_OK) == 0; }};
}

PlaceCandidates XdgCandidates(const std::string& exeDir,
                              const std::function<const char*(const char* name)>& env)
{
    // A variable that is unset or empty counts as absent; relative paths are not XDG paths.
    const auto absolute = [&env](const char* name) -> std::string {
        const char* value = env(name);
        return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
    };
    const std::string home = absolute("HOME");
    PlaceCandidates c;
    c.exeDir = exeDir;
    c.userDataDir = absolute("XDG_DATA_HOME");
    if (c.userDataDir.empty() && !home.empty())
        c.userDataDir = home + "/.local/share";
    c.userConfigDir = absolute("XDG_CONFIG_HOME");
    if (c.userConfigDir.empty() && !home.empty())
        c.userConfigDir = home + "/.config";
    c.userStateDir = absolute("XDG_STATE_HOME");
    if (c.userStateDir.empty() && !home.empty())
        c.userStateDir = home + "/.local/state";
    // The user's own folder goes in first, so FindInFolders prefers its files to the system's.
    if (!c.userDataDir.empty())
        c.dataDirs.push_back(c.userDataDir);
    const char* dirs = env("XDG_DATA_DIRS");
    std::string list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= list.size()) {
        // The last entry has no ':' after it, so npos is cut to the list's size. "/a::/b" gives
        // "/a", an empty entry that is skipped, then "/b"; start becomes 7, past the size of 6,
        // and the loop ends.
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string dir = list.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/')
            c.dataDirs.push_back(dir);
        start = end + 1;
    }
    return c;
}

Places PortablePlaces(const std::string& exeDir)
{
    const std::string dir = WithSeparator(exeDir);
    // The values follow the field order of Places. The empty list is madeOnWrite, so MakeFolderFor
    // has nothing to make here.
    return {dir, {dir}, dir + kDicIniName, dir + kPuzzleFileName, {dir}, {}, dir + kSettingsIniName,
            dir + kStatisticsIniName, dir + kResumeFileName};
}

Places ResolvePlaces(const PlaceCandidates& candidates, const PlaceProbe& probe)
{
    Places p;
    p.exeDir = WithSeparator(candidates.exeDir);
    p.listDirs = Beside(p.exeDir, candidates.dataDirs, kPlacesFolder);
    p.guideDirs = Beside(p.exeDir, candidates.dataDirs, std::string("doc/") + kPlacesFolder);
    p.dicIni = Settle(candidates, probe, candidates.userConfigDir, kDicIniName, p.madeOnWrite);
    p.puzzleFile = Settle(candidates, probe, candidates.userDataDir, kPuzzleFileName, p.madeOnWrite);
    // One file of settings beside the other, so that a portable copy keeps both and an
    // installed one finds both in the configuration folder.
    p.settingsIni = p.dicIni.substr(0, p.dicIni.size() - std::string_view(kDicIniName).size()) + kSettingsIniName;
    // Settle's result always ends in the file name, so cutting that many characters leaves the
    // folder. The statistics follow the puzzle file and are not probed for themselves.
    p.statisticsIni =
        p.puzzleFile.substr(0, p.puzzleFile.size() - std::string_view(kPuzzleFileName).size()) + kStatisticsIniName;
    // Without a state folder (no HOME) the game in progress is not kept: a bare name would land
    // in whatever folder the program was started from.
    p.resumeFile = Settle(candidates, probe, candidates.userStateDir, kResumeFileName, p.madeOnWrite);
    if (p.resumeFile == kResumeFileName)
        p.resumeFile.clear();
    return p;
}

std::string FindInFolders(const std::vector<std::string>& dirs, const std::string& name,
                          const std::function<bool(const std::string&)>& exists)
{
    // The first folder that has the file wins; each must end in '/'.
    for (const std::string& dir : dirs)
        if (exists(dir + name))
            return dir + name;
    return {};
}

bool MakeFolderFor(const Places& places, const std::string& file, std::string& error)
{
    // The separator is put back because madeOnWrite is matched as exact text.
    const std::string dir = WithSeparator(std::filesystem::path(file).parent_path().string());
    if (std::find(places.madeOnWrite.begin(), places.madeOnWrite.end(), dir) == places.madeOnWrite.end())
        return true;
    // Each missing level is made private to the user, as the desktop's folders are.
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Climbs from the deepest folder to the first that exists. For "/h/u/c/q/" with only "/h/u"
    // present, it collects "/h/u/c/q", then "/h/u/c".
    for (std::filesystem::path p = std::filesystem::path(dir).parent_path();
         !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        // The root is its own parent, so the climb would not end without this.
        if (p == p.root_path())
            break;
    }
    // Parents come first, in reverse of the order collected. EEXIST is accepted, as another
    // process may make the same folder meanwhile.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::generic_category().message(errno);
            return false;
        }
    return true;
}

}  // namespace quadlex
