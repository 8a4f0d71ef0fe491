#include "core/search/CountWalk.h"

#include <bit>

#include "core/search/WordTrie.h"

namespace quadlex {

namespace {

constexpr std::uint32_t kAllLetters = (1u << 26) - 1u;
constexpr int kRoot = WordTrie::Root;

}  // namespace

CountTree::CountTree(int n, const std::vector<std::string_view>& words, const std::array<CellRule, kMaxCells>& cells,
                     const std::string& pool, bool unique)
    : m_n(n), m_unique(unique), m_cells(cells), m_pool(pool)
{
    WordTrie trie;
    trie.Build(words, n);
    const LetterSets below = LettersBelow(trie);
    m_nodes.resize(trie.Size());
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        Node& node = m_nodes[i];
        node.ChildMask = trie[static_cast<int>(i)].ChildMask;
        node.FirstChild = trie[static_cast<int>(i)].FirstChild;
        node.Below = below[i];
        std::uint8_t before = 0;
        for (std::size_t l = 0; l < 26; ++l) {
            node.Rank[l] = before;
            before = static_cast<std::uint8_t>(before + (node.ChildMask >> l & 1u));
        }
    }
    // With every letter allowed in every cell and no pool, the walk leaves out the rules' tests
    // and the column check: below a column's prefix a cell then holds what some word has at its
    // column, which rules out next to nothing and would cost more than it saves.
    m_ruled = false;
    const auto& anyWord = below[static_cast<std::size_t>(kRoot)];
    for (int p = 0; p < n * n; ++p) {
        const auto up = static_cast<std::size_t>(p);
        m_keepCell[up] = m_cells[up].FromPool ? 0u : kAllLetters;
        m_unstarted[up] = m_cells[up].Letters & anyWord[static_cast<std::size_t>(p % n)];
        m_ruled = m_ruled || m_cells[up].FromPool || m_cells[up].Letters != kAllLetters;
    }
}

bool CountTree::Symmetric() const
{
    for (int r = 0; r < m_n; ++r)
        for (int c = r + 1; c < m_n; ++c) {
            const CellRule& a = m_cells[static_cast<std::size_t>(r * m_n + c)];
            const CellRule& b = m_cells[static_cast<std::size_t>(c * m_n + r)];
            if (a.Letters != b.Letters || a.FromPool != b.FromPool)
                return false;
        }
    return true;
}

CountWalk::CountWalk(const CountTree& tree, SearchHooks& hooks, std::int64_t limit, bool halve, GridFoundFn found)
    : m_tree(tree), m_nodes(tree.m_nodes), m_n(tree.m_n), m_hooks(hooks), m_pump(hooks), m_limit(limit),
      m_halve(halve && !found && tree.Symmetric()), m_found(std::move(found)), m_cells(tree.m_cells),
      m_unstarted(tree.m_unstarted), m_keepCell(tree.m_keepCell)
{
}

void CountWalk::Reset()
{
    m_pool = m_tree.m_pool;
    m_colNode[0].fill(kRoot);
    m_result = {};
}

CountResult CountWalk::Run()
{
    Reset();
    if (!m_tree.Empty())
        Cells(0, kRoot, true);
    return m_result;
}

CountResult CountWalk::Run(const CountPart& part)
{
    Reset();
    int rowNode = kRoot;
    bool columnEqualsRow = true;
    for (int p = 0; p < part.Cells; ++p) {
        const auto r = static_cast<std::size_t>(p / m_n), c = static_cast<std::size_t>(p % m_n);
        const int l = part.Letters[static_cast<std::size_t>(p)];
        if (m_cells[static_cast<std::size_t>(p)].FromPool)
            m_pool.Take(l);
        m_colNode[r + 1][c] = Child(m_colNode[r][c], l);
        rowNode = c + 1 < static_cast<std::size_t>(m_n) ? Child(rowNode, l) : kRoot;
        m_letter[static_cast<std::size_t>(p)] = static_cast<char>('A' + l);
        columnEqualsRow = columnEqualsRow && (c != 0 || r == 0 || l == m_letter[r] - 'A');
    }
    Cells(part.Cells, rowNode, columnEqualsRow);
    return m_result;
}

