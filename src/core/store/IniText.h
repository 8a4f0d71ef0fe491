#pragma once
// The text of an INI file as the INI layer edits it: where SimpleIni finds each section and
// key, and the file's own text with new values spliced in. A puzzle file is edited by hand, so
// a write must change nothing but the keys it writes.
#include <string>
#include <vector>

#include "core/store/IniFile.h"

namespace quadlex::initext {

// `text` with every key of `writes` set, exactly as writing them one by one in order would
// leave it, in one scan of the text (a batch of a hundred thousand puzzles stays linear):
// - a key that the file holds in its section gets the new value in place (the last of
//   repeated keys, the one SimpleIni reads);
// - a new key of a section that the file holds goes after the last key of the section's first
//   block (comments and blank lines below it belong to what follows), or right under its header;
// - a new section goes at the end of what SimpleIni reads, but before an unfinished header
//   line there, which would swallow it, with a blank line before it.
std::string Spliced(const std::string& text, const std::vector<IniSectionWrite>& writes);

// What the file would lose or misread if `name` (a section name, or a key when `isKey`) or
// `value` were stored as given, or empty when it can be. `what` names it in the message.
std::string NameProblem(const std::string& name, const char* what, bool isKey);
std::string ValueProblem(const std::string& value);

}  // namespace quadlex::initext
