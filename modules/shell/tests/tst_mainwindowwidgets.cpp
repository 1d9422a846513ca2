#include "framework/module/moduleexports.h"
#include "modules/shell/desks/serialize.h"
#include "modules/shell/mainwindow/widgets/controlhelper.h"
#include "modules/shell/mainwindow/widgets/mainwindowsplitter.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/mainwindow/widgets/textbrowsernoselection.h"
#include "modules/shell/pages/cornerwidget.h"
#include "modules/shell/tests/deskfixture.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

ZQ_DECLARE_MODULE(DeskTestModule)

namespace {

// Takes the links that would open in the system browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A serializable child that records where it was saved and loaded.
class Pane : public QWidget, public Gui::ISerializableComponent
{
public:
    explicit Pane(const char* name)
        : m_name(name)
    {
    }
    void Save(CXMLWorkData& parent) override
    {
        std::unique_ptr<CXMLWorkData> node(parent.createNode(m_name, 1));
        node->writeInteger("Saved", ++saved);
        node->writeParameters();
    }
    void Load(CXMLWorkData& parent) override
    {
        std::unique_ptr<CXMLWorkData> node(parent.getFirstNode(m_name));
        loaded = node ? node->readInteger("Saved", -1) : -1;
    }
    int saved = 0;
    int loaded = 0;

private:
    const char* m_name;
};

QStringList Names(CXMLWorkData& node)
{
    node.readParameters();
    QStringList names;
    for (auto it = node.BeginChildren(); it != node.EndChildren(); ++it)
        names << it->name;
    return names;
}

} // namespace

class tst_MainWindowWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabWidgetCorner();
    void tabWidgetSizeChanged_data();
    void tabWidgetSizeChanged();
    void cornerClicks();
    void cornerSizeHint();
    void splitterSaveAndLoad();
    void splitterLoadWithoutElement();
    void links_data();
    void links();
    void noSelection();
    void interfaceCaption_data();
    void interfaceCaption();

private:
    ZqTest::FakeCore m_core;
    DeskTranslator m_translator;
    UrlSink m_sink;
};

void tst_MainWindowWidgets::initTestCase()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    InstallTranslations(m_translator);
    for (const char* scheme : { "http", "https", "mailto", "file", "ftp" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_sink, "open");
}

