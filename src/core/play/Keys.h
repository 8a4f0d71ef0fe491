#pragma once
// The key codes of the grid's key table: the desktop's virtual-key codes, which the grid widget
// translates the toolkit's keys into and the rules read. Every code the program names is here.
#include "core/common/Text.h"

namespace quadlex::vk {

inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Alt = 18, Pause = 19,
                     CapsLock = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
                     Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
// Letters and digits are their upper-case characters (IsPuzzleLetter, '0'..'9'); F1 is this, F2 the
// next, and so on up to F24.
inline constexpr int F1 = 112;

inline constexpr bool IsLetter(int code) { return code > 0 && code < 128 && IsPuzzleLetter(static_cast<char>(code)); }

}  // namespace quadlex::vk
