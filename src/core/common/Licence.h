#pragma once
// The program's licence, as both programs' --version and the About box state it (the full text
// is in COPYING; an installed package names it in /usr/share/doc/quadlex/copyright).
#include <string>

namespace quadlex {

inline constexpr const char* kLicenceId = "GPL-3.0-or-later";   // SPDX
inline constexpr const char* kCopyrightLine = "Copyright (C) 2026 The Quadlex developers";

// What --version prints, in the GNU style: the program and its version, then the copyright and
// the licence on lines of their own, so that a script reading the first line still finds the
// version there.
inline std::string VersionText(const std::string& program, const std::string& version)
{
    return program + " " + version + "\n" + kCopyrightLine + "\n" +
           "License " + kLicenceId + ": GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace quadlex
