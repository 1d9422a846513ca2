#include "properties/linestyle/czqlineprop.h"

#include "common/numbers/numbers.h"
#include "properties/levels/cspinbox.h"
#include "properties/linestyle/ccolorpreviewframe.h"
#include "properties/linestyle/clinelistview.h"
#include "properties/linestyle/clisttypeline.h"
#include "properties/linestyle/cnameviewitem.h"
#include "properties/propertytranslate.h"
#include "properties/work/cedittypeshow.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include <cfloat>
#include <cstdlib>
#include <cstring>

namespace {

QHBoxLayout* Row(QWidget* label, int labelWidth, QWidget* field, int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->setAlignment(Qt::AlignLeft);
    label->setFixedWidth(labelWidth);
    row->addWidget(label);
    row->addWidget(field);
    return row;
}

} // namespace

CZqLineProp::CZqLineProp(CEditTypeShow* owner, zqDataPointArray** arrays, int count, QWidget* parent,
    const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_owner(owner)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    copyMemo(arrays, count);

    // The layout is the editor's own, so its controls live and die with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_list = new CLineListView(this, "m_listLine");
    m_list->setRootIsDecorated(false);
    m_list->setFixedHeight(70);
    m_list->setFixedWidth(198);
    m_list->header()->setSectionsClickable(false);
    m_list->setHeaderLabels({ Properties::Translate("IndR0023") });
    m_list->setColumnWidth(0, 180);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSortingEnabled(false);
    layout->addWidget(m_list);

    m_colorLabel = new QLabel(this);
    m_colorLabel->setObjectName(QStringLiteral("m_LabelColor"));
    m_colorFrame = new CColorPreviewFrame(this);
    m_colorFrame->setFixedSize(45, 15);
    layout->addLayout(Row(m_colorLabel, 135, m_colorFrame, 18));

    m_penLabel = new QLabel(this);
    m_penLabel->setObjectName(QStringLiteral("m_LabelTypeLine"));
    m_penBox = new CListTypeLine(this, "m_TypePen");
    m_penBox->setFixedWidth(110);
    layout->addLayout(Row(m_penLabel, 85, m_penBox, 2));

    m_widthLabel = new QLabel(this);
    m_widthLabel->setObjectName(QStringLiteral("m_LabelWidth"));
    m_widthBox = new CSpinBox(1, 10, 1, this);
    m_widthBox->setFixedWidth(55);
    layout->addLayout(Row(m_widthLabel, 120, m_widthBox, 22));

    createListView();
    languageChange();
    connect(m_widthBox, qOverload<int>(&QSpinBox::valueChanged), this, &CZqLineProp::valueChangedSpin);
    connect(m_widthBox, &CSpinBox::changeSpinText, this, &CZqLineProp::valueChangeText);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CZqLineProp::changeSelection);
    setSelectedListItems(true);
}

CZqLineProp::~CZqLineProp()
{
    if (m_owner)
        m_owner->ReInicWidget();
    deleteMemo();
}

CNameViewItem* CZqLineProp::row(int i) const
{
    return static_cast<CNameViewItem*>(m_list->topLevelItem(i));
}

int CZqLineProp::rowCount() const
{
    return m_list->topLevelItemCount();
}

void CZqLineProp::copyMemo(zqDataPointArray** arrays, int count)
{
    deleteMemo();
    if (!arrays || count <= 0)
        return;
    m_arrays = static_cast<zqDataPointArray**>(std::malloc(size_t(count) * sizeof(zqDataPointArray*)));
    if (!m_arrays)
        throw "Error memo in <void CZqLineProp::copyMemo(zqDataPointArray **lpData, int nCount)>";
    std::memcpy(m_arrays, arrays, size_t(count) * sizeof(zqDataPointArray*));
    m_count = count;
}

void CZqLineProp::deleteMemo()
{
    std::free(m_arrays);
    m_arrays = nullptr;
    m_count = 0;
}

