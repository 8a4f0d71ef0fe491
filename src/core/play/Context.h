#pragma once
// Context: what the rules reach outside the Game value: the user's questions, the window's
// side effects and the loaded word list. Passed with the Game to every handler.
#include "core/common/Prompter.h"
#include "core/common/WindowHost.h"
#include "core/dictionary/Dictionary.h"

namespace quadlex {

struct Context {
    Prompter& prompter;
    WindowHost& host;
    Dictionary& dic;
};

}  // namespace quadlex