void tst_MainWindowWidgets::cleanupTestCase()
{
    for (const char* scheme : { "http", "https", "mailto", "file", "ftp" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void tst_MainWindowWidgets::tabWidgetCorner()
{
    Gui::TabWidget tabs;
    QVERIFY(!tabs.GetCornerWidget());
    Gui::CornerWidget* corner = tabs.CreateCornerWidget();
    QVERIFY(corner);
    QCOMPARE(tabs.CreateCornerWidget(), corner);
    QCOMPARE(tabs.cornerWidget(Qt::TopRightCorner), corner);
    QCOMPARE(corner->parentWidget(), &tabs);
    QWidget* area = nullptr;
    QCOMPARE(tabs.CreateAreaWidget(area), 0);
    QCOMPARE(area, static_cast<QWidget*>(corner));
    QVERIFY(!corner->internalWinId());
}

void tst_MainWindowWidgets::tabWidgetSizeChanged_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("one") << QList<QSize>({ QSize(400, 300) });
    QTest::newRow("three") << QList<QSize>({ QSize(400, 300), QSize(500, 300), QSize(500, 350) });
}

// Each resize is announced once, after the pages were laid out.
void tst_MainWindowWidgets::tabWidgetSizeChanged()
{
    QFETCH(QList<QSize>, sizes);
    Gui::TabWidget tabs;
    auto* page = new QWidget;
    tabs.addTab(page, QStringLiteral("Page"));
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QSignalSpy changed(&tabs, &Gui::TabWidget::SizeChanged);
    QList<QSize> pageSizes;
    connect(&tabs, &Gui::TabWidget::SizeChanged, this, [&] { pageSizes << page->size(); });
    for (const QSize& size : sizes)
        tabs.resize(size);
    QCOMPARE(changed.count(), sizes.size());
    QCOMPARE(pageSizes.back(), tabs.GetTabWidgetSize());
}

void tst_MainWindowWidgets::cornerClicks()
{
    Gui::TabWidget tabs;
    Gui::CornerWidget* corner = tabs.CreateCornerWidget();
    QAbstractButton* button = corner->GetButton();
    QSignalSpy pressed(corner, &Gui::CornerWidget::MaximizeButtonPressed);
    QVERIFY(!button->isChecked());
    QVERIFY(button->icon().isNull());
    QCOMPARE(button->toolTip(), QStringLiteral("Expand"));
    QCOMPARE(button->size(), QSize(28, 26));
    // The button shows its glyph in either state: the unchecked one in its pictures, the checked
    // one as its icon.
    const auto glyphPixels = [button] {
        const QImage image = button->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += QColor(image.pixel(x, y)).lightness() < 160;
        return dark;
    };
    QVERIFY(glyphPixels() > 20);
    const struct
    {
        bool checked;
        const char* tip;
    } steps[] = { { true, "Hide\nthe pages" }, { false, "Expand" } };
    for (const auto& step : steps) {
        button->click();
        QCOMPARE(button->isChecked(), step.checked);
        QCOMPARE(button->icon().isNull(), !step.checked);
        QCOMPARE(button->iconSize(),
            step.checked ? QPixmap(QStringLiteral(":/MinimizeButtonIcon.png")).size() : QSize(0, 0));
        QCOMPARE(button->toolTip(), QString::fromLatin1(step.tip));
        QCOMPARE(pressed.takeFirst().at(0).toBool(), step.checked);
        QVERIFY(glyphPixels() > 20);
    }
}

void tst_MainWindowWidgets::cornerSizeHint()
{
    Gui::TabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("One"));
    Gui::CornerWidget* corner = tabs.CreateCornerWidget();
    tabs.resize(900, 400);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    tabs.GetTabBar()->resize(300, 24);
    QCOMPARE(corner->sizeHint(), QSize(550, 24));
}

// Saved twice into one node, a splitter reuses its element; nested ones carry their place.
void tst_MainWindowWidgets::splitterSaveAndLoad()
{
    serialize_user_data::Serialize document;
    QVERIFY(document.Open(m_core.root(), QStringLiteral("MainWindow"), QStringLiteral("splitters.xml")));
    CXMLWorkData& root = *document.getRoot();
    Gui::MainWindowSplitter outer(Qt::Horizontal);
    auto* first = new Pane("First");
    outer.addWidget(first);
    auto* inner = new Gui::MainWindowSplitter(Qt::Vertical);
    outer.addWidget(inner);
    auto* second = new Pane("Second");
    inner->addWidget(second);
    outer.Save(root);
    root.readParameters();
    outer.Save(root);
    QCOMPARE(Names(root), QStringList({ "Splitter" }));
    std::unique_ptr<CXMLWorkData> element(root.getFirstNode("Splitter"));
    QCOMPARE(element->readInteger("Count", -1), 1);
    QCOMPARE(element->readInteger("Index", -1), 0);
    QCOMPARE(root.readString("orientation", QString()), QStringLiteral("horizontal"));
    QVERIFY(!root.readString("sizes", QString()).isEmpty());
    // The core lists an element's children grouped by name.
    QCOMPARE(Names(*element), QStringList({ "First", "First", "Splitter" }));
    std::unique_ptr<CXMLWorkData> nested(element->getFirstNode("Splitter"));
    QCOMPARE(nested->readInteger("Count", -1), 2);
    QCOMPARE(nested->readInteger("Index", -1), 1);
    QCOMPARE(element->readString("orientation", QString()), QStringLiteral("vertical"));

    outer.setOrientation(Qt::Vertical);
    outer.Load(root);
    QCOMPARE(outer.orientation(), Qt::Horizontal);
    QCOMPARE(first->loaded, 1);
    QCOMPARE(second->loaded, 1);
}

void tst_MainWindowWidgets::splitterLoadWithoutElement()
{
    serialize_user_data::Serialize document;
    QVERIFY(document.Open(m_core.root(), QStringLiteral("MainWindow"), QStringLiteral("nosplitter.xml")));
    CXMLWorkData& root = *document.getRoot();
    root.writeString("orientation", "horizontal");
    root.writeParameters();
    Gui::MainWindowSplitter splitter(Qt::Vertical);
    auto* pane = new Pane("First");
    splitter.addWidget(pane);
    splitter.Load(root);
    QCOMPARE(splitter.orientation(), Qt::Vertical);
    QCOMPARE(pane->loaded, 0);
}

void tst_MainWindowWidgets::links_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("openLinks");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << QStringLiteral("http://example.com/a") << true << true;
    QTest::newRow("https") << QStringLiteral("https://example.com/b") << true << true;
    QTest::newRow("mailto") << QStringLiteral("mailto:desk@example.com") << true << true;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << true << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/c") << true << false;
    QTest::newRow("http, links kept") << QStringLiteral("http://example.com/a") << false << false;
}