bool CountWalk::Split(int cells, std::vector<CountPart>& parts)
{
    Reset();
    m_splitAt = cells;
    m_parts = &parts;
    if (!m_tree.Empty())
        Cells(0, kRoot, true);
    m_splitAt = -1;
    m_parts = nullptr;
    return !m_result.Stopped;
}

bool CountWalk::Cells(int p, int rowNode, bool columnEqualsRow)
{
    if (Stopped()) {   // raised before the walk began: the pump has not run yet
        m_result.Stopped = true;
        return true;
    }
    return m_tree.m_ruled ? CellsOfSize<true>(p, rowNode, columnEqualsRow)
                          : CellsOfSize<false>(p, rowNode, columnEqualsRow);
}

template <bool Ruled>
bool CountWalk::CellsOfSize(int p, int rowNode, bool columnEqualsRow)
{
    switch (m_n) {
    case 1: return CellsAt<1, Ruled>(p, rowNode, columnEqualsRow, std::make_index_sequence<2>{});
    case 2: return CellsAt<2, Ruled>(p, rowNode, columnEqualsRow, std::make_index_sequence<5>{});
    case 3: return CellsAt<3, Ruled>(p, rowNode, columnEqualsRow, std::make_index_sequence<10>{});
    case 4: return CellsAt<4, Ruled>(p, rowNode, columnEqualsRow, std::make_index_sequence<17>{});
    default: return CellsAt<5, Ruled>(p, rowNode, columnEqualsRow, std::make_index_sequence<26>{});
    }
}

template <int N, bool Ruled, std::size_t... P>
bool CountWalk::CellsAt(int p, int rowNode, bool columnEqualsRow, std::index_sequence<P...>)
{
    using CellFn = bool (CountWalk::*)(int, bool);
    static constexpr CellFn kCells[] = {&CountWalk::Cell<N, Ruled, static_cast<int>(P)>...};
    return (this->*kCells[p])(rowNode, columnEqualsRow);
}

// Counts the grids from cell P on; true when the count is to end (limit or stop).
// `columnEqualsRow`: the first column so far repeats the first row (a halved walk keeps the
// column from going below the row).
template <int N, bool Ruled, int P>
bool CountWalk::Cell(int rowNode, bool columnEqualsRow)
{
    if constexpr (P == N * N) {
        return Complete(columnEqualsRow);
    } else {
        constexpr int r = P / N, c = P % N;
        if (P == m_splitAt)
            return EndPart(P);
        if constexpr (!Ruled && c == 0 && r > 0 && r + 1 < N)
            if (!LastRowFits<N, r>())
                return false;
        const bool fromPool = Ruled && m_cells[P].FromPool;
        const int colNode = m_colNode[r][c];
        std::uint32_t allowed = Mask(rowNode) & Mask(colNode);
        if constexpr (Ruled)
            allowed &= m_cells[P].Letters & (fromPool ? m_pool.Mask() : kAllLetters);
        if constexpr (c == 0 && r > 0)
            if (m_halve && columnEqualsRow)
                allowed &= ~((1u << (m_letter[r] - 'A')) - 1u);
        for (std::uint32_t rest = allowed; rest != 0; rest &= rest - 1) {
            if (m_pump.Pumped() && Stopped()) {
                m_result.Stopped = true;
                return true;
            }
            const int l = std::countr_zero(rest);
            if (fromPool)
                m_pool.Take(l);
            const int rowChild = Child(rowNode, l);
            const int colChild = Child(colNode, l);
            bool end = false;
            if (Fits<N, Ruled, r, c>(rowChild, colChild)) {
                m_letter[P] = static_cast<char>('A' + l);
                m_colNode[r + 1][c] = colChild;
                bool equal = columnEqualsRow;
                if constexpr (c == 0 && r > 0)
                    equal = equal && l == m_letter[r] - 'A';
                if constexpr (c + 1 < N) {
                    end = Cell<N, Ruled, P + 1>(rowChild, equal);
                } else {
                    ++m_hooks.TestCount;   // a row word that fits the letters and every column
                    end = Cell<N, Ruled, P + 1>(kRoot, equal);
                }
            }
            if (fromPool)
                m_pool.PutBack(l);
            if (end)
                return true;
        }
        return false;
    }
}

