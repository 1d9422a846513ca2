/*
 * Builds buttons, group boxes and context menus through the Mac and Windows component factories
 * and checks their parents, sizes, palettes, styles, fonts and some painted pixels. Tests that
 * compare the two platforms create both factories and choose one through a base reference, so both
 * variants run on one machine; the others use whatever CreateComponentsFactory returns. A method
 * ending in _data supplies the rows that the test of the same name reads with QFETCH. The font
 * test sets providers on a module that all tests share, so it has to reset them before the next
 * row starts.
 */
#include "fonts/createmanager.h"
#include "gui/factories/macguicomponentsfactory.h"
#include "gui/factories/winguicomponentsfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/styles/buttonstyle.h"
#include "gui/styles/contextmenustyle.h"
#include "gui/styles/groupboxstyle.h"
#include "gui/widgets/pushbutton.h"
#include "guitestmodule.h"
#include "pixeltools.h"

#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace PixelTools;

class tst_ComponentsFactory : public QObject
{
    Q_OBJECT

private slots:
    void factoriesAreNew();
    void mainTextButton();
    void textButtonFromPieces_data();
    void textButtonFromPieces();
    void imageButtonOwnsItsStyle();
    void groupBoxes_data();
    void groupBoxes();
    void whiteGroupBoxIsFilled();
    void contextMenu_data();
    void contextMenu();
    void fontsComeFromTheModulesModel_data();
    void fontsComeFromTheModulesModel();
};

void tst_ComponentsFactory::factoriesAreNew()
{
    const auto first = Gui::GuiComponentsFactory::CreateComponentsFactory();
    const auto second = Gui::GuiComponentsFactory::CreateComponentsFactory();
    // Both factories are alive at this point, so unequal pointers prove two objects rather than
    // one address used twice.
    QVERIFY(first && second && first != second);
    QVERIFY(dynamic_cast<Gui::MacGuiComponentsFactory*>(first.get()));
}

void tst_ComponentsFactory::mainTextButton()
{
    const auto factory = Gui::GuiComponentsFactory::CreateComponentsFactory();
    // No parent is passed, so the unique_ptr is the sole owner and deletes the button.
    std::unique_ptr<QPushButton> button(factory->CreateButton(QStringLiteral("Log in"), 10));
    QVERIFY(!button->parent());
    QVERIFY(qobject_cast<Gui::PushButton*>(button.get()));
    QVERIFY(dynamic_cast<GuiStyles::ButtonStyle*>(button->style()));
    QCOMPARE(button->text(), QStringLiteral("Log in"));
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("Log in"));
    // The 10 passed in is counted on both sides of the text: a text 40 pixels wide gives a button
    // of 60 by 20. Equal minimum and maximum fix both dimensions.
    QCOMPARE(button->minimumSize(), QSize(textWidth + 20, 20));
    QCOMPARE(button->maximumSize(), QSize(textWidth + 20, 20));
    QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
    // Painted from the main button pieces: the left end comes from the left normal piece.
    button->resize(button->minimumSize());
    // The button is never shown, so grab() renders it off screen at the size just set. Pixel (5,
    // 2) lies in the 10 pixels beside the text, where no glyph should cover the left piece.
    const QImage image = button->grab().toImage();
    const QImage left = QPixmap(QStringLiteral(":/MainLeftButtonNormalPart.png")).toImage();
    QVERIFY(!left.isNull());
    QVERIFY(Same(image.pixel(5, 2), QColor::fromRgba(left.pixel(5, 2))));
}

void tst_ComponentsFactory::textButtonFromPieces_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("mac") << false;
    QTest::newRow("windows") << true;
}

