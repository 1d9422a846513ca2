// Shows one property page with an editor row of every kind.

#include "api/datapointrecords.h"
#include "properties/host/cpropertypageview.h"
#include "properties/levels/ccontrolline.h"
#include "properties/model/propertytext.h"
#include "properties/work/ccheckintproperty.h"
#include "properties/work/ccolorproperty.h"
#include "properties/work/ccontrollineproperty.h"
#include "properties/work/cdefaultproperty.h"
#include "properties/work/cdoubleproperty.h"
#include "properties/work/cedittypeshow.h"
#include "properties/work/cintlistproperty.h"
#include "properties/work/cintlisttolistproperty.h"
#include "properties/work/cintproperty.h"
#include "properties/work/clistonepropery.h"
#include "properties/work/cpropertywork.h"
#include "properties/work/ctypelinelistproperty.h"

#include <QApplication>
#include <QScrollArea>

#include <cstdio>

namespace {

// Starts from a zeroed record, so the fields not set here stay 0. An opaque colour has its top
// byte at 255 and turns negative in the signed field: qRgb(30, 90, 200) is 0xFF1E5AC8 and is
// stored as -14787896.
zqDataPointArray Line(const char* name, QRgb colour, int pen, int width)
{
    zqDataPointArray array {};
    Properties::CopyText(array.name.name, QString::fromLatin1(name));
    array.colorDown = int32_t(colour);
    array.typePen = pen;
    array.weight = width;
    return array;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the widgets and the QFont made further down.
    QApplication app(argc, argv);

    // The rows below are given the addresses of these locals. Declared ahead of the rows, they are
    // also destroyed after them.
    int period = 14;
    double factor = 2.5;
    int shown = 1;
    int32_t colour = int32_t(qRgb(200, 40, 40));
    eCoreTypeShowPen pen = coreTypePenDash;
    int average = 2;
    int field = 3;
    // One code for each name in the field list, in the same order. Here code and position are
    // equal, so 3 stands for "Close" either way.
    int fieldCodes[] = { 0, 1, 2, 3 };
    CControlLine levels;
    levels.addValue(20);
    levels.addValue(80);
    zqDataPointArray lines[] = { Line("Main line", qRgb(30, 90, 200), 1, 2),
        Line("Signal", qRgb(220, 120, 0), 2, 1), Line("Histogram", qRgb(40, 160, 60), 1, 3) };
    // Points into lines, so edits made through this table land in that array.
    zqDataPointArray* arrays[] = { &lines[0], &lines[1], &lines[2] };

    CPropertyWork work(nullptr, nullptr, nullptr, nullptr);
    CORE_OBJECT_SYSTEM owner {};
    work.ReInicDatePage(QStringLiteral("Oscillator"), QString(), QStringLiteral("Oscillator"), owner);
    // The returned group numbers are arguments of the rows and items below, so the groups have to
    // be created first.
    const int values = work.CreatePropertyGroup(QStringLiteral("Parameters"));
    const int style = work.CreatePropertyGroup(QStringLiteral("Style"));
    const int other = work.CreatePropertyGroup(QStringLiteral("Other items"));

    // Declared after work and therefore destroyed before it, while the page that the rows point to
    // still exists.
    CListOnePropery rows(&work);
    rows.addProperty(new CIntProperty(&work, 1, values, true, 1, 500, &period, "Period", "Period"));
    rows.addProperty(new CDoubleProperty(&work, 2, values, true, &factor, "Factor", "Factor"));
    QStringList averages { "SMA", "WMA", "EMA", "VMA" };
    rows.addProperty(
        new CIntListProperty(&work, 3, values, true, averages, &average, "Average", "Average", {}));
    QStringList fields { "Open", "High", "Low", "Close" };
    // The literal 4 is the length of both fields and fieldCodes; adding a name means changing all
    // three together.
    rows.addProperty(new CIntListToListProperty(
        &work, 4, values, true, fields, fieldCodes, 4, &field, "Field", "Apply to"));
    rows.addProperty(new CCheckIntProperty(&work, 5, values, true, &shown, 1, 0, "Shown", "Show the line"));
    rows.addProperty(new CColorProperty(&work, 6, style, true, &colour, "Colour", "Level colour"));
    QStringList pens { "No line", "Solid", "Dash", "Dot", "Dash-dot", "Dash-dot-dot" };
    rows.addProperty(new CTypeLineListProperty(&work, 7, style, true, pens, &pen, "Pen", "Level pen"));
    rows.addProperty(new CControlLineProperty(&work, 8, style, levels, "Levels", "Levels"));
    // The 3 has to match the number of pointers in arrays.
    rows.addProperty(new CEditTypeShow(&work, 9, style, arrays, 3, "Lines", "Lines"));
    rows.addProperty(new CDefaultProperty(&work, 10, style, &work));
    // These items go straight to the page without a row object, and main reads nothing back from
    // them.
    work.AddPropertyTextItem(other, u"Comment", u"Comment", u"Momentum of the close");
    work.AddPropertyFontItem(
        other, QStringLiteral("Font"), QStringLiteral("Label font"), QFont("DejaVu Sans", 9));
    // A time before 1970 covers negative seconds: this one lies at -144676800.
    work.AddPropertyDateTimeItem(other, QStringLiteral("From"), QStringLiteral("From"),
        QDateTime(QDate(1965, 6, 1), QTime(12, 0), Qt::UTC));

    QScrollArea window;
    // Created once the page has all its groups and items. The scroll area takes ownership of the
    // host and, being declared last, goes away before the page it refers to.
    auto* host = new CPropertyPageView(work);
    window.setWidget(host);
    window.setWidgetResizable(true);
    window.resize(460, 900);
    window.setWindowTitle(QStringLiteral("Property page gallery"));
    rows.inicWidget();
    rows.setParameters();
    window.show();
    const int result = app.exec();

    // Runs after the event loop has ended but before the window and its editors are destroyed at
    // the end of main.
    stateChangeProperty state;
    rows.checkParameters(state);
    std::printf("changed %d, levels changed %d\n", int(state.changed), int(state.linesChanged));
    return result;
}
