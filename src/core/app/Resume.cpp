#include "core/app/Resume.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/play/Show.h"
#include "core/store/AtomicFile.h"
#include "core/store/FileIO.h"
#include "core/store/Places.h"
#include "core/store/PuzzleFile.h"

namespace quadlex::resume {

namespace {

constexpr std::string_view kHeader = "[Quadlex game in progress]\n";
constexpr std::string_view kCheckKey = "Check=";

bool AllLetters(const std::string& s) { return std::all_of(s.begin(), s.end(), IsPuzzleLetter); }

bool IsGrid(const std::string& s, int n)
{
    return s.size() == static_cast<std::size_t>(n * n) &&
           std::all_of(s.begin(), s.end(), [](char c) { return IsPuzzleLetter(c) || c == '.'; });
}

bool SettingUp(const KeptGame& k) { return IsSettingUp(k.Mode, k.SetCurrentShown); }

// The letters a position holds, on the grid and in the pool, counted by letter.
std::array<int, 26> LetterCounts(const std::string& grid, const std::string& pool)
{
    std::array<int, 26> counts{};
    for (const std::string* s : {&grid, &pool})
        for (char c : *s)
            if (IsPuzzleLetter(c))
                ++counts[static_cast<std::size_t>(c - 'A')];
    return counts;
}

bool CellsFit(const std::vector<TCell>& cells, int n)
{
    if (cells.size() > static_cast<std::size_t>(n * n))
        return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TCell& c = cells[i];
        if (c.Col < 0 || c.Row < 0 || c.Col >= n || c.Row >= n)
            return false;
        if (std::find(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(i), c) !=
            cells.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    return true;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::uint32_t CheckSum(std::string_view text)
{
    std::uint32_t h = 2166136261u;   // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string Hex(std::uint32_t v)
{
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::string CellsText(const std::vector<TCell>& cells)
{
    std::string out;
    for (const TCell& c : cells) {
        if (!out.empty())
            out += ';';
        out += std::to_string(c.Col) + ',' + std::to_string(c.Row);
    }
    return out;
}

// Strict decimal: an optional minus and digits only, inside the type's range.
template <class Int>
bool ParseInt(std::string_view s, Int& out)
{
    if (s.empty() || s.front() == '+')
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseFlag(std::string_view s, bool& out)
{
    if (s != "0" && s != "1")
        return false;
    out = s == "1";
    return true;
}

bool ParsePair(std::string_view s, std::int32_t& a, std::int32_t& b)
{
    const auto comma = s.find(',');
    return comma != std::string_view::npos && ParseInt(s.substr(0, comma), a) && ParseInt(s.substr(comma + 1), b);
}

bool ParseCells(std::string_view s, std::vector<TCell>& out)
{
    out.clear();
    while (!s.empty()) {
        const auto semi = std::min(s.find(';'), s.size());
        TCell c;
        if (!ParsePair(s.substr(0, semi), c.Col, c.Row))
            return false;
        out.push_back(c);
        if (semi == s.size())
            break;
        s.remove_prefix(semi + 1);
        if (s.empty())
            return false;   // a trailing separator
    }
    return true;
}

// A history position on one line: grid/pool/score/cells.
std::string PointText(const PlayPoint& p)
{
    return p.GridLetters + '/' + p.FillLetters + '/' + std::to_string(p.Score) + '/' + CellsText(p.HintCells);
}

bool ParsePoint(std::string_view s, PlayPoint& p)
{
    std::array<std::string_view, 4> f;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const auto slash = s.find('/');
        if ((slash == std::string_view::npos) != (i + 1 == f.size()))
            return false;
        f[i] = s.substr(0, slash);
        if (slash != std::string_view::npos)
            s.remove_prefix(slash + 1);
    }
    p.GridLetters = std::string(f[0]);
    p.FillLetters = std::string(f[1]);
    return ParseInt(f[2], p.Score) && ParseCells(f[3], p.HintCells);
}

// The lines of a file, read in the order they were written: each must be the expected key.
class Lines {
public:
    explicit Lines(std::string_view body) : m_rest(body) {}
    bool Next(std::string_view key, std::string_view& value)
    {
        const auto nl = m_rest.find('\n');
        if (nl == std::string_view::npos)
            return false;
        const std::string_view line = m_rest.substr(0, nl);
        m_rest.remove_prefix(nl + 1);
        if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != '=')
            return false;
        value = line.substr(key.size() + 1);
        return true;
    }
    bool Text(std::string_view key, std::string& out)
    {
        std::string_view v;
        if (!Next(key, v))
            return false;
        out = std::string(v);
        return true;
    }
    template <class Int>
    bool Number(std::string_view key, Int& out)
    {
        std::string_view v;
        return Next(key, v) && ParseInt(v, out);
    }
    bool Flag(std::string_view key, bool& out)
    {
        std::string_view v;
        return Next(key, v) && ParseFlag(v, out);
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

bool ParseBody(std::string_view body, KeptGame& k)
{
    Lines in(body);
    int version = 0, mode = 0, memo = 0;
    std::size_t count = 0;
    std::string_view v;
    PuzzleRecord& c = k.Puzzle;
    if (!(in.Number("Version", version) && version == kVersion && in.Number("Mode", mode) && mode >= pmPlay &&
          mode <= pmModify && in.Text("Name", c.Name) && in.Number("Size", c.Size) &&
          in.Text("FillLetters", c.FillLetters) && in.Text("GridLetters", c.GridLetters) &&
          in.Text("Solution", c.Solution) && in.Number("Dictionary", c.Dictionary) &&
          in.Number("HintCount", c.HintCount) && in.Text("InitialGrid", c.InitialGrid) &&
          in.Flag("Unique", c.Unique) && in.Number("Highscore", c.HighScore) && in.Number("Score", k.Score) &&
          in.Next("HintCells", v) && ParseCells(v, k.HintCells) && in.Flag("Modified", k.Modified) &&
          in.Flag("TypedUnsaved", k.TypedUnsaved) && in.Text("LoadedFrom", k.LoadedFrom) &&
          in.Text("SavedTo", k.SavedTo) && in.Text("LettersBox", k.LettersBox) &&
          in.Flag("SetCurrentShown", k.SetCurrentShown) && in.Number("Memo", memo) && memo >= 0 && memo <= 3 &&
          in.Flag("OneSolution", k.OneSolution) && in.Next("Cursor", v) &&
          ParsePair(v, k.CursorCol, k.CursorRow) && in.Number("Position", k.Position) && in.Number("Points", count) &&
          count > 0 && count <= History::kDefaultCap + 1))
        return false;
    k.Mode = static_cast<TPuzzleMode>(mode);
    k.Memo = static_cast<GuideMemo>(memo);
    k.Points.resize(count);
    for (PlayPoint& p : k.Points)
        if (!in.Next("Point", v) || !ParsePoint(v, p))
            return false;
    return in.AtEnd();
}

}  // namespace

std::optional<KeptGame> GameToKeep(const Game& g, const History& history)
{
    if (g.IsBusy())
        return std::nullopt;
    const PlayState& s = g.State;
    const PuzzleRecord& c = g.Puzzle();
    KeptGame k;
    k.Puzzle = c;
    k.Mode = s.PuzzleMode == pmReady ? pmPlay : s.PuzzleMode;
    k.Score = s.Score;
    k.HintCells = s.HintCells;
    k.Modified = s.Modified;
    k.TypedUnsaved = s.TypedUnsaved;
    k.LoadedFrom = s.LoadedFrom;
    k.SavedTo = s.SavedTo;
    k.SetCurrentShown = g.Page.SetCurrentBtnVisible;
    k.LettersBox = SettingUp(k) ? g.Page.Available : c.FillLetters;
    k.Memo = g.Page.FrontMemo;
    k.OneSolution = g.OneSolution.has_value();
    k.CursorCol = g.Grid.Col();
    k.CursorRow = g.Grid.Row();
    k.Points = history.Points();
    k.Position = history.Position();
    // The history follows the game; should it ever not, the game alone is kept.
    if (history.Current() != PointOf(g)) {
        k.Points = {PointOf(g)};
        k.Position = 0;
    }
    if (!SettingUp(k)) {
        PuzzleRecord start = DefaultCase();
        start.Name = "Default";
        const bool untouched = c == start && k.Points.size() == 1 && k.Score == 0 && k.HintCells.empty();
        if (IsSolved(c) || untouched)
            return std::nullopt;
    }
    return k;
}

std::string Problem(const KeptGame& k)
{
    const PuzzleRecord& c = k.Puzzle;
    for (const std::string* s : {&c.Name, &k.LoadedFrom, &k.SavedTo})
        if (HasLineBreak(*s))
            return "a name holds a line break";
    // Kept as play (GameToKeep): a ready mode read back would not keep the game it read.
    if (k.Mode == pmReady)
        return "mode";
    // Manual entry and modify mode show Set as current from their start to their end.
    if ((k.Mode == pmManualEntry || k.Mode == pmModify) && !k.SetCurrentShown)
        return "mode";
    if (!IsPlayableSize(c.Size))
        return "size";
    const int n = c.Size;
    const auto cells = static_cast<std::size_t>(n * n);
    if (c.Dictionary != 0 && c.Dictionary != 1)
        return "word list";
    if (!IsGrid(c.GridLetters, n) || !IsGrid(c.InitialGrid, n))
        return "grid";
    // While a puzzle is set up the pool is what the letters box last took whole, any characters
    // it held; in play only letters are placed.
    const bool setUp = SettingUp(k);
    const auto poolChars = [setUp](const std::string& pool) { return setUp ? !HasLineBreak(pool) : AllLetters(pool); };
    if (!poolChars(c.FillLetters) || c.FillLetters.size() > cells || !std::is_sorted(c.FillLetters.begin(), c.FillLetters.end()))
        return "pool";
    if (!c.Solution.empty() && (c.Solution.size() != cells || !AllLetters(c.Solution)))
        return "solution";
    if (c.HintCount < 0 || static_cast<std::size_t>(c.HintCount) > cells)
        return "hint count";
    if (!CellsFit(k.HintCells, n))
        return "hint cells";
    if (k.CursorCol < 0 || k.CursorRow < 0 || k.CursorCol >= n || k.CursorRow >= n)
        return "cursor";
    // Any line the box can hold: it takes digits, blanks or a held key while a puzzle is set up,
    // and the player's typing is kept as the page showed it. In play it is the pool (below).
    if (HasLineBreak(k.LettersBox) || k.LettersBox.size() > kMaxLettersBox)
        return "letters box";
    if (!setUp) {
        // In play every letter is on the grid or in the pool, as loading demands of a puzzle.
        if (const Message why = PuzzleProblem(c); !why.empty())
            return why.Filled();
        if (k.LettersBox != c.FillLetters)
            return "letters box";
    }
    if (k.Points.empty() || k.Points.size() > History::kDefaultCap + 1 || k.Position >= k.Points.size())
        return "history";
    const PlayPoint now{c.GridLetters, c.FillLetters, k.Score, k.HintCells};
    if (k.Points[k.Position] != now)
        return "history position";
    // In play, moves only move letters between the grid and the pool. While a puzzle is set up,
    // Restart puts back a starting grid that the typed pool need not hold the letters of.
    const auto letters = LetterCounts(c.GridLetters, c.FillLetters);
    for (const PlayPoint& p : k.Points)
        if (!IsGrid(p.GridLetters, n) || !poolChars(p.FillLetters) ||
            !std::is_sorted(p.FillLetters.begin(), p.FillLetters.end()) || !CellsFit(p.HintCells, n) ||
            (!setUp && LetterCounts(p.GridLetters, p.FillLetters) != letters))
            return "history point";
    return {};
}

std::string Text(const KeptGame& k)
{
    const PuzzleRecord& c = k.Puzzle;
    std::string out(kHeader);
    const auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append("=").append(value).append("\n");
    };
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    line("Version", std::to_string(kVersion));
    line("Mode", std::to_string(static_cast<int>(k.Mode)));
    line("Name", c.Name);
    line("Size", std::to_string(c.Size));
    line("FillLetters", c.FillLetters);
    line("GridLetters", c.GridLetters);
    line("Solution", c.Solution);
    line("Dictionary", std::to_string(c.Dictionary));
    line("HintCount", std::to_string(c.HintCount));
    line("InitialGrid", c.InitialGrid);
    line("Unique", flag(c.Unique));
    line("Highscore", std::to_string(c.HighScore));
    line("Score", std::to_string(k.Score));
    line("HintCells", CellsText(k.HintCells));
    line("Modified", flag(k.Modified));
    line("TypedUnsaved", flag(k.TypedUnsaved));
    line("LoadedFrom", k.LoadedFrom);
    line("SavedTo", k.SavedTo);
    line("LettersBox", k.LettersBox);
    line("SetCurrentShown", flag(k.SetCurrentShown));
    line("Memo", std::to_string(static_cast<int>(k.Memo)));
    line("OneSolution", flag(k.OneSolution));
    line("Cursor", std::to_string(k.CursorCol) + ',' + std::to_string(k.CursorRow));
    line("Position", std::to_string(k.Position));
    line("Points", std::to_string(k.Points.size()));
    for (const PlayPoint& p : k.Points)
        line("Point", PointText(p));
    return WithCheckSum(std::move(out));
}

std::string WithCheckSum(std::string body)
{
    const std::string sum = Hex(CheckSum(body));
    return body.append(kCheckKey).append(sum).append("\n");
}

std::optional<KeptGame> Parse(const std::string& text)
{
    const std::string_view all(text);
    if (all.substr(0, kHeader.size()) != kHeader || all.empty() || all.back() != '\n')
        return std::nullopt;
    // The check sum's line is the last; everything before it is what it sums.
    const auto at = all.rfind(std::string("\n") + std::string(kCheckKey));
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view summed = all.substr(0, at + 1);
    const std::string_view sum = all.substr(at + 1 + kCheckKey.size());
    if (sum != Hex(CheckSum(summed)) + "\n")
        return std::nullopt;
    KeptGame k;
    if (!ParseBody(summed.substr(kHeader.size()), k) || !Problem(k).empty())
        return std::nullopt;
    return k;
}

namespace {

enum class FileKind { Absent, Ours, Other };

// What is at `path` now. A link, a folder, a device or a file that does not begin as ours
// (nor as a cut-short start of ours) is somebody else's, and stays as it is.
FileKind KindAt(const std::string& path, std::string* contents = nullptr)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? FileKind::Absent : FileKind::Other;
    if (!S_ISREG(st.st_mode))
        return FileKind::Other;
    std::string text, error;
    if (ReadRegularFile(path, kMaxFileSize, text, error) != ReadOutcome::Read)
        return FileKind::Other;
    const std::size_t n = std::min(text.size(), kHeader.size());
    if (std::string_view(text).substr(0, n) != kHeader.substr(0, n))
        return FileKind::Other;
    if (contents)
        *contents = std::move(text);
    return FileKind::Ours;
}

}  // namespace

bool Keep(const std::optional<KeptGame>& kept, const Places& places, const std::string& path)
{
    // Only a full path: a bare name would land in whatever folder the program was started from.
    if (path.empty() || path.front() != '/')
        return false;
    const FileKind kind = KindAt(path);
    if (kind == FileKind::Other)
        return false;
    if (!kept || !Problem(*kept).empty()) {
        if (kind == FileKind::Ours)
            ::unlink(path.c_str());
        return false;
    }
    std::string error;
    return MakeFolderFor(places, path, error) && AtomicWriteFile(path, Text(*kept), error);
}

std::optional<KeptGame> Read(const std::string& path)
{
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    std::string text;
    if (KindAt(path, &text) != FileKind::Ours)
        return std::nullopt;
    return Parse(text);
}

bool Bring(Game& g, Context& ctx, History& history, const KeptGame& kept)
{
    const PuzzleRecord& r = kept.Puzzle;
    if (r.Dictionary != g.Options.DicGrp) {
        const bool loaded = (r.Dictionary == 1 ? ctx.dic.LoadLargeDic() : ctx.dic.LoadMediumDic()).ok;
        if (!loaded) {
            // The list the start-up loaded, to go on with the puzzle it showed.
            if (g.Options.DicGrp == 0)
                ctx.dic.LoadMediumDic();
            else if (g.Options.DicGrp == 1)
                ctx.dic.LoadLargeDic();
            return false;
        }
        g.Options.DicGrp = r.Dictionary;
    }
    g.Options.Sizegrp = r.Size - kMinGridSize;

    PlayState& s = g.State;
    s.CurrentCase = r;
    s.GridSize = r.Size;
    s.PuzzleMode = kept.Mode;
    s.Score = kept.Score;
    s.HintCells = kept.HintCells;
    s.Modified = kept.Modified;
    s.TypedUnsaved = kept.TypedUnsaved;
    s.LoadedFrom = kept.LoadedFrom;
    s.SavedTo = kept.SavedTo;
    if (r.Solution.size() == static_cast<std::size_t>(r.Size * r.Size))
        TransposeSolution(s);
    g.OneSolution.reset();
    if (kept.OneSolution)
        g.OneSolution = OneSolutionPuzzle::Of(r);

    g.Grid.SetSize(r.Size, r.Size);
    ctx.host.FitGridToCells();   // a new window: the grid as large as its cells, as for a new puzzle
    g.Grid.SetCurrent(kept.CursorCol, kept.CursorRow);
    show::RefreshBoard(g);
    g.Page.Available = kept.LettersBox;
    g.Page.SetCurrentBtnVisible = kept.SetCurrentShown;
    g.Page.FrontMemo = kept.Memo;
    history.Assign(kept.Points, kept.Position);
    return true;
}

}  // namespace quadlex::resume
