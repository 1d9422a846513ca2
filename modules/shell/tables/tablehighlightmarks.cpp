/*
 * Paints frames over the tables card from a mouse-transparent child as large as its parent.
 * Refresh runs on a model change and whenever a watched widget shows or hides, and keeps the
 * overlay visible just while a frame is due; paintEvent then asks the same two questions to choose
 * the frames. The model and both widgets are held by QPointer, so a destroyed one counts as
 * unmarked.
 */
#include "modules/shell/tables/tablehighlightmarks.h"

#include "modules/shell/highlight/highlightmodel.h"

#include <QEvent>
#include <QPainter>

namespace Gui {

TableHighlightMarks::TableHighlightMarks(QWidget* parent, QWidget* table, QWidget* buttons)
    : QWidget(parent)
    , m_table(table)
    , m_buttons(buttons)
{
    setObjectName(QStringLiteral("tableHighlightMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    for (QWidget* marked : { table, buttons })
        if (marked)
            marked->installEventFilter(this);
    raise();
    Refresh();
}

void TableHighlightMarks::SetModel(MainGui::HighlightModel* model)
{
    // The old model's signals are cut first, or it would go on refreshing this overlay.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &MainGui::HighlightModel::StateChanged, this, &TableHighlightMarks::Refresh);
    Refresh();
}

// The marks lie over the whole card: shown while they draw a frame and hidden otherwise, so that
// a change of the card's pixels paints nothing over it.
void TableHighlightMarks::Refresh()
{
    const bool marked = IsTableMarked() || AreButtonsMarked();
    // isHidden reads the overlay's own flag, whatever its ancestors do, so equal values mean that
    // the flag is out of date.
    if (marked == isHidden())
        setVisible(marked);
    update();
}

bool TableHighlightMarks::IsTableMarked() const
{
    return m_model && m_table && m_table->isVisible() && m_model->GetTableGroup();
}

bool TableHighlightMarks::AreButtonsMarked() const
{
    return m_model && m_buttons && m_buttons->isVisible() && m_model->GetGroupTableButtons();
}

bool TableHighlightMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    if ((watched == m_table || watched == m_buttons)
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        Refresh();
    return false;
}

void TableHighlightMarks::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(MarkColor(), 2));
    painter.setBrush(Qt::NoBrush);
    const auto frame = [&](QWidget* widget) {
        // The inset keeps the 2 pixel pen inside the widget: at a width of 100 the rectangle runs
        // from 1 to 99 and the stroke covers 0 to 100.
        const QRect area(widget->mapTo(parentWidget(), QPoint(0, 0)), widget->size());
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    };
    if (IsTableMarked())
        frame(m_table);
    if (AreButtonsMarked())
        frame(m_buttons);
}

} // namespace Gui
