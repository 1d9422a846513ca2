/*
 * Asks which layer of an area to use, listing the present layers and one more row for a new one.
 * Choose hands the question to an installed chooser if there is one; otherwise it runs the dialog
 * modally and returns the row, or nothing on cancel. The dialog creates no layer: a row equal to
 * the layer count tells the caller to do so.
 */
#include "modules/chart/areas/cchooselayerdialog.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Built on first use and empty until SetChooser fills it; Choose takes empty as no chooser.
CChooseLayerDialog::Chooser& InstalledChooser()
{
    static CChooseLayerDialog::Chooser chooser;
    return chooser;
}
} // namespace

CChooseLayerDialog::CChooseLayerDialog(const CRGraphArea* area, int row, const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_tree(new QTreeWidget(this))
    , m_result(row)
{
    const CRGraphModule* module = area->GetModule();
    setWindowTitle(module->tr("G0034") + (name.isEmpty() ? QString() : QStringLiteral(": ") + name));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    const int count = area->GetLayerCount();
    for (int i = 0; i < count; ++i)
        new QTreeWidgetItem(m_tree, QStringList(area->GetLayers()[size_t(i)]->GetName()));
    new QTreeWidgetItem(m_tree, QStringList(module->tr("G0034") + QStringLiteral(" %1").arg(count + 1)));
    // With 3 layers, a row of -1 or of 3 and above selects row 3, the new layer.
    const int selected = (row < 0 || row >= count) ? count : row;
    m_tree->setCurrentItem(m_tree->topLevelItem(selected));
    // OK without a click returns this, so it has to be the row shown, not the raw argument.
    m_result = selected;
    connect(m_tree, &QTreeWidget::itemClicked, this, &CChooseLayerDialog::OnSelectionChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CChooseLayerDialog::OnDoubleClicked);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
}

void CChooseLayerDialog::OnSelectionChanged(QTreeWidgetItem* item, int)
{
    m_result = m_tree->indexOfTopLevelItem(item);
}

void CChooseLayerDialog::OnDoubleClicked(QTreeWidgetItem* item, int column)
{
    OnSelectionChanged(item, column);
    accept();
}

std::optional<int> CChooseLayerDialog::Choose(const CRGraphArea* area, int row, const QString& name)
{
    if (const Chooser& chooser = InstalledChooser())
        return chooser(area, row, name);
    CChooseLayerDialog dialog(area, row, name, area->GetWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetResult();
}

void CChooseLayerDialog::SetChooser(Chooser chooser)
{
    InstalledChooser() = std::move(chooser);
}
