/*
 * Checks the look of the splitter and its handles, and the two-step way in which it takes sizes.
 * Note the spelling: SetSizes() stores sizes as pending, while Qt's own setSizes() applies them at
 * once. Pending sizes take effect when the splitter is shown, or through UpdateSizes() while it is
 * visible, and the pending list is then empty.
 */
#include "gui/splitter/splitter.h"
#include "gui/splitter/splitterhandle.h"
#include "gui/views/splitterstyle.h"
#include "guitestmodule.h"

#include <QtTest>

namespace {

// The splitter becomes the parent of each pane and deletes it. The minimum of 10 lies below every
// size requested in these tests, so it does not distort them.
void AddPanes(Gui::Splitter& splitter, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* pane = new QWidget;
        pane->setMinimumSize(10, 10);
        splitter.addWidget(pane);
    }
}

} // namespace

class tst_Splitter : public QObject
{
    Q_OBJECT

private slots:
    void look();
    void handleIsThreePixelsThick_data();
    void handleIsThreePixelsThick();
    void sizesWaitUntilShown();
    void updateSizesAppliesOnlyWhenVisible();
};

void tst_Splitter::look()
{
    Gui::Splitter splitter(Qt::Vertical);
    QCOMPARE(splitter.orientation(), Qt::Vertical);
    QCOMPARE(splitter.contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(splitter.autoFillBackground());
    QCOMPARE(splitter.Colour(), QColor(QStringLiteral("#d2d6db")));
    QCOMPARE(splitter.palette().color(QPalette::Inactive, splitter.backgroundRole()), QColor("#d2d6db"));
    QVERIFY(dynamic_cast<GuiStyles::SplitterStyle*>(splitter.style()));
    // setStyle() does not take ownership, so it is this parent link that frees the style together
    // with the splitter.
    QCOMPARE(splitter.style()->parent(), &splitter);
}

void tst_Splitter::handleIsThreePixelsThick_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("horizontal") << int(Qt::Horizontal);
    QTest::newRow("vertical") << int(Qt::Vertical);
}

void tst_Splitter::handleIsThreePixelsThick()
{
    QFETCH(int, orientation);
    Gui::Splitter splitter { Qt::Orientation(orientation) };
    AddPanes(splitter, 2);
    // Qt keeps a hidden handle at index 0; index 1 is the one between the two panes.
    auto* handle = qobject_cast<Gui::SplitterHandle*>(splitter.handle(1));
    QVERIFY(handle);
    QCOMPARE(handle->orientation(), Qt::Orientation(orientation));
    const QSize hint = handle->sizeHint();
    // The thickness runs along the splitter's direction: width when horizontal, height when
    // vertical.
    QCOMPARE(orientation == Qt::Horizontal ? hint.width() : hint.height(), 3);
    QVERIFY(handle->autoFillBackground());
    QCOMPARE(handle->palette().color(handle->backgroundRole()), QColor("#d2d6db"));
    splitter.resize(200, 200);
    splitter.show();
    QCOMPARE(orientation == Qt::Horizontal ? handle->width() : handle->height(), 3);
    // Nothing but the flat colour: the splitter style leaves the grip undrawn.
    const QImage image = handle->grab().toImage();
    // Compares every pixel, since a drawn grip would cover just a few of them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(QColor(image.pixel(x, y)), QColor("#d2d6db"));
}

void tst_Splitter::sizesWaitUntilShown()
{
    Gui::Splitter splitter(Qt::Horizontal);
    AddPanes(splitter, 3);
    // Three panes and two handles of 3 pixels make 606, so the requested sizes fit exactly and Qt
    // has no need to rescale them.
    splitter.resize(200 + 300 + 100 + 2 * 3, 100);
    splitter.SetSizes({ 200, 300, 100 });
    QCOMPARE(splitter.PendingSizes(), QList<int>({ 200, 300, 100 }));
    // Guards against a false pass: the layout must differ before show() for the later match to
    // prove anything.
    QVERIFY(splitter.sizes() != QList<int>({ 200, 300, 100 }));
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    QCOMPARE(splitter.sizes(), QList<int>({ 200, 300, 100 }));
    QVERIFY(splitter.PendingSizes().isEmpty());
}

void tst_Splitter::updateSizesAppliesOnlyWhenVisible()
{
    Gui::Splitter splitter(Qt::Vertical);
    AddPanes(splitter, 2);
    splitter.resize(100, 150 + 50 + 3);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    splitter.hide();
    splitter.SetSizes({ 150, 50 });
    // The splitter is hidden, so this call must leave the sizes pending; the show that follows
    // applies them.
    splitter.UpdateSizes();
    QCOMPARE(splitter.PendingSizes(), QList<int>({ 150, 50 }));
    splitter.setVisible(true);
    QCOMPARE(splitter.sizes(), QList<int>({ 150, 50 }));
    // Moves the panes away from the target, so that the next match has to come from UpdateSizes().
    splitter.setSizes({ 100, 100 });
    splitter.SetSizes({ 30, 170 });
    splitter.UpdateSizes();
    QCOMPARE(splitter.sizes(), QList<int>({ 30, 170 }));
    QVERIFY(splitter.PendingSizes().isEmpty());
    splitter.setSizes({ 100, 100 });
    // With nothing pending the call must keep the current sizes and not bring back 30 and 170.
    splitter.UpdateSizes();
    QCOMPARE(splitter.sizes(), QList<int>({ 100, 100 }));
}

QTEST_MAIN(tst_Splitter)
#include "tst_splitter.moc"
