#include "gui/platform/DesktopPlaces.h"

#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

namespace quadlex {

Places DesktopPlaces(const std::string& exeDir)
{
    PlaceCandidates c;
    c.exeDir = exeDir;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        c.dataDirs.push_back(dir.toStdString());
    c.userDataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    c.userConfigDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    // Qt names no state folder before 6.7: the XDG rule of the core, on the same environment.
    c.userStateDir = XdgCandidates(exeDir, [](const char* name) { return std::getenv(name); }).userStateDir;
    return ResolvePlaces(c, SystemProbe());
}

}  // namespace quadlex
