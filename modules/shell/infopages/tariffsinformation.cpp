/*
 * Holds the Academy page's texts in one table of parallel columns, indexed by tariff number, and
 * hands them out a row at a time as TariffInfo. The first TariffsInformation created fills the
 * table; later ones find it built and share it. Small helpers turn plain texts into HTML
 * fragments, and the last step of BuildTable wraps each fragment in a styled document. One half of
 * the columns describes a tariff as the one held, the other half as the one to move to.
 */
#include "modules/shell/infopages/tariffsinformation.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace MainGui {

namespace {

// Valid tariff numbers are 0 to 10. A new tariff means raising this count and extending each list
// below at the same position.
constexpr int kRows = 11;
using Column = std::array<QString, kRows>;

// Has no slash at the end, so each path given to Link has to begin with one.
const char* const kAcademySite = "https://academy.solvane.example";
const char* const kServicePackages = "https://www.solvane.example/servicepkg/";
const char* const kRealAccount = "https://www.solvane.example/reg_real_account/";
const char* const kCabinet = "https://secure.solvane.example/zq?plugin=login&lang=rus&login_mode=no_reg";
// Not a web address: it is used as the button link of current row 1 and next row 2, so the
// receiver of button links has to tell it apart from pages to open.
const char* const kCreateDemo = "command://CreateDemoAccount";

struct Table
{
    Column keys;
    Column currentTitle, currentPanel, currentBody, currentButton, currentLink;
    Column nextTitle, nextPanel, nextBody, nextButton, nextLink;
    bool built = false;
};

// The table is created on the first call and lives until the program ends, so the rows do not
// depend on the lifetime of a TariffsInformation object.
Table& TheTable()
{
    static Table table;
    return table;
}

QString Link(const char* path, const char* text)
{
    // The three values are filled in by one arg call, so a percent sign inside one of them is not
    // taken for a placeholder.
    return QStringLiteral("<a href=\"%1%2\">%3</a>")
        .arg(QString::fromLatin1(kAcademySite), QString::fromLatin1(path), QString::fromUtf8(text));
}

QString Body(const QString& linkColour, const QString& fragment)
{
    // A row without text stays an empty string instead of becoming a document with an empty body,
    // so callers can still test it with isEmpty.
    if (fragment.isEmpty())
        return QString();
    return QStringLiteral("<html><head><style type=\"text/css\">"
                          "html {margin: 0px; padding: 0px; -webkit-user-select: none;} "
                          "body {margin: 0px; padding: 0px;} "
                          "li {padding-left: 5px; list-style-type: disc;} "
                          "A:link {color: %1}</style></head><body>")
               .arg(linkColour)
        + fragment + QStringLiteral("</body></html>");
}

// An empty part still produces a paragraph, so Package called without a link has an empty one
// between the topics and the closing call.
QString Paragraphs(std::initializer_list<QString> parts)
{
    QString text;
    for (const QString& part : parts)
        text += QStringLiteral("<p>") + part + QStringLiteral("</p>");
    return text;
}

// The name replaces the placeholder before the topics are added, so these may contain percent
// signs. The more argument is a ready HTML fragment, mostly built by Link, while the other texts
// are UTF-8 literals.
QString Package(const char* name, const char* topics, const QString& more, const char* call)
{
    return Paragraphs(
        { QString::fromUtf8("Пакет %1: ").arg(QString::fromUtf8(name)) + QString::fromUtf8(topics), more,
            QString::fromUtf8(call) });
}

} // namespace

TariffsInformation::TariffsInformation()
{
    // The getters read the table without checking that it is built; they can rely on it because an
    // object must be constructed before they are called.
    BuildTable();
}

