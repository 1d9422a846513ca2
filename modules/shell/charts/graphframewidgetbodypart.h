/*
 * Declares the stack of chart pages that QtGraphFrameWidget keeps under its button bar. Callers
 * name an instrument by pointer, identifier or record, and the class resolves it to a page by
 * searching the stack. Page positions have to match button positions, because the frame passes one
 * index to both.
 */
#pragma once

#include "api/instrumentrecords.h"
#include "modules/shell/hosts/iserializablecomponent.h"

#include <QStackedWidget>

namespace Common {
class CommonInstrument;
}

namespace Gui {

class GraphModuleWidget;

// The charts of a chart frame, one chart host per instrument on top of each other, in the order
// of the instrument buttons.
class GraphFrameWidgetBodyPart : public QStackedWidget, public ISerializableComponent
{
    Q_OBJECT
    Q_PROPERTY(
        int instrumentsCount READ instrumentsCount WRITE setInstrumentsCount NOTIFY instrumentsCountChanged)
public:
    GraphFrameWidgetBodyPart(void* chartHandle, QWidget* parent = nullptr);

    int instrumentsCount() const { return m_instrumentsCount; }

    // Gives null for a null instrument or one without a page. The stack keeps ownership of the
    // returned host.
    GraphModuleWidget* FindWidget(const Common::CommonInstrument* instrument) const;
    void InsertInstrumentWidget(unsigned long index, const Common::CommonInstrument* instrument);
    void RemoveInstrumentWidget(const Common::CommonInstrument* instrument);
    void InsertWidget(unsigned long index, QWidget* widget);
    void InsertWidgetToLayout(unsigned long index, QWidget* widget);
    bool ContainsWidget(QWidget* widget) const;
    bool ContainsWidgetForNode(CXMLWorkData& node) const;

    void SetFocusOnWidget(const coreNameInstrument& key) const;
    bool GetCurrentInstrument(coreNameInstrument& out) const;
    void Activate(const QString& identifier);

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;

public slots:
    void setInstrumentsCount(int count);

signals:
    void instrumentsCountChanged();

private:
    GraphModuleWidget* FindWidget(const coreNameInstrument& key) const;

    // Changed only through setInstrumentsCount and separate from QStackedWidget::count():
    // inserting or removing a page does not touch it.
    int m_instrumentsCount = 0;
    // Handed to the hosts created here and used as the target of the focus message; this class
    // does not release it.
    void* m_chartHandle;
};

} // namespace Gui
