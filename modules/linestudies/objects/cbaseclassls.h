#pragma once

#include "api/alertrecords.h"
#include "api/pentypes.h"
#include "api/windowcomponentmessages.h"
#include "common/series/ecandlefield.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "properties/model/cpropertyhead.h"
#include "services/properties/widgetpropertyprovider.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class LineStudiesContext;
class CXMLWorkData;
class QWidget;

namespace Common {
namespace DataArray {
class CCandleDataPointArray;
}
} // namespace Common

// 1 load, 0 save.
enum FormOfSerialization { FormSave = 0, FormLoad = 1 };

// A drawing object as the module knows it: the virtual operations every kind answers, and the
// services the kinds share (index forms, number texts, bindings, undo nodes, page notices).
class CBaseClassLS : public QObject, public CPropertyHead
{
    Q_OBJECT
public:
    CBaseClassLS(LineStudiesContext* module, void* moduleHandle, long backgroundColour);
    ~CBaseClassLS() override;

    // The legacy page's operations; no kind but the trend line has a page of its own.
    virtual void ShowPropertyPage() { }
    virtual void RollbackPropertyChanges() { }
    virtual void ChangeTableRow(int, const QString&) { }
    virtual void setStartParam() { }
    virtual void saveStartParam() { }
    virtual void createUndo() { }
    virtual void FillPropertiesByCurrentValues() { }
    virtual bool IsReady() const { return m_ready; }
    virtual void ShowPropertyDialog(QWidget*) { }
    virtual zqDataPointArray* getOwner() const { return nullptr; }
    virtual void getCountOutShape(lsSizeOutShape*) { }
    virtual int getCountCP() { return 0; }
    virtual int getCountShapes() { return 0; }
    virtual int getCPShape(lsControlPointsShapes*) { return 0; }
    virtual void reBined(lsReBined*) { }
    virtual void updateLS(lsControlPointsShapes*) { }
    virtual void getNameLS(lsName*) { }
    virtual void getPrecLS(int* out);
    virtual void serializeLS(CXMLWorkData*, FormOfSerialization) { }
    virtual void ApplyPropertyPage() { }
    virtual void isDelProperty() { }
    virtual void calculat(unsigned) { }
    virtual void setFocus(bool, long) { }
    virtual void copyLS(CXMLWorkData*) { }
    virtual void pasteLS(CXMLWorkData*, lsListControlPoints*) { }
    virtual void readUndo(void*) { }
    virtual void writeUndo(void*, void*) { }
    virtual void RecalculateAlerts() { }
    // A colour frame's choice and a property frame's end; no kind reads either.
    virtual void changeColor(const QColor&) { }
    virtual void deleteWidgetProperty() { }

    // The alert list's requests; a null request, or one without an array where it needs one,
    // does nothing.
    void getCountAlerts(alertItem* request) const;
    void getListAlerts(alertItem* request) const;
    void delListAlerts(alertItem* request);
    void changeAlertList(alertItem* request);
    // The whole list to the alert list, or withdrawn from it and emptied.
    int addAlertList();
    void delAlertList();
    void addAlert(const alertItemData* alert);
    void chgAlert(const alertItemData* alert);
    void delAlert(const alertItemData* alert);
    // Reads the bars into the record and answers the newest bar's index; the record's line
    // records are the caller's.
    int InitRecalcAlertData(recalcAlertData& data, double& lastClose);
    void recalcAlert(recalcAlertData* data);
    void readAlerts(CXMLWorkData* node);
    void writeAlerts(CXMLWorkData* node) const;

    bool alertsActive() const { return m_alertsActive; }
    int alertCount() const { return m_alerts.count; }
    const alertItemData& alert(int i) const { return m_alertData.at(size_t(i)); }
    const alertItem& alertHead() const { return m_alerts; }