void TariffsInformation::BuildTable()
{
    Table& t = TheTable();
    if (t.built)
        return;
    t.built = true;
    // Read once, at the first construction, so the application object has to exist by then. A
    // later palette change does not alter the link colour of texts already built.
    const QString colour = QGuiApplication::palette().color(QPalette::Current, QPalette::Link).name();
    // The position in this list is the tariff number and ties all columns together. The key also
    // forms the emblem's resource name, so renaming one requires a picture of the new name.
    const char* keys[kRows] = { "", "Temporary", "Demo", "Real", "Micro", "Silver", "Gold", "Platinum",
        "Diamond", "Exclusive", "" };
    for (int i = 0; i < kRows; ++i)
        t.keys[size_t(i)] = QString::fromLatin1(keys[i]);

    const QString yourPackage = QString::fromUtf8("Ваш пакет услуг");
    const QString nextPackage = QString::fromUtf8("Следующий пакет");
    const QString topUpE = QString::fromUtf8("Пополнить счет");
    const QString topUpYo = QString::fromUtf8("Пополнить счёт");
    const QString cabinet = QString::fromLatin1(kCabinet);
    const QString demoButton = QString::fromUtf8("Открыть демо-счет");

    // One entry per row, empty ones included: leaving one out in the middle would still compile
    // but would shift all later titles by one tariff.
    t.currentTitle = { QString(), QString::fromUtf8("Нет счета"), QString::fromUtf8("Демо-счет"), QString(),
        QStringLiteral("Micro"), QStringLiteral("Silver"), QStringLiteral("Gold"), QStringLiteral("Platinum"),
        QStringLiteral("Diamond"), QStringLiteral("Exclusive"), QString() };
    // Rows 4 to 9 are the service packages, Micro to Exclusive; the rows before them concern
    // accounts without a package.
    for (int i = 4; i <= 9; ++i)
        t.currentPanel[size_t(i)] = yourPackage;
    t.currentButton[1] = demoButton;
    t.currentLink[1] = QString::fromLatin1(kCreateDemo);

    // A row here describes the offered tariff itself, not the one held: row 5 is the Silver offer,
    // with the key Silver. A caller therefore passes the number of the tariff to advertise.
    t.nextTitle = { QString(), QString(), QString::fromUtf8("Откройте демо-счет"),
        QString::fromUtf8("Откройте торговый счет"), QString(), QStringLiteral("Silver"),
        QStringLiteral("Gold"), QStringLiteral("Platinum"), QStringLiteral("Diamond"),
        QStringLiteral("Exclusive"), QString() };
    for (int i = 4; i <= 9; ++i) {
        t.nextPanel[size_t(i)] = nextPackage;
        // The two spellings follow the body texts: the Silver offer in row 5 has the plain letter,
        // the offers from row 6 on have the dotted one.
        t.nextButton[size_t(i)] = i <= 5 ? topUpE : topUpYo;
        t.nextLink[size_t(i)] = cabinet;
    }
    t.nextButton[2] = demoButton;
    t.nextLink[2] = QString::fromLatin1(kCreateDemo);
    t.nextButton[3] = QString::fromUtf8("Открыть торговый счет");
    t.nextLink[3] = QString::fromLatin1(kRealAccount);

    // Shared by row 2 of both halves, which differ only in the closing sentence.
    const QString seminars
        = QString::fromUtf8("Регулярные онлайн-семинары: вводные семинары и тематические семинары "
                            "(открытие счета, первое пополнение, вывод прибыли, аналитические "
                            "сервисы, нефть и драгоценные металлы).")
        + QStringLiteral(" ") + Link("/seminars/intro/", "Записаться на вводный семинар")
        + QStringLiteral(", ") + Link("/seminars/themes/", "записаться на тематический семинар")
        + QStringLiteral(".");
    // Rows not assigned below, here 0, 3 and 10, keep an empty fragment and end up with an empty
    // body.
    Column current;
    current[1] = Paragraphs({ QString::fromUtf8(
                                  "Более пятидесяти интерактивных семинаров и курсов для начинающих и "
                                  "опытных трейдеров."),
        QString::fromUtf8("Полезные ссылки:") + QStringLiteral("<ul><li>") + Link("/about/", "Об академии")
            + QStringLiteral("</li><li>") + Link("/teachers/", "Преподаватели") + QStringLiteral("</li><li>")
            + Link("/webinars/", "Вводные онлайн-семинары") + QStringLiteral("</li><li>")
            + Link("/beginners/", "Курсы для начинающих") + QStringLiteral("</li><li>")
            + Link("/shop/", "Магазин") + QStringLiteral("</li></ul>") });
    current[2] = Paragraphs({ seminars, QString::fromUtf8("Зарегистрируйтесь и участвуйте!") });
    current[4] = Package("Micro",
        "всё для успешного старта. Курсы «Старт»: работа с терминалом, чем торговать, размер сделки, "
        "открытие и "
        "закрытие сделок, программа Autochartist™, первая торговая стратегия. Общение с преподавателями.",
        Link("/courses/micro/", "Перейти к курсам"), "Примите участие!");
    current[5] = Package("Silver",
        "свечной анализ, графический анализ, технические индикаторы, терминалы Tavrin 2 и MetaTrader 4™; "
        "торговые сигналы.",
        Link("/courses/silver/", "Перейти к курсам"), "Начните обучение!");
    current[6] = Package("Gold",
        "мировые события и цены, построение торговой системы, правила торговли, товарные и фондовые рынки, "
        "торговые роботы; форум.",
        Link("/courses/gold/", "Курсы пакета Gold"), "Начните прямо сейчас!");
    current[7] = Package("Platinum",
        "управление капиталом, профессиональное инвестирование, портфели стратегий, активная торговля и "
        "стратегическое инвестирование; форум.",
        Link("/courses/platinum/", "Курсы пакета Platinum"), "Начните обучение!");
    current[8] = Package("Diamond", "индивидуальные программы от экспертов академии.",
        Link("/consultations/", "Личные консультации") + QStringLiteral(", ")
            + Link("/teachers/", "преподаватели"),
        "Откройте для себя все преимущества!");
    current[9] = Package("Exclusive", "индивидуальная программа с личным консультантом.",
        Link("/exclusive/", "Подробнее"), "");

    // Rows 0, 1, 4 and 10 get no text here. The packages have shorter descriptions than in the
    // current half, and only the last one carries a link.
    Column next;
    next[2] = Paragraphs({ seminars, QString::fromUtf8("Откройте демо-счет и участвуйте!") });
    next[3]
        = Paragraphs({ QString::fromUtf8("Вы освоили программу на демо-счете: откройте торговый счет. Вам "
                                         "станут доступны:")
                + QString::fromUtf8(
                    "<ul><li>курсы для начинающих, продвинутых и профессионалов;</li>"
                    "<li>индивидуальные программы;</li><li>тематические семинары и мастер-классы;</li>"
                    "<li>поддержка преподавателей.</li></ul>"),
            Link("/courses/", "Обзор курсов"),
            QString::fromUtf8("Откройте торговый счет и выберите ")
                + QStringLiteral("<a href=\"%1\">%2</a>.")
                      .arg(QString::fromLatin1(kServicePackages), QString::fromUtf8("пакет услуг")) });
    // The sums to pay in, from 500 up to 500 000 dollars, exist only as wording in these texts; no
    // code compares them with a balance, so a changed threshold has to be edited here by hand.
    next[5] = Package("Silver", "свечной анализ, графический анализ, технические индикаторы, терминалы.",
        QString(), "Пополните счет до 500 долларов!");
    next[6] = Package("Gold", "мировые события и цены, торговая система, товарные и фондовые рынки.",
        QString(), "Пополните счёт до 1 500 долларов!");
    next[7]
        = Package("Platinum", "управление капиталом, профессиональное инвестирование, портфели стратегий.",
            QString(), "Пополните счёт до 10 000 долларов!");
    next[8] = Package("Diamond", "индивидуальные программы от экспертов академии.", QString(),
        "Пополните счёт до 50 000 долларов!");
    next[9] = Package("Exclusive", "индивидуальная программа с личным консультантом.",
        Link("/individual/", "Индивидуальное обучение"), "Пополните счёт до 500 000 долларов!");

    // Wrapping comes last, when both sets of fragments are complete, so every body gets the same
    // style and link colour.
    for (int i = 0; i < kRows; ++i) {
        t.currentBody[size_t(i)] = Body(colour, current[size_t(i)]);
        t.nextBody[size_t(i)] = Body(colour, next[size_t(i)]);
    }
}

