#pragma once

#include <QSplashScreen>

class QQuickWidget;

namespace Gui {

// The start-up window: frameless, on top, see-through, showing a QML form while the modules load.
class SplashScreen : public QSplashScreen
{
public:
    explicit SplashScreen(const QString& qmlUrl);
    ~SplashScreen() override;

    QSize GetPreferredSize(QQuickWidget* view) const;

protected:
    // A click must not hide the splash.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setTransparence();

    QQuickWidget* m_view = nullptr;
};

} // namespace Gui
