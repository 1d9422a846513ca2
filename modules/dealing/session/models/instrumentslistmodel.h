#pragma once

#include "gui/models/zqcomboboxmodel.h"

#include <QStringList>

class CIdsObject;
namespace instruments {
class Item;
}

namespace Model {

// The dealing desk's variant keeps the shared library's class name; its inline namespace keeps
// the two apart in a plug-in that links both.
inline namespace Dealing {

// The instruments of a dealing session for a combo box: their aliases numbered 0, 1, 2 ... in
// the session's order, with the current row the form shows.
class InstrumentsListModel : public ZQComboBoxModel
{
    Q_OBJECT
public:
    InstrumentsListModel(CIdsObject* session, const instruments::Item* current, bool withoutOpenPositions,
        QObject* parent = nullptr);

signals:
    void CurrentInstrumentChanged(QString nameInstrument);

public slots:
    int GetIdByText(QString nameIstrument) const;
    // A row outside the list is kept and announces nothing.
    void SetDefaultCurrentItem(int defaultCurrentItem);
    int GetDefaultCurrentItem() const;

private:
    QStringList m_names;
    int m_current = -1;
};

} // namespace Dealing
} // namespace Model
