#pragma once
// The inflections of a word as English spells them (plurals, -ed, -ing, -er, -est), kept only
// where a word list has them: what makes the mark of an offensive word cover CUNTS, RAPED and
// KIKES as well as the words themselves. Only suffixes are added, so GRAPE stays clear of RAPE;
// an -er form counts only when the list shows the base as a verb or an adjective (its -ed,
// -ing or -est form is there too), so that MONGER is not taken for a form of MONG.
#include <string>
#include <vector>

namespace quadlex {

// `words` and every word of `list` that is an inflection of one of them, sorted, each once.
// `list` is lower case and sorted in byte order (Dictionary::AllWords).
std::vector<std::string> WithInflections(const std::vector<std::string>& words, const std::vector<std::string>& list);

}  // namespace quadlex
