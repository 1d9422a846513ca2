/*
 * Declares the overlay that offers places for a new component and hands the choice to the desk it
 * covers. The owner sets the desk with ChangeRootMariganeSplitter and then turns the overlay on;
 * later tab changes reach it through its own slots. Mouse events pick the target frame, and the
 * button slots use root and target, doing nothing when the one they need is null.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Gui {
class MainWindow;
class TabWidget;
} // namespace Gui

namespace Marigane {

class MariganeInnerButtonGroup;
class MariganeNavigatorButton;
class MariganeWidget;
class RootMariganeSplitter;

// The add-component mode's overlay over the desk pages: outer arrows put the new frame along an
// edge of the whole desk, the inner group beside or into the frame under the cursor.
class MariganeNavigator : public QWidget
{
    Q_OBJECT
public:
    MariganeNavigator(Gui::TabWidget* tabs, Gui::MainWindow* window);

    void SetVisibleNavigator(bool visible);
    void ChangeRootMariganeSplitter(RootMariganeSplitter* root);
    void UpdateSize();
    void UpdatePosition();
    // Takes screen coordinates, not the overlay's own.
    void RecalculatePositionInnerButtonGroup(const QPoint& globalPos);

    MariganeInnerButtonGroup* InnerGroup() const { return m_inner; }
    QList<MariganeNavigatorButton*> OuterButtons() const { return { m_left, m_top, m_right, m_bottom }; }
    RootMariganeSplitter* Root() const;
    MariganeWidget* Target() const;

public slots:
    // Insert 0 comes from the left and top arrows, 1 from the right and bottom ones.
    void OnExternalButtonClicked(Qt::Orientation orientation, int insert);
    void OnInnerButtonClicked(Qt::Orientation orientation, int insert);
    void OnTabWidgetCurrentChanged(int index);
    void OnTabWidgetSizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateExternalButtonGroup();
    MariganeNavigatorButton* CreateExternalButton(
        Qt::Orientation orientation, int insert, const QList<QString>& icons, int angle);
    void ResizeExternalButtonGroup();

    MariganeNavigatorButton* m_left = nullptr;
    MariganeNavigatorButton* m_top = nullptr;
    MariganeNavigatorButton* m_right = nullptr;
    MariganeNavigatorButton* m_bottom = nullptr;
    MariganeInnerButtonGroup* m_inner = nullptr;
    // Desks and frames can be destroyed while the overlay lives; a QPointer then turns null, which
    // the methods test before use.
    QPointer<RootMariganeSplitter> m_root;
    QPointer<MariganeWidget> m_target;
    Gui::TabWidget* m_tabs;
    Gui::MainWindow* m_window;
};

} // namespace Marigane
