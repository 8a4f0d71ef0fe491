#pragma once
// The grid sizes the program plays: 3×3 up to 5×5. The search engines are built for the
// largest of them.
namespace quadlex {

inline constexpr int kMinGridSize = 3;
inline constexpr int kMaxGridSize = 5;

inline constexpr bool IsPlayableSize(int size) { return size >= kMinGridSize && size <= kMaxGridSize; }

}  // namespace quadlex
