/*
 * Lets the user pick one of an area's layers or a new one. The constructor fills a tree with one
 * row per layer plus a last row for a new layer, and clicks turn the chosen row into a zero-based
 * index, or -1 for the new layer. Choose is the entry point: it runs an installed chooser function
 * if there is one, and otherwise shows the dialog modally.
 */
#include "modules/chart/dialogs/cchooselayerdialog.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {
// A local static is built on first use, so it does not depend on the initialisation order of other
// files. An empty function means that the dialog is shown.
CChooseLayerDialog::Chooser& InstalledChooser()
{
    static CChooseLayerDialog::Chooser chooser;
    return chooser;
}

QString SourceNames(const CRGraphLayer* layer)
{
    std::vector<CRPrimitive*> lines;
    layer->GetWidget()->GetLayerPrimitives(layer, lines, true);
    QString text;
    for (CRPrimitive* line : lines) {
        // A line may not have its name yet; the sync gives it a chance to fill it in before the
        // text is built.
        if (line->GetDisplayName().isEmpty())
            line->SyncInternalData();
        text += line->GetDisplayName() + QLatin1Char(' ');
    }
    return text;
}
} // namespace

CChooseLayerDialog::CChooseLayerDialog(const CRGraphArea* area, int row, const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_layerCount(area->GetLayerCount())
    , m_tree(new QTreeWidget(this))
    , m_result(row)
{
    const ChartContext* module = area->Context();
    setModal(true);
    QString title = module->tr("G0059");
    if (!name.isEmpty())
        title += QLatin1Char(' ') + module->tr("C0019For") + QLatin1Char(' ') + name;
    setWindowTitle(title);
    // The size must be fixed before the move below, which uses width and height to centre the
    // dialog on the area.
    setFixedSize(400, 200);
    if (const CRGraphWidget* widget = area->GetWidget()) {
        const QPoint centre = widget->mapToGlobal(area->GetRect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // Rows keep the order of insertion, which the loop below relies on.
    m_tree->setSortingEnabled(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setHeaderLabels(
        { module->tr("#"), module->tr("C0028Name"), module->tr("G0055"), module->tr("G0050") });
    const int widths[] = { 40, 80, 60, 200 };
    for (int i = 0; i < 4; ++i)
        m_tree->setColumnWidth(i, widths[i]);
    QTreeWidgetItem* current = nullptr;
    // The highest layer comes first. With 3 layers the rows read 3, 2, 1, and the row for a new
    // layer follows as 4.
    for (int i = m_layerCount - 1; i >= 0; --i) {
        const int n = i + 1;
        // Only layers 1 and 2 are labelled with a scale side; higher ones leave the column blank.
        const QString scale
            = n == 1 ? module->tr("C0032Right") : (n == 2 ? module->tr("C0023Left") : QString());
        auto* item = new QTreeWidgetItem(m_tree,
            { QString::number(n), module->tr("G0034") + QLatin1Char(' ') + QString::number(n), scale,
                SourceNames(area->GetLayers()[size_t(i)]) });
        if (i == row)
            current = item;
    }
    auto* newLayer = new QTreeWidgetItem(m_tree,
        { QString::number(m_layerCount + 1), QLatin1Char('<') + module->tr("G0047") + QLatin1Char('>') });
    // A row that matches no layer selects the new-layer entry, and the result is set to -1 to
    // agree with it.
    m_tree->setCurrentItem(current ? current : newLayer);
    if (!current)
        m_result = -1;
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CChooseLayerDialog::OnSelectionChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CChooseLayerDialog::OnDoubleClicked);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(5, 5, 5, 5);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(module->tr("C0007Cancel"), this);
    buttons->addWidget(ok, 0, Qt::AlignHCenter);
    buttons->addWidget(cancel, 2, Qt::AlignRight);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CChooseLayerDialog::OnSelectionChanged(QTreeWidgetItem* item, int)
{
    if (!item) {
        m_result = -1;
        return;
    }
    // The number shown is the index plus 1. With 3 layers, "2" gives index 1, while "4" gives 3,
    // which is past the last layer and so becomes -1.
    const int index = item->text(0).toInt() - 1;
    m_result = (index < 0 || index >= m_layerCount) ? -1 : index;
}

void CChooseLayerDialog::OnDoubleClicked(QTreeWidgetItem* item, int column)
{
    // Takes over the row before closing, so that the result matches the item that was
    // double-clicked.
    OnSelectionChanged(item, column);
    accept();
}

std::optional<int> CChooseLayerDialog::Choose(const CRGraphArea* area, int row, const QString& name)
{
    // An installed function replaces the dialog entirely, and its answer is returned unchanged.
    if (const Chooser& chooser = InstalledChooser())
        return chooser(area, row, name);
    CChooseLayerDialog dialog(area, row, name, area->GetWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetResult();
}

void CChooseLayerDialog::SetChooser(Chooser chooser)
{
    // Replaces any earlier function for all later calls; an empty one brings the dialog back.
    InstalledChooser() = std::move(chooser);
}