// A clicked link opens only through the checked opener; the signal follows in every case.
void tst_MainWindowWidgets::links()
{
    QFETCH(QString, url);
    QFETCH(bool, openLinks);
    QFETCH(bool, opened);
    m_sink.opened.clear();
    Gui::TextBrowserNoSelection browser;
    browser.SetOpenLinks(openLinks);
    QCOMPARE(browser.GetOpenLinks(), openLinks);
    QSignalSpy clicked(&browser, &Gui::TextBrowserNoSelection::LinkClicked);
    emit browser.anchorClicked(QUrl(url));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toUrl(), QUrl(url));
    QCOMPARE(m_sink.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_sink.opened.at(0), QUrl(url));
}

void tst_MainWindowWidgets::noSelection()
{
    Gui::TextBrowserNoSelection browser;
    browser.setHtml(QStringLiteral("<p>Plain text and <a href=\"http://example.com\">a link</a></p>"));
    browser.resize(300, 100);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QCOMPARE(browser.textInteractionFlags(), Qt::LinksAccessibleByMouse);
    QVERIFY(browser.isReadOnly());
    QVERIFY(!browser.openLinks());
    QTest::mousePress(browser.viewport(), Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseMove(browser.viewport(), QPoint(120, 10));
    QTest::mouseRelease(browser.viewport(), Qt::LeftButton, {}, QPoint(120, 10));
    QVERIFY(!browser.textCursor().hasSelection());
    QTest::mouseDClick(browser.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!browser.textCursor().hasSelection());
    QTest::keyClick(&browser, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!browser.textCursor().hasSelection());
    QTest::keyClick(&browser, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(!browser.textCursor().hasSelection());
    QCOMPARE(browser.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void tst_MainWindowWidgets::interfaceCaption_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("caption");
    QTest::newRow("named") << QStringLiteral("Quotes") << QStringLiteral("Quotes");
    QTest::newRow("left untouched") << QString() << QString();
}

void tst_MainWindowWidgets::interfaceCaption()
{
    QFETCH(QString, written);
    QFETCH(QString, caption);
    m_core.clear();
    QCOMPARE(Gui::ControlHelper::GetInterfaceCaption(nullptr), QString());
    QCOMPARE(m_core.count(ZQ_WINDOW_COMPONENT_GET_UNAME), 0);
    void* peer = m_core.addPeer("Windowcomponent", "QUORVEL", QTest::currentDataTag());
    m_core.answer(peer, ZQ_WINDOW_COMPONENT_GET_UNAME, [written](ZQ_WPARAM p1, ZQ_LPARAM) {
        if (!written.isEmpty())
            Common::SetFixedUtf16Text(reinterpret_cast<zqwcNameCompUnicode*>(p1)->name, written);
        return 0;
    });
    QCOMPARE(Gui::ControlHelper::GetInterfaceCaption(peer), caption);
    QCOMPARE(m_core.count(ZQ_WINDOW_COMPONENT_GET_UNAME, peer), 1);
}

QTEST_MAIN(tst_MainWindowWidgets)
#include "tst_mainwindowwidgets.moc"
