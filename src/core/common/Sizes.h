#pragma once
// The grid sizes the program plays: 3 x 3 to 5 x 5.
namespace quadlex {

inline constexpr int kMinGridSize = 3;
inline constexpr int kMaxGridSize = 5;

inline constexpr bool IsPlayableSize(int size) { return size >= kMinGridSize && size <= kMaxGridSize; }

}  // namespace quadlex
