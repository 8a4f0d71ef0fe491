#pragma once
// The texts of the play page's labels, worded from the game in the user's language: the puzzle's
// name and rules, whether its solution is known, the score, the play time and the progress of
// the last search. Nothing of them is kept beside the game; the window words them afresh each
// time it mirrors the model.
#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "core/play/Game.h"

namespace quadlex {

struct PageTexts {
    Q_DECLARE_TR_FUNCTIONS(PageTexts)

public:
    QString current, solved, oneSolution, dictionary, unique, gridSize, score, solveTime, loops;

    // `decimal` and `thousands`: the separators of the user's locale for the progress figures.
    static PageTexts Of(const Game& g, char decimal, char thousands);
    // The current game's play time at `now` (a reading of the window's play clock).
    static QString PlayTime(const Game& g, std::int64_t now);
};

// A separator of the user's locale as one byte; separators outside Latin-1 (a narrow no-break
// space, say) are shown as a blank.
char LocaleChar(const QString& s, char fallback);

}  // namespace quadlex