    void CorrectControlPoints(lsControlPointsShapes* s) const;
    void NormalizeControlPoints(lsControlPointsShapes* s) const;
    bool isTickBaseData() const;
    static QString DoubleToString(int digits, double value);
    void roundCP(int digits, lsControlPointsShapes* s) const;
    void roundShape(int digits, lsControlPointsShapes* s) const;
    void CreateNameForCP(QString& out, int n) const;
    static long long getDateTimeToLong(const QDateTime& time);
    // Null for null undo data; the caller deletes it.
    CXMLWorkData* getUndoXmlWorkData(void* undoData) const;
    void SetProperty(int group, int id, const QVariant& value);
    void SetPropertyMessage(int group, int id, const QVariant& value);
    void SetPropertyEnable(bool enable);
    void SetPropertyTypeLine(int group, int id, eCoreTypeShowPen pen);
    // The legacy line-type list item: solid, dash, dash-dot, dash-dot-dot and dot, the pen's
    // entry selected; its id. The choice read back as a pen, solid for anything else.
    int AddPropertyTypeLine(int group, const QString& name, const QString& description, eCoreTypeShowPen pen);
    eCoreTypeShowPen GetPropertyTypeLine(int group, int id);
    const QStringList& lineTypeNames() const { return m_lineTypeNames; }
    Common::DataArray::eCandleField GetCurrentBinding(
        zqDataPointArray* series, Common::DataArray::eCandleField field, bool allowNone) const;
    // The legacy binding list item over the series' candidates, the current binding selected;
    // its id. The choice read back as a field, 8 (none) for anything else.
    int AddPropertyBinding(int group, const QString& name, const QString& description,
        zqDataPointArray* series, Common::DataArray::eCandleField field, bool allowNone);
    Common::DataArray::eCandleField GetPropertyBinding(int group, int id);
    void SetPropertyBinding(int group, int id, Common::DataArray::eCandleField field);
    const QStringList& bindingNames() const { return m_bindingNames; }
    // The 8-bit text as UTF-16, at most `length` characters, NUL-terminated within them.
    static void copyStringToUsn(unsigned short* out, const char* text, unsigned long length);

    bool isCalculating() const { return m_calculating; }
    void setCalculating(bool on) { m_calculating = on; }
    bool isDeletePending() const { return m_deletePending; }
    void setDeletePending() { m_deletePending = true; }
    void setPropertyPageOpen(bool open) { m_propertyPageOpen = open; }
    bool isDataError() const { return m_dataError; }
    LineStudiesContext* module() const { return m_module; }
    WidgetPropertyProvider& propertyProvider() { return m_provider; }

public slots:
    // The alert button of the legacy page; the alert list it would open is not registered.
    void clickAlertButton();

protected:
    // The bar view over the object's series, refreshed from it; null when there is none.
    Common::DataArray::CCandleDataPointArray* bars() const;
    void setBars(std::unique_ptr<Common::DataArray::CCandleDataPointArray> bars);
    int barCount() const;
    // The time of a bar; 0 when there is none.
    long long barTime(int index) const;
    // The bar of a time, in the chart's form: past the newest bar as an offset from it.
    void placeTime(long long time, lsPointShape& point) const;
    // 3073: the chart asks the object for its shapes again.
    void sendUpdate(int shapes, int points);
    int send(void* target, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    void* mainWindow() const { return m_mainWindow; }

    bool m_dataError = false;
    bool m_ready = false;
    bool m_propertyPageOpen = false;
    double m_lastPrice = 9999999;
    zqwcChangeShow m_change {};

private:
    LineStudiesContext* m_module;
    void* m_mainWindow = nullptr;
    bool m_deletePending = false;
    bool m_calculating = false;
    QStringList m_lineTypeNames;
    QStringList m_bindingNames;
    QStringList BindingCandidates(zqDataPointArray* series, bool allowNone) const;
    void FillLineTypeNames();
    std::unique_ptr<Common::DataArray::CCandleDataPointArray> m_bars;
    void resizeAlerts(int count);
    void sendOneAlert(unsigned message, const alertItemData* alert);
    void* alertInterface() const;

    alertItem m_alerts {};
    std::vector<alertItemData> m_alertData;
    bool m_alertsActive = false;
    WidgetPropertyProvider m_provider;
};
