#pragma once
// The word lists the program ships (0: Medium, 1: Large), each read once per benchmark run.
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"

namespace quadlex::bench {

inline const char* const kShippedLists[] = {"General.Dic", "Full.Dic"};

inline Dictionary& ShippedList(int list)
{
    static testing::ScriptedPrompter prompter;
    static std::map<int, Dictionary> dics;
    auto it = dics.find(list);
    if (it == dics.end()) {
        it = dics.emplace(std::piecewise_construct, std::forward_as_tuple(list),
                          std::forward_as_tuple(prompter, QUADLEX_SOURCE_DIR "/data/"))
                 .first;
        it->second.LoadDicFile(std::string(QUADLEX_SOURCE_DIR "/data/") + kShippedLists[list]);
    }
    return it->second;
}

}  // namespace quadlex::bench
