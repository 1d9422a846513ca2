/*
 * The colour reaches the handle through its palette, which auto-fill paints as the background.
 */
#include "gui/splitter/splitterhandle.h"

namespace Gui {

SplitterHandle::SplitterHandle(const QColor& colour, Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(colour));
    setPalette(palette);
}

QSize SplitterHandle::sizeHint() const
{
    QSize hint = QSplitterHandle::sizeHint();
    // A vertical splitter stacks its panes, so the handle's thickness is its height; otherwise it
    // is its width.
    if (orientation() == Qt::Vertical)
        hint.setHeight(3);
    else
        hint.setWidth(3);
    return hint;
}

} // namespace Gui
