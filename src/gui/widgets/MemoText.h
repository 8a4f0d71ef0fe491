#pragma once
// The text rule of the program's memos (the introduction and the guidelines): the lines of a
// paragraph join, word wrap on, inside a text rectangle of their own.
class QTextEdit;

namespace quadlex {

// Joins the lines of each paragraph (core/common/ReflowText) and wraps at the memo's width; the
// text rectangle stays.
void ReflowMemo(QTextEdit* memo);
// Sets the memo's text rectangle inside its client area (a negative value leaves that edge),
// then reflows it.
void SetMemoMargins(QTextEdit* memo, int left, int top, int right, int bottom);

}  // namespace quadlex
