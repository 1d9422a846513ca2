/*
 * Checks widgets that share ownership of their style, and the helpers that build labels and
 * layouts. Each style test keeps a QPointer to the style, which turns null when the style is
 * destroyed without keeping it alive, and so shows who still owns it. Where it matters which style
 * paints, the widget is grabbed and the calls to the style are counted.
 */
#include "gui/widgets/layoutfunctions.h"
#include "gui/widgets/styledwidget.h"
#include "guitestmodule.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QtTest>

using GuiStyles::CreateStyledWidget;
using GuiStyles::StyledWidget;

namespace {

// Counts the style calls of the widgets that use it, so a test sees which style paints.
class CountingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // Counts first and then forwards, so the widget is drawn as usual.
        ++calls;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl() is const in QStyle and still has to count.
    mutable int calls = 0;
};

} // namespace

class tst_StyledWidget : public QObject
{
    Q_OBJECT

private slots:
    void sharedStyleLivesWithItsLastWidget();
    void changeStyleToTheSameStyleKeepsIt();
    void changeStyleToNullReturnsToTheApplicationStyle();
    void rawStyleIsTakenOver();
    void emptyStyleUsesTheApplicationStyle();
    void reportsTheClassNameOfItsBase();
    void labelColour_data();
    void labelColour();
    void layoutIgnoresStretch();
    void placeWidgetsOnLayout();
};

void tst_StyledWidget::sharedStyleLivesWithItsLastWidget()
{
    auto* raw = new CountingStyle;
    QPointer<QStyle> watch(raw);
    std::shared_ptr<QStyle> style(raw);
    auto* first = CreateStyledWidget<QPushButton>(style);
    auto* second = CreateStyledWidget<QPushButton>(style);
    // Drops the test's own reference, so from here on the two buttons alone keep the style alive.
    style.reset();
    delete first;
    // The second button still holds the style, so deleting the first must not destroy it.
    QVERIFY(watch);
    QCOMPARE(second->style(), static_cast<QStyle*>(raw));
    second->resize(40, 20);
    // Rendering into a pixmap forces a paint without showing the window, which is what reaches
    // drawControl().
    second->grab();
    QVERIFY(raw->calls > 0);
    // The last owner goes, and the style has to go with it.
    delete second;
    QVERIFY(!watch);
}

void tst_StyledWidget::changeStyleToTheSameStyleKeepsIt()
{
    auto* raw = new CountingStyle;
    QPointer<QStyle> watch(raw);
    StyledWidget<QPushButton> button(std::shared_ptr<QStyle>(raw), nullptr);
    // Hands the widget the style it already holds. If the old reference were dropped before the
    // new one was secured, the style would be destroyed while in use.
    button.ChangeStyle(button.Style());
    QVERIFY(watch);
    QCOMPARE(button.style(), static_cast<QStyle*>(raw));
    button.resize(40, 20);
    button.grab();
    QVERIFY(raw->calls > 0);
}

void tst_StyledWidget::changeStyleToNullReturnsToTheApplicationStyle()
{
    auto* raw = new CountingStyle;
    QPointer<QStyle> watch(raw);
    StyledWidget<QPushButton> button(std::shared_ptr<QStyle>(raw), nullptr);
    // Null gives up the current style. This widget was its sole owner, so the style is destroyed
    // and Qt falls back to the application style.
    button.ChangeStyle(static_cast<QStyle*>(nullptr));
    QVERIFY(!watch);
    QCOMPARE(button.style(), QApplication::style());
    QVERIFY(!button.Style());
}

void tst_StyledWidget::rawStyleIsTakenOver()
{
    QPointer<QStyle> watch;
    {
        StyledWidget<QPushButton> button(std::shared_ptr<QStyle>(), nullptr);
        auto* raw = new CountingStyle;
        watch = raw;
        // A bare pointer passes ownership to the widget: nothing here deletes the style, yet it is
        // gone when the button leaves the block.
        button.ChangeStyle(raw);
        QCOMPARE(button.style(), static_cast<QStyle*>(raw));
    }
    QVERIFY(!watch);
}

void tst_StyledWidget::emptyStyleUsesTheApplicationStyle()
{
    QWidget parent;
    auto* button = CreateStyledWidget<QPushButton>(std::shared_ptr<QStyle>(), &parent);
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->style(), QApplication::style());
}

void tst_StyledWidget::reportsTheClassNameOfItsBase()
{
    StyledWidget<QLabel> label(std::shared_ptr<QStyle>(), nullptr);
    // Q_OBJECT does not work in class templates, so the widget reports the meta-object of its base
    // class.
    QCOMPARE(label.metaObject()->className(), "QLabel");
}

void tst_StyledWidget::labelColour_data()
{
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("black") << uint(Gui::ColorBlack) << QColor(Qt::black);
    QTest::newRow("white") << uint(Gui::ColorWhite) << QColor(Qt::white);
    // The top byte is 0, which would mean fully transparent if it were read as alpha. The expected
    // colour is opaque, and QColor compares alpha too.
    QTest::newRow("alpha ignored") << 0x00336699u << QColor(0x33, 0x66, 0x99);
}

void tst_StyledWidget::labelColour()
{
    QFETCH(uint, colour);
    QFETCH(QColor, expected);
    QFont font;
    font.setPixelSize(17);
    QWidget parent;
    QLabel* label = Gui::CreateLabel(QStringLiteral("Balance"), Gui::ColorPalette(colour), font, &parent);
    QCOMPARE(label->text(), QStringLiteral("Balance"));
    QCOMPARE(label->parentWidget(), &parent);
    QCOMPARE(label->font().pixelSize(), 17);
    // Qt keeps a separate colour for each group, so setting one of them would leave a disabled or
    // inactive label in another colour.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(label->palette().color(group, QPalette::WindowText), expected);
}

void tst_StyledWidget::layoutIgnoresStretch()
{
    // Both values must give the same empty layout; a stretch item would show up in count().
    for (int stretch : { 0, 1 }) {
        // The layout has no parent widget, so the test has to delete it.
        std::unique_ptr<QBoxLayout> layout(Gui::CreateLayout(
            QBoxLayout::TopToBottom, Qt::AlignLeft | Qt::AlignTop, QMargins(1, 2, 3, 4), 6, stretch));
        QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(layout->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(layout->contentsMargins(), QMargins(1, 2, 3, 4));
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->count(), 0);
    }
}

void tst_StyledWidget::placeWidgetsOnLayout()
{
    QWidget parent;
    // The labels start without a parent. Installing the layout on the parent widget adopts them,
    // and they are deleted together with it.
    auto* first = new QLabel(QStringLiteral("Lots"));
    auto* second = new QLabel(QStringLiteral("1.0"));
    QBoxLayout* layout = Gui::PlaceWidgetsOnLayout(QBoxLayout::LeftToRight, 4, 1, first, second, &parent);
    QCOMPARE(parent.layout(), layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 4);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), first);
    QCOMPARE(layout->itemAt(1)->widget(), second);
    // Stretch factors are not negative here, so a sum of 0 means that neither label got one,
    // although 1 is passed as the third argument.
    QCOMPARE(layout->stretch(0) + layout->stretch(1), 0);
}

QTEST_MAIN(tst_StyledWidget)
#include "tst_styledwidget.moc"
