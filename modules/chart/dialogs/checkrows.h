#pragma once

// Helpers the delete-by-type dialogs share.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class CRGraphLayer;
class CRGraphWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ChartDialogs {

// A scope row's kind: 1 the chart window, 2 an area, 3 a layer; and that object.
using Scope = std::pair<int, void*>;

// The first row of a check list stands for all others: a change of it sets every row, a change
// of another row checks the first exactly when every other row is checked.
void KeepCheckRowsInStep(QTreeWidget* list, QTreeWidgetItem* changed);

// The distinct names in ascending order, each followed by "(count)" from two on, joined by ", ".
QString CountedNames(const QStringList& names);

// The scope tree at the top of the dialog: the chart, its areas and their layers, each layer
// row listing the names layerNames gives for it; the chart row is selected.
QTreeWidget* MakeScopeTree(
    QWidget* dialog, CRGraphWidget* chart, const std::function<QStringList(CRGraphLayer*)>& layerNames);

// The check list of types below it, with its "All" row.
QTreeWidget* MakeTypeList(QWidget* dialog, const CRGraphWidget* chart);
void AddTypeRow(QTreeWidget* list, const QString& text, const QString& name);

// The selected scope rows, and the names of the checked type rows after "All".
void ReadChoices(const QTreeWidget* scopeTree, const QTreeWidget* typeList, std::vector<Scope>& scopes,
    QStringList& types);

} // namespace ChartDialogs
