/*
 * Builds a translucent splash window around a QQuickWidget. The QML document is loaded first,
 * because its root item decides the size of the transparent pixmap, and that pixmap in turn sizes
 * the window. The view is released explicitly when the window goes.
 */
#include "gui/qml/splashscreen.h"

#include "gui/quick/quickscene.h"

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

    m_view = new QQuickWidget(this);
    m_view->setAttribute(Qt::WA_OpaquePaintEvent);
    m_view->setAttribute(Qt::WA_NoSystemBackground);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    // Qt needs this for a QQuickWidget with a transparent clear colour to show what lies behind
    // the window.
    m_view->setAttribute(Qt::WA_AlwaysStackOnTop);
    m_view->setClearColor(Qt::transparent);
    m_view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    // Both context properties are set before setSource, so the document's bindings find them while
    // it loads.
    m_view->rootContext()->setContextProperty(QStringLiteral("programmVersion"), QStringLiteral("2.4.2"));
    m_view->rootContext()->setContextProperty(QStringLiteral("programmName"), QStringLiteral("Solvane"));
    m_view->setSource(QUrl(qmlUrl));

    // The pixmap only gives the window its size; the form covers every pixel of it.
    QPixmap sizing(GetPreferredSize(m_view));
    // A new QPixmap has undefined content, so it must be filled before it is shown.
    sizing.fill(Qt::transparent);
    setPixmap(sizing);
    layout->addWidget(m_view);
}

SplashScreen::~SplashScreen()
{
    // Runs while the view still exists: as a child widget it is deleted later, by the base class
    // destructor.
    QuickScene::Release(m_view);
}

void SplashScreen::setTransparence()
{
    QPalette palette = this->palette();
    const QBrush clear(Qt::transparent, Qt::SolidPattern);
    // Every colour group is cleared, so the background stays transparent whether the window is
    // active, inactive or disabled.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (QPalette::ColorRole role : { QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Light,
                 QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Shadow })
            palette.setBrush(QPalette::ColorGroup(g), role, clear);
    }
    setPalette(palette);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;"));
}

// Starts from the window's own size and replaces each dimension the root item offers. A root of
// 480 by 300 gives 480 by 300; without a view or a loaded root the window's size is returned.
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
