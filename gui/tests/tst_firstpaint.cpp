#include "gui/host/firstpaint.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

// Work held back until a real window (offscreen) has painted once: not before, once after, and
// at the next turn of the event loop for a window that will not paint.
class tst_FirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceAfterTheWindowPaints()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The window's own area is all a child's: the child's paint counts.
        auto* label = new QLabel(QStringLiteral("Desk"), &window);
        label->setAutoFillBackground(true);
        layout->addWidget(label);
        window.resize(300, 200);
        window.show();
        bool painted = false;
        int runs = 0;
        struct PaintSeen : QObject
        {
            bool* painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    *painted = true;
                return false;
            }
        } seen;
        seen.painted = &painted;
        label->installEventFilter(&seen);
        bool paintedBefore = true;
        Gui::AfterFirstPaint(&window, [&] {
            paintedBefore = painted;
            ++runs;
        });
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintedBefore);
        window.update();
        label->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void windowThatWillNotPaint_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("no window") << 0;
        QTest::newRow("not shown") << 1;
        QTest::newRow("gone before it paints") << 2;
    }

    void windowThatWillNotPaint()
    {
        QFETCH(int, state);
        auto window = std::make_unique<QWidget>();
        window->resize(200, 100);
        if (state == 2)
            window->show();
        int runs = 0;
        Gui::AfterFirstPaint(state == 0 ? nullptr : window.get(), [&] { ++runs; });
        if (state == 2)
            window.reset();
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
    }
};

QTEST_MAIN(tst_FirstPaint)
#include "tst_firstpaint.moc"
