#pragma once

#include "api/instrumentrecords.h"
#include "modules/shell/hosts/simplemodulewidget.h"

struct zqwcShowNews;

namespace Gui {

// The host of one chart of one instrument; its "Component" node carries the instrument, so
// that several charts of the chart module can be saved under one parent.
class GraphModuleWidget : public SimpleModuleWidget
{
    Q_OBJECT
public:
    GraphModuleWidget(void* chartHandle, const coreNameInstrument& instrument, const QString& caption,
        QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    const coreNameInstrument& GetCoreNameInstrument() const { return m_instrument; }
    // Compares the instrument names only.
    bool IsEqual(const coreNameInstrument& other) const;
    int SetGraphicNewsInstruments(const zqwcShowNews& record);
    int SetShowNewsMode(bool on);
    int CreateDPA();
    bool IsNodeForComponentSerialization(CXMLWorkData& node) const;

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;

private:
    coreNameInstrument m_instrument;
};

} // namespace Gui
