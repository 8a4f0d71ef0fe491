#pragma once
// The places of an installed program whose folders lie under a test's temporary folder (bin/,
// config/, data/) and are not made yet: its executable's folder is neither marked portable nor
// writable, so the files go to the user's folders.
#include <string>

#include "TempDir.h"
#include "core/store/Places.h"

namespace quadlex::testing {

inline Places InstalledPlaces(const TempDir& dir)
{
    PlaceCandidates c;
    c.exeDir = dir.Path("bin");
    c.userConfigDir = dir.Path("config");
    c.userDataDir = dir.Path("data");
    return ResolvePlaces(c, {[](const std::string&) { return false; }, [](const std::string&) { return false; }});
}

}  // namespace quadlex::testing
