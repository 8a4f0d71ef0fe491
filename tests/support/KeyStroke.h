#pragma once
// One stroke on the grid as the grid widget delivers it: the key's press, then its release.
// `ch` is the character the key produces (0: none).
#include "core/app/MainModel.h"

namespace quadlex::testing {

inline void Stroke(MainModel& model, int code, char ch = 0)
{
    input::KeyEvent e;
    e.key = code;
    e.code = code;
    e.ch = ch;
    model.GridKeyEvent(e);
    e.release = true;
    e.ch = 0;
    model.GridKeyEvent(e);
}

}  // namespace quadlex::testing
