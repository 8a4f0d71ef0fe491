#pragma once
// Context: what the rules reach outside the Game value: the user's questions, the window's
// side effects and the loaded word list. Passed with the Game to every handler.
#include "common/Prompter.h"
#include "common/WindowHost.h"
#include "dictionary/UDict.h"

namespace quadlex {

struct Context {
    Prompter& prompter;
    WindowHost& host;
    TDic& dic;
};

}  // namespace quadlex
