/*
 * Holds the help texts as CR LF strings and translates them on request. QT_TRANSLATE_NOOP leaves
 * each string as it is and only marks it for lupdate under the context "HelpTexts"; Translated
 * looks it up later under the same context, so the two names must agree. The English text itself
 * is the lookup key, so a change of wording drops its translation until the translation files are
 * updated. The header's extern declarations give these constants external linkage, which a
 * namespace-scope const would not have by itself.
 */
#include "gui/window/HelpTexts.h"

#include <QCoreApplication>

namespace quadlex::help {

// Line ends are CR LF, as ReflowText expects them. Written out rather than as a macro, which
// lupdate would not see through.

const char* const Introduction = QT_TRANSLATE_NOOP("HelpTexts",
    "Welcome to Quadlex\r\n"
    "\r\n"
    "A Quadlex is a square grid of letters in which every row,\r\n"
    "read from left to right, and every column, read from top\r\n"
    "to bottom, is a word.\r\n"
    "\r\n"
    "You may know word squares, whose rows are the same words\r\n"
    "as their columns. In a Quadlex the row words need not be\r\n"
    "the column words. That makes Quadlexes harder to build and\r\n"
    "harder to solve, although small ones often turn out to be\r\n"
    "symmetric as well.\r\n"
    "\r\n"
    "There are two word lists to choose from: Medium, which is\r\n"
    "quicker to search, and Large, which has many more words.\r\n"
    "Puzzles come in three sizes: 3x3, 4x4 and 5x5.\r\n"
    "\r\n"
    "The Play page starts with a 3x3 puzzle that has one letter\r\n"
    "already in place. The letters still to be placed are in the\r\n"
    "\"Available Letters\" box. Select a cell with the mouse or the\r\n"
    "arrow keys and type one of those letters; the cursor then\r\n"
    "moves on to the next cell. To send a letter back to the box,\r\n"
    "press Del or Space on its cell, or simply type another\r\n"
    "letter over it.\r\n"
    "\r\n"
    "The program can solve the current puzzle for you, and it can\r\n"
    "generate new puzzles. For the larger sizes either may take a\r\n"
    "long time: while the program searches, a STOP panel is shown,\r\n"
    "and a click on it ends the search.\r\n"
    "\r\n"
    "You can also enter a puzzle by hand, change the current one,\r\n"
    "save puzzles under a name of your choice and load them again\r\n"
    "later.\r\n"
    "\r\n"
    "Click the Play tab to begin.");

// The button captions and scores are plain text with no tie to the code behind them, so a change
// there has to be made here as well. By these rules, three letters placed and one removed in a
// puzzle without a known solution score 3 × 2 - 1 = 5.
const char* const PlayGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Play Guidelines\r\n"
    "\r\n"
    "Form crossing words, across and down, from the letters in\r\n"
    "the \"Available Letters\" box.\r\n"
    "\r\n"
    "Select a cell with the mouse or the arrow keys and type a\r\n"
    "letter from the box. Some letters may already be placed\r\n"
    "when the puzzle starts.\r\n"
    "\r\n"
    "Space or Del sends the letter of the selected cell back to\r\n"
    "the box. Typing over a letter replaces it, and the old\r\n"
    "letter goes back to the box.\r\n"
    "\r\n"
    "When the solution is known, right letters show green and\r\n"
    "wrong ones red, and each click on \"Add a hint\" first takes\r\n"
    "back a wrong letter; when there is none, it places a right\r\n"
    "one.\r\n"
    "\r\n"
    "Once the box is empty the grid is checked: against the known\r\n"
    "solution, or, when none is known, against the word list.\r\n"
    "\r\n"
    "\"Let the program solve the current puzzle\" searches for a\r\n"
    "solution, or offers to show the one already known.\r\n"
    "\r\n"
    "Scoring for a puzzle whose solution is not known: +2 for\r\n"
    "each letter placed, -1 for each letter removed.\r\n"
    "\r\n"
    "Scoring for a solved puzzle: +2 for each right letter, -1\r\n"
    "for each wrong letter removed or replaced, -1 for each hint.\r\n"
    "\r\n"
    "The high score is stored when the puzzle is saved.");

