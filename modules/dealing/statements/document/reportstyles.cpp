/*
 * Builds the two style elements of a statement as plain strings, with the module's report fonts
 * put into the first rule. Both functions get the font model through Fonts and fall back to a
 * default QFont without one, so a sheet comes out even when there is no module. Apart from the
 * font the rules are fixed text, and they reach only markup under the class report-table.
 */
#include "modules/dealing/statements/document/reportstyles.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"

#include <QFont>

#include <memory>

namespace Private {

namespace {

// Null when there is no current module, so a caller must test the result before using it.
std::shared_ptr<Model::FontModel> Fonts()
{
    CModule* module = GetModule();
    return module ? module->GetProvider<Model::FontModel>() : nullptr;
}

} // namespace

QString GetReportStyles()
{
    const auto fonts = Fonts();
    const QFont font = fonts ? fonts->GetFont(Model::FontModel::FontIdsReportTableLabel, true) : QFont();
    // QFont::pixelSize() is -1 for a font sized in points; the point size is taken then, so that
    // -1 is not written as the size.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSize();
    // Rules with the same selector add up here: the second th rule sets colours and leaves the
    // borders and padding of the first. The order of the two th backgrounds matters, since an
    // engine that does not know -webkit-gradient ignores that line and keeps the plain colour
    // before it.
    return QStringLiteral("<style>") + QStringLiteral(".report-table { font:") + QString::number(size)
        + QStringLiteral("px ") + font.family()
        + QStringLiteral(", Tahoma; border-collapse:collapse; padding:0; }")
        + QStringLiteral(".report-table thead { padding:0; }")
        + QStringLiteral(
            ".report-table tbody { border-left:1px solid #e1e1e1; border-top:1px solid #9e9e9e; }")
        + QStringLiteral(
            ".report-table th { border-bottom:1px solid #a6a6a6; border-right:1px solid #a6a6a6; "
            "padding:4px 10px; }")
        + QStringLiteral(".report-table th { font-weight:bold; color:#000000; background:#677e9c; "
                         "background:-webkit-gradient(linear, 0% 0%, 0% 100%, from(#e5e5e5), to(#fefefe)); }")
        + QStringLiteral(
            ".report-table td { border-bottom:1px solid #e2e2e2; border-right:1px solid #e2e2e2; "
            "padding:2px 10px; }")
        + QStringLiteral(".report-table td { color:#000; }")
        + QStringLiteral(".report-table td.text { text-align:left; }")
        + QStringLiteral(".report-table td.money { text-align: right; }")
        + QStringLiteral(".report-table b.selection { color:#46678f; }")
        + QStringLiteral(".report-table tr.summary { background:#EBEFF5 }") + QStringLiteral("</style>");
}

// The media attribute limits this sheet to paper, so a document that carries it alone looks
// unstyled on screen. Family and size are asked from the model one by one, not read from a QFont
// as for the screen. Both gradient stops are the same colour, which makes the heading a flat fill,
// and summary rows stay white.
QString GetPrintReportStyles()
{
    const auto fonts = Fonts();
    const QString family
        = fonts ? fonts->GetFamily(Model::FontModel::FontIdsStandartLabel) : QFont().family();
    const int size = fonts ? fonts->GetSize(Model::FontModel::FontIdsStandartLabel) : QFont().pointSize();
    return QStringLiteral("<style media=\"print\">") + QStringLiteral(".report-table { font:")
        + QString::number(size) + QStringLiteral("px ") + family
        + QStringLiteral(
            ", Tahoma; border-collapse:collapse; padding:0; border-width: 1px; border-spacing: 0px; "
            "border-style: outset; border-color: gray; background-color: white; }")
        + QStringLiteral(".report-table thead { border:1px solid #000; padding:0; }")
        + QStringLiteral(".report-table tbody { border:1px solid #000; }")
        + QStringLiteral(".report-table th { border-width: 1px; padding:4px 10px; border-style: inset; "
                         "border-color: black; }")
        + QStringLiteral(".report-table th { font-weight:normal; color:#000; background:#677e9c; "
                         "background:-webkit-gradient(linear, 0% 0%, 0% 100%, from(#4e637f), to(#4e637f)); }")
        + QStringLiteral(".report-table td { border-width: 1px; border-style: inset; border-color: black; "
                         "padding:2px 10px; }")
        + QStringLiteral(".report-table td { color:#000; }")
        + QStringLiteral(".report-table td.text { text-align:left; }")
        + QStringLiteral(".report-table td.money { text-align: right; }")
        + QStringLiteral(".report-table b.selection { color:#46678f; }")
        + QStringLiteral(".report-table tr.summary { background:#fff }") + QStringLiteral("</style>");
}

} // namespace Private
