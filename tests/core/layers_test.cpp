// The layering of the source tree, read from the includes: the core never includes a window
// header or Qt, the painter no window code, the subsystem folders never include app/, and no two
// folders include each other round a circle. The checker runs on the real tree and, to show that
// it can fail, on small trees made for the purpose.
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

// A folder of the tree as "core/play" or "gui/app"; files straight under a layer count as the
// layer ("cli").
std::string FolderOf(const fs::path& src, const fs::path& file)
{
    const fs::path rel = fs::relative(file.parent_path(), src);
    auto it = rel.begin();
    const std::string layer = it->string();
    return ++it == rel.end() ? layer : layer + '/' + it->string();
}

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
            // Includes name a path under one of the layers' include roots.
            std::string to;
            for (const char* root : {"core", "gui", ""}) {
                const fs::path candidate = src / root / target;
                if (fs::exists(candidate)) {
                    to = FolderOf(src, candidate);
                    break;
                }
            }
            if (to.empty())
                continue;   // a file of the same folder or a generated one
            if (inCore && to.rfind("core", 0) != 0)
                out.problems.push_back(where + " (the core includes " + to + ")");
            if (inCore && from != "core/app" && to == "core/app")
                out.problems.push_back(where + " (a subsystem includes app/)");
            // The painter serves the CLI too: no window code in it.
            if (from == "paint" && (to.rfind("gui", 0) == 0 || to.rfind("cli", 0) == 0))
                out.problems.push_back(where + " (paint includes " + to + ")");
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
    EXPECT_TRUE(layers.arrows["gui/app"].count("core/app")) << "no includes were read";
    EXPECT_TRUE(layers.arrows["gui/play"].count("paint")) << "the painter's includes were not read";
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
         {{"core/play/A.h", "#include \"search/B.h\"\n"},
          {"core/search/B.h", "#include \"play/A.h\"\n"}},
         "circle:"},
        {"a core file includes a window header",
         {{"core/play/A.h", "#include \"play/Widget.h\"\n"}, {"gui/play/Widget.h", ""}},
         "the core includes gui/play"},
        {"Qt in the core", {{"core/play/A.h", "#include <QString>\n"}}, "Qt in the core"},
        {"a subsystem includes app/",
         {{"core/play/A.h", "#include \"app/Model.h\"\n"}, {"core/app/Model.h", ""}},
         "a subsystem includes app/"},
        {"the painter includes a window header",
         {{"paint/P.h", "#include \"play/Widget.h\"\n"}, {"gui/play/Widget.h", ""}},
         "paint includes gui/play"},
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
    Write("core/play/A.h", "#include \"common/T.h\"\n");
    Write("core/app/M.h", "#include \"play/A.h\"\n#include <string>\n");
    Write("gui/app/W.h", "#include \"app/M.h\"\n#include <QWidget>\n");
    Layering layers = CheckLayers(m_root);
    EXPECT_TRUE(layers.problems.empty()) << Joined(layers.problems);
    EXPECT_EQ(layers.arrows["gui/app"], std::set<std::string>{"core/app"});
}

}  // namespace
