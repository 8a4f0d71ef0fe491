#pragma once
// Context: what the rules reach outside the Game value: the user's questions, the window's
// side effects, the loaded word list, where the program's files are and the driver of the
// searches. Passed with the Game to every handler.
#include "core/common/Prompter.h"
#include "core/common/WindowHost.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/SearchDriver.h"
#include "core/store/Places.h"

namespace quadlex {

struct Context {
    Prompter& prompter;
    WindowHost& host;
    Dictionary& dic;
    const Places& places;
    SearchDriver& search;
};

}  // namespace quadlex