void tst_ComponentsFactory::textButtonFromPieces()
{
    QFETCH(bool, windows);
    Gui::MacGuiComponentsFactory mac;
    Gui::WinGuiComponentsFactory win;
    // Casting one arm to the base lets the other convert to it, so the reference binds directly to
    // the chosen local factory and nothing is copied.
    const Gui::GuiComponentsFactory& factory
        = windows ? static_cast<const Gui::GuiComponentsFactory&>(win) : mac;
    const QList<QPixmap> red { Solid(6, 30, Qt::red) };
    std::unique_ptr<QPushButton> button(
        factory.CreateButton(QStringLiteral("Deposit"), red, red, red, QColor(Qt::darkBlue), 3));
    // The cast gives null for the windows row, whose button is not a Gui::PushButton, and a
    // pointer for the mac row. Comparing that result with the flag checks both cases in one line.
    QCOMPARE(qobject_cast<Gui::PushButton*>(button.get()) == nullptr, windows);
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkBlue));
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("Deposit"));
    // Minimum and maximum agree, so the width is fixed at the text plus 6, twice the 3 passed in.
    QCOMPARE(button->maximumWidth(), textWidth + 6);
    QCOMPARE(button->minimumWidth(), textWidth + 6);
    // The height is left to the caller.
    QVERIFY(button->maximumHeight() > 20);
}

void tst_ComponentsFactory::imageButtonOwnsItsStyle()
{
    const auto factory = Gui::GuiComponentsFactory::CreateComponentsFactory();
    QWidget parent;
    const QList<QPixmap> images { Solid(24, 24, Qt::red), Solid(24, 24, Qt::green) };
    // The parent is a local variable and would delete the button at the end. Deleting it earlier
    // by hand is fine, because a child takes itself off its parent's list.
    QPushButton* button = factory->CreateButton(images, &parent);
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->size(), QSize(24, 24));
    QCOMPARE(button->minimumSize(), QSize(24, 24));
    // QWidget::setStyle does not take ownership of a style, so the button has to arrange the
    // style's release itself. QPointer turns null when its object is destroyed, which makes that
    // release visible after the delete.
    QPointer<QStyle> style(button->style());
    QVERIFY(dynamic_cast<GuiStyles::ButtonStyle*>(style.data()));
    // The button is neither pressed nor under the mouse, so the first image, the red one, is
    // expected.
    QVERIFY(Same(button->grab().toImage().pixel(12, 12), Qt::red));
    delete button;
    QVERIFY(!style);
    // Without images there is nothing to size from: the button keeps its own size and still paints.
    std::unique_ptr<QPushButton> bare(factory->CreateButton(QList<QPixmap>(), nullptr));
    QCOMPARE(bare->minimumSize(), QSize(0, 0));
    // The resize gives grab() a known area to paint, since the empty image list supplied no size.
    bare->resize(30, 20);
    QVERIFY(!bare->grab().isNull());
}

void tst_ComponentsFactory::groupBoxes_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<QSize>("size");
    QTest::newRow("white") << true << QSize(441, 478);
    QTest::newRow("transparent") << false << QSize(437, 475);
}

void tst_ComponentsFactory::groupBoxes()
{
    QFETCH(bool, white);
    QFETCH(QSize, size);
    const auto factory = Gui::GuiComponentsFactory::CreateComponentsFactory();
    QWidget parent;
    QGroupBox* box = white ? factory->CreateWhiteGroupBox(size, &parent)
                           : factory->CreateTransparentGroupBox(size, &parent);
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->size(), size);
    // With size, minimum and maximum all equal, a layout can neither stretch nor shrink the box.
    QCOMPARE(box->minimumSize(), size);
    QCOMPARE(box->maximumSize(), size);
    QCOMPARE(box->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(dynamic_cast<GuiStyles::GroupBoxStyle*>(box->style()));
}

void tst_ComponentsFactory::whiteGroupBoxIsFilled()
{
    const auto factory = Gui::GuiComponentsFactory::CreateComponentsFactory();
    std::unique_ptr<QGroupBox> box(factory->CreateWhiteGroupBox(QSize(441, 478), nullptr));
    const QImage image = box->grab().toImage();
    const QImage centre = QPixmap(QStringLiteral(":/ImageMiddleWhiteGroupBox.png")).toImage();
    // The middle piece starts at row 15 and is 448 high, so it covers rows 15 to 462. In a box 478
    // high that leaves 15 rows above and 15 below.
    QCOMPARE(centre.size(), QSize(15, 448));
    // These are the first, an inner and the last row of the middle area, compared with rows 0, 185
    // and 447 of the piece. An offset wrong by one would show at the two ends.
    for (int y : { 15, 200, 462 })
        QVERIFY(Same(image.pixel(220, y), QColor::fromRgba(centre.pixel(5, y - 15))));
}

