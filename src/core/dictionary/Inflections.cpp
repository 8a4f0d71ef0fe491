/*
 * Widens a set of words with those of their English inflections that a given word list contains.
 * WithInflections builds one Forms object per word, whose InList tries the suffixes that fit the
 * word's ending, and Add keeps those the list holds. The merged result is sorted and freed of
 * repeats.
 */
#include "core/dictionary/Inflections.h"

#include <algorithm>
#include <string_view>

namespace quadlex {

namespace {

bool IsVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

// Holds references to the word and the list, so both must outlive it. InList moves the results
// out, so an object serves for one call.
class Forms {
public:
    Forms(const std::string& base, const std::vector<std::string>& list) : m_base(base), m_list(list) {}

    // The inflections of the base that `list` holds.
    std::vector<std::string> InList()
    {
        const std::string& b = m_base;
        const std::size_t n = b.size();
        Add({b + "s"});
        if (b.ends_with("s") || b.ends_with("x") || b.ends_with("z") || b.ends_with("ch") || b.ends_with("sh") ||
            b.ends_with("o"))
            Add({b + "es"});
        if (b.ends_with("e")) {
            // The e gives way before ing only: bake leads to baked, baking and bakest, and one of
            // them must be listed before baker and bakers are tried.
            const std::string stem = b.substr(0, n - 1);
            if (Add({b + "d", stem + "ing", b + "st"}))
                Add({b + "r", b + "rs"});
        } else if (n > 2 && b.ends_with("y") && !IsVowel(b[n - 2])) {
            const std::string stem = b.substr(0, n - 1);
            Add({stem + "ies"});
            if (Add({stem + "ied", stem + "iest"}))
                Add({stem + "ier", stem + "iers"});
        } else if (!b.ends_with("c")) {   // SPICED is no form of SPIC
            // Noted here and again after the doubled forms, so either kind lets the er forms in.
            bool verbOrAdjective = Add({b + "ed", b + "ing", b + "est"});
            // A short vowel before the last consonant doubles it: FAGGED, GYPPING.
            if (n > 2 && !IsVowel(b[n - 1]) && std::string_view("wxy").find(b[n - 1]) == std::string_view::npos &&
                (IsVowel(b[n - 2]) || b[n - 2] == 'y') && !IsVowel(b[n - 3]))
                verbOrAdjective = Add({b + b.back() + "ed", b + b.back() + "ing"}) || verbOrAdjective;
            if (verbOrAdjective)
                Add({b + "er", b + "ers"});
        }
        return std::move(m_found);
    }

private:
    // Notes those of `forms` that are words of the list; whether there was one.
    bool Add(const std::vector<std::string>& forms)
    {
        bool any = false;
        for (const std::string& form : forms) {
            if (std::binary_search(m_list.begin(), m_list.end(), form)) {
                m_found.push_back(form);
                any = true;
            }
        }
        return any;
    }

    const std::string& m_base;
    const std::vector<std::string>& m_list;
    std::vector<std::string> m_found;
};

}  // namespace

std::vector<std::string> WithInflections(const std::vector<std::string>& words, const std::vector<std::string>& list)
{
    // The words themselves stay in the result whether the list has them or not.
    std::vector<std::string> out = words;
    for (const std::string& w : words) {
        std::vector<std::string> forms = Forms(w, list).InList();
        out.insert(out.end(), forms.begin(), forms.end());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace quadlex
