#pragma once
// The fixed help texts of the main window: the introduction and the four guideline memos of the
// play page. Written as short lines with a blank line between paragraphs; ReflowText joins each
// paragraph into one line that the memo wraps to its width.
#include <string>

namespace quadlex::help {

extern const char* const Introduction;
extern const char* const PlayGuidelines;
extern const char* const GenerateGuidelines;
extern const char* const ModifyGuidelines;
extern const char* const ManualEntryGuidelines;

// One of these texts in the user's language (unchanged where there is no translation).
std::string Translated(const char* text);

}  // namespace quadlex::help