bool TariffsInformation::GetCurrentTariffInformation(int tariff, TariffInfo& row) const
{
    // For a number outside 0 to 10, such as -1 or 11, the result is false and row keeps its former
    // content.
    if (tariff < 0 || tariff >= kRows)
        return false;
    const Table& t = TheTable();
    const size_t i = size_t(tariff);
    // The row is a copy, so the caller may change it without touching the table. True only means
    // that the number is valid: rows 0 and 10 succeed with empty texts.
    row = TariffInfo(t.keys[i], t.currentTitle[i], t.currentPanel[i], t.currentBody[i], t.currentButton[i],
        t.currentLink[i]);
    return true;
}

bool TariffsInformation::GetNextTariffInformation(int tariff, TariffInfo& row) const
{
    // The same range rule as for the current tariff. Number 6 gives the Gold offer with its top-up
    // button, and number 3 the invitation to open a trading account.
    if (tariff < 0 || tariff >= kRows)
        return false;
    const Table& t = TheTable();
    const size_t i = size_t(tariff);
    row = TariffInfo(
        t.keys[i], t.nextTitle[i], t.nextPanel[i], t.nextBody[i], t.nextButton[i], t.nextLink[i]);
    return true;
}

QString TariffsInformation::GetTitleTariffInformationPage() const
{
    // Returned as a bare paragraph without Body's style, so its link does not take the colour
    // stored with the rows.
    return QString::fromUtf8(
               "<p>Академия предлагает широкий выбор обучающих мероприятий. Какие из них открыты "
               "для вас, зависит от типа счета и от ")
        + QStringLiteral("<a href=\"%1\">%2</a>.</p>")
              .arg(QString::fromLatin1(kServicePackages), QString::fromUtf8("пакета услуг"));
}

QString TariffsInformation::GetFooterTariffInformationPage() const
{
    // The slash after the placeholder completes the site address, which is stored without one.
    return QStringLiteral("<p><a href=\"%1/\">%2</a></p>")
        .arg(QString::fromLatin1(kAcademySite), QString::fromUtf8("Перейти на сайт академии"));
}

} // namespace MainGui
