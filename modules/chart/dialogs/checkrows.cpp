/*
 * Builds and reads the two controls of the delete-by-type dialogs: a tree of the chart, its areas
 * and layers, and a check list of types under an "All" row. The rows carry their own data, and
 * ReadChoices casts each item back to the row class it was made with. The tree comes first,
 * because its layer callback can gather the types that AddTypeRow then adds.
 */
#include "modules/chart/dialogs/checkrows.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <map>

namespace {

// Keeps the object as a bare pointer the row does not own; the kind tells which class to cast it
// back to.
class ScopeRow : public QTreeWidgetItem
{
public:
    ScopeRow(QTreeWidget* tree, const QString& text, int kind, void* object)
        : QTreeWidgetItem(tree, QStringList(text))
        , scope(kind, object)
    {
    }
    ScopeRow(QTreeWidgetItem* parent, const QString& text, int kind, void* object)
        : QTreeWidgetItem(parent, QStringList(text))
        , scope(kind, object)
    {
    }
    const ChartDialogs::Scope scope;
};

// Keeps a name apart from the shown text, so what ReadChoices returns need not be what the user
// sees.
class TypeRow : public QTreeWidgetItem
{
public:
    TypeRow(QTreeWidget* list, const QString& text, const QString& name)
        : QTreeWidgetItem(list, QStringList(text))
        , name(name)
    {
        setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The row is already in the list here, so this can emit itemChanged; the dialogs connect
        // that signal only after filling the list.
        setCheckState(0, Qt::Unchecked);
    }
    const QString name;
};

} // namespace

namespace ChartDialogs {

void KeepCheckRowsInStep(QTreeWidget* list, QTreeWidgetItem* changed)
{
    // The setCheckState calls below can emit itemChanged again, so a slot that calls this has to
    // block its own re-entry.
    QTreeWidgetItem* first = list->topLevelItem(0);
    if (!first || !changed)
        return;
    const int count = list->topLevelItemCount();
    if (changed == first) {
        const Qt::CheckState state = first->checkState(0);
        for (int i = 1; i < count; ++i)
            list->topLevelItem(i)->setCheckState(0, state);
        return;
    }
    bool all = true;
    // Stops at the first unchecked row: with checked, unchecked, checked, the third is not read
    // and the first row is cleared.
    for (int i = 1; i < count && all; ++i)
        all = list->topLevelItem(i)->checkState(0) != Qt::Unchecked;
    first->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
}

QString CountedNames(const QStringList& names)
{
    // The map both counts and sorts: b, a, b comes out as "a, b(2)".
    std::map<QString, int> counts;
    for (const QString& name : names)
        ++counts[name];
    QStringList entries;
    for (const auto& [name, count] : counts)
        entries << (count >= 2 ? name + QLatin1Char('(') + QString::number(count) + QLatin1Char(')') : name);
    return entries.join(QStringLiteral(", "));
}

QTreeWidget* MakeScopeTree(
    QWidget* dialog, CRGraphWidget* chart, const std::function<QStringList(CRGraphLayer*)>& layerNames)
{
    const ChartContext* module = chart->Context();
    auto* tree = new QTreeWidget(dialog);
    tree->setGeometry(10, 10, 230, 150);
    tree->setRootIsDecorated(false);
    tree->setToolTip(QString());
    tree->setAllColumnsShowFocus(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setHeaderLabels({ module->tr("G0154"), module->tr("G0155") });
    auto* root = new ScopeRow(tree, module->tr("G0019"), 1, chart);
    for (int i = 0; i < chart->GetAreaCount(); ++i) {
        CRGraphArea* area = chart->GetArea(i);
        auto* areaRow
            = new ScopeRow(root, module->tr("G0017") + QLatin1Char(' ') + QString::number(i + 1), 2, area);
        // Layer numbers restart at 1 in each area.
        int j = 0;
        for (CRGraphLayer* layer : area->GetLayers()) {
            auto* layerRow = new ScopeRow(
                areaRow, module->tr("G0034") + QLatin1Char(' ') + QString::number(++j), 3, layer);
            layerRow->setText(1, CountedNames(layerNames(layer)));
        }
    }
    tree->expandAll();
    root->setSelected(true);
    return tree;
}

QTreeWidget* MakeTypeList(QWidget* dialog, const CRGraphWidget* chart)
{
    auto* list = new QTreeWidget(dialog);
    list->setGeometry(10, 170, 230, 100);
    list->setHeaderLabels({ chart->Context()->tr("G0156") });
    list->setRootIsDecorated(false);
    // "All" has to stay at row 0, where KeepCheckRowsInStep and ReadChoices expect it.
    list->setSortingEnabled(false);
    AddTypeRow(list, QStringLiteral("All"), QStringLiteral("All"));
    return list;
}

void AddTypeRow(QTreeWidget* list, const QString& text, const QString& name)
{
    new TypeRow(list, text, name);
}

void ReadChoices(
    const QTreeWidget* scopeTree, const QTreeWidget* typeList, std::vector<Scope>& scopes, QStringList& types)
{
    scopes.clear();
    types.clear();
    // Parents come before their children. A selected chart row does not add its areas or layers,
    // and overlapping selections are all kept.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(scopeTree)); *it; ++it)
        if ((*it)->isSelected())
            scopes.push_back(static_cast<const ScopeRow*>(*it)->scope);
    for (int i = 1; i < typeList->topLevelItemCount(); ++i) {
        const auto* row = static_cast<const TypeRow*>(typeList->topLevelItem(i));
        if (row->checkState(0) != Qt::Unchecked)
            types << row->name;
    }
}

} // namespace ChartDialogs
