#pragma once

#include "framework/wrappers/cabstractmodulewrapper.h"

class QWidget;

// The chart window component ("Windowcomponent", "QUORVEL", "Graphics Vantor").
class GraphModuleWrapper : public CAbstractModuleWrapper
{
public:
    // Whether news on the chart or the news panel is switched on in the chart tool bar.
    bool NeedShowNews() const;
    // The host widget itself goes out as p1; the chart builds its tool bar inside it.
    bool MwiCreateModuleToolBar(QWidget* host) const;
    bool MwiDeleteModuleToolBar(QWidget* host) const;

protected:
    void* InitHandle() const override;
};
