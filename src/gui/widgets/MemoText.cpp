/*
 * Rewrites a memo's text with the lines of each paragraph joined, inside margins held by the
 * document's root frame. Text goes from the editor's bare LF to CR LF for ReflowText and back
 * again. SetMemoMargins sets the frame first, then relies on ReflowMemo to carry it over the text
 * change.
 */
#include "gui/widgets/MemoText.h"

#include <QTextEdit>
#include <QTextFrame>
#include <string>

#include "core/common/ReflowText.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

namespace {

std::string ToCrLf(const QString& text)
{
    return QString(text).replace('\n', "\r\n").toStdString();
}

}  // namespace

void ReflowMemo(QTextEdit* memo)
{
    const QString reflowed = FromCrLf(ReflowText(ToCrLf(memo->toPlainText())));
    // An unchanged text is not set again, since setPlainText would reset the cursor and the undo
    // history.
    if (reflowed != memo->toPlainText()) {
        // Replacing the text must not lose the text rectangle.
        const QTextFrameFormat frame = memo->document()->rootFrame()->frameFormat();
        memo->setPlainText(reflowed);
        memo->document()->rootFrame()->setFrameFormat(frame);
    }
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
}

void SetMemoMargins(QTextEdit* memo, int left, int top, int right, int bottom)
{
    QTextFrame* root = memo->document()->rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    if (left >= 0)
        frame.setLeftMargin(left);
    if (top >= 0)
        frame.setTopMargin(top);
    if (right >= 0)
        frame.setRightMargin(right);
    if (bottom >= 0)
        frame.setBottomMargin(bottom);
    root->setFrameFormat(frame);
    ReflowMemo(memo);
}

}  // namespace quadlex
