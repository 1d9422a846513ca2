#include "gui/splitter/splitter.h"

#include "gui/splitter/splitterhandle.h"
#include "gui/views/splitterstyle.h"

namespace Gui {

Splitter::Splitter(QWidget* parent)
    : QSplitter(parent)
{
    Init();
}

Splitter::Splitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
    Init();
}

void Splitter::Init()
{
    setContentsMargins(0, 0, 0, 0);
    m_colour = QColor(QStringLiteral("#d2d6db"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(m_colour));
    setPalette(palette);
    auto* style = new GuiStyles::SplitterStyle;
    style->setParent(this);
    setStyle(style);
}

QSplitterHandle* Splitter::createHandle()
{
    return new SplitterHandle(m_colour, orientation(), this);
}

void Splitter::SetSizes(const QList<int>& sizes)
{
    m_pendingSizes = sizes;
}

void Splitter::UpdateSizes()
{
    if (m_pendingSizes.isEmpty() || !isVisible())
        return;
    setSizes(m_pendingSizes);
    m_pendingSizes.clear();
}

void Splitter::showEvent(QShowEvent* event)
{
    UpdateSizes();
    QSplitter::showEvent(event);
}

} // namespace Gui
