// Shortening of stored values quoted in messages and labels.
#include <gtest/gtest.h>

#include "common/Text.h"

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

}  // namespace
}  // namespace quadlex
