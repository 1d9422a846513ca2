/*
 * Copies the identifier and alias of each stored instrument into a flat list at construction, then
 * lets the view read aliases and set ticks by row number. When the window is done, the ticked rows
 * are collected as identifiers. Instruments added to the storage later do not appear in an
 * existing model.
 */
#include "modules/quotes/listwindow/instrumentslistwindowmodel.h"

#include "framework/module/cmodule.h"
#include "modules/quotes/listwindow/instrumentslistwindowitem.h"
#include "services/instruments/storage/instrumentsstorage.h"

namespace Model {

InstrumentsListWindowModel::InstrumentsListWindowModel(QObject* parent)
    : QAbstractListModel(parent)
{
    CModule* module = GetModule();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    // Without a module or a storage the list simply stays empty.
    if (!storage)
        return;
    for (const auto& instrument : storage->GetInstruments())
        AddItem(instrument->GetIdentifier(), instrument->GetAlias(), false);
}

InstrumentsListWindowModel::~InstrumentsListWindowModel()
{
    // The items are created without a parent, so the model has to delete them itself.
    qDeleteAll(m_items);
}

void InstrumentsListWindowModel::AddItem(const QString& name, const QString& alias, bool checked)
{
    // No row insertion is announced; the constructor calls this before any view can be attached.
    m_items.append(new InstrumentsListWindowItem(name, alias, checked));
}

int InstrumentsListWindowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant InstrumentsListWindowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const InstrumentsListWindowItem* item = m_items.at(index.row());
    if (role == aliasInstrument)
        return item->aliasInstrument();
    if (role == isCheckedInstrument)
        return item->isCheckedInstrument();
    // The identifier has no role, so a view sees only the alias and the tick.
    return QVariant();
}

// The check box shows its own state: nothing is announced.
void InstrumentsListWindowModel::setChecked(int index, bool checked)
{
    if (index >= 0 && index < m_items.size())
        m_items.at(index)->setCheckedInstrument(checked);
}

QHash<int, QByteArray> InstrumentsListWindowModel::roleNames() const
{
    return { { aliasInstrument, "aliasInstrument" }, { isCheckedInstrument, "isCheckedInstrument" } };
}

QStringList InstrumentsListWindowModel::GetAddedInstrumentsList() const
{
    // Row order is kept: with rows 0 and 2 ticked, the result holds the identifiers of row 0 and
    // then row 2.
    QStringList names;
    for (const InstrumentsListWindowItem* item : m_items)
        if (item->isCheckedInstrument())
            names << item->nameInstrument();
    return names;
}

} // namespace Model
