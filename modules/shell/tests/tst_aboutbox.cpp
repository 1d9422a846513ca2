// The About box through the File menu of the real shell module in a core of this process, with
// three fixture modules: the product texts of the brand, the module table (the core first) and
// the contact text's links, which open the system browser and never navigate the text.

#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/mainwindowmessages.h"
#include "api/moduleinfo.h"
#include "api/modulemessages.h"
#include "core/host/ccore.h"
#include "shellformtest.h"
#include "testsupport/inprocesscore.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Holds both cases of the blank conversion: a run of three plain blanks, expected back as three
// non-breaking ones, and a lone non-breaking blank, expected back as a plain one.
const std::u16string kContact
    = u"Call   us&nbsp;now: <a href=\"https://brand.example/contact\">brand.example</a>";

// Copies the terminating null too, so the field must have room for size() + 1 units: a text of 20
// characters takes 42 bytes.
void PutText(char16_t* field, const std::u16string& text)
{
    std::memcpy(field, text.c_str(), (text.size() + 1) * sizeof(char16_t));
}

// The brand's texts come from the test; every other message goes to the core.
int BrandSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The core answers first and its return value is kept; the test then replaces just the
    // record's contents.
    const int answer = ZqTest::InProcessCore::Send(object, message, p1, p2);
    if (message == CORE_GET_CUSTOMIZE_NAME && p1) {
        auto* brand = reinterpret_cast<csmNameCompany*>(p1);
        // Clearing the whole record removes whatever the core filled in, so fields the test
        // doesn't set read as empty.
        std::memset(static_cast<void*>(brand), 0, sizeof(csmNameCompany));
        PutText(brand->contacts, kContact);
        PutText(brand->productTitle, u"Solvane trading terminal");
        PutText(brand->companyLegalName, u"Solvane Markets Ltd.");
    }
    return answer;
}

} // namespace

class tst_AboutBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    // Collects the addresses the About box asks the desktop to open, in place of a real browser.
    QList<QUrl> m_opened;

    // The shell writes its window into the local variable through the message. If nothing does,
    // the null passes through the cast and the caller gets null.
    QMainWindow* MainWindow() const
    {
        QWidget* window = nullptr;
        ::SendMessage(m_core->get()->mainWindowInterface(), MWI_GET_WINDOW_HANDLE,
            reinterpret_cast<ZQ_WPARAM>(&window), 0);
        return qobject_cast<QMainWindow*>(window);
    }
    // Menu texts may carry an ampersand that marks the shortcut letter, so it is stripped before
    // comparing: "&Information" matches "Information".
    QAction* Entry(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (QString(action->text()).remove(QLatin1Char('&')) == text)
                return action;
        return nullptr;
    }

