#include "modules/chart/dialogs/deletebytypedialog.h"

#include "modules/chart/dialogs/checkrows.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"

#include <QTreeWidget>

DeleteByTypeDialog::DeleteByTypeDialog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setModal(true);
}

void DeleteByTypeDialog::customEvent(QEvent* event)
{
    if (int(event->type()) == 1001)
        if (const auto* custom = dynamic_cast<const CustomEvent*>(event))
            if (auto* chart = static_cast<CRGraphWidget*>(custom->GetData()))
                Create(chart);
}

void DeleteByTypeDialog::OnCheckItem(QTreeWidgetItem* item, int)
{
    if (m_busy)
        return;
    m_busy = true;
    ChartDialogs::KeepCheckRowsInStep(m_typeList, item);
    m_busy = false;
}

void DeleteByTypeDialog::OnOK()
{
    ChartDialogs::ReadChoices(m_scopeTree, m_typeList, m_scopes, m_types);
    accept();
}
