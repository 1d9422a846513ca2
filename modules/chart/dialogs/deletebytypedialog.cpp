/*
 * Holds what the delete-by-type dialogs have in common: how they are run, when their controls are
 * built and how the choices are kept. A custom event brings the chart and triggers Create, which
 * has to come before OnOK, as that reads both controls.
 */
#include "modules/chart/dialogs/deletebytypedialog.h"

#include "modules/chart/dialogs/checkrows.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"

#include <QTreeWidget>

#include <utility>

namespace {
DeleteByTypeDialog::Runner& TheRunner()
{
    static DeleteByTypeDialog::Runner runner;
    return runner;
}
} // namespace

void DeleteByTypeDialog::SetRunner(Runner runner)
{
    TheRunner() = std::move(runner);
}

int DeleteByTypeDialog::Run(DeleteByTypeDialog& dialog)
{
    // An empty runner means the real modal dialog.
    return TheRunner() ? TheRunner()(dialog) : dialog.exec();
}

DeleteByTypeDialog::DeleteByTypeDialog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setModal(true);
}

void DeleteByTypeDialog::customEvent(QEvent* event)
{
    // Other events, and one without a chart, build nothing.
    if (int(event->type()) == 1001)
        if (const auto* custom = dynamic_cast<const CustomEvent*>(event))
            if (auto* chart = static_cast<CRGraphWidget*>(custom->GetData()))
                Create(chart);
}

void DeleteByTypeDialog::OnCheckItem(QTreeWidgetItem* item, int)
{
    if (m_busy)
        return;
    // Setting the other rows emits itemChanged again; the flag stops that recursion.
    m_busy = true;
    ChartDialogs::KeepCheckRowsInStep(m_typeList, item);
    m_busy = false;
}

void DeleteByTypeDialog::OnOK()
{
    // Read before accept, so the choices are ready when exec returns.
    ChartDialogs::ReadChoices(m_scopeTree, m_typeList, m_scopes, m_types);
    accept();
}
