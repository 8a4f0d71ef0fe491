/*
 * Gives the core's place lookup the real environment and the system probe.
 */
#include "gui/platform/DesktopPlaces.h"

#include <cstdlib>

namespace quadlex {

Places DesktopPlaces(const std::string& exeDir)
{
    return ResolvePlaces(XdgCandidates(exeDir, [](const char* name) { return std::getenv(name); }), SystemProbe());
}

}  // namespace quadlex
