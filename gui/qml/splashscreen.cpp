#include "gui/qml/splashscreen.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>

namespace Gui {

SplashScreen::SplashScreen(const QString& qmlUrl)
    : QSplashScreen(
        QPixmap(), Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
{
    setTransparence();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* view = new QQuickWidget(this);
    view->setAttribute(Qt::WA_OpaquePaintEvent);
    view->setAttribute(Qt::WA_NoSystemBackground);
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setAttribute(Qt::WA_AlwaysStackOnTop);
    view->setClearColor(Qt::transparent);
    view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    view->rootContext()->setContextProperty(QStringLiteral("programmVersion"), QStringLiteral("2.4.2"));
    view->rootContext()->setContextProperty(QStringLiteral("programmName"), QStringLiteral("Solvane"));
    view->setSource(QUrl(qmlUrl));

    // The pixmap only gives the window its size; the form covers every pixel of it.
    QPixmap sizing(GetPreferredSize(view));
    sizing.fill(Qt::transparent);
    setPixmap(sizing);
    layout->addWidget(view);
}

void SplashScreen::setTransparence()
{
    QPalette palette = this->palette();
    const QBrush clear(Qt::transparent, Qt::SolidPattern);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (QPalette::ColorRole role : { QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Light,
                 QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Shadow })
            palette.setBrush(QPalette::ColorGroup(g), role, clear);
    }
    setPalette(palette);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;"));
}

QSize SplashScreen::GetPreferredSize(QQuickWidget* view) const
{
    QSize size(width(), height());
    if (QObject* root = view ? view->rootObject() : nullptr) {
        const QVariant w = root->property("width");
        const QVariant h = root->property("height");
        if (w.isValid())
            size.setWidth(w.toInt());
        if (h.isValid())
            size.setHeight(h.toInt());
    }
    return size;
}

void SplashScreen::mousePressEvent(QMouseEvent*) { }

} // namespace Gui
