/*
 * Asks Qt for the desktop's data and configuration folders and hands them, with the executable's
 * folder, to ResolvePlaces, which settles each file's place by probing the real file system.
 */
#include "app/DesktopPlaces.h"

#include <QStandardPaths>
#include <QStringList>

namespace quadlex {

Places DesktopPlaces(const std::string& exeDir)
{
    PlaceCandidates c;
    c.exeDir = exeDir;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        c.dataDirs.push_back(dir.toStdString());
    c.userDataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    c.userConfigDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    return ResolvePlaces(c, SystemProbe());
}

}  // namespace quadlex
