#pragma once
// The program's places on this desktop: the folders QStandardPaths names (so XDG_DATA_DIRS,
// XDG_DATA_HOME and XDG_CONFIG_HOME are obeyed) put to the core's lookup.
#include <string>

#include "core/store/Places.h"

namespace quadlex {

// For the executable in `exeDir`.
Places DesktopPlaces(const std::string& exeDir);

}  // namespace quadlex