public slots:
    // QDesktopServices calls this by name through the meta-object, so it must stay a slot taking a
    // QUrl. It is public because Qt Test would run a private slot as a test.
    void OpenedUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        qputenv("ZQ_FIXTURE_STAY", "1");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenedUrl");
        m_core = std::make_unique<ZqTest::InProcessCore>();
        m_core->get()->folders().setCurrentDir();
        // The row checks in the test rely on this order: the core takes row 0 and these four
        // modules rows 1 to 4. BrandSend goes in as the send function, which puts the brand's
        // texts in the modules' way.
        QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_DEALING_FIXTURE),
                                  QStringLiteral(ZQ_COMPONENT_FIXTURE), QStringLiteral(ZQ_ABOUT_FIXTURE) },
                     &BrandSend),
            0);
        m_core->StartObjects();
        QVERIFY(m_core->StartMainWindow());
        QVERIFY(MainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
    }

    void cleanupTestCase()
    {
        // The handler points at this object, so it is withdrawn before the object goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_core.reset();
    }

    void throughTheFileMenu()
    {
        QMainWindow* window = MainWindow();
        QMenuBar* bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
        QMenu* file = bar->actions().first()->menu();
        // Menus may appear after a delay, so the test waits for each one before it looks up the
        // position of an entry.
        QTRY_VERIFY(file->isVisible());
        QAction* information = Entry(file, QStringLiteral("Information"));
        QVERIFY(information);
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(information).center());
        QMenu* submenu = information->menu();
        QTRY_VERIFY(submenu->isVisible());
        QAction* about = Entry(submenu, QStringLiteral("About Solvane..."));
        QVERIFY(about);

        QStringList rows;
        QString version, title, company, warranty, contact;
        // Set as the last step of the form's reader below, so it stays false when no form shows
        // up.
        bool closed = false;
        qreal columns = 0;
        qreal areaWidth = 0;
        // Starts at -1 so that a table without a scroll area fails the check for zero or more at
        // the end.
        qreal contentWidth = -1;
        qreal tableRight = 0;
        qreal shownWidth = 0;
        // Armed before the click that opens the box, so that the reader runs from the event loop
        // even while that click is still held inside the modal form. It stores its findings in the
        // locals above, and most of them are compared after the box has closed.
        QTimer::singleShot(0, [&] {
            QQuickWidget* form = nullptr;
            // Polls for about three seconds at most, 300 rounds of 10 ms, and qWait lets the form
            // load meanwhile.
            for (int i = 0; i < 300 && !form; ++i) {
                if (QWidget* modal = QApplication::activeModalWidget())
                    form = modal->findChild<QQuickWidget*>();
                if (!form)
                    QTest::qWait(10);
            }
            if (!form)
                return;
            QQmlContext* context = form->rootContext();
            // Each row becomes one string of name, version, build, core version and description,
            // so a single comparison covers all five, as with "Fixture.About|2.4.1|7|2|Versions of
            // the About box".
            for (QObject* row :
                context->contextProperty(QStringLiteral("listModelInformation")).value<QList<QObject*>>())
                rows << QStringList { row->property("name").toString(), row->property("version").toString(),
                    row->property("build").toString(), row->property("coreVersion").toString(),
                    row->property("description").toString() }
                            .join(QLatin1Char('|'));
            QQuickItem* root = form->rootObject();
            version
                = ShellTest::FindItem(root, QStringLiteral("productVersion"))->property("text").toString();
            title = ShellTest::FindItem(root, QStringLiteral("productTitle"))->property("text").toString();
            company = ShellTest::FindItem(root, QStringLiteral("companyName"))->property("text").toString();
            warranty = ShellTest::FindItem(root, QStringLiteral("noWarranty"))->property("text").toString();
            QQuickItem* text = ShellTest::FindItem(root, QStringLiteral("contactText"));
            // Read before the clicks, so the comparison after them shows whether the text
            // navigated.
            contact = text->property("text").toString();
            // A click on the link: the browser opens, the text stays as it was.
            const QRectF link(text->mapToScene(QPointF(0, 0)), QSizeF(text->width(), text->height()));
            // Where the link starts depends on the font, so the clicks sweep the first line every
            // 4 pixels and stop at the first opened address. A text 200 wide takes at most 50
            // clicks, from x = 2 to 198.
            for (int x = 2; x < int(link.width()) && m_opened.isEmpty(); x += 4)
                QTest::mouseClick(
                    form, Qt::LeftButton, {}, QPointF(link.left() + x, link.top() + 6).toPoint());
            QCOMPARE(text->property("text").toString(), contact);
            // The module table shows every column whole at the box's opening size: its rows'
            // area holds the columns, nothing scrolls sideways and the box shows the table's
            // right edge.
            QQuickItem* table = ShellTest::FindItem(root, QStringLiteral("modules"));
            if (table) {
                for (const QVariant& width : table->property("widthColumnArray").toList())
                    columns += width.toReal();
                auto* area = table->property("scrollArea").value<QQuickItem*>();
                areaWidth = area ? area->width() : 0;
                contentWidth = area ? area->property("contentWidth").toReal() : -1;
                // Mapped to the scene so that it can be compared with the width of the widget
                // showing the form.
                tableRight = table->mapToScene(QPointF(table->width(), 0)).x();
                shownWidth = form->width();
            }
            QTest::keyClick(form, Qt::Key_Escape);
            closed = true;
        });
        QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(about).center());
        QTRY_VERIFY(closed);
        QVERIFY(!QApplication::activeModalWidget());

        // One row for the core and one for each of the four loaded modules.
        QCOMPARE(rows.size(), 5);
        QVERIFY2(rows[0].startsWith(QLatin1String("Ovmar.Core|")), qPrintable(rows[0]));
        QVERIFY2(rows[1].startsWith(QLatin1String("Ovmar.Main GUI module|2.4.2|91|2|")), qPrintable(rows[1]));
        QCOMPARE(rows[2].section(QLatin1Char('|'), 0, 0), QStringLiteral("Fixture.Dealing"));
        QCOMPARE(rows[3].section(QLatin1Char('|'), 0, 0), QStringLiteral("Fixture.ShellComponent"));
        QCOMPARE(rows[4], QStringLiteral("Fixture.About|2.4.1|7|2|Versions of the About box"));
        QCOMPARE(title, QStringLiteral("Solvane trading terminal"));
        QCOMPARE(company, QStringLiteral("Solvane Markets Ltd."));
        // The product line ends with build 91, the same number that the shell module's row carries
        // above.
        QVERIFY2(version.startsWith(QLatin1String("Version Solvane"))
                && version.endsWith(QLatin1String(" Build(91)")),
            qPrintable(version));
        QVERIFY(warranty.contains(QLatin1String("WITHOUT ANY WARRANTY")));
        // Every run of blanks shows at its full width; a lone non-breaking blank is a blank.
        QVERIFY2(contact.startsWith(QLatin1String("Call&nbsp;&nbsp;&nbsp;us now: ")), qPrintable(contact));
        // Exactly one entry: the sweep stopped at the first hit, and the click opened the link's
        // target once.
        QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("https://brand.example/contact")) });
        // Also catches a table that wasn't found, since the sum would then still be 0.
        QCOMPARE(columns, 620.0);
        QVERIFY2(areaWidth >= columns, qPrintable(QString::number(areaWidth)));
        QVERIFY2(contentWidth >= 0 && contentWidth <= areaWidth, qPrintable(QString::number(contentWidth)));
        // The lower bound rejects a value left at 0, and the upper one a table cut off by the box.
        QVERIFY2(tableRight > columns && tableRight <= shownWidth,
            qPrintable(QStringLiteral("%1 of %2").arg(tableRight).arg(shownWidth)));
    }
};

// Supplies the QApplication that widgets need. The moc include below is required because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_AboutBox)
#include "tst_aboutbox.moc"
