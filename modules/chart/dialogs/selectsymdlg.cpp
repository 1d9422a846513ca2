#include "modules/chart/dialogs/selectsymdlg.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/checkrows.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"

#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

class SelectSymDlg::ListViewItem : public QTreeWidgetItem
{
public:
    ListViewItem(QTreeWidget* tree, const QString& text, int kind, void* object)
        : QTreeWidgetItem(tree, QStringList(text))
        , kind(kind)
        , object(object)
    {
    }
    ListViewItem(QTreeWidgetItem* parent, const QString& text, int kind, void* object)
        : QTreeWidgetItem(parent, QStringList(text))
        , kind(kind)
        , object(object)
    {
    }
    const int kind;
    void* const object;
};

class SelectSymDlg::CheckListItem : public QTreeWidgetItem
{
public:
    CheckListItem(QTreeWidget* list, const QString& text, const QString& name)
        : QTreeWidgetItem(list, QStringList(text))
        , name(name)
    {
        setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setCheckState(0, Qt::Unchecked);
    }
    const QString name;
};

namespace {
// The indicator groups of the layer's lines that are not instruments, each once.
std::vector<CRIndicator*> LayerIndicators(const CRGraphWidget* chart, const CRGraphLayer* layer)
{
    std::vector<CRPrimitive*> lines;
    chart->GetLayerPrimitives(layer, lines, true);
    std::vector<CRIndicator*> groups;
    for (const CRPrimitive* line : lines) {
        CRIndicator* group = line->GetIndicator();
        if (group && !group->IsRoot() && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    return groups;
}
} // namespace

SelectSymDlg::SelectSymDlg(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setModal(true);
}

void SelectSymDlg::customEvent(QEvent* event)
{
    if (int(event->type()) == 1001)
        if (const auto* custom = dynamic_cast<const CustomEvent*>(event))
            if (auto* chart = static_cast<CRGraphWidget*>(custom->GetData()))
                Create(chart);
}

void SelectSymDlg::Create(CRGraphWidget* chart)
{
    if (m_scopeTree)
        return;
    const CRGraphModule* module = chart->GetModule();
    setWindowTitle(module->tr("G0157"));
    setWindowIcon(QIcon(QStringLiteral(":/graphlogo.png")));

    m_scopeTree = new QTreeWidget(this);
    m_scopeTree->setGeometry(10, 10, 230, 150);
    m_scopeTree->setRootIsDecorated(false);
    m_scopeTree->setToolTip(QString());
    m_scopeTree->setAllColumnsShowFocus(true);
    m_scopeTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_scopeTree->setHeaderLabels({ module->tr("G0154"), module->tr("G0155") });
    auto* root = new ListViewItem(m_scopeTree, module->tr("G0019"), 1, chart);
    // Indicator names in the order they are first met.
    QStringList kinds;
    for (int i = 0; i < chart->GetAreaCount(); ++i) {
        CRGraphArea* area = chart->GetArea(i);
        auto* areaRow = new ListViewItem(
            root, module->tr("G0017") + QLatin1Char(' ') + QString::number(i + 1), 2, area);
        int j = 0;
        for (CRGraphLayer* layer : area->GetLayers()) {
            auto* layerRow = new ListViewItem(
                areaRow, module->tr("G0034") + QLatin1Char(' ') + QString::number(++j), 3, layer);
            QStringList names;
            for (const CRIndicator* group : LayerIndicators(chart, layer)) {
                const QString name = group->GetName();
                names << name;
                if (!kinds.contains(name))
                    kinds << name;
            }
            layerRow->setText(1, ChartDialogs::CountedNames(names));
        }
    }
    m_scopeTree->expandAll();
    root->setSelected(true);

    m_typeList = new QTreeWidget(this);
    m_typeList->setGeometry(10, 170, 230, 100);
    m_typeList->setHeaderLabels({ module->tr("G0156") });
    m_typeList->setRootIsDecorated(false);
    m_typeList->setSortingEnabled(false);
    new CheckListItem(m_typeList, QStringLiteral("All"), QStringLiteral("All"));
    for (const QString& name : kinds)
        new CheckListItem(m_typeList, name, name);

    m_scopeTree->setColumnWidth(0, m_scopeTree->width() / 2);
    m_scopeTree->header()->setStretchLastSection(true);
    m_typeList->header()->setStretchLastSection(true);

    auto* ok = new QPushButton(module->tr("C0049Ok"), this);
    ok->setGeometry(10, 280, 110, 30);
    auto* cancel = new QPushButton(module->tr("C0007Cancel"), this);
    cancel->setGeometry(130, 280, 110, 30);
    connect(ok, &QPushButton::clicked, this, &SelectSymDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_typeList, &QTreeWidget::itemChanged, this, &SelectSymDlg::OnCheckItem);
    setFixedSize(250, 320);
}

void SelectSymDlg::OnCheckItem(QTreeWidgetItem* item, int)
{
    if (m_busy)
        return;
    m_busy = true;
    ChartDialogs::KeepCheckRowsInStep(m_typeList, item);
    m_busy = false;
}

void SelectSymDlg::OnOK()
{
    m_scopes.clear();
    m_types.clear();
    for (QTreeWidgetItemIterator it(m_scopeTree); *it; ++it)
        if ((*it)->isSelected()) {
            const auto* row = static_cast<const ListViewItem*>(*it);
            m_scopes.emplace_back(row->kind, row->object);
        }
    for (int i = 1; i < m_typeList->topLevelItemCount(); ++i) {
        const auto* row = static_cast<const CheckListItem*>(m_typeList->topLevelItem(i));
        if (row->checkState(0) != Qt::Unchecked)
            m_types << row->name;
    }
    accept();
}
