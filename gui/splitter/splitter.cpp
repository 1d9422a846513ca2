/*
 * Holds pane sizes back until the splitter can use them, and moves orientation and sizes to and
 * from a saved node. LoadSize ends in SetSizes, showEvent or an explicit UpdateSizes hands the
 * list to QSplitter, and saving reads the live values from QSplitter.
 */
#include "gui/splitter/splitter.h"

#include "gui/splitter/splitterhandle.h"
#include "gui/views/splitterstyle.h"

#include "framework/xml/cxmlworkdata.h"

#include <QStringList>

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
    // setStyle does not take ownership, so the parent link is what frees the style with the
    // splitter.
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
    // Cleared so that a later show does not undo sizes the user has dragged since.
    m_pendingSizes.clear();
}

void Splitter::showEvent(QShowEvent* event)
{
    // isVisible() is already true inside a show event, so UpdateSizes goes through.
    UpdateSizes();
    QSplitter::showEvent(event);
}

void Splitter::LoadOrientation(const CXMLWorkData& node)
{
    // Reading works on the accessor's own copy of the attributes.
    CXMLWorkData reader(node);
    const QString value = reader.readString("orientation", QString());
    if (value == QLatin1String("vertical"))
        setOrientation(Qt::Vertical);
    else if (value == QLatin1String("horizontal"))
        setOrientation(Qt::Horizontal);
}

void Splitter::LoadSize(const CXMLWorkData& node)
{
    CXMLWorkData reader(node);
    const QString value = reader.readString("sizes", QString());
    if (value.isEmpty())
        return;
    QList<int> sizes;
    // Empty parts are kept so that each number stays with its pane: "120 x 80" gives 120, 0, 80,
    // and a doubled space gives a 0 too.
    for (const QString& part : value.split(QLatin1Char(' '), Qt::KeepEmptyParts)) {
        bool ok = false;
        const int size = part.toInt(&ok, 10);
        sizes << (ok ? size : 0);
    }
    SetSizes(sizes);
}

void Splitter::SaveOrientation(CXMLWorkData& node) const
{
    node.writeString("orientation", orientation() == Qt::Vertical ? "vertical" : "horizontal");
    node.writeParameters();
}

void Splitter::SaveSize(CXMLWorkData& node) const
{
    QStringList parts;
    for (int size : sizes())
        parts << QString::number(size);
    node.writeString("sizes", parts.join(QLatin1Char(' ')));
    node.writeParameters();
}

} // namespace Gui
