#include "modules/chart/dialogs/checkrows.h"

#include <QTreeWidget>

#include <map>

namespace ChartDialogs {

void KeepCheckRowsInStep(QTreeWidget* list, QTreeWidgetItem* changed)
{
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
    for (int i = 1; i < count && all; ++i)
        all = list->topLevelItem(i)->checkState(0) != Qt::Unchecked;
    first->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
}

QString CountedNames(const QStringList& names)
{
    std::map<QString, int> counts;
    for (const QString& name : names)
        ++counts[name];
    QStringList entries;
    for (const auto& [name, count] : counts)
        entries << (count >= 2 ? name + QLatin1Char('(') + QString::number(count) + QLatin1Char(')') : name);
    return entries.join(QStringLiteral(", "));
}

} // namespace ChartDialogs
