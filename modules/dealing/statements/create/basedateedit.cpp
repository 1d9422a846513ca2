/*
 * Holds the date as text and converts it to and from QDate with one shared format. Text is stored
 * unchecked, so currentDate returns an invalid QDate when it does not parse.
 */
#include "modules/dealing/statements/create/basedateedit.h"

#include <QQuickWindow>

#include <cmath>

namespace Gui {

namespace {
const QString kEditorFormat = QStringLiteral("dd.MM.yyyy");
}

BaseDateEdit::BaseDateEdit(QQuickItem* parent)
    : QQuickItem(parent)
    , m_date(QDate::currentDate().toString(kEditorFormat))
{
}

void BaseDateEdit::setDate(const QString& text)
{
    // An unchanged text emits nothing, which ends the round trip of a two-way binding.
    if (text == m_date)
        return;
    m_date = text;
    emit dateChanged();
}

QDate BaseDateEdit::currentDate() const
{
    return QDate::fromString(m_date, kEditorFormat);
}

QPointF BaseDateEdit::popupPosition() const
{
    return QPointF(0, std::round(height()));
}

QPoint BaseDateEdit::MapToGlobal(const QPoint& point) const
{
    if (!window())
        return point;
    return mapToGlobal(QPointF(point)).toPoint();
}

void BaseDateEdit::OnCurrentDateChanged(const QDate& date)
{
    setDate(date.toString(kEditorFormat));
}

} // namespace Gui
