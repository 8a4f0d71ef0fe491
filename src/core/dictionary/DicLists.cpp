// Dictionary's Medium and Large lists: where each is found (Dic.ini, the folders the program's
// places name, the file dialog when neither has it, the choice then stored in Dic.ini) and loaded.
#include "core/dictionary/Dictionary.h"

#include <filesystem>
#include <system_error>

#include "core/store/FileIO.h"
#include "core/store/IniFile.h"

namespace quadlex {

namespace {

bool IsRegularFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string ExecutableDir()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path())
        return "./";
    return WithSeparator(exe.parent_path().string());
}

std::optional<std::string> Dictionary::ShowDicDialog()
{
    std::optional<std::string> chosen = m_files.openFile(m_dialog);
    if (chosen)
        m_dialog.fileName = *chosen;
    return chosen;
}

// ---- Medium and Large ------------------------------------------------------------------------

DicLoadResult Dictionary::LoadMediumDic() { return LoadDic(true); }
DicLoadResult Dictionary::LoadLargeDic() { return LoadDic(false); }

DicLoadResult Dictionary::LoadDic(bool medium)
{
    const std::string key = medium ? "Medium Dictionary" : "Large Dictionary";
    std::string& path = medium ? m_mediumDicPath : m_largeDicPath;
    const std::string defaultName = medium ? "General.Dic" : "Full.Dic";
    const std::string& iniPath = m_places.dicIni;
    IniFile ini(iniPath);
    // It then reads as empty: the default lists are looked for, and it is never written over.
    DicLoadResult iniRead;
    if (!ini.ReadError().empty())
        iniRead = Problem(Message::Tr("Could not read %1\r%2").Arg(QuotedPath(iniPath)).Arg(ErrorText(ini.ReadError())));
    path = ini.ReadString("Files", key, m_places.exeDir + defaultName);
    // A list Dic.ini doesn't name, or names where it no longer is: the shipped one, wherever it
    // was installed.
    if (!IsRegularFile(path))
        if (std::string shipped = FindInFolders(m_places.listDirs, defaultName, IsRegularFile); !shipped.empty())
            path = std::move(shipped);
    if (!IsRegularFile(path)) {
        m_dialog.title = medium ? Message::Tr("Select Medium dictionary").Text() : Message::Tr("Select Large dictionary").Text();
        m_dialog.initialDir = m_places.exeDir;
        if (std::optional<std::string> chosen = ShowDicDialog()) {
            path = *chosen;
            std::string error;
            if (!MakeFolderFor(m_places, iniPath, error) || !ini.WriteString("Files", key, path, error)) {
                const DicLoadResult written =
                    Problem(Message::Tr("Could not write %1\r%2").Arg(QuotedPath(iniPath)).Arg(ErrorText(error)));
                return iniRead.ok ? written : iniRead;
            }
        }
    }
    const DicLoadResult loaded = LoadDicFile(path);
    return iniRead.ok ? loaded : iniRead;
}

}  // namespace quadlex
