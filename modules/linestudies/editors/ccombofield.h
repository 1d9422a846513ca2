#pragma once

#include "common/series/ecandlefield.h"
#include "modules/linestudies/editors/cmypropertyframe.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class CBaseClassLS;
struct zqDataPointArray;

// The price-field chooser of a drawing object's point on its legacy page: a caption in a frame
// inside the page's host widget. No chooser list is built, so it stands for no field.
class CComboField : public QObject
{
public:
    CComboField(CBaseClassLS* owner, int page, const QString& caption, const QString& description,
        zqDataPointArray* series, Common::DataArray::eCandleField field, bool allowNone);

    void initField(zqDataPointArray* series);
    Common::DataArray::eCandleField getField() const { return Common::DataArray::eCandleField(8); }
    // Need the chooser list, which is never built.
    void setField(Common::DataArray::eCandleField) { }
    void setComboList(zqDataPointArray*, Common::DataArray::eCandleField, bool) { }
    // The frame's widgets die with the frame.
    void deleteWidgetProperty();
    bool SelectCurrentItem(const QString&) const { return false; }
    void SetCurrentItem(const QString&) { }

    bool isRegistered() const { return m_index >= 0; }
    CMyPropertyFrame* frame() const { return m_frame; }
    QLabel* label() const { return m_label; }

private:
    CBaseClassLS* m_owner;
    zqDataPointArray* m_series;
    // The host may destroy the frame, and its label with it.
    QPointer<CMyPropertyFrame> m_frame;
    QPointer<QLabel> m_label;
    int m_index = -1;
    int m_page;
    QString m_caption;
    QString m_description;
    Common::DataArray::eCandleField m_field;
    bool m_allowNone;
};
