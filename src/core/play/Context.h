#pragma once
// Context: what the rules reach outside the Game value: the user's questions, the window's
// side effects, the loaded word list, where the program's files are, the driver of the
// searches and the calendar. Passed with the Game to every handler.
#include <functional>

#include "core/common/Prompter.h"
#include "core/common/WindowHost.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/Daily.h"
#include "core/search/SearchDriver.h"
#include "core/store/Places.h"

namespace quadlex {

struct Context {
    Prompter& prompter;
    WindowHost& host;
    Dictionary& dic;
    const Places& places;
    SearchDriver& search;
    // The user's date: the puzzle of the day's default and the streaks' today.
    std::function<CivilDate()> today = LocalToday;
};

}  // namespace quadlex
