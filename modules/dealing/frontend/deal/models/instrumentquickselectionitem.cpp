/*
 * Holds one link's title and signals only a real change, passing itself so that the model can find
 * its row.
 */
#include "modules/dealing/frontend/deal/models/instrumentquickselectionitem.h"

namespace Model {

InstrumentQuickSelectionItem::InstrumentQuickSelectionItem(const QString& title, QObject* form)
    : QObject(form)
    , m_title(title)
{
}

void InstrumentQuickSelectionItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit dataChanged(this);
}

} // namespace Model
