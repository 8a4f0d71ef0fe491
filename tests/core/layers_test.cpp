// The layering of the source tree, read from the includes: one include root (every include names
// its layer, "core/play/Input.h"), layers only over the ones below them (gui over paint over
// core, cli over paint and core), no Qt in the core, the subsystem folders never include app/,
// and no two folders include each other round a circle. The checker runs on the real tree and,
// to show that it can fail, on small trees made for the purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// A folder of the tree as "core/play" or "gui/window"; files straight under a layer count as the
// layer ("cli").
std::string FolderOf(const fs::path& src, const fs::path& file)
{
    const fs::path rel = fs::relative(file.parent_path(), src);
    auto it = rel.begin();
    const std::string layer = it->string();
    return ++it == rel.end() ? layer : layer + '/' + it->string();
}

// The layers each layer may include besides its own.
const std::map<std::string, std::set<std::string>> kLayerBelow = {
    {"core", {}}, {"paint", {"core"}}, {"cli", {"core", "paint"}}, {"gui", {"core", "paint"}}};

struct Layering {
    std::vector<std::string> problems;
    std::map<std::string, std::set<std::string>> arrows;   // folder -> folders it includes
};

// Reads every source file under `src` (laid out as core/, paint/, gui/ and cli/) and lists what
// breaks the rules.
Layering CheckLayers(const fs::path& src)
{
    Layering out;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() ||
            (file.extension() != ".h" && file.extension() != ".cpp"))
            continue;
        const std::string from = FolderOf(src, file);
        const bool inCore = from.rfind("core", 0) == 0;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string target = m[2];
            const std::string where = fs::relative(file, src).string() + ": " + target;
            if (m[1] == "<") {
                if (inCore && target.front() == 'Q')
                    out.problems.push_back(where + " (Qt in the core)");
                continue;
            }
            // One include root: the path names its layer and the file is there.
            const std::string layer = target.substr(0, target.find('/'));
            if (!kLayerBelow.count(layer) || !fs::exists(src / target)) {
                out.problems.push_back(where + " (not a path from the source root)");
                continue;
            }
            const std::string to = FolderOf(src, src / target);
            const std::string fromLayer = from.substr(0, from.find('/'));
            const auto below = kLayerBelow.find(fromLayer);
            if (layer != fromLayer && (below == kLayerBelow.end() || !below->second.count(layer)))
                out.problems.push_back(where + " (" + fromLayer + " includes " + to + ")");
            if (inCore && from != "core/app" && to == "core/app")
                out.problems.push_back(where + " (a subsystem includes app/)");
            if (to != from)
                out.arrows[from].insert(to);
        }
    }

    // A depth-first walk; an arrow back to a folder on the current path closes a circle.
    std::map<std::string, int> state;   // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const std::string& next : out.arrows[folder]) {
            if (state[next] == 1) {
                std::string circle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    circle += *it + " -> ";
                out.problems.push_back("circle: " + circle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    std::vector<std::string> folders;
    for (const auto& [folder, targets] : out.arrows)
        folders.push_back(folder);
    for (const std::string& folder : folders)
        if (state[folder] == 0)
            visit(folder);
    return out;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(Layers, TheSourceTreeKeepsItsLayers)
{
    Layering layers = CheckLayers(fs::path(QUADLEX_SOURCE_DIR) / "src");
    EXPECT_TRUE(layers.problems.empty()) << Joined(layers.problems);
    // The walk did read the tree: the window includes the core.
    EXPECT_TRUE(layers.arrows["gui/window"].count("core/app")) << "no includes were read";
    EXPECT_TRUE(layers.arrows["gui/grid"].count("paint")) << "the painter's includes were not read";
}

class LayersFixture : public ::testing::Test {
protected:
    void Write(const std::string& rel, const std::string& text) { m_temp.Write(rel, text); }
    quadlex::testing::TempDir m_temp;
    const fs::path m_root = m_temp.Root();
};

TEST_F(LayersFixture, EachBrokenRuleIsReported)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* expected;   // a part of the one problem reported
    };
    const Case cases[] = {
        {"folders in a circle",
         {{"core/play/A.h", "#include \"core/search/B.h\"\n"},
          {"core/search/B.h", "#include \"core/play/A.h\"\n"}},
         "circle:"},
        {"a core file includes a window header",
         {{"core/play/A.h", "#include \"gui/grid/Widget.h\"\n"}, {"gui/grid/Widget.h", ""}},
         "core includes gui/grid"},
        {"Qt in the core", {{"core/play/A.h", "#include <QString>\n"}}, "Qt in the core"},
        {"a subsystem includes app/",
         {{"core/play/A.h", "#include \"core/app/Model.h\"\n"}, {"core/app/Model.h", ""}},
         "a subsystem includes app/"},
        {"the painter includes a window header",
         {{"paint/P.h", "#include \"gui/grid/Widget.h\"\n"}, {"gui/grid/Widget.h", ""}},
         "paint includes gui/grid"},
        {"the CLI includes a window header",
         {{"cli/C.cpp", "#include \"gui/window/W.h\"\n"}, {"gui/window/W.h", ""}},
         "cli includes gui/window"},
        {"a path from a layer's own folder",
         {{"core/play/A.h", "#include \"search/B.h\"\n"}, {"core/search/B.h", ""}},
         "not a path from the source root"},
        {"a path from the including file's folder",
         {{"core/play/A.h", "#include \"B.h\"\n"}, {"core/play/B.h", ""}},
         "not a path from the source root"},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_root);
        for (const auto& [rel, text] : c.files)
            Write(rel, text);
        const Layering layers = CheckLayers(m_root);
        ASSERT_EQ(layers.problems.size(), 1u) << c.name << "\n" << Joined(layers.problems);
        EXPECT_NE(layers.problems[0].find(c.expected), std::string::npos)
            << c.name << ": " << layers.problems[0];
    }
}

TEST_F(LayersFixture, LayersInOrderPass)
{
    Write("core/common/T.h", "");
    Write("core/play/A.h", "#include \"core/common/T.h\"\n");
    Write("core/app/M.h", "#include \"core/play/A.h\"\n#include <string>\n");
    Write("paint/P.h", "#include \"core/play/A.h\"\n#include <QPainter>\n");
    Write("gui/window/W.h", "#include \"core/app/M.h\"\n#include \"paint/P.h\"\n#include <QWidget>\n");
    Write("cli/C.cpp", "#include \"core/app/M.h\"\n#include \"paint/P.h\"\n");
    Layering layers = CheckLayers(m_root);
    EXPECT_TRUE(layers.problems.empty()) << Joined(layers.problems);
    EXPECT_EQ(layers.arrows["gui/window"], (std::set<std::string>{"core/app", "paint"}));
}

}  // namespace
