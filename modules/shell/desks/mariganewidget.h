/*
 * Declares the frame that desks are built from, which is both a widget and a serializable node.
 * Its position comes from its parent splitter while it is docked and from the three m_maximized
 * members while it is maximized. The root pointer serves to reset focus across the desk, to find
 * the central page and to save the whole desk.
 */
#pragma once

#include "modules/shell/hosts/iserializablecomponent.h"

#include <QList>
#include <QMargins>
#include <QWidget>

class QBoxLayout;

namespace Gui {
class SimpleModuleWidget;
}

namespace Marigane {

class MariganeSplitter;
class MariganeToolBar;
class RootMariganeSplitter;

// A frame of a desk: one content widget (usually a component host) under a frame tool bar.
// It can be maximized alone over its desk, restored and closed.
class MariganeWidget : public QWidget, public Gui::ISerializableComponent
{
    Q_OBJECT
public:
    // This is the node name that SaveWidgetImpl writes, so changing it would leave frames in
    // existing documents under the old name.
    static constexpr char ElementName[] = "MariganeWidget";

    MariganeWidget(QWidget* content, RootMariganeSplitter* root, const QString& name, bool withToolBar);
    MariganeWidget(Gui::SimpleModuleWidget* host, RootMariganeSplitter* root, const QString& name);

    QWidget* getCentralWidget() const { return m_content; }
    RootMariganeSplitter* Root() const { return m_root; }
    MariganeToolBar* GetToolBar() const { return m_toolBar; }
    bool IsFocus() const { return m_focus; }
    virtual bool IsEmptyWidget() const { return false; }
    // Both members are set together in OnMaximizeWindow and cleared together in OnMinimizeWindow.
    bool IsMaximized() const { return m_maximizedSplitter && m_maximizedIndex >= 0; }

    MariganeSplitter* ParentMariganeSplitter() const;
    int GetIndexAtParentSplitter() const;
    void SetTitle(const QString& title);
    void AddWidget(MariganeWidget* other, Qt::Orientation orientation, int index);
    bool IsContentsPoint(const QPoint& globalPos) const;
    void SetFocus(bool focus);
    void RelocateFocus();

    static bool IsComponentAddingAvailable();
    static QMargins GetBorderMargins();
    void SetBorder();
    // The content of a saved frame, or null when its component cannot be made again.
    static QWidget* LoadModuleWidget(
        CXMLWorkData& element, CXMLWorkData& component, const QString& componentName);

    void Save(CXMLWorkData& parent) override;
    // Writes only this frame's node and never goes through the root; MaximizedWidgetStub calls it
    // for that reason.
    void SaveWidgetImpl(CXMLWorkData& parent);
    void Load(CXMLWorkData& node) override;

signals:
    void ChangeFocus(bool focus);

public slots:
    void OnMaximizeWindow();
    void OnMinimizeWindow();
    void OnCloseWindow();
    void OnLevelChanged(int oldLevel, int newLevel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Initialize(const QString& name, QWidget* componentToolBar, bool withToolBar);
    void CreateToolBar(QWidget* componentToolBar);
    void InstallFilters();

    QBoxLayout* m_layout = nullptr;
    // Stays null when the frame is built without a tool bar, so callers of GetToolBar must check
    // it.
    MariganeToolBar* m_toolBar = nullptr;
    QWidget* m_content;
    RootMariganeSplitter* m_root;
    bool m_focus = true;
    MariganeSplitter* m_maximizedSplitter = nullptr;
    int m_maximizedIndex = -1;
    // Holds the pane sizes from before the stub went in, one entry per pane.
    QList<int> m_maximizedSizes;
};

} // namespace Marigane
