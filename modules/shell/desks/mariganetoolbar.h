/*
 * Declares the bar that passes a frame's button actions on as signals and shows the state the
 * frame sends back. MariganeWidget creates it, connects the maximize, minimize and close signals
 * to its own handlers, and links its ChangeFocus signal to SetFocus. When a maximize request is
 * refused or undone, the frame calls SetMaximizeButtonState(false) to bring the button back in
 * step.
 */
#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStyle;

namespace Marigane {

// The bar above a frame's content: the component's title, its own tool bar widget, the
// maximize/restore button and the close button.
class MariganeToolBar : public QToolBar
{
    Q_OBJECT
public:
    MariganeToolBar(QWidget* componentToolBar, QWidget* parent);
    ~MariganeToolBar() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    void SetMaximizeButtonState(bool checked);
    QPushButton* GetMaximizeButton() const { return m_maximizeButton; }
    QPushButton* GetCloseButton() const { return m_closeButton; }
    bool IsCloseButtonFocused() const { return m_closeFocused; }

signals:
    void MaximizeWindow();
    // In MariganeWidget this leads to OnMinimizeWindow, which puts a maximized frame back in its
    // splitter.
    void MinimizeWindow();
    void CloseWindow();

public slots:
    void SetFocus(bool focused);
    void OnMaximizeWindowButtonToggled(bool checked);
    void OnSpacerWidgetOwnerDestroyed(QObject* owner);
    void OnSetAddingComponentMode(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* CreateControlButton(const QSize& size, const QList<QString>& images);
    QStyle* CreateButtonStyle(const QList<QString>& images, QWidget* owner);

    QPushButton* m_maximizeButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QWidget* m_spacer = nullptr;
    QLabel* m_title = nullptr;
    // QPointer turns null by itself when the widget is destroyed, so test it before each use.
    QPointer<QWidget> m_componentToolBar;
    QPointer<QWidget> m_componentToolBarOwner;
    QPixmap m_background;
    QStyle* m_closeStyle = nullptr;
    QStyle* m_focusedCloseStyle = nullptr;
    QHBoxLayout* m_closeLayout = nullptr;
    bool m_closeFocused = false;
};

} // namespace Marigane
