#pragma once
// The program's places on this desktop: the folders the XDG base directory rules name
// (XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_HOME, XDG_STATE_HOME, HOME), put to the core's
// lookup. The rules are the core's, which quadlex-cli follows too, rather than QStandardPaths':
// Qt 6.4 takes a relative XDG_DATA_HOME or XDG_CONFIG_HOME as given, where the rules ignore it,
// and the window would then keep its files elsewhere than the command line looks for them.
#include <string>

#include "core/store/Places.h"

namespace quadlex {

// For the executable in `exeDir`.
Places DesktopPlaces(const std::string& exeDir);

}  // namespace quadlex
