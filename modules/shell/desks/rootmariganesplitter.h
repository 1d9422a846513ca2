#pragma once

#include "modules/shell/desks/mariganesplitter.h"

namespace Marigane {

// The top of a desk: at most one child; it carries the worksheet's title and the frame to
// maximize once loading is complete.
class RootMariganeSplitter : public MariganeSplitter
{
    Q_OBJECT
public:
    static constexpr char ElementName[] = "RootMarigane";

    explicit RootMariganeSplitter(QWidget* parent = nullptr);

    int GetWidgetsCount() const { return GetWidgetsCountImpl(); }
    void SetMaximizedWidget(MariganeWidget* frame) { m_maximizedWidget = frame; }
    MariganeWidget* GetMaximizedWidget() const { return m_maximizedWidget; }
    void ApplyMaximizedWidget();
    MariganeSplitter* CreateCentralMariganeSplitter(
        QWidget* first, QWidget* second, Qt::Orientation orientation);

    // The add-component mode: the new frame hosts the component that the window names.
    MariganeWidget* CreateInnerMariganeWidget();
    // Forks the target (orientation 0: replaces it) with the new frame.
    void AddInnerComponent(Qt::Orientation orientation, int index, MariganeWidget* target);
    // Puts the whole desk and the new frame side by side.
    void AddExternalComponent(Qt::Orientation orientation, int index);

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& element) override;

private:
    MariganeWidget* m_maximizedWidget = nullptr;
};

} // namespace Marigane
