/*
 * Shows the splash window with its real QML form and checks its size, window flags, version text
 * and painted background. Further tests check that mouse presses do not dismiss it and that a form
 * which fails to load leaves the size unchanged. The first two wait until the window is exposed
 * before they look at it or click.
 */
#include "gui/qml/splashscreen.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The executable carries the form as "qrc:/Splash.qml"; its pictures lie beside it.
QString SplashForm()
{
    return QUrl::fromLocalFile(QStringLiteral(ZQ_SOURCE_DIR "/core/resources/Splash.qml")).toString();
}

} // namespace

class tst_QmlSplash : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFormAtItsSize();
    void clickKeepsItShown();
    void formWithoutSizeKeepsSplashSize();
};

void tst_QmlSplash::showsTheFormAtItsSize()
{
    Gui::SplashScreen splash(SplashForm());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.size(), QSize(481, 269));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
    auto* view = splash.findChild<QQuickWidget*>();
    QVERIFY(view && view->rootObject());
    auto* version = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("version"));
    QVERIFY(version);
    QCOMPARE(version->property("text").toString(), QStringLiteral("Solvane 2.4.2"));
    // The picture fills the window; its top-left is the background's dark blue.
    const QImage pixels = view->grabFramebuffer();
    QCOMPARE(pixels.size(), QSize(481, 269));
    // The window is translucent, so full alpha here shows that the picture itself covers the
    // corner.
    const QColor corner = pixels.pixelColor(5, 5);
    QVERIFY2(corner.blue() > corner.red() && corner.alpha() == 255, qPrintable(corner.name(QColor::HexArgb)));
    splash.finish(nullptr);
    QVERIFY(!splash.isVisible());
}

void tst_QmlSplash::clickKeepsItShown()
{
    Gui::SplashScreen splash(SplashForm());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(10, 10));
    // A QSplashScreen by default hides on a mouse press. This second press is sent straight to the
    // window, so it arrives whatever child lies under the point.
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&splash, &press);
    QVERIFY(splash.isVisible());
}

void tst_QmlSplash::formWithoutSizeKeepsSplashSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Broken.qml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The source breaks off inside a binding, so it cannot compile and the view has no root object
    // to take a size from. A null view gets the same fallback.
    file.write("import QtQuick 2.15\nItem { width: ");
    file.close();
    Gui::SplashScreen splash(QUrl::fromLocalFile(path).toString());
    const QSize before = splash.size();
    QCOMPARE(splash.GetPreferredSize(splash.findChild<QQuickWidget*>()), before);
    QCOMPARE(splash.GetPreferredSize(nullptr), before);
}

QTEST_MAIN(tst_QmlSplash)
#include "tst_qmlsplash.moc"