// Whether the rest of the letter's row and of its column can still take a letter each: the
// row's later cells need one their row word, their column so far and the pool allow; the
// column's lower cells one its column word, their rule and the pool allow.
template <int N, bool Ruled, int R, int C>
bool CountWalk::Fits(int rowChild, int colChild) const
{
    const auto& rowBelow = m_nodes[static_cast<std::size_t>(rowChild)].Below;
    for (int j = C + 1; j < N; ++j) {
        const int q = R * N + j;
        std::uint32_t can = rowBelow[j] & Mask(m_colNode[R][j]);
        if constexpr (Ruled)
            can &= m_cells[q].Letters & (m_pool.Mask() | m_keepCell[q]);
        if (can == 0)
            return false;
    }
    if constexpr (!Ruled)
        return true;
    const auto& colBelow = m_nodes[static_cast<std::size_t>(colChild)].Below;
    for (int i = R + 1; i < N; ++i) {
        const int q = i * N + C;
        if ((colBelow[i] & m_unstarted[q] & (m_pool.Mask() | m_keepCell[q])) == 0)
            return false;
    }
    return true;
}

// Whether the last row can still be a word, each of its letters one its column allows below the
// column's prefix after row R. Asked at the start of a row when there is no pool to cut the
// columns down (every square of a list), it rules out more than it costs; the rows between
// are left to the walk.
template <int N, int R>
bool CountWalk::LastRowFits() const
{
    std::array<std::uint32_t, N> letters{};
    for (int j = 0; j < N; ++j)
        letters[j] = m_nodes[static_cast<std::size_t>(m_colNode[R][j])].Below[N - 1];
    return SomeWord<N>(kRoot, 0, letters);
}

template <int N>
bool CountWalk::SomeWord(int node, int depth, const std::array<std::uint32_t, N>& letters) const
{
    std::uint32_t next = Mask(node) & letters[static_cast<std::size_t>(depth)];
    if (depth + 1 == N)
        return next != 0;
    for (; next != 0; next &= next - 1)
        if (SomeWord<N>(Child(node, std::countr_zero(next)), depth + 1, letters))
            return true;
    return false;
}

bool CountWalk::EndPart(int p)
{
    CountPart& part = m_parts->emplace_back();
    part.Cells = p;
    for (std::size_t q = 0; q < static_cast<std::size_t>(p); ++q)
        part.Letters[q] = static_cast<std::int8_t>(m_letter[q] - 'A');
    return false;
}

// Every row and column is a word by construction; the Unique rule is all that is left.
bool CountWalk::Complete(bool columnEqualsRow)
{
    if (m_tree.m_unique && !WordsDistinct())
        return false;
    // A halved walk meets a grid whose first column differs from its first row, and not its
    // transpose; one whose first column is its first row it meets along with the transpose.
    m_result.Solutions += m_halve && !columnEqualsRow ? 2 : 1;
    if (m_found)
        m_found(std::string_view(m_letter.data(), static_cast<std::size_t>(m_n * m_n)));
    m_result.LimitReached = m_limit > 0 && m_result.Solutions >= m_limit;
    if (m_result.LimitReached)
        m_result.Solutions = m_limit;   // a grid and its transpose may pass the limit by one
    return m_result.LimitReached;
}

bool CountWalk::WordsDistinct() const
{
    std::array<std::uint32_t, 2 * kMaxGridSize> words{};
    for (int i = 0; i < m_n; ++i)
        for (int j = 0; j < m_n; ++j) {
            const auto code = [this](int r, int c) {
                return static_cast<std::uint32_t>(m_letter[static_cast<std::size_t>(r * m_n + c)] - 'A');
            };
            words[static_cast<std::size_t>(i)] = words[static_cast<std::size_t>(i)] << 5 | code(i, j);
            words[static_cast<std::size_t>(m_n + i)] = words[static_cast<std::size_t>(m_n + i)] << 5 | code(j, i);
        }
    for (int a = 0; a < 2 * m_n; ++a)
        for (int b = a + 1; b < 2 * m_n; ++b)
            if (words[static_cast<std::size_t>(a)] == words[static_cast<std::size_t>(b)])
                return false;
    return true;
}

}  // namespace quadlex