void CZqLineProp::createListView()
{
    if (!m_arrays || m_count <= 0)
        return;
    m_list->clear();
    for (int i = 0; i < m_count; ++i)
        new CNameViewItem(m_list, m_arrays[i]);
    QTreeWidgetItem* first = m_list->topLevelItem(0);
    m_list->setCurrentItem(first);
    first->setSelected(true);
}

bool CZqLineProp::getResult()
{
    bool changed = false;
    for (int i = 0; i < rowCount() && i < m_count; ++i) {
        const coreTypeShow& style = row(i)->style();
        zqDataPointArray* array = m_arrays[i];
        if (!array)
            continue;
        if (style.colorDown != array->colorDown || style.typePen != array->typePen
            || style.weight != array->weight)
            changed = true;
        CNameViewItem::ApplyStyle(*array, style);
    }
    return changed;
}

void CZqLineProp::refreshData()
{
    refreshListView();
    setSelectedListItems(false);
}

void CZqLineProp::refreshListView()
{
    for (int i = 0; i < rowCount() && i < m_count; ++i)
        row(i)->reInit(m_arrays[i]);
}

void CZqLineProp::changeSelectedListItems(int kind)
{
    for (int i = 0; i < rowCount(); ++i) {
        CNameViewItem* item = row(i);
        if (!item->isSelected())
            continue;
        coreTypeShow& style = item->style();
        switch (kind) {
        case 0:
            style.colorDown = m_colorFrame->currentColor();
            break;
        case 1:
            style.typePen = m_penBox->getItem();
            style.weight = m_widthBox->value();
            break;
        case 3:
            style.colorDown = m_colorFrame->currentColor();
            style.typePen = m_penBox->getItem();
            break;
        default:
            break;
        }
    }
}

void CZqLineProp::testCommonListItems(bool& colourDiffers, bool& penOrWidthDiffers, bool& shapeDiffers)
{
    colourDiffers = false;
    penOrWidthDiffers = false;
    shapeDiffers = false;
    const coreTypeShow* first = nullptr;
    for (int i = 0; i < rowCount(); ++i) {
        CNameViewItem* item = row(i);
        if (!item->isSelected())
            continue;
        const coreTypeShow& style = item->style();
        if (!first) {
            first = &style;
            continue;
        }
        if (style.colorDown != first->colorDown)
            colourDiffers = true;
        if (style.typePen != first->typePen || style.weight != first->weight)
            penOrWidthDiffers = true;
        if (style.typeSimpleShow != first->typeSimpleShow
            || !Common::double_eq(style.typeBorder, first->typeBorder, DBL_EPSILON))
            shapeDiffers = true;
    }
}

void CZqLineProp::setSelectedListItems(bool includeFirst)
{
    bool colourDiffers = false;
    bool penOrWidthDiffers = false;
    bool shapeDiffers = false;
    testCommonListItems(colourDiffers, penOrWidthDiffers, shapeDiffers);
    for (int i = 0; i < rowCount(); ++i) {
        CNameViewItem* item = row(i);
        if (!item->isSelected() && !(includeFirst && i == 0))
            continue;
        m_colorFrame->setNewValue(&item->style());
        if (penOrWidthDiffers) {
            // No single pen stands for the selection.
            m_penBox->setCurrentIndex(-1);
        } else {
            m_penBox->setItem(eCoreTypeShowPen(item->style().typePen));
            m_widthBox->setValue(item->style().weight);
        }
    }
}

void CZqLineProp::languageChange()
{
    m_colorLabel->setText(Properties::Translate("C0009Color"));
    m_penLabel->setText(Properties::Translate("LS0058"));
    m_widthLabel->setText(Properties::Translate("G0042"));
}

void CZqLineProp::changeSelection()
{
    setSelectedListItems(false);
}

void CZqLineProp::valueChangedSpin(int)
{
    changeSelectedListItems(1);
}

void CZqLineProp::valueChangeText(int)
{
    changeSelectedListItems(1);
}

void CZqLineProp::borderChanged(QString)
{
    changeSelectedListItems(2);
}
