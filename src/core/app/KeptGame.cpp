#include "core/app/KeptGame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/store/PuzzleFile.h"

namespace quadlex::resume {

namespace {

constexpr std::string_view kCheckKey = "Check=";

bool IsGrid(const std::string& s, int n) { return s.size() == static_cast<std::size_t>(n * n) && IsGridText(s); }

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

// ---- Values as the text writes them ------------------------------------------------------------

std::string Format(const std::string& s) { return s; }
std::string Format(std::int32_t n) { return std::to_string(n); }
std::string Format(std::size_t n) { return std::to_string(n); }
std::string Format(std::int64_t n) { return std::to_string(n); }
std::string Format(bool b) { return b ? "1" : "0"; }
std::string Format(TPuzzleMode m) { return std::to_string(static_cast<int>(m)); }
std::string Format(GuideMemo m) { return std::to_string(static_cast<int>(m)); }
std::string Format(Difficulty d) { return std::string(DifficultyName(d)); }
std::string Format(const std::vector<TCell>& cells)
{
    std::string out;
    for (const TCell& c : cells) {
        if (!out.empty())
            out += ';';
        out += std::to_string(c.Col) + ',' + std::to_string(c.Row);
    }
    return out;
}

// An enumeration's value by its number, inside [first, last].
template <class Enum>
bool ParseEnum(std::string_view s, Enum& out, int first, int last)
{
    int n = 0;
    if (!ParseWhole(s, n) || n < first || n > last)
        return false;
    out = static_cast<Enum>(n);
    return true;
}

bool ParsePair(std::string_view s, std::int32_t& a, std::int32_t& b)
{
    const auto comma = s.find(',');
    return comma != std::string_view::npos && ParseWhole(s.substr(0, comma), a) && ParseWhole(s.substr(comma + 1), b);
}

bool ParseValue(std::string_view s, std::string& out)
{
    out = std::string(s);
    return true;
}
bool ParseValue(std::string_view s, std::int32_t& out) { return ParseWhole(s, out); }
bool ParseValue(std::string_view s, std::size_t& out) { return ParseWhole(s, out); }
bool ParseValue(std::string_view s, std::int64_t& out) { return ParseWhole(s, out); }
bool ParseValue(std::string_view s, bool& out)
{
    if (s != "0" && s != "1")
        return false;
    out = s == "1";
    return true;
}
bool ParseValue(std::string_view s, TPuzzleMode& out) { return ParseEnum(s, out, pmPlay, pmModify); }
bool ParseValue(std::string_view s, Difficulty& out)
{
    out = ParseDifficulty(s);
    return s.empty() || out != Difficulty::None;
}
bool ParseValue(std::string_view s, GuideMemo& out)
{
    return ParseEnum(s, out, static_cast<int>(GuideMemo::Play), static_cast<int>(GuideMemo::New));
}
bool ParseValue(std::string_view s, std::vector<TCell>& out)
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

// A history position on one line: grid/pool/score/hint cells/scored cells.
std::string Format(const PlayPoint& p)
{
    return p.GridLetters + '/' + p.FillLetters + '/' + std::to_string(p.Score) + '/' + Format(p.HintCells) + '/' +
           Format(p.ScoredCells);
}

bool ParseValue(std::string_view s, PlayPoint& p)
{
    std::array<std::string_view, 5> f;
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
    return ParseWhole(f[2], p.Score) && ParseValue(f[3], p.HintCells) && ParseValue(f[4], p.ScoredCells);
}

// ---- The fields, in the order of the text ------------------------------------------------------

// One line of the text: its key, and its value written from and read into a kept game.
struct Field {
    std::string_view key;
    std::function<std::string(const KeptGame&)> write;
    std::function<bool(std::string_view, KeptGame&)> read;
    int since = 1;   // the first version that writes the line
};

// The field of the member that `path` leads to from the kept game (&KeptGame::State,
// &PlayState::Score, ...), written and read by the member's type.
template <class... Path>
Field Kept(std::string_view key, Path... path)
{
    const auto member = [path...](auto& k) -> auto& { return (k .* ... .* path); };
    return {key, [member](const KeptGame& k) { return Format(member(k)); },
            [member](std::string_view v, KeptGame& k) { return ParseValue(v, member(k)); }};
}

Field Since(int version, Field f)
{
    f.since = version;
    return f;
}

// After the version and before the history's own lines. A field of the play state that is to
// be kept between runs needs its line here, and nothing else.
const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = {
        Kept("Mode", &KeptGame::State, &PlayState::PuzzleMode),
        Kept("Name", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::Name),
        Kept("Size", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::Size),
        Kept("FillLetters", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::FillLetters),
        Kept("GridLetters", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::GridLetters),
        Kept("Solution", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::Solution),
        Kept("Dictionary", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::Dictionary),
        Kept("HintCount", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::HintCount),
        Kept("InitialGrid", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::InitialGrid),
        Kept("Unique", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::Unique),
        Kept("Highscore", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::HighScore),
        Since(2, Kept("Level", &KeptGame::State, &PlayState::CurrentCase, &PuzzleRecord::Level)),
        Kept("Score", &KeptGame::State, &PlayState::Score),
        Kept("HintCells", &KeptGame::State, &PlayState::HintCells),
        Kept("ScoredCells", &KeptGame::State, &PlayState::ScoredCells),
        Kept("Modified", &KeptGame::State, &PlayState::Modified),
        Kept("TypedUnsaved", &KeptGame::State, &PlayState::TypedUnsaved),
        Kept("LoadedFrom", &KeptGame::State, &PlayState::LoadedFrom),
        Kept("SavedTo", &KeptGame::State, &PlayState::SavedTo),
        Kept("LettersBox", &KeptGame::LettersBox),
        Kept("SetCurrentShown", &KeptGame::SetCurrentShown),
        Kept("Memo", &KeptGame::Memo),
        Kept("OneSolution", &KeptGame::OneSolution),
        {"Cursor", [](const KeptGame& k) { return Format(k.CursorCol) + ',' + Format(k.CursorRow); },
         [](std::string_view v, KeptGame& k) { return ParsePair(v, k.CursorCol, k.CursorRow); }},
        Kept("PlayedMs", &KeptGame::PlayedMs),
        Kept("Hints", &KeptGame::Hints),
        Kept("Typed", &KeptGame::Typed),
        Kept("Position", &KeptGame::Position),
    };
    return fields;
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
    template <class T>
    bool Value(std::string_view key, T& out)
    {
        std::string_view v;
        return Next(key, v) && ParseValue(v, out);
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

bool ParseBody(std::string_view body, KeptGame& k)
{
    Lines in(body);
    std::int32_t version = 0;
    if (!in.Value("Version", version) || version < 1 || version > kVersion)
        return false;
    for (const Field& f : Fields()) {
        std::string_view v;
        if (f.since > version)
            continue;   // kept before the line was written: the field's default
        if (!in.Next(f.key, v) || !f.read(v, k))
            return false;
    }
    std::size_t count = 0;
    if (!in.Value("Points", count) || count == 0 || count > History::kDefaultCap + 1)
        return false;
    k.Points.resize(count);
    for (PlayPoint& p : k.Points)
        if (!in.Value("Point", p))
            return false;
    Derive(k.State);
    return in.AtEnd();
}

// A pool as play leaves it, set up or not (the letters box takes letters only): sorted letters.
bool IsKeptPool(const std::string& pool, std::size_t cells)
{
    return AllPuzzleLetters(pool) && pool.size() <= cells && std::is_sorted(pool.begin(), pool.end());
}

// The undo history of a kept game whose other fields passed: each point one play could reach.
std::string HistoryProblem(const KeptGame& k)
{
    const PlayState& s = k.State;
    const PuzzleRecord& c = s.CurrentCase;
    const int n = c.Size;
    const auto cells = static_cast<std::size_t>(n * n);
    const bool setUp = k.SettingUp();
    if (k.Points.empty() || k.Points.size() > History::kDefaultCap + 1 || k.Position >= k.Points.size())
        return "history";
    const PlayPoint now{c.GridLetters, c.FillLetters, s.Score, s.HintCells, s.ScoredCells};
    if (k.Points[k.Position] != now)
        return "history position";
    // In play, moves only move letters between the grid and the pool. While a puzzle is set up,
    // Restart puts back a starting grid that the typed pool need not hold the letters of.
    const auto letters = LetterCounts(c.GridLetters, c.FillLetters);
    for (const PlayPoint& p : k.Points)
        if (!IsGrid(p.GridLetters, n) || !IsKeptPool(p.FillLetters, cells) || !CellsFit(p.HintCells, n) ||
            !CellsFit(p.ScoredCells, n) ||
            (!setUp && LetterCounts(p.GridLetters, p.FillLetters) != letters))
            return "history point";
    return {};
}

}  // namespace

void Derive(PlayState& s)
{
    s.GridSize = s.CurrentCase.Size;
    s.TransposedSolution.clear();
    TransposeSolution(s);
}

std::string Problem(const KeptGame& k)
{
    const PlayState& s = k.State;
    const PuzzleRecord& c = s.CurrentCase;
    for (const std::string* name : {&c.Name, &s.LoadedFrom, &s.SavedTo})
        if (HasLineBreak(*name))
            return "a name holds a line break";
    // Kept as play (GameToKeep): a ready mode read back would not keep the game it read.
    if (s.PuzzleMode == pmReady)
        return "mode";
    // Manual entry and modify mode show Set as current from their start to their end.
    if ((s.PuzzleMode == pmManualEntry || s.PuzzleMode == pmModify) && !k.SetCurrentShown)
        return "mode";
    if (!IsPlayableSize(c.Size))
        return "size";
    const int n = c.Size;
    const auto cells = static_cast<std::size_t>(n * n);
    if (c.Dictionary != 0 && c.Dictionary != 1)
        return "word list";
    if (!IsGrid(c.GridLetters, n) || !IsGrid(c.InitialGrid, n))
        return "grid";
    // Letters only, set up or not: any other character would come back into the letters box at
    // the next redraw, which keeping refuses.
    const bool setUp = k.SettingUp();
    if (!IsKeptPool(c.FillLetters, cells))
        return "pool";
    if (!c.Solution.empty() && (c.Solution.size() != cells || !AllPuzzleLetters(c.Solution)))
        return "solution";
    if (c.HintCount < 0 || static_cast<std::size_t>(c.HintCount) > cells)
        return "hint count";
    if (!CellsFit(s.HintCells, n))
        return "hint cells";
    if (!CellsFit(s.ScoredCells, n))
        return "scored cells";
    if (k.PlayedMs < 0 || k.Hints < 0)
        return "run";
    if (k.CursorCol < 0 || k.CursorRow < 0 || k.CursorCol >= n || k.CursorRow >= n)
        return "cursor";
    // The box takes letters only, no more than the grid holds; in play it is the pool (below).
    if (!AllPuzzleLetters(k.LettersBox) || k.LettersBox.size() > cells)
        return "letters box";
    if (!setUp) {
        // In play every letter is on the grid or in the pool, as loading demands of a puzzle.
        if (const Message why = PuzzleProblem(c); !why.empty())
            return why.Filled();
        if (k.LettersBox != c.FillLetters)
            return "letters box";
        // Restart takes the starting letters from the grid and the pool: they must be there.
        const auto held = LetterCounts(c.GridLetters, c.FillLetters);
        const auto starting = LetterCounts(c.InitialGrid, "");
        for (std::size_t i = 0; i < held.size(); ++i)
            if (starting[i] > held[i])
                return "starting grid";
    }
    return HistoryProblem(k);
}

std::string Text(const KeptGame& k)
{
    std::string out(kHeader);
    const auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append("=").append(value).append("\n");
    };
    line("Version", std::to_string(kVersion));
    for (const Field& f : Fields())
        line(f.key, f.write(k));
    line("Points", std::to_string(k.Points.size()));
    for (const PlayPoint& p : k.Points)
        line("Point", Format(p));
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

}  // namespace quadlex::resume
