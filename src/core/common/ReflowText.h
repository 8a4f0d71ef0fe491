#pragma once
#include <string>

namespace quadlex {

// ReflowMemo's text rule: lines of a paragraph join with a blank, empty lines stay paragraph
// breaks (CR LF CR LF). Idempotent.
std::string ReflowText(const std::string& text);

}  // namespace quadlex
