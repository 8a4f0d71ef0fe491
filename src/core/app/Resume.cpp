#include "core/app/Resume.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "core/app/SearchRuns.h"
#include "core/common/Sizes.h"
#include "core/play/Show.h"
#include "core/store/AtomicFile.h"
#include "core/store/FileIO.h"
#include "core/store/Places.h"

namespace quadlex::resume {

std::optional<KeptGame> GameToKeep(const Game& g, const History& history, std::int64_t clockNow)
{
    if (g.IsBusy())
        return std::nullopt;
    KeptGame k;
    k.State = g.State;
    if (k.State.PuzzleMode == pmReady)
        k.State.PuzzleMode = pmPlay;
    Derive(k.State);
    k.SetCurrentShown = g.Page.SetCurrentBtnVisible;
    k.LettersBox = k.SettingUp() ? g.Page.Available : k.Puzzle().FillLetters;
    k.Memo = g.Page.FrontMemo;
    k.OneSolution = g.OneSolution.has_value();
    k.CursorCol = g.Grid.Col();
    k.CursorRow = g.Grid.Row();
    k.PlayedMs = g.Run.Clock.ElapsedMs(clockNow);
    k.Hints = g.Run.Hints;
    k.Typed = g.Run.Typed;
    k.Points = history.Points();
    k.Position = history.Position();
    // The history follows the game; should it ever not, the game alone is kept.
    if (history.Current() != PointOf(g)) {
        k.Points = {PointOf(g)};
        k.Position = 0;
    }
    if (!k.SettingUp()) {
        PuzzleRecord start = DefaultCase();
        start.Name = "Default";
        const bool untouched =
            k.Puzzle() == start && k.Points.size() == 1 && k.State.Score == 0 && k.State.HintCells.empty();
        if (IsSolved(k.Puzzle()) || untouched)
            return std::nullopt;
    }
    return k;
}

namespace {

enum class FileKind { Absent, Ours, Other };

// What is at `path` now. A link, a folder, a device or a file that does not begin as ours
// (nor as a cut-short start of ours) is somebody else's, and stays as it is; `why` says which.
FileKind KindAt(const std::string& path, std::string* contents = nullptr, Message* why = nullptr)
{
    const auto other = [&](Message text) {
        if (why)
            *why = std::move(text);
        return FileKind::Other;
    };
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? FileKind::Absent : other(ErrorText(std::strerror(errno)));
    if (S_ISDIR(st.st_mode))
        return other(Message::Tr("It is a folder."));
    if (!S_ISREG(st.st_mode))
        return other(Message::Tr("It is not a regular file (a link, a pipe or a device)."));
    std::string text, error;
    if (ReadRegularFile(path, kMaxFileSize, text, error) != ReadOutcome::Read)
        return other(ErrorText(error));
    const std::size_t n = std::min(text.size(), kHeader.size());
    if (std::string_view(text).substr(0, n) != kHeader.substr(0, n))
        return other(Message::Tr("It is not a game kept by this program, and it is left as it is."));
    if (contents)
        *contents = std::move(text);
    return FileKind::Ours;
}

}  // namespace

Message Keep(const std::optional<KeptGame>& kept, const Places& places, const std::string& path)
{
    // Only a full path: a bare name would land in whatever folder the program was started from.
    if (path.empty() || path.front() != '/')
        return {};
    Message why;
    const FileKind kind = KindAt(path, nullptr, &why);
    const auto notKept = [&path](Message cause) {
        return Message::Tr("The game in progress could not be kept in %1\r%2").Arg(path).Arg(std::move(cause));
    };
    if (!kept || !Problem(*kept).empty()) {
        if (kind == FileKind::Ours)
            ::unlink(path.c_str());
        return {};
    }
    if (kind == FileKind::Other)
        return notKept(why);
    std::string error;
    if (!MakeFolderFor(places, path, error) || !AtomicWriteFile(path, Text(*kept), error))
        return notKept(ErrorText(error));
    return {};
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
    const PuzzleRecord& r = kept.Puzzle();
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

    g.State = kept.State;
    Derive(g.State);
    g.OneSolution.reset();
    if (kept.OneSolution)
        g.OneSolution = OneSolutionPuzzle::Of(r);
    g.Daily = runs::KeptDaily(g, ctx);

    g.Grid.SetSize(r.Size, r.Size);
    ctx.host.FitGridToCells();   // a new window: the grid as large as its cells, as for a new puzzle
    g.Grid.SetCurrent(kept.CursorCol, kept.CursorRow);
    show::RefreshBoard(g);
    g.Page.Available = kept.LettersBox;
    g.Page.SetCurrentBtnVisible = kept.SetCurrentShown;
    g.Page.FrontMemo = kept.Memo;
    // The same game goes on: its clock from the time already played, its hints still taken.
    g.Run.Clock.Reset(ctx.host.PlayClockNow(), kept.PlayedMs);
    g.Run.Hints = kept.Hints;
    g.Run.Typed = kept.Typed;
    history.Assign(kept.Points, kept.Position);
    return true;
}

}  // namespace quadlex::resume
