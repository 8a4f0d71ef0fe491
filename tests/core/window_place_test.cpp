// The main window's place kept in Settings.ini: read back as written beside the other settings,
// and damaged keys read as no place at all (the window then starts centred).
#include <gtest/gtest.h>

#include "InstalledPlaces.h"
#include "TempDir.h"
#include "core/store/Places.h"
#include "core/store/Settings.h"

namespace quadlex {
namespace {

// Writes window places through the settings code and reads them back, from portable and installed
// folders, and feeds it damaged [Window] sections. A place is read whole or not at all, and
// storing one must leave the other settings alone.
TEST(WindowPlaceSetting, ReadBackAsWrittenBesideTheOtherSettings)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    EXPECT_FALSE(ReadSettings(places).Window.has_value());   // no file: no place
    std::string error;
    ASSERT_TRUE(WriteOptionSetting(places, settingkeys::kOneSolution, "1", error)) << error;
    // The second place overwrites the first, and its negative left edge must survive although a
    // negative size counts as damage.
    for (const WindowPlace& place : {WindowPlace{40, 30, 900, 700, false}, WindowPlace{-1200, 0, 800, 600, true}}) {
        ASSERT_TRUE(WriteWindowPlace(places, place, error)) << error;
        const Settings s = ReadSettings(places);
        // The place read is optional, and an empty one never equals a value, so this also checks
        // that there is one.
        EXPECT_EQ(s.Window, place);
        EXPECT_TRUE(s.OneSolution);
    }
}

TEST(WindowPlaceSetting, DamagedKeysReadAsNoPlace)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"a key missing", "[Window]\nLeft=1\nTop=2\nWidth=800\n"},
        {"no size", "[Window]\nLeft=1\nTop=2\nWidth=0\nHeight=600\n"},
        {"not a number", "[Window]\nLeft=1\nTop=2\nWidth=wide\nHeight=600\n"},
        {"a negative size", "[Window]\nLeft=1\nTop=2\nWidth=800\nHeight=-600\n"},
    };
    // A new folder for each case keeps one case's file from reaching the next.
    for (const auto& c : cases) {
        testing::TempDir dir;
        dir.Write("Settings.ini", c.text);
        EXPECT_FALSE(ReadSettings(PortablePlaces(dir.Dir())).Window.has_value()) << c.name;
    }
}

TEST(WindowPlaceSetting, TheInstalledFolderIsMadeOnTheFirstWrite)
{
    testing::TempDir dir;
    const Places places = testing::InstalledPlaces(dir);
    std::string error;
    ASSERT_TRUE(WriteWindowPlace(places, {10, 20, 700, 500, false}, error)) << error;
    // Reading through the same places shows that the write and the read agree on where the file
    // is.
    EXPECT_EQ(ReadSettings(places).Window, (WindowPlace{10, 20, 700, 500, false}));
}

}  // namespace
}  // namespace quadlex
