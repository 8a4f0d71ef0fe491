#pragma once
// The store's entry format, shared by the files of Dictionary: a header byte (bit 7 always set; bits
// 6, 5, 4 the marks A, B, C; bits 3..0 SharedLen) and the rest of the word, its tail padded
// with zero bytes to a multiple of kChunk in the store.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/common/Text.h"

namespace quadlex::dicentry {

inline constexpr unsigned char kFormatBit = 0x80;
inline constexpr unsigned char kMarkABit = 0x40;
inline constexpr unsigned char kMarkBBit = 0x20;
inline constexpr unsigned char kMarkCBit = 0x10;
inline constexpr unsigned char kSharedMask = 0x0F;
inline constexpr std::size_t kMaxShared = 15;
inline constexpr std::size_t kChunk = 8;

inline std::size_t PaddedTail(std::size_t tailLen) { return (tailLen + kChunk - 1) / kChunk * kChunk; }

inline bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool IsLetter(unsigned char c) { return IsAsciiLetter(static_cast<char>(c)); }
inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

inline unsigned char Header(bool markA, bool markB, bool markC, std::size_t shared)
{
    return static_cast<unsigned char>(kFormatBit | (markA ? kMarkABit : 0) | (markB ? kMarkBBit : 0) |
                                      (markC ? kMarkCBit : 0) | shared);
}

// The letters `a` and `b` share at their start, as far as an entry can say (kMaxShared).
inline std::size_t SharedPrefix(std::string_view a, std::string_view b)
{
    const std::size_t limit = std::min({a.size(), b.size(), kMaxShared});
    std::size_t n = 0;
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

}  // namespace quadlex::dicentry