// Reading a square down instead of across swaps the cell at row r, column c with the one at row c,
// column r, and leaves the diagonal alone. The top left letter is therefore the same in both
// readings, and only a letter off the diagonal can tell them apart; that is why the text speaks of
// further hints.
const char* const GenerateGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Generate Guidelines\r\n"
    "\r\n"
    "In the options dialog you may set the puzzle size, the word\r\n"
    "list and whether all words must be unique.\r\n"
    "\r\n"
    "The program then searches the chosen word list for a random\r\n"
    "puzzle that has a solution. For the larger sizes this can\r\n"
    "take a while: click STOP to end the search, and from time to\r\n"
    "time you are asked whether to keep looking.\r\n"
    "\r\n"
    "The new puzzle, GenCase (GenCase2 and on when the puzzle\r\n"
    "file holds that name already), shows its top left letter on\r\n"
    "the grid and the other letters in the \"Available Letters\"\r\n"
    "box.\r\n"
    "\r\n"
    "Most such puzzles can be filled in more than one way: the\r\n"
    "square read down instead of across uses the same letters.\r\n"
    "With \"Only puzzles with one solution\" checked in the\r\n"
    "options dialog (the choice is remembered), the program adds\r\n"
    "hints, usually one or two more letters on the grid, until the\r\n"
    "puzzle's own square is the only grid that completes it; the\r\n"
    "play page then shows \"One solution\".\r\n"
    "\r\n"
    "\"Puzzle of the day\" makes the day's puzzle for the size and\r\n"
    "word list you choose, always with unique words and one\r\n"
    "solution: everyone with the same word list gets the same\r\n"
    "puzzle that day.\r\n"
    "\r\n"
    "If the current puzzle has unsaved changes, you are offered\r\n"
    "to save it first.");

// The line end is also the only gap between two literals, which C++ joins as they stand: without
// the CR LF after "word list and" the memo would read "word list andwhether". The last line has
// none, so no empty line follows the text.
const char* const ModifyGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Modify Guidelines\r\n"
    "\r\n"
    "The \"Set as current puzzle\" button is shown.\r\n"
    "\r\n"
    "In the options dialog you may change the word list and\r\n"
    "whether all words must be unique; the size stays as it is.\r\n"
    "\r\n"
    "Move letters between the grid and the \"Available Letters\"\r\n"
    "box as in play. Pressing \"Set as current puzzle\" makes the\r\n"
    "letters now on the grid the starting hints of the puzzle.\r\n"
    "\r\n"
    "Changes last only if you save the puzzle, under its own name\r\n"
    "or a new one.");

// 9, 16 and 25 are the cells of the 3x3, 4x4 and 5x5 sizes named in the introduction, so a new
// size has to change both texts. The count includes the hints: for 4x4 with 3 hints, 16 letters
// are typed and 13 remain to be placed.
const char* const ManualEntryGuidelines = QT_TRANSLATE_NOOP("HelpTexts",
    "Manual Entry Guidelines\r\n"
    "\r\n"
    "Use this to play puzzles from other sources.\r\n"
    "\r\n"
    "In the options dialog set the size, the word list and whether\r\n"
    "all words must be unique.\r\n"
    "\r\n"
    "Type all the letters of the puzzle (9, 16 or 25) into the\r\n"
    "\"Available Letters\" box. Then type the hint letters, taken\r\n"
    "from that set, into the grid.\r\n"
    "\r\n"
    "Press \"Set as current puzzle\". Then play the puzzle, or let\r\n"
    "the program solve it.\r\n"
    "\r\n"
    "A puzzle saved after a solution has been found keeps that\r\n"
    "solution, so hints are available when it is loaded again.");

// Needs the translator installed before the call, and a later change of language needs a fresh
// call, because the result is a plain copy. A translation comes back as it was written, so it must
// keep the CR LF line ends and the blank lines that separate paragraphs.
std::string Translated(const char* text)
{
    return QCoreApplication::translate("HelpTexts", text).toStdString();
}

}  // namespace quadlex::help
