/*
 * Declares the button bar as a thin front for its model, with a link back to the frame whose pages
 * it turns.
 */
#pragma once

#include "modules/shell/hosts/iserializablecomponent.h"
#include "modules/shell/models/instrumentslistitem.h"

#include <QQuickWidget>

namespace Common {
class CommonInstrument;
}

namespace Model {
class InstrumentsList;
}

namespace Gui {

class QtGraphFrameWidget;

// The bar of instrument buttons above a chart frame's charts.
class GraphFrameWidgetHeadPart : public QQuickWidget, public ISerializableComponent
{
    Q_OBJECT
public:
    // In pixels. The constructor fixes the widget to this height, so the frame's layout gives the
    // remaining height to the charts.
    static constexpr int BarHeight = 34;

    explicit GraphFrameWidgetHeadPart(QtGraphFrameWidget* owner);
    ~GraphFrameWidgetHeadPart() override;

    Model::InstrumentsList* GetModel() const { return m_model; }
    void InsertInstrument(int index, const Common::CommonInstrument* instrument);
    void RemoveInstrument(const Common::CommonInstrument* instrument);
    void Activate(const QString& identifier);
    void SetPriceChangeDirection(
        const QString& identifier, Model::InstrumentsListItem::MainModulePriceDirection direction);

    // The bar stores nothing itself: the frame saves the instrument in front and restores it
    // through the bar's SetCurrentIndex.
    void Save(CXMLWorkData&) override { }
    void Load(CXMLWorkData&) override { }

public slots:
    void SetCurrentIndex(int currentIndex);

private:
    // This is also the parent widget, so the bar does not own it.
    QtGraphFrameWidget* m_owner;
    Model::InstrumentsList* m_model;
};

} // namespace Gui
