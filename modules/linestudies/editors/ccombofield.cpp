/*
 * Reserves a widget slot on the owner's page at construction and fills it later, when initField is
 * called and the page has a host window. The slot index links the two steps: it stays -1 without
 * an owner, and initField then does nothing. The frame and label are children of the host, so Qt's
 * parent ownership frees them and this class only tracks them.
 */
#include "modules/linestudies/editors/ccombofield.h"

#include "api/propertyrecords.h"
#include "modules/linestudies/editors/cmypropertyframe.h"
#include "modules/linestudies/objects/cbaseclassls.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {
constexpr int kSlotWidth = 201;
constexpr int kSlotHeight = 40;
// The caption's 15 and the column's spacing of 3 take 18 of the slot's 40 pixels, which leaves 22
// for a second row.
constexpr int kCaptionHeight = 15;
} // namespace

CComboField::CComboField(CBaseClassLS* owner, int page, const QString& caption, const QString& description,
    zqDataPointArray* series, Common::DataArray::eCandleField field, bool allowNone)
    : m_owner(owner)
    , m_series(series)
    , m_page(page)
    , m_caption(caption)
    , m_description(description)
    , m_field(field)
    , m_allowNone(allowNone)
{
    if (m_owner)
        m_index = m_owner->AddPropertyWidget(m_page, m_caption, m_description, kSlotWidth, kSlotHeight);
}

void CComboField::deleteWidgetProperty()
{
    // Only the pointers are cleared; nothing is deleted here, so it can be called while the frame
    // is being destroyed.
    m_frame = nullptr;
    m_label = nullptr;
}

void CComboField::initField(zqDataPointArray* series)
{
    if (!isRegistered())
        return;
    // Pointers to an earlier frame go first, so a return further down leaves no stale widgets
    // behind.
    deleteWidgetProperty();
    m_series = series;
    PROPERTY* item = m_owner->getPropertyItem(m_page, m_index);
    if (!item || item->kind != PropertyKindWidget || !item->value)
        return;
    PROPERTY_WIDGET_VALUE host;
    // Copying the record out avoids relying on the alignment of the stored value.
    std::memcpy(&host, item->value, sizeof host);
    // Null until the page's host fills in its container.
    QWidget* parent = host.window;
    if (!parent)
        return;
    m_frame = new CMyPropertyFrame(m_owner, parent);
    m_frame->setFixedWidth(kSlotWidth);
    auto* column = new QVBoxLayout(m_frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    m_label = new QLabel(m_caption, m_frame);
    m_label->setFixedHeight(kCaptionHeight);
    setComboList(m_series, m_field, m_allowNone);
    column->addWidget(m_label);
    // A child made after its parent became visible stays hidden until it is shown explicitly.
    m_frame->show();
    m_label->show();
}
