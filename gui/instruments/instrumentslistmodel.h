#pragma once

#include "gui/models/zqcomboboxmodel.h"

#include <QStringList>

namespace Model {

// Instrument names for a combo box, numbered 0, 1, 2 ... in row order, optionally headed by
// the translated "all instruments" entry.
class InstrumentsListModel : public ZQComboBoxModel
{
    Q_OBJECT
public:
    InstrumentsListModel(const QStringList& names, bool withAll, QObject* parent = nullptr);

    void Update(const QStringList& names);
    // The text of a row; a row outside the list gives an empty text (and a log line).
    Q_INVOKABLE QString GetInstrument(int row) const;

signals:
    void Updated();

private:
    bool m_withAll;
    QStringList m_names;
};

} // namespace Model
