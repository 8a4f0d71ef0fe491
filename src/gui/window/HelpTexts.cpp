#include "gui/window/HelpTexts.h"

#include <QCoreApplication>

namespace quadlex::help {

// Line ends are CR LF, as ReflowText expects them.
#define QL_LINE "\r\n"

const char* const Introduction = QT_TRANSLATE_NOOP("HelpTexts",
    "Welcome to Quadlex" QL_LINE
    QL_LINE
    "A Quadlex is a square grid of letters in which every row," QL_LINE
    "read from left to right, and every column, read from top" QL_LINE
    "to bottom, is a word." QL_LINE
    QL_LINE
    "You may know word squares, whose rows are the same words" QL_LINE
    "as their columns. In a Quadlex the row words need not be" QL_LINE
    "the column words. That makes Quadlexes harder to build and" QL_LINE
    "harder to solve, although small ones often turn out to be" QL_LINE
    "symmetric as well." QL_LINE
    QL_LINE
    "There are two word lists to choose from: Medium, which is" QL_LINE
    "quicker to search, and Large, which has many more words." QL_LINE
    "Puzzles come in three sizes: 3x3, 4x4 and 5x5." QL_LINE
    QL_LINE
    "The Play page starts with a 3x3 puzzle that has one letter" QL_LINE
    "already in place. The letters still to be placed are in the" QL_LINE
    "\"Available Letters\" box. Select a cell with the mouse or the" QL_LINE
    "arrow keys and type one of those letters; the cursor then" QL_LINE
    "moves on to the next cell. To send a letter back to the box," QL_LINE
    "press Del or Space on its cell, or simply type another" QL_LINE
    "letter over it." QL_LINE
    QL_LINE
    "The program can solve the current puzzle for you, and it can" QL_LINE
    "generate new puzzles. For the larger sizes either may take a" QL_LINE
    "long time: while the program searches, a STOP panel is shown," QL_LINE
    "and a click on it ends the search." QL_LINE
    QL_LINE
    "You can also enter a puzzle by hand, change the current one," QL_LINE
    "save puzzles under a name of your choice and load them again" QL_LINE
    "later." QL_LINE
    QL_LINE
    "Click the Play tab to begin.");

const char* const PlayGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Play Guidelines" QL_LINE
    QL_LINE
    "Form crossing words, across and down, from the letters in" QL_LINE
    "the \"Available Letters\" box." QL_LINE
    QL_LINE
    "Select a cell with the mouse or the arrow keys and type a" QL_LINE
    "letter from the box. Some letters may already be placed" QL_LINE
    "when the puzzle starts." QL_LINE
    QL_LINE
    "Space or Del sends the letter of the selected cell back to" QL_LINE
    "the box. Typing over a letter replaces it, and the old" QL_LINE
    "letter goes back to the box." QL_LINE
    QL_LINE
    "When the solution is known, right letters show green and" QL_LINE
    "wrong ones red, and each click on \"Add a hint\" first takes" QL_LINE
    "back a wrong letter; when there is none, it places a right" QL_LINE
    "one." QL_LINE
    QL_LINE
    "Once the box is empty the grid is checked: against the known" QL_LINE
    "solution, or, when none is known, against the word list." QL_LINE
    QL_LINE
    "\"Let the program solve the current puzzle\" searches for a" QL_LINE
    "solution, or offers to show the one already known." QL_LINE
    QL_LINE
    "Scoring for a puzzle whose solution is not known: +2 for" QL_LINE
    "each letter placed, -1 for each letter removed." QL_LINE
    QL_LINE
    "Scoring for a solved puzzle: +2 for each right letter, -1" QL_LINE
    "for each wrong letter removed or replaced, -1 for each hint." QL_LINE
    QL_LINE
    "The high score is stored when the puzzle is saved.");

const char* const GenerateGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Generate Guidelines" QL_LINE
    QL_LINE
    "In the options dialog you may set the puzzle size, the word" QL_LINE
    "list and whether all words must be unique." QL_LINE
    QL_LINE
    "The program then searches the chosen word list for a random" QL_LINE
    "puzzle that has a solution. For the larger sizes this can" QL_LINE
    "take a while: click STOP to end the search, and from time to" QL_LINE
    "time you are asked whether to keep looking." QL_LINE
    QL_LINE
    "The new puzzle, GenCase (GenCase2 and on when the puzzle" QL_LINE
    "file holds that name already), shows its top left letter on" QL_LINE
    "the grid and the other letters in the \"Available Letters\"" QL_LINE
    "box." QL_LINE
    QL_LINE
    "Most such puzzles can be filled in more than one way: the" QL_LINE
    "square read down instead of across uses the same letters." QL_LINE
    "With \"Only puzzles with one solution\" checked in the" QL_LINE
    "options dialog (the choice is remembered), the program adds" QL_LINE
    "hints, usually one or two more letters on the grid, until the" QL_LINE
    "puzzle's own square is the only grid that completes it; the" QL_LINE
    "play page then shows \"One solution\"." QL_LINE
    QL_LINE
    "\"Puzzle of the day\" makes the day's puzzle for the size and" QL_LINE
    "word list you choose, always with unique words and one" QL_LINE
    "solution: everyone with the same word list gets the same" QL_LINE
    "puzzle that day." QL_LINE
    QL_LINE
    "If the current puzzle has unsaved changes, you are offered" QL_LINE
    "to save it first.");

const char* const ModifyGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Modify Guidelines" QL_LINE
    QL_LINE
    "The \"Set as current puzzle\" button is shown." QL_LINE
    QL_LINE
    "In the options dialog you may change the word list and" QL_LINE
    "whether all words must be unique; the size stays as it is." QL_LINE
    QL_LINE
    "Move letters between the grid and the \"Available Letters\"" QL_LINE
    "box as in play. Pressing \"Set as current puzzle\" makes the" QL_LINE
    "letters now on the grid the starting hints of the puzzle." QL_LINE
    QL_LINE
    "Changes last only if you save the puzzle, under its own name" QL_LINE
    "or a new one.");

const char* const ManualEntryGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Manual Entry Guidelines" QL_LINE
    QL_LINE
    "Use this to play puzzles from other sources." QL_LINE
    QL_LINE
    "In the options dialog set the size, the word list and whether" QL_LINE
    "all words must be unique." QL_LINE
    QL_LINE
    "Type all the letters of the puzzle (9, 16 or 25) into the" QL_LINE
    "\"Available Letters\" box. Then type the hint letters, taken" QL_LINE
    "from that set, into the grid." QL_LINE
    QL_LINE
    "Press \"Set as current puzzle\". Then play the puzzle, or let" QL_LINE
    "the program solve it." QL_LINE
    QL_LINE
    "A puzzle saved after a solution has been found keeps that" QL_LINE
    "solution, so hints are available when it is loaded again.");

#undef QL_LINE

std::string Translated(const char* text)
{
    return QCoreApplication::translate("HelpTexts", text).toStdString();
}

}  // namespace quadlex::help
