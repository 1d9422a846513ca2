/*
 * Fills a combo box model with instrument names and keeps the same texts in m_names, so that a row
 * number finds its name again. The constructor and later refreshes both go through Update, which
 * rebuilds the two lists together and then emits Updated.
 */
#include "gui/instruments/instrumentslistmodel.h"

#include "framework/module/moduleprovidersearcher.h"

#include <QDebug>

namespace Model {

InstrumentsListModel::InstrumentsListModel(const QStringList& names, bool withAll, QObject* parent)
    : ZQComboBoxModel(parent)
    , m_withAll(withAll)
{
    // Updated is emitted here too, before a caller can connect to the new object.
    Update(names);
}

void InstrumentsListModel::Update(const QStringList& names)
{
    Clear();
    m_names.clear();
    if (m_withAll) {
        CModule* module = GetModule();
        // Without a module the key itself becomes the text of the heading row.
        const QString all = module ? module->tr("ne0013") : QStringLiteral("ne0013");
        AddItem(0, all, QString());
        m_names << all;
    }
    for (const QString& name : names) {
        // The size is read before the name is appended, so the id equals the row: for names A and
        // B it gives 1 and 2 below the heading, or 0 and 1 without one.
        AddItem(m_names.size(), name, QString());
        m_names << name;
    }
    emit Updated();
}

QString InstrumentsListModel::GetInstrument(int row) const
{
    // Called from QML, where an exception would cross the engine: answer empty instead.
    if (row < 0 || row >= m_names.size()) {
        qWarning() << "Incorrect index of instrument." << row;
        return QString();
    }
    return m_names.at(row);
}

} // namespace Model
