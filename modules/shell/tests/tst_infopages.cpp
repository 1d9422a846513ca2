// The main window's information pages on the kit's fake core, offscreen: the page base and the
// framed block, the tariff table, the Academy, Analytics and account types pages, and which of
// them the main window shows by language, level and account.

#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/languagemessages.h"
#include "api/languagerecords.h"
#include "api/modulemessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/infopages/academytabpage.h"
#include "modules/shell/infopages/analyticsgroup.h"
#include "modules/shell/infopages/analyticstabpage.h"
#include "modules/shell/infopages/duogroupcomponent.h"
#include "modules/shell/infopages/infopanelservicelevelgroup.h"
#include "modules/shell/infopages/tariffsinformation.h"
#include "modules/shell/infopages/terminalstabpage.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/module/shelltranslations.h"
#include "testsupport/fakecore.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cstring>

ZQ_DECLARE_MODULE(ShellModule)

namespace {

// The shell's own texts, as the core hands them out.
class ShellTexts : public QTranslator
{
public:
    // Answers only for the shell's context. A null string makes Qt ask the other translators and
    // finally fall back to the key. The table is searched from the front, so the first entry with
    // a matching key wins.
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (qstrcmp(context, "CTranslateMainGui") != 0)
            return QString();
        for (size_t i = 0; i < kShellTranslationCount; ++i)
            if (qstrcmp(kShellTranslations[i].key, key) == 0)
                return QString::fromUtf8(kShellTranslations[i].text);
        return QString();
    }
    // The base class counts as empty while no catalogue is loaded, and installTranslator()
    // announces a language change only for a translator that is not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// One started ShellModule and its main window serve all tests, so whatever a test changes in them
// stays for the next one unless it is undone. Browse() is a public slot because QDesktopServices
// calls it by name, while Qt Test would run a private slot as a test.
class tst_InfoPages : public QObject
{
    Q_OBJECT
public slots:
    void Browse(const QUrl& url) { m_browsed << url; }

private:
    ZqTest::FakeCore m_core;
    // The peer that the account records name as their dealing interface; tests count the messages
    // sent to it.
    void* m_dealing = nullptr;
    // Only its address is used, as a non-null account pointer in the records from Account().
    char m_session = 0;
    // Read each time the language list is asked for. A test switches the language by assigning it
    // before it builds a page or calls OnLanguageChanged().
    QString m_language = QStringLiteral("English");
    // The links that reached the URL handler, in order. Nothing is opened in a real browser.
    QList<QUrl> m_browsed;
    // Qt keeps only a pointer to an installed translator, so it has to live as long as the tests
    // do.
    ShellTexts m_texts;

    // Dereferences the instance without a check, so it may be used only after initTestCase() has
    // started the module.
    ShellModule& Shell() { return *ShellModule::Instance(); }

    // Zeroes the whole record first, so fields that a test does not set, such as type, read as 0
    // and not as leftover stack contents.
    zqdDealAccount Account(int32_t tariff, int32_t nextTariff)
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        account.tariff = tariff;
        account.nextTariff = nextTariff;
        return account;
    }

