// Shortening of stored values quoted in messages and labels; ASCII case folding; messages filled
// with their values, translated whole.
#include <gtest/gtest.h>

#include "core/common/Message.h"
#include "core/common/Text.h"

namespace quadlex {
namespace {

TEST(Message, FillsItsValuesInOnePass)
{
    struct Case {
        const char* name;
        Message message;
        std::string english;
    };
    const Case cases[] = {
        {"no values", Message("Save current case first?"), "Save current case first?"},
        {"values in their places", Message("There must be %1 letters\rYou have %2").Arg(9).Arg(std::size_t{8}),
         "There must be 9 letters\rYou have 8"},
        {"a value used twice", Message("Grid size is %1 x %1").Arg(4), "Grid size is 4 x 4"},
        {"a value holding a marker stays as it is", Message("Puzzle %1 and %2").Arg("%2").Arg("B"), "Puzzle %2 and B"},
        {"a text inside a text", Message("Could not read %1\r%2").Arg("/p").Arg(Message("Gone %1").Arg(3)),
         "Could not read /p\rGone 3"},
        {"a marker without a value, %0 and a lone % stay", Message("%1 %2 %0 100%").Arg("x"), "x %2 %0 100%"},
        {"negative numbers", Message("Score: %1").Arg(-4), "Score: -4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message.Filled(), c.english) << c.name;
}

// A translation is looked up for the whole text and for each text inside it, never for a value.
TEST(Message, TranslatesTextsButNotValues)
{
    const Message::Translate german = [](const std::string& text) -> std::string {
        if (text == "Could not write %1\r%2")
            return "%1 konnte nicht geschrieben werden\r%2";
        if (text == "Gone")
            return "Weg";
        return "<" + text + ">";   // anything else looked up shows
    };
    const Message m = Message("Could not write %1\r%2").Arg("Gone").Arg(ErrorText("Gone"));
    EXPECT_EQ(m.Filled(german), "Gone konnte nicht geschrieben werden\rWeg");
    EXPECT_EQ(m.Filled(), "Could not write Gone\rGone");
}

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
