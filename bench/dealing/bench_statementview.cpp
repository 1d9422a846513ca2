// A server's statement of 100,000 rows, and one of tables 30 deep, shown in the statement window's
// view (the statement bounded, then laid out at the window's width) against a bare QTextBrowser
// laying out what the view shows of them: the first 200 rows, tables 6 deep. Medians of 7.

#include "bench/benchmedian.h"
#include "modules/dealing/statements/viewer/statementview.h"

#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdio>

namespace {

QString Rows(int rows)
{
    QString html = QStringLiteral("<html><body><table width='100%'>");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < 12; ++c)
            html
                += QStringLiteral("<td class=\"money\">$4,980.%1</td>").arg(r % 100, 2, 10, QLatin1Char('0'));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

QString Nested(int depth)
{
    QString html;
    for (int i = 0; i < depth; ++i)
        html += QStringLiteral("<table><tr><td>level %1 1.08520").arg(i);
    for (int i = 0; i < depth; ++i)
        html += QStringLiteral("</td></tr></table>");
    return html;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "# bench_statementview: ends with one line per figure: ratio <figure> <view/QTextBrowser time> "
        "goal <op><value>\n");
    Gui::StatementView view;
    QTextBrowser bare;
    for (QWidget* widget : { static_cast<QWidget*>(&view), static_cast<QWidget*>(&bare) }) {
        widget->resize(1008, 560);
        widget->show();
    }
    struct Case
    {
        const char* figure;
        QString statement;
        QString shown;
    };
    const Case cases[] = { { "statement-100000-rows", Rows(100000), Rows(200) },
        { "statement-tables-30-deep", Nested(30), Nested(6) } };
    std::vector<BenchMedian::Figure> figures;
    for (const Case& c : cases) {
        const auto [project, anchor] = BenchMedian::medians(
            [&] {
                view.ShowStatement(c.statement);
                view.document()->size();
            },
            [&] {
                bare.setHtml(c.shown);
                bare.document()->size();
            },
            5);
        figures.push_back(
            { c.figure, BenchMedian::compare(c.figure, project, anchor, 1, "statement"), "<=2" });
    }
    BenchMedian::printRatios(figures);
    return 0;
}
