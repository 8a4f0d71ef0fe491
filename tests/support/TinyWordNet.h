#pragma once
// A WordNet database of a few synsets, written in WordNet's file format with the byte offsets
// its files need: each data file starts with licence lines (two blanks and the line number, as
// the real ones do), each index lists its lemmas in byte order after the same lines.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/dictionary/WordNet.h"

namespace quadlex::testing {

inline const char* const kWordNetSuffix[] = {"noun", "verb", "adj", "adv"};
inline const char kWordNetPosLetter[] = {'n', 'v', 'a', 'r'};

class TinyWordNet {
public:
    // The default puzzle's words (rows TUB ERA ANY, columns TEA URN BAY), all but ANY, one noun
    // sense each.
    static TinyWordNet DefaultPuzzleWords()
    {
        TinyWordNet wn;
        wn.Synset(PartOfSpeech::Noun, {"tub", "vat"}, "a large open vessel");
        wn.Synset(PartOfSpeech::Noun, {"era"}, "a period of time");
        wn.Synset(PartOfSpeech::Noun, {"tea"}, "a beverage");
        wn.Synset(PartOfSpeech::Noun, {"urn"}, "a vase with a foot");
        wn.Synset(PartOfSpeech::Noun, {"bay"}, "an indentation of a shoreline");
        return wn;
    }

    void Synset(PartOfSpeech pos, const std::vector<std::string>& lemmas, const std::string& gloss)
    {
        m_synsets[static_cast<int>(pos)].push_back({lemmas, gloss});
    }
    void Exception(PartOfSpeech pos, const std::string& line) { m_exc[static_cast<int>(pos)] += line + "\n"; }
    // An extra offset for `lemma`'s index line, after its real ones.
    void ExtraOffset(PartOfSpeech pos, const std::string& lemma, long offset)
    {
        m_extra[static_cast<int>(pos)][lemma].push_back(offset);
    }

    // `lemma`'s first `count` senses are in the tagged corpus (the index's tagsense_cnt).
    void Tagged(PartOfSpeech pos, const std::string& lemma, int count) { m_tagged[static_cast<int>(pos)][lemma] = count; }

    // One more offset for `lemma`, `shift` bytes after its first synset's.
    void ShiftedOffset(PartOfSpeech pos, const std::string& lemma, long shift)
    {
        m_shifted[static_cast<int>(pos)][lemma].push_back(shift);
    }

    // Writes the files into the folder "wn" of `dir`; returns its path.
    std::string Write(const TempDir& dir) const
    {
        for (int p = 0; p < 4; ++p) {
            std::string data = Header();
            std::map<std::string, std::vector<long>> index;
            for (const auto& [lemmas, gloss] : m_synsets[p]) {
                const long offset = static_cast<long>(data.size());
                char head[32];
                std::snprintf(head, sizeof head, "%08ld 03 %c %02zx", offset, kWordNetPosLetter[p], lemmas.size());
                data += head;
                for (const std::string& l : lemmas) {
                    data += " " + l + " 0";
                    index[Lower(l)].push_back(offset);   // the data file keeps a name's capitals
                }
                data += " 001 @ 00001740 n 0000 | " + gloss + "  \n";
            }
            for (const auto& [lemma, offsets] : m_extra[p])
                for (long o : offsets)
                    index[lemma].push_back(o);
            for (const auto& [lemma, shifts] : m_shifted[p])
                for (long shift : shifts)
                    index[lemma].push_back(index[lemma].front() + shift);
            std::string indexText = Header();
            for (const auto& [lemma, offsets] : index) {
                // Two pointer symbols, as most real lines have, before the two sense counts.
                indexText += lemma + " " + kWordNetPosLetter[p] + " " + std::to_string(offsets.size()) + " 2 @ ~ " +
                             std::to_string(offsets.size()) + " " + std::to_string(TaggedOf(p, lemma));
                for (long o : offsets) {
                    char field[16];
                    std::snprintf(field, sizeof field, " %08ld", o);
                    indexText += field;
                }
                indexText += "  \n";
            }
            dir.Write(std::string("wn/data.") + kWordNetSuffix[p], data);
            dir.Write(std::string("wn/index.") + kWordNetSuffix[p], indexText);
            if (!m_exc[p].empty())
                dir.Write(std::string("wn/") + kWordNetSuffix[p] + ".exc", m_exc[p]);
        }
        return dir.Path("wn");
    }

    // Rewrites every file of the database in `folder` with CR LF line ends, as a copy through
    // another system leaves it.
    static void ConvertToCrLf(const std::string& folder)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string converted;
            for (char ch : text)
                converted += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << converted;
        }
    }

private:
    static std::string Lower(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    }
    int TaggedOf(int p, const std::string& lemma) const
    {
        const auto it = m_tagged[p].find(lemma);
        return it == m_tagged[p].end() ? 0 : it->second;
    }

    static std::string Header()
    {
        return "  1 This software and database is being provided to you, the LICENSEE, by  \n"
               "  2 Princeton University under the following license.  By obtaining, using  \n"
               "  10 cat mouse tax zebra  \n";
    }

    struct Entry {
        std::vector<std::string> lemmas;
        std::string gloss;
    };
    std::vector<Entry> m_synsets[4];
    std::string m_exc[4];
    std::map<std::string, std::vector<long>> m_extra[4];
    std::map<std::string, std::vector<long>> m_shifted[4];
    std::map<std::string, int> m_tagged[4];
};

}  // namespace quadlex::testing