    // Each channel may differ by up to 7, which absorbs rounding in gradients and pictures. The
    // colours compared here stay apart: #ffffff and #e6e9ec differ by 25, 22 and 19, and #e6e9ec
    // and #d5dbe2 by 17, 14 and 10.
    static bool Near(QRgb pixel, QColor colour)
    {
        return qAbs(qRed(pixel) - colour.red()) < 8 && qAbs(qGreen(pixel) - colour.green()) < 8
            && qAbs(qBlue(pixel) - colour.blue()) < 8;
    }

private slots:
    // The peer, the answers and the receiver are in place before the module starts, so that its
    // questions during the start find a reply. The translator and the translate manager come
    // before CORE_START_MAIN_WINDOW, so that the window is built with the shell's texts.
    void initTestCase()
    {
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        // Languages are asked for in two steps: this answer writes the count through p1, and the
        // next one fills in a list of that length.
        m_core.answer(CORE_GET_COUNT_LANGUAGES, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = 1;
            return 0;
        });
        // Captures this and not the name, so every query sees the current m_language. The item is
        // cleared first because the name is copied without its terminator; the zeros after it end
        // the string as long as the name is shorter than the field.
        m_core.answer(CORE_GET_LIST_LANGUAGES, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<coreLanguageList*>(p1);
            std::memset(list->list, 0, sizeof(coreLanguageItem));
            const QByteArray name = m_language.toLatin1();
            std::memcpy(list->list[0].name, name.constData(), size_t(name.size()));
            list->list[0].active = 1;
            list->count = 1;
            return 0;
        });
        // Makes the fake core keep the record with the message. academyButtons() reads it back
        // after the click has returned, when the sender's own record may be gone.
        m_core.copyRecord(ZQDEALING_SHOW_WINDOW, sizeof(idsShowWindowParams), true);
        // Passes what the fake core delivers to the module's exported entry point.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
        QCoreApplication::installTranslator(&m_texts);
        // The name must equal the context that ShellTexts compares against, or the keys would come
        // out untranslated.
        GetModule()->SetProvider(CModule::TranslateManagerType,
            std::make_shared<CTranslateManager>(QStringLiteral("CTranslateMainGui")));
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        // Qt finds the slot by its name. The command scheme is not in the list, so m_browsed would
        // not record a command link that was passed to QDesktopServices.
        for (const char* scheme : { "http", "https", "mailto" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Browse");
    }
    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // No event loop runs after the tests, so objects that the stopped module left to
        // deleteLater() are deleted here by force.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The handlers point to this object, so they are taken back while it still exists.
        for (const char* scheme : { "http", "https", "mailto" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Runs before each data row, not just once per test. Message counts and browsed links
    // therefore start from nothing in every row.
    void init()
    {
        m_language = QStringLiteral("English");
        m_browsed.clear();
        m_core.clear();
    }

    // Which pages stand beside Home, in which order, by language, level and account.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("level");
        // The rows called real use 0, the demo rows 1 or 2.
        QTest::addColumn<int>("accountType");
        QTest::addColumn<QStringList>("tabs");
        // The tabs expected after the test moves the level to 3 at its end.
        QTest::addColumn<QStringList>("atLevel3");
        const QString home = QStringLiteral("Home");
        const QString academy = QStringLiteral("Academy");
        const QString analytics = QStringLiteral("Analytics");
        const QString types = QStringLiteral("Prospects for the development");
        // The rows follow three rules: Academy stands only with Russian, Analytics only from level
        // 3 on, and the account types page only with account type 0. Traced for "English 2 real":
        // Home and the types page at first, and at level 3 Analytics comes in between them.
        QTest::newRow("English 1 demo")
            << "English" << 1 << 1 << QStringList({ home }) << QStringList({ home, analytics });
        QTest::newRow("English 2 real")
            << "English" << 2 << 0 << QStringList({ home, types }) << QStringList({ home, analytics, types });
        QTest::newRow("English 3 demo")
            << "English" << 3 << 1 << QStringList({ home, analytics }) << QStringList({ home, analytics });
        QTest::newRow("English 5 real") << "English" << 5 << 0 << QStringList({ home, analytics, types })
                                        << QStringList({ home, analytics, types });
        QTest::newRow("Russian 1 demo") << "Russian" << 1 << 1 << QStringList({ home, academy })
                                        << QStringList({ home, academy, analytics });
        QTest::newRow("Russian 2 real") << "Russian" << 2 << 0 << QStringList({ home, academy, types })
                                        << QStringList({ home, academy, analytics, types });
        QTest::newRow("Russian 4 real")
            << "Russian" << 4 << 0 << QStringList({ home, academy, analytics, types })
            << QStringList({ home, academy, analytics, types });
        QTest::newRow("Russian 5 demo") << "Russian" << 5 << 2 << QStringList({ home, academy, analytics })
                                        << QStringList({ home, academy, analytics });
    }
    void tabOrder()
    {
        QFETCH(QString, language);
        QFETCH(int, level);
        QFETCH(int, accountType);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, atLevel3);
        Gui::MainWindow* window = Shell().GetMainWindow();
        QVERIFY(window && window->GetTabWidget());
        // The window is shared by the rows. A failed check leaves the test early, so tabs of an
        // earlier row could still be there.
        window->RemoveExtraTabPages();
        m_language = language;
        auto levels = GetModule()->GetProvider<levels::LevelsManager>();
        levels->ChangeLevel(level);
        // Tariff 2 with next tariff 3 is a demo account whose next step is a real one, which is
        // why the next block on the Academy page must offer to open a trading account.
        zqdDealAccount account = Account(2, 3);
        account.type = accountType;
        Shell().GetAccounts().AddAuthorizeAccount(&account);
        // Analytics is asked for here, before the language change that brings Academy, yet Academy
        // must stand in front of it. The order of the tabs therefore does not follow the order of
        // the calls.
        window->ChangeExistOfAnalyticsPage();
        window->OnLanguageChanged();
        window->AppendTerminalsTabPage();
        window->Update();
        // Reads the tabs anew at each call, so the same lambda serves before and after the level
        // change and after the removal.
        const auto titles = [window] {
            QStringList list;
            for (int i = 0; i < window->GetTabWidget()->count(); ++i)
                list << window->GetTabWidget()->tabText(i);
            return list;
        };
        QCOMPARE(titles(), tabs);
        // indexOf() gives -1 for a missing tab, and AnalyticsTabIndex() must report the same -1.
        const int analytics = tabs.indexOf(QStringLiteral("Analytics"));
        QCOMPARE(window->AnalyticsTabIndex(), analytics);
        // Starts as a valid rectangle of one pixel. If it is empty afterwards, the call has
        // cleared it and not merely left it alone.
        QRect rect(1, 1, 1, 1);
        QCOMPARE(
            window->GetToolBarElement(11, &rect), static_cast<QObject*>(window->GetTabWidget()->GetTabBar()));
        // The tab bar is returned in both cases, so an empty rectangle is the only sign that there
        // is no Analytics tab.
        QCOMPARE(rect.isEmpty(), analytics < 0);
        if (window->GetAcademyPage())
            QCOMPARE(window->GetAcademyPage()->NextBlock()->TitleLabel()->text(),
                QStringLiteral("Откройте торговый счет"));

        // The busy report reaches the analytics tiles.
        window->SetIsDealingBusy(true);
        if (Gui::AnalyticsTabPage* page = window->GetAnalyticsPage())
            for (auto* tile : page->findChildren<Gui::AnalyticsGroup*>())
                QVERIFY(!tile->Button()->isEnabled());
        // Takes the busy state back, because the window lives on into the next row.
        window->SetIsDealingBusy(false);

        // A level change to 3 brings the analytics page; the account types page stays last.
        levels->ChangeLevel(3);
        // ChangeLevel() alone has to bring the page, without a call from the test. Rows that began
        // at level 4 or 5 go down to 3 and must keep it.
        QCOMPARE(titles(), atLevel3);
        window->RemoveExtraTabPages();
        QCOMPARE(titles(), QStringList({ QStringLiteral("Home") }));
        // The removal must also clear the window's page pointers, since callers tell by a null
        // pointer that a page is not there.
        QVERIFY(!window->GetAnalyticsPage() && !window->GetAcademyPage() && !window->GetTerminalsPage());
    }

    // next chooses between the tables for the current and the following tariff. The body and link
    // columns say only whether there is a text, not which one. A tariff can be in range and still
    // have nothing to show: 0 and 10 are accepted with empty rows, and "current real" has a key
    // but no texts.
    void tariffRows_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("tariff");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("body");
        QTest::addColumn<bool>("link");
        QTest::newRow("current none") << false << 0 << ""
                                      << ""
                                      << ""
                                      << "" << false << false;
        QTest::newRow("current temporary") << false << 1 << "Temporary"
                                           << "Нет счета"
                                           << ""
                                           << "Открыть демо-счет" << true << true;
        QTest::newRow("current demo") << false << 2 << "Demo"
                                      << "Демо-счет"
                                      << ""
                                      << "" << true << false;
        QTest::newRow("current real") << false << 3 << "Real"
                                      << ""
                                      << ""
                                      << "" << false << false;
        QTest::newRow("current gold") << false << 6 << "Gold"
                                      << "Gold"
                                      << "Ваш пакет услуг"
                                      << "" << true << false;
        QTest::newRow("current last") << false << 10 << ""
                                      << ""
                                      << ""
                                      << "" << false << false;
        QTest::newRow("next none") << true << 0 << ""
                                   << ""
                                   << ""
                                   << "" << false << false;
        QTest::newRow("next demo") << true << 2 << "Demo"
                                   << "Откройте демо-счет"
                                   << ""
                                   << "Открыть демо-счет" << true << true;
        QTest::newRow("next real") << true << 3 << "Real"
                                   << "Откройте торговый счет"
                                   << ""
                                   << "Открыть торговый счет" << true << true;
        // A row may also be filled in part: this one has a panel, a button and a link, but neither
        // title nor body.
        QTest::newRow("next micro") << true << 4 << "Micro"
                                    << ""
                                    << "Следующий пакет"
                                    << "Пополнить счет" << false << true;
        QTest::newRow("next silver") << true << 5 << "Silver"
                                     << "Silver"
                                     << "Следующий пакет"
                                     << "Пополнить счет" << true << true;
        QTest::newRow("next exclusive") << true << 9 << "Exclusive"
                                        << "Exclusive"
                                        << "Следующий пакет"
                                        << "Пополнить счёт" << true << true;
        QTest::newRow("next last") << true << 10 << ""
                                   << ""
                                   << ""
                                   << "" << false << false;
    }
    void tariffRows()
    {
        QFETCH(bool, next);
        QFETCH(int, tariff);
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QFETCH(bool, body);
        QFETCH(bool, link);
        MainGui::TariffsInformation tariffs;
        MainGui::TariffInfo row;
        QVERIFY(next ? tariffs.GetNextTariffInformation(tariff, row)
                     : tariffs.GetCurrentTariffInformation(tariff, row));
        QCOMPARE(row.key, key);
        // The path is made from the key even when that is empty. "Gold" gives
        // ":/ServiceLevelGold.png", while an empty key gives ":/ServiceLevel.png", so the picture
        // itself is checked only when there is a key.
        QCOMPARE(row.picturePath, QStringLiteral(":/ServiceLevel%1.png").arg(key));
        if (!key.isEmpty())
            QVERIFY(!QPixmap(row.picturePath).isNull());
        QCOMPARE(row.title, title);
        QCOMPARE(row.panelTitle, panel);
        QCOMPARE(row.buttonTitle, button);
        // A missing body must stay an empty string. Wrapped in the html head and tail it would no
        // longer read as empty.
        QCOMPARE(!row.body.isEmpty(), body);
        QCOMPARE(!row.buttonLink.isEmpty(), link);
        if (body) {
            QVERIFY(row.body.startsWith(QLatin1String("<html><head>")));
            QVERIFY(row.body.endsWith(QLatin1String("</body></html>")));
            // The link colour is written into the body's own style rule as #rrggbb, so it has to
            // be the one of the current palette.
            QVERIFY(row.body.contains(QStringLiteral("A:link {color: %1}")
                                          .arg(QGuiApplication::palette().color(QPalette::Link).name())));
        }
    }

    // Outside the table the row is left as it was.
    void tariffOutOfRange()
    {
        MainGui::TariffsInformation tariffs;
        // Filled with recognisable values, so that a refused lookup which still wrote to the row
        // would be noticed.
        MainGui::TariffInfo row(
            QStringLiteral("Kept"), QStringLiteral("t"), QString(), QString(), QString(), QString());
        // The last tariff is 10 and the first is 0, so 11 and -1 are the nearest values outside
        // the table.
        QVERIFY(!tariffs.GetNextTariffInformation(11, row));
        QVERIFY(!tariffs.GetCurrentTariffInformation(-1, row));
        QCOMPARE(row.key, QStringLiteral("Kept"));
        QVERIFY(tariffs.GetTitleTariffInformationPage().contains(QLatin1String("/servicepkg/")));
        QVERIFY(tariffs.GetFooterTariffInformationPage().contains(QLatin1String("<a href=")));
    }

    // The gradient from white to #e6e9ec and the corner picture at the lower right.
    void tabPagePaint()
    {
        Gui::TabPage page(QStringLiteral("Prospects for the development"),
            QStringLiteral(":/BackgroundTerminalsTabPage.png"), nullptr);
        // The pixel positions below are worked out from this size of 700 by 600.
        page.resize(700, 600);
        const QImage image = page.grab().toImage();
        // Both points lie near the left edge, away from the corner picture. If the gradient runs
        // evenly over 600 rows, red has dropped by only 25 * 80 / 600, about 3, at row 80, which
        // Near() still takes for white.
        QVERIFY(Near(image.pixel(5, 80), QColor(0xff, 0xff, 0xff)));
        QVERIFY(Near(image.pixel(5, 598), QColor(0xe6, 0xe9, 0xec)));
        const QPixmap corner(QStringLiteral(":/BackgroundTerminalsTabPage.png"));
        QVERIFY(!corner.isNull());
        // The corner picture is a disc centred 60 px left of and 50 px above its own lower right.
        const QPoint disc(700 - corner.width() + 160, 600 - corner.height() + 110);
        // On failure the message shows the colour found and the width of the image. On a scaled
        // screen grab() gives an image wider than 700, and these coordinates would then miss the
        // disc.
        QVERIFY2(Near(image.pixel(disc), QColor(0xd5, 0xdb, 0xe2)),
            qPrintable(QColor(image.pixel(disc)).name() + QString::number(image.width())));
        // Five pixels left of the picture's left edge, in the row of the disc. The disc's colour
        // here would mean that the picture is stretched or not set against the right side.
        QVERIFY(!Near(
            image.pixel(700 - corner.width() - 5, 600 - corner.height() + 110), QColor(0xd5, 0xdb, 0xe2)));
        auto* title = page.findChild<QLabel*>(QStringLiteral("tabPageTitle"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Prospects for the development"));
    }

    void duoGroupButton_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString();
        QTest::newRow("short") << QStringLiteral("Go");
        QTest::newRow("long") << QStringLiteral("Открыть торговый счет");
    }
    void duoGroupButton()
    {
        QFETCH(QString, title);
        QGroupBox* box = new QGroupBox;
        box->setFixedSize(441, 478);
        Gui::DuoGroupComponent block(box, QMargins(1, 1, 0, 0), QMargins(1, 2, 28, 0), 1, nullptr);
        // The first margins are added round the fixed box: 441 + 1 + 0 wide and 478 + 1 + 0 high.
        QCOMPARE(block.size(), QSize(442, 479));
        block.SetButtonTitle(title);
        block.show();
        // An empty title hides the button, so a block without an action shows none. isVisible()
        // can be true only because the block was shown first.
        QCOMPARE(block.Button()->isVisible(), !title.isEmpty());
        // The width follows the text in the button's own font plus a fixed 24, so a longer
        // translation is not cut off.
        if (!title.isEmpty())
            QCOMPARE(block.Button()->width(), block.Button()->fontMetrics().horizontalAdvance(title) + 24);
        // Holds for the empty title too, where the button is hidden.
        QCOMPARE(block.Button()->height(), 20);
        QSignalSpy clicked(&block, &Gui::DuoGroupComponent::ButtonClicked);
        block.SetButtonLink(QStringLiteral("https://example.org/x"));
        // Only a visible button can be clicked, so the row with the empty title ends here.
        if (!title.isEmpty()) {
            QTest::mouseClick(block.Button(), Qt::LeftButton);
            QCOMPARE(clicked.count(), 1);
            // The signal carries the link just as it was set, and the block opens nothing itself;
            // what happens with the link is up to the receiver.
            QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("https://example.org/x"));
        }
    }

    // The body is exactly as high as its document, whatever its length, and never scrolls.
    void duoGroupBody_data()
    {
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("one") << 1;
        QTest::newRow("five") << 5;
        QTest::newRow("forty") << 40;
    }
    void duoGroupBody()
    {
        QFETCH(int, paragraphs);
        QGroupBox* box = new QGroupBox;
        box->setFixedSize(437, 475);
        Gui::DuoGroupComponent block(box, QMargins(0, 0, 3, 0), QMargins(1, 2, 28, 0), 0, nullptr);
        QString html = QStringLiteral("<html><body>");
        // More paragraphs make the document higher at the same width, so the forty of the last row
        // show that the height has no upper limit in this range.
        for (int i = 0; i < paragraphs; ++i)
            html += QStringLiteral("<p>Paragraph %1 with a few words that wrap over the line.</p>").arg(i);
        html += QStringLiteral("<p><a href=\"https://example.org/a\">a link</a></p></body></html>");
        block.SetBodyText(html);
        block.show();
        QTextBrowser* body = block.Body();
        // 440 is the box of 437 plus its right margin of 3. Off that come a fixed 92 and the
        // second margins, 1 on the left and 28 on the right, which leaves 319.
        QCOMPARE(body->width(), 440 - 92 - 1 - 28);
        // The document's height is fractional. It has to be rounded up, because a body of 150
        // pixels for a text of 150.4 would have something to scroll.
        QCOMPARE(body->height(), int(std::ceil(body->document()->size().height())));
        QVERIFY(!body->verticalScrollBar()->isVisible());
        QVERIFY(!body->horizontalScrollBar()->isVisible());
        QCOMPARE(body->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A link goes to the system browser and the body keeps its text.
        const QString before = body->toHtml();
        // Emitting the signal stands in for a click, so the test need not find where the link is
        // drawn.
        emit body->anchorClicked(QUrl(QStringLiteral("https://example.org/a")));
        QCOMPARE(m_browsed, QList<QUrl>({ QUrl(QStringLiteral("https://example.org/a")) }));
        // By default a QTextBrowser loads the clicked address itself and replaces its text.
        // Switching openLinks off prevents that, as the next check confirms.
        QCOMPARE(body->toHtml(), before);
        QVERIFY(!body->openLinks());
    }

    void academy_data()
    {
        QTest::addColumn<int>("tariff");
        QTest::addColumn<int>("nextTariff");
        QTest::addColumn<QString>("currentTitle");
        QTest::addColumn<bool>("currentPanel");
        QTest::addColumn<QString>("currentButton");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<QString>("nextTitle");
        QTest::addColumn<QString>("nextButton");
        QTest::newRow("demo") << 2 << 3 << "Демо-счет" << false << "" << true << "Откройте торговый счет"
                              << "Открыть торговый счет";
        QTest::newRow("temporary") << 1 << 2 << "Нет счета" << false << "Открыть демо-счет" << true
                                   << "Откройте демо-счет"
                                   << "Открыть демо-счет";
        // Next tariff 0 leads to a table row without texts, so the next block is hidden as a
        // whole. The panel title appears for the packages, but not for the demo and temporary
        // accounts above.
        QTest::newRow("top package") << 9 << 0 << "Exclusive" << true << "" << false << ""
                                     << "";
        QTest::newRow("silver to gold") << 5 << 6 << "Silver" << true << "" << true << "Gold"
                                        << "Пополнить счёт";
    }
    void academy()
    {
        QFETCH(int, tariff);
        QFETCH(int, nextTariff);
        QFETCH(QString, currentTitle);
        QFETCH(bool, currentPanel);
        QFETCH(QString, currentButton);
        QFETCH(bool, nextShown);
        QFETCH(QString, nextTitle);
        QFETCH(QString, nextButton);
        Gui::AcademyTabPage page(nullptr);
        page.resize(1022, 700);
        page.show();
        // Until the first Update() the block has neither a title nor a button.
        QVERIFY(page.CurrentBlock()->TitleLabel()->text().isEmpty());
        QVERIFY(page.CurrentBlock()->Button()->isHidden());
        page.Update(Account(tariff, nextTariff));
        QVERIFY(page.CurrentBlock()->isVisible());
        QCOMPARE(page.CurrentBlock()->TitleLabel()->text(), currentTitle);
        // A null pixmap has the cache key 0, so a different key proves that a picture was set.
        QVERIFY(page.CurrentBlock()->PictureLabel()->pixmap().cacheKey() != QPixmap().cacheKey());
        QCOMPARE(page.CurrentPanel()->isVisible(), currentPanel);
        if (currentPanel) {
            QCOMPARE(page.CurrentPanel()->text(), QStringLiteral("Ваш пакет услуг"));
            // The panel stands whole in the header, 12 pixels from its right end.
            QCOMPARE(page.CurrentPanel()->geometry().right() + 1 + 12,
                page.CurrentPanel()->parentWidget()->width());
        }
        // An empty button text and a hidden button go together, as in duoGroupButton().
        QCOMPARE(page.CurrentBlock()->Button()->isVisible(), !currentButton.isEmpty());
        QCOMPARE(page.CurrentBlock()->Button()->text(), currentButton);
        QCOMPARE(page.NextBlock()->isVisible(), nextShown);
        if (nextShown) {
            QCOMPARE(page.NextBlock()->TitleLabel()->text(), nextTitle);
            QCOMPARE(page.NextBlock()->Button()->text(), nextButton);
        }

        // ZQ_INFOPAGES_SHOTS names a folder for a picture of each page to look at.
        if (qEnvironmentVariableIsSet("ZQ_INFOPAGES_SHOTS"))
            page.grab().save(qEnvironmentVariable("ZQ_INFOPAGES_SHOTS")
                + QStringLiteral("/academy-%1.png").arg(QTest::currentDataTag()));

        // A value outside the table leaves the blocks as they were.
        page.Update(Account(11, 12));
        // 11 and 12 both lie past the last tariff, 10, so neither lookup finds a row and both
        // blocks keep what the first Update() gave them.
        QCOMPARE(page.CurrentBlock()->TitleLabel()->text(), currentTitle);
        QCOMPARE(page.NextBlock()->isVisible(), nextShown);
    }

    // The demo form opens only from its command; other links reach the browser, spaces nothing.
    void academyButtons()
    {
        Gui::AcademyTabPage page(nullptr);
        page.resize(1022, 700);
        page.show();
        // Tariff 1 gives the current block the button for a demo account, and next tariff 3 gives
        // the other block the link for a real one. One page thus offers both kinds of button.
        page.Update(Account(1, 3));
        QTest::mouseClick(page.CurrentBlock()->Button(), Qt::LeftButton);
        // The message must go to the dealing interface named in the account record.
        QCOMPARE(m_core.count(ZQDEALING_SHOW_WINDOW, m_dealing), 1);
        const auto shown = m_core.messages();
        for (const auto& message : shown)
            if (message.message == ZQDEALING_SHOW_WINDOW)
                QCOMPARE(message.as<idsShowWindowParams>().form, uint32_t(FormPracticeRegistration));
        QVERIFY(m_browsed.isEmpty());
        QTest::mouseClick(page.NextBlock()->Button(), Qt::LeftButton);
        QCOMPARE(m_browsed.size(), 1);
        // Only the path is compared, so the test does not depend on the host in front of it.
        QCOMPARE(m_browsed.at(0).path(), QStringLiteral("/reg_real_account/"));
        // Still 1 from the first click: a web link must not open the form as well.
        QCOMPARE(m_core.count(ZQDEALING_SHOW_WINDOW, m_dealing), 1);
        // A link of blanks counts as no link, so the click adds neither a browsed address nor a
        // message.
        page.NextBlock()->SetButtonLink(QStringLiteral("   "));
        QTest::mouseClick(page.NextBlock()->Button(), Qt::LeftButton);
        // The blanks round the command have to be ignored. This click is the second one that opens
        // the form, which takes the count to 2 while m_browsed keeps its single entry.
        page.NextBlock()->SetButtonLink(QStringLiteral("  command://CreateDemoAccount "));
        QTest::mouseClick(page.NextBlock()->Button(), Qt::LeftButton);
        QCOMPARE(m_browsed.size(), 1);
        QCOMPARE(m_core.count(ZQDEALING_SHOW_WINDOW, m_dealing), 2);
        // The command in a body link is not acted on: only the browser sees links there.
        emit page.CurrentBlock()->Body()->anchorClicked(QUrl(QStringLiteral("command://CreateDemoAccount")));
        QCOMPARE(m_core.count(ZQDEALING_SHOW_WINDOW, m_dealing), 2);
    }

    void analyticsTiles_data()
    {
        QTest::addColumn<QString>("language");
        // Only the left column depends on the language: Russian has one more tile at the top. The
        // right column is the same for both and is compared in the test itself.
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Russian") << "Russian"
                                 << QStringList({ "<html>Autochartist</html>&trade;",
                                        "<html>Trading Central</html>&trade;", "Mood Indicator" });
        QTest::newRow("English") << "English"
                                 << QStringList({ "<html>Trading Central</html>&trade;", "Mood Indicator" });
    }
    void analyticsTiles()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, left);
        // Set before the page is built, because the page picks its tiles by language.
        m_language = language;
        Gui::AnalyticsTabPage page(nullptr);
        QCOMPARE(page.objectName(), QStringLiteral("analyticsTabButton"));
        QStringList titles;
        QStringList rightTitles;
        for (int i = 0; i < 3; ++i) {
            // With English one of the three names is not there, so a missing left tile is skipped
            // here. A wrong number of tiles still shows when the titles are compared. The right
            // tiles must all exist.
            if (auto* tile = page.findChild<Gui::AnalyticsGroup*>(QStringLiteral("leftTile%1").arg(i))) {
                titles << tile->findChild<QLabel*>(QStringLiteral("analyticsTitle"))->text();
                QVERIFY(!tile->toolTip().isEmpty());
                QCOMPARE(tile->size(), QSize(437, 158));
            }
            auto* right = page.findChild<Gui::AnalyticsGroup*>(QStringLiteral("rightTile%1").arg(i));
            QVERIFY(right);
            QVERIFY(right->toolTip().isEmpty());
            rightTitles << right->findChild<QLabel*>(QStringLiteral("analyticsTitle"))->text();
        }
        QCOMPARE(titles, left);
        QCOMPARE(rightTitles, QStringList({ "Global Markets Review", "Economic Calendar", "Market Pulse" }));
    }

    // Service buttons ask the dealing desk for their link and wait; busy disables every tile.
    void analyticsButtons()
    {
        // Russian is needed to get all six tiles.
        m_language = QStringLiteral("Russian");
        Gui::AnalyticsTabPage page(nullptr);
        page.resize(1022, 700);
        page.show();
        if (qEnvironmentVariableIsSet("ZQ_INFOPAGES_SHOTS"))
            page.grab().save(qEnvironmentVariable("ZQ_INFOPAGES_SHOTS") + QStringLiteral("/analytics.png"));
        const QList<Gui::AnalyticsGroup*> tiles = page.findChildren<Gui::AnalyticsGroup*>();
        QCOMPARE(tiles.size(), 6);
        QList<int> ids;
        for (const char* name : { "leftTile0", "leftTile1", "leftTile2" }) {
            auto* tile = page.findChild<Gui::AnalyticsGroup*>(QString::fromLatin1(name));
            // Cleared before each click, so the count of 1 belongs to this tile alone.
            m_core.clear();
            QTest::mouseClick(tile->Button(), Qt::LeftButton);
            QCOMPARE(m_core.count(ZQDEALING_SHOW_EXTERNAL_LINK, m_dealing), 1);
            // p1 holds the id of the service. The ids come out as 1, 0, 2 from top to bottom, so
            // an id is not the position of its tile.
            for (const auto& message : m_core.messages())
                if (message.message == ZQDEALING_SHOW_EXTERNAL_LINK)
                    ids << int(message.p1);
            QCOMPARE(page.cursor().shape(), Qt::WaitCursor);
            // A report that the desk is free ends the wait and brings the arrow back; without it
            // the next click would start with the cursor of this one.
            page.SetIsDealingBusy(false);
            QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(ids, QList<int>({ 1, 0, 2 }));

        // Busy leaves the cursor and disables all six; with no report the arrow returns in time.
        QTest::mouseClick(tiles.at(0)->Button(), Qt::LeftButton);
        QVERIFY(page.WaitTimer()->isActive());
        // In milliseconds, so the wait cursor lasts at most five seconds when no report comes.
        QCOMPARE(page.WaitTimer()->interval(), 5000);
        page.SetIsDealingBusy(true);
        // Once the desk has reported that it is busy, the timeout must not end the wait; only the
        // report that it is free does.
        QVERIFY(!page.WaitTimer()->isActive());
        QCOMPARE(page.cursor().shape(), Qt::WaitCursor);
        for (Gui::AnalyticsGroup* tile : tiles)
            QVERIFY(!tile->Button()->isEnabled());
        page.SetIsDealingBusy(false);
        for (Gui::AnalyticsGroup* tile : tiles)
            QVERIFY(tile->Button()->isEnabled());
        QTest::mouseClick(tiles.at(0)->Button(), Qt::LeftButton);
        QCOMPARE(page.cursor().shape(), Qt::WaitCursor);
        // timeout() is a private signal of QTimer that cannot be emitted from here, so it is
        // invoked by name. That spares the test five seconds, and the direct connection runs the
        // slots before the next line.
        QMetaObject::invokeMethod(page.WaitTimer(), "timeout", Qt::DirectConnection);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);

        // The web tiles open the branding links and send nothing.
        m_core.clear();
        for (const char* name : { "rightTile0", "rightTile1", "rightTile2" })
            QTest::mouseClick(
                page.findChild<Gui::AnalyticsGroup*>(QString::fromLatin1(name))->Button(), Qt::LeftButton);
        // Counted without naming a peer, so a message to any object would be noticed.
        QCOMPARE(m_core.count(ZQDEALING_SHOW_EXTERNAL_LINK), 0);
    }

    void terminalsPage()
    {
        QWidget window;
        // Set before the page is built, because the widths are checked before anything is shown.
        // The box of 994 is 28 less than 1022, and the block of 997 is 3 wider than the box.
        window.setMinimumWidth(1022);
        // Declared after its parent window and so destroyed before it, which removes it from the
        // window's children. In the other order the window would try to delete an object on the
        // stack.
        Gui::TerminalsTabPage page(&window);
        Gui::DuoGroupComponent* block = page.Block();
        QCOMPARE(block->findChild<QGroupBox*>()->width(), 994);
        QCOMPARE(block->width(), 997);
        QCOMPARE(block->TitleLabel()->text(), QStringLiteral("MT4"));
        QCOMPARE(block->Button()->text(), QStringLiteral("Open a MT4 account"));
        // The trademark sign is not part of Latin-1, so this text goes through fromUtf8(), while
        // the plain one below can use QLatin1String.
        QVERIFY(block->Body()->toPlainText().contains(QString::fromUtf8("MetaTrader4™ platform.")));
        QVERIFY(block->Body()->toPlainText().contains(QLatin1String("High-speed trading")));
        // The checks above need no visible window, but the click does.
        window.show();
        QTest::mouseClick(block->Button(), Qt::LeftButton);
        // The link may be empty, and a click must then open nothing, so the expected count is
        // taken from the link itself.
        QCOMPARE(m_browsed.size(), Shell().GetOpenMetatraderLink().isEmpty() ? 0 : 1);
    }
};

QTEST_MAIN(tst_InfoPages)
#include "tst_infopages.moc"