void tst_ComponentsFactory::contextMenu_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("mac") << false;
    QTest::newRow("windows") << true;
}

void tst_ComponentsFactory::contextMenu()
{
    QFETCH(bool, windows);
    Gui::MacGuiComponentsFactory mac;
    Gui::WinGuiComponentsFactory win;
    const Gui::GuiComponentsFactory& factory
        = windows ? static_cast<const Gui::GuiComponentsFactory&>(win) : mac;
    QWidget parent;
    QMenu* menu = factory.CreateContextMenu(&parent);
    // The Windows menu is a child of parent and dies with it, so owned stays null there. The Mac
    // menu has no parent although one was passed in, so it needs this owner.
    std::unique_ptr<QMenu> owned(windows ? nullptr : menu);
    QCOMPARE(menu->parentWidget(), windows ? &parent : nullptr);
    QVERIFY(dynamic_cast<GuiStyles::ContextMenuStyle*>(menu->style()));
    QCOMPARE(menu->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    QCOMPARE(menu->palette().color(QPalette::Active, QPalette::Button) == QColor(Qt::white), windows);
}

void tst_ComponentsFactory::fontsComeFromTheModulesModel_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("element");
    // Element codes travel as int, which QtTest stores without any registration, and are cast back
    // to ElementCode in the test.
    QTest::newRow("mac main button") << false << false << int(Model::FontModel::FontMainButtonLabel);
    QTest::newRow("windows main button") << true << false << int(Model::FontModel::FontMainButtonLabel);
    QTest::newRow("windows context menu") << true << true << int(Model::FontModel::FontSemiboldStandartLabel);
}

// With a font model the widgets take the element's font; without one, the default font.
void tst_ComponentsFactory::fontsComeFromTheModulesModel()
{
    QFETCH(bool, windows);
    QFETCH(bool, menu);
    QFETCH(int, element);
    Gui::MacGuiComponentsFactory mac;
    Gui::WinGuiComponentsFactory win;
    const Gui::GuiComponentsFactory& factory
        = windows ? static_cast<const Gui::GuiComponentsFactory&>(win) : mac;
    QWidget parent;
    // The return type is spelled out because the two branches return different pointer types,
    // which a lambda cannot deduce.
    const auto make = [&]() -> QWidget* {
        if (menu)
            return factory.CreateContextMenu(&parent);
        return factory.CreateButton(QStringLiteral("Open an account"), 10);
    };
    // Buttons are made without a parent and must be deleted here. The menu row uses the Windows
    // factory, whose menu belongs to parent.
    const auto release = [&](QWidget* widget) {
        if (!menu)
            delete widget;
    };

    QWidget* plain = make();
    // This has to come before the providers are set, and it relies on the previous row having
    // reset them.
    QCOMPARE(plain->font(), QFont());
    release(plain);

    GetModule()->SetProvider(CModule::FontManagerType, font::CreateManager(QStringLiteral("English")));
    GetModule()->SetProvider(CModule::FontModelType, std::make_shared<Model::FontModel>());
    const QFont expected = Common::GetFontFromFontModel(Model::FontModel::ElementCode(element));
    // If the expected font equalled the default one, the comparisons below would pass even for a
    // widget that ignored the model.
    QVERIFY(expected != QFont());
    QWidget* styled = make();
    QCOMPARE(styled->font().family(), expected.family());
    QCOMPARE(styled->font().pixelSize(), expected.pixelSize());
    QCOMPARE(styled->font().weight(), expected.weight());
    if (!menu) {
        const QString text = qobject_cast<QPushButton*>(styled)->text();
        // The width must be measured with the model's font as well: a button sized with the
        // default font and restyled afterwards would fail here.
        QCOMPARE(styled->maximumWidth(), QFontMetrics(expected).horizontalAdvance(text) + 20);
    }
    release(styled);
    // Clears the model and the manager so that the next row's plain widget gets the default font
    // again.
    GetModule()->ResetProvider(CModule::FontModelType);
    GetModule()->ResetProvider(CModule::FontManagerType);
}

// Widgets and pixmaps need the application object that QTEST_MAIN creates. The moc include follows
// because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(tst_ComponentsFactory)
#include "tst_componentsfactory.moc"
