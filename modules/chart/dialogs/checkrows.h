#pragma once

// Helpers the delete-by-type dialogs share.

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace ChartDialogs {

// The first row of a check list stands for all others: a change of it sets every row, a change
// of another row checks the first exactly when every other row is checked.
void KeepCheckRowsInStep(QTreeWidget* list, QTreeWidgetItem* changed);

// The distinct names in ascending order, each followed by "(count)" from two on, joined by ", ".
QString CountedNames(const QStringList& names);

} // namespace ChartDialogs
