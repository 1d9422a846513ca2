/*
 * Fills a table from a property and writes the edits back. Reset copies the property out of the
 * provider's container into m_property, lets it read the object's current values and builds one
 * row per line. Apply goes the other way: from the editors to m_property, then to the container,
 * then through the setters to the object. Row i must stay line i, as nothing else links the two.
 */
#include "services/widgets/properties/linespropertieswidget.h"

#include "framework/module/cmodule.h"
#include "services/widgets/properties/colorpropertywidget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace CommonData {

namespace {

QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

// The pen types in the order the box lists them, with their texts' keys.
const std::pair<eCoreTypeShowPen, const char*> PenTypes[] = {
    { coreTypePenSolid, "C0098" },
    { coreTypePenDash, "LS0061" },
    { coreTypePenDot, "LS0064" },
    { coreTypePenDashDot, "LS0163" },
    { coreTypePenDashDotDot, "LS0063" },
};

} // namespace

LinesPropertiesWidget::LinesPropertiesWidget(
    QWidget* parent, WidgetPropertyProvider& provider, int group, int id, const QString& toolTip)
    : CommonPropertyWidget(parent, provider, group, id)
    , m_title(new QLabel(this))
    , m_tree(new QTreeWidget(this))
    , m_property(std::make_unique<LinesProperties>(QString()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_title);
    layout->addWidget(m_tree);
    m_title->setToolTip(toolTip);
    m_tree->setToolTip(toolTip);
    m_tree->setRootIsDecorated(false);
    m_tree->clear();
    m_tree->setColumnCount(4);
    // During construction the virtual OnLanguageChange resolves to this class's version, not to an
    // override in a derived class.
    Reset();
}

LinesPropertiesWidget::~LinesPropertiesWidget() = default;

void LinesPropertiesWidget::OnLanguageChange()
{
    m_tree->setHeaderLabels({ Tr("IndR0023"), Tr("G0042"), Tr("C0009Color"), Tr("LS0058") });
}

void LinesPropertiesWidget::Reset()
{
    OnLanguageChange();
    *m_property = GetPropertyValue<LinesProperties>();
    // The stored copy may be older than the object, so the getters have the last word; lines
    // without getters keep their stored values.
    m_property->Reset();
    m_title->setText(m_property->GetName());
    // Rows of an earlier fill would stay above the new ones and no longer match the editors.
    m_tree->clear();
    for (int i = 0; i < m_property->GetLineCount(); ++i) {
        const Private::LineProperties& line = m_property->GetLineItem(i);
        auto* width = new QSpinBox;
        // The box clamps, so a width of 0 shows as 1 and Apply writes 1 back.
        width->setRange(1, 10);
        auto* color = new ColorPropertyWidget(nullptr, Qt::white);
        auto* type = new QComboBox;
        // The item must be in the tree before setItemWidget, which then gives the tree ownership
        // of the parentless editors.
        auto* item = new QTreeWidgetItem(m_tree);
        item->setText(0, line.GetName());
        m_tree->setItemWidget(item, 1, width);
        m_tree->setItemWidget(item, 2, color);
        m_tree->setItemWidget(item, 3, type);
        for (const auto& pen : PenTypes)
            type->addItem(Tr(pen.second));
        type->setCurrentIndex(0);
        width->setValue(line.GetWidth());
        color->SetColor(line.GetColor());
        // A dash pen is entry 1 of PenTypes and selects index 1. A value that is not in the table
        // leaves index 0, so a later Apply stores a solid pen.
        for (int k = 0; k < int(std::size(PenTypes)); ++k) {
            if (PenTypes[k].first == line.GetLineType())
                type->setCurrentIndex(k);
        }
        color->setEnabled(m_property->GetColorEditEnabled());
        width->setEnabled(m_property->GetWidthEditEnabled());
        type->setEnabled(m_property->GetLineTypeEditEnabled());
    }
}

void LinesPropertiesWidget::Apply()
{
    for (int i = 0; i < m_property->GetLineCount() && i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        Private::LineProperties& line = m_property->GetLineItem(i);
        if (auto* width = qobject_cast<QSpinBox*>(m_tree->itemWidget(item, 1)))
            line.SetWidth(width->value());
        if (auto* color = qobject_cast<ColorPropertyWidget*>(m_tree->itemWidget(item, 2)))
            line.SetColor(color->GetColor());
        // Position k of the box is written as enum value k + 1, so the order of PenTypes must
        // follow the enum: position 4 gives coreTypePenDashDotDot.
        if (auto* type = qobject_cast<QComboBox*>(m_tree->itemWidget(item, 3)))
            line.SetLineType(eCoreTypeShowPen(type->currentIndex() + 1));
    }
    SetPropertyValue(*m_property);
    m_property->Apply();
}

} // namespace CommonData
