// Shortening of stored values quoted in messages and labels; ASCII case folding.
#include <gtest/gtest.h>

#include "core/common/Text.h"

namespace quadlex {
namespace {

TEST(Shorten, QuotesLongValuesUpToTheLimit)
{
    struct Case {
        const char* name;
        std::string in;
        std::size_t limit;
        std::string out;
    };
    const Case cases[] = {
        {"short value whole", "TUBERAANY", 60, "TUBERAANY"},
        {"empty", "", 60, ""},
        {"exactly the limit", "ABCDE", 5, "ABCDE"},
        {"one over the limit", "ABCDEF", 5, "ABCDE..."},
        {"multi-byte letters count once", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9..."},
        {"never cuts inside a sequence", "A\xE2\x82\xAC" "B", 2, "A\xE2\x82\xAC..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shorten(c.in, c.limit), c.out) << c.name;
    EXPECT_EQ(Shorten(std::string(1'000'000, 'A')), std::string(60, 'A') + "...");
}

// Only a..z and A..Z change: bytes of UTF-8 letters and the characters next to the letter
// ranges ('@', '[', '`', '{') are never folded, whatever the locale.
TEST(CaseFolding, ChangesTheAsciiLettersOnly)
{
    struct Case {
        const char* name;
        std::string in;
        std::string upper;
        std::string lower;
    };
    const Case cases[] = {
        {"letters", "Tub.era", "TUB.ERA", "tub.era"},
        {"range edges", "@AZ[`az{", "@AZ[`AZ{", "@az[`az{"},
        {"UTF-8 kept", "\xC3\xA9" "a\xC3\x89", "\xC3\xA9" "A\xC3\x89", "\xC3\xA9" "a\xC3\x89"},
        {"NUL and high bytes", std::string("a\0\xFF", 3), std::string("A\0\xFF", 3), std::string("a\0\xFF", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpperCase(c.in), c.upper) << c.name;
        EXPECT_EQ(LowerCase(c.in), c.lower) << c.name;
    }
}

}  // namespace
}  // namespace quadlex
