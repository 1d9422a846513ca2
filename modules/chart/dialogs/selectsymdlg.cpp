/*
 * Fills the shared delete-by-type dialog with the indicators of a chart. While the scope tree is
 * built, a lambda lists the indicator names of each layer and gathers the distinct ones. These
 * become the type rows, and the base class handles the checks and OK.
 */
#include "modules/chart/dialogs/selectsymdlg.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/checkrows.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {
// The indicator groups of the layer's lines that are not instruments, each once.
std::vector<CRIndicator*> LayerIndicators(const CRGraphWidget* chart, const CRGraphLayer* layer)
{
    // Starts from the layer's lines, since a group is reached through them.
    std::vector<CRPrimitive*> lines;
    chart->GetLayerPrimitives(layer, lines, true);
    std::vector<CRIndicator*> groups;
    for (const CRPrimitive* line : lines) {
        CRIndicator* group = line->GetIndicator();
        // Several lines can share a group; the search keeps it to one entry, so an indicator with
        // three lines counts once in the layer.
        if (group && !group->IsRoot() && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    return groups;
}
} // namespace

SelectSymDlg::SelectSymDlg(QWidget* parent)
    : DeleteByTypeDialog(parent)
{
}

void SelectSymDlg::Create(CRGraphWidget* chart)
{
    // Controls are built once; a second call returns here.
    if (m_scopeTree)
        return;
    const ChartContext* module = chart->Context();
    setWindowTitle(module->tr("G0157"));
    setWindowIcon(QIcon(QStringLiteral(":/graphlogo.png")));

    // Indicator names in the order they are first met.
    QStringList kinds;
    // Runs for each layer during this call, so kinds is filled before the type list needs it.
    m_scopeTree = ChartDialogs::MakeScopeTree(this, chart, [&](CRGraphLayer* layer) {
        QStringList names;
        for (const CRIndicator* group : LayerIndicators(chart, layer)) {
            const QString name = group->GetName();
            names << name;
            // Two groups of the same name in a layer show as "name(2)" in the tree but share one
            // type row.
            if (!kinds.contains(name))
                kinds << name;
        }
        return names;
    });
    m_typeList = ChartDialogs::MakeTypeList(this, chart);
    // Shown text and returned name are the same, so checking a row stands for every indicator of
    // that name.
    for (const QString& name : kinds)
        ChartDialogs::AddTypeRow(m_typeList, name, name);

    m_scopeTree->setColumnWidth(0, m_scopeTree->width() / 2);
    m_scopeTree->header()->setStretchLastSection(true);
    m_typeList->header()->setStretchLastSection(true);

    auto* ok = new QPushButton(module->tr("C0049Ok"), this);
    // The type list ends at 270, so the buttons sit 10 below it, with 10 between them.
    ok->setGeometry(10, 280, 110, 30);
    auto* cancel = new QPushButton(module->tr("C0007Cancel"), this);
    cancel->setGeometry(130, 280, 110, 30);
    connect(ok, &QPushButton::clicked, this, &DeleteByTypeDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, so adding the rows does not call OnCheckItem.
    connect(m_typeList, &QTreeWidget::itemChanged, this, &DeleteByTypeDialog::OnCheckItem);
    setFixedSize(250, 320);
}
