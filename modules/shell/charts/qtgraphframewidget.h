#pragma once

#include "api/instrumentrecords.h"
#include "modules/shell/hosts/imodulewidget.h"
#include "modules/shell/models/instrumentslistitem.h"

#include <QWidget>

namespace Common {
class CommonInstrument;
}

namespace Gui {

class GraphFrameWidgetBodyPart;
class GraphFrameWidgetHeadPart;

// Several charts of the chart module, one per instrument, under a bar of instrument buttons;
// a button brings its instrument's chart to the front.
class QtGraphFrameWidget : public QWidget, public IModuleWidget
{
    Q_OBJECT
public:
    // The attribute of the saved node naming the instrument of the chart in front.
    static constexpr char CurrentInstrumentAttribute[] = "CurrentInstrument";

    QtGraphFrameWidget(void* chartHandle, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void* GetInterfaceHandle() const override { return m_chartHandle; }
    GraphFrameWidgetBodyPart* GetStackedWidget() const { return m_body; }
    GraphFrameWidgetHeadPart* GetHeadPart() const { return m_head; }
    int InstrumentCount() const { return m_count; }

    void AppendInstrument(int index, const Common::CommonInstrument* instrument);
    void RemoveInstrument(const Common::CommonInstrument* instrument);
    void InsertInstrumentWidget(unsigned long index, const Common::CommonInstrument* instrument);
    void RemoveInstrumentWidget(const Common::CommonInstrument* instrument);

    void SetCurrentIndex(int index);
    void Activate(const QString& identifier);
    void SetFocusOnWidget(const coreNameInstrument& key) const;
    bool GetCurrentInstrument(coreNameInstrument& out) const;
    void SetPriceChangeDirection(
        const QString& identifier, Model::InstrumentsListItem::MainModulePriceDirection direction);

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;

signals:
    void currentChanged(int currentIndex);

public slots:
    void GlobalLevelChanged(int, int) { }

private:
    void* m_chartHandle;
    int m_count = 0;
    GraphFrameWidgetHeadPart* m_head;
    GraphFrameWidgetBodyPart* m_body;
};

} // namespace Gui
