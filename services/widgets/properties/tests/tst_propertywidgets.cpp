/*
 * Checks the lines table and the small editors without a real calculation object. Describe binds a
 * property to a local Lines struct, Store puts it under group 1, id 1 of a provider, and the table
 * widget is built on that key. The struct and the provider are declared before the widget, so they
 * outlive it. The cells are reached through Editor.
 */
#include "common/settings/csettingsio.h"
#include "framework/module/moduleexports.h"
#include "services/widgets/properties/colorpropertywidget.h"
#include "services/widgets/properties/comboboxpropertywidget.h"
#include "services/widgets/properties/intpropertywidget.h"
#include "services/widgets/properties/linesproperties.h"
#include "services/widgets/properties/linespropertieswidget.h"
#include "testsupport/testmetadata.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Does no more than CModule asks for: messages and initialisation are answered with 0.
class PropertyWidgetsTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("PropertyWidgetsTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// The drawn lines of a calculation object, with accessors as the object gives them.
struct Lines
{
    // The two lines differ in each value, so a mix-up of rows shows. Type 0 is not in the table's
    // list and exercises the fallback to the first entry.
    int width[2] = { 2, 3 };
    QColor color[2] = { Qt::red, Qt::blue };
    eCoreTypeShowPen type[2] = { coreTypePenDash, eCoreTypeShowPen(0) };
};

CommonData::LinesProperties Describe(Lines& lines)
{
    CommonData::LinesProperties property(QStringLiteral("Bands"));
    for (int i = 0; i < 2; ++i) {
        // The lambdas refer to the caller's struct but copy i, which would be gone once the loop
        // ends.
        property.AddLine(
            QStringLiteral("line %1").arg(i), [&lines, i](int w) { lines.width[i] = w; },
            [&lines, i] { return lines.width[i]; }, [&lines, i](QColor c) { lines.color[i] = c; },
            [&lines, i] { return lines.color[i]; }, [&lines, i](eCoreTypeShowPen t) { lines.type[i] = t; },
            [&lines, i] { return lines.type[i]; });
    }
    return property;
}

// Stores a copy, so later changes to the caller's property do not reach the widget; the accessors
// inside it still reach the same Lines.
void Store(WidgetPropertyProvider& provider, const CommonData::LinesProperties& property)
{
    provider.GetProperties().Set(levels::Property(
        1, 1, CommonData::CommonPropertyStorage(std::make_shared<CommonData::LinesProperties>(property))));
}

// Row and column count from 0, and column 0 is the name, which has no editor. The result is null
// when the cell's editor is not a T.
template <class T> T* Editor(QTreeWidget* tree, int row, int column)
{
    return qobject_cast<T*>(tree->itemWidget(tree->topLevelItem(row), column));
}
} // namespace

ZQ_DECLARE_MODULE(PropertyWidgetsTestModule)

// The lines table and the labelled editors of calculation object dialogs.
class tst_PropertyWidgets : public QObject
{
    Q_OBJECT

private slots:
    void tableShowsTheObjectsLines();
    void applyWritesBackThroughTheAccessors();
    void colourFlagDisablesOnlyColours();
    void resetDoesNotRepeatRows();
    void linesLeaveSettingsAlone();
    void comboSelectsExactText();
    void intEditor();
    void colourSignalsOnlyOnChange();
};

void tst_PropertyWidgets::tableShowsTheObjectsLines()
{
    Lines lines;
    WidgetPropertyProvider provider;
    Store(provider, Describe(lines));
    CommonData::LinesPropertiesWidget widget(nullptr, provider, 1, 1, QStringLiteral("tip"));
    QTreeWidget* tree = widget.Tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->columnCount(), 4);
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("G0042"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("line 1"));
    QCOMPARE(Editor<QSpinBox>(tree, 0, 1)->value(), 2);
    QCOMPARE(Editor<QSpinBox>(tree, 0, 1)->maximum(), 10);
    QCOMPARE(Editor<CommonData::ColorPropertyWidget>(tree, 1, 2)->GetColor(), QColor(Qt::blue));
    // The dash pen is second in the list, hence index 1.
    QCOMPARE(Editor<QComboBox>(tree, 0, 3)->currentIndex(), 1);
    QCOMPARE(Editor<QComboBox>(tree, 0, 3)->count(), 5);
    QCOMPARE(Editor<QComboBox>(tree, 0, 3)->itemText(4), QStringLiteral("LS0063"));
    // A pen type outside the list shows the first entry.
    QCOMPARE(Editor<QComboBox>(tree, 1, 3)->currentIndex(), 0);
    QCOMPARE(tree->toolTip(), QStringLiteral("tip"));
}

void tst_PropertyWidgets::applyWritesBackThroughTheAccessors()
{
    Lines lines;
    WidgetPropertyProvider provider;
    Store(provider, Describe(lines));
    CommonData::LinesPropertiesWidget widget(nullptr, provider, 1, 1, QString());
    Editor<QSpinBox>(widget.Tree(), 0, 1)->setValue(7);
    Editor<CommonData::ColorPropertyWidget>(widget.Tree(), 0, 2)->SetColor(Qt::green);
    Editor<QComboBox>(widget.Tree(), 0, 3)->setCurrentIndex(4);
    // Up to here the edits live only in the cells; the struct still holds width 2, red and dash
    // for row 0.
    widget.Apply();
    QCOMPARE(lines.width[0], 7);
    QCOMPARE(lines.color[0], QColor(Qt::green));
    QCOMPARE(lines.type[0], coreTypePenDashDotDot);
    // Row 1 was not edited, but its type 0 was shown as index 0 and goes back as 0 + 1, the solid
    // pen.
    QCOMPARE(lines.type[1], coreTypePenSolid);
    const CommonData::LinesProperties stored = widget.GetPropertyValue<CommonData::LinesProperties>();
    QCOMPARE(stored.GetName(), QStringLiteral("Bands"));
    QCOMPARE(stored.GetLineItem(0).GetWidth(), 7);
}

void tst_PropertyWidgets::colourFlagDisablesOnlyColours()
{
    Lines lines;
    WidgetPropertyProvider provider;
    CommonData::LinesProperties property = Describe(lines);
    // Only the middle flag is off, so flags in the wrong order would show in another column.
    property.SetEditEnabled(true, false, true);
    Store(provider, property);
    CommonData::LinesPropertiesWidget widget(nullptr, provider, 1, 1, QString());
    for (int row = 0; row < 2; ++row) {
        QVERIFY(!Editor<CommonData::ColorPropertyWidget>(widget.Tree(), row, 2)->isEnabled());
        QVERIFY(Editor<QSpinBox>(widget.Tree(), row, 1)->isEnabled());
        QVERIFY(Editor<QComboBox>(widget.Tree(), row, 3)->isEnabled());
    }
}

void tst_PropertyWidgets::resetDoesNotRepeatRows()
{
    Lines lines;
    WidgetPropertyProvider provider;
    Store(provider, Describe(lines));
    CommonData::LinesPropertiesWidget widget(nullptr, provider, 1, 1, QString());
    // The object changes behind the widget's back; the 9 appears only once Reset runs the getters
    // again.
    lines.width[1] = 9;
    widget.Reset();
    // Without the clear in Reset there would be four rows, and row 1 would still show 3.
    QCOMPARE(widget.Tree()->topLevelItemCount(), 2);
    QCOMPARE(Editor<QSpinBox>(widget.Tree(), 1, 1)->value(), 9);
    // Without a property under the key the table is empty.
    WidgetPropertyProvider empty;
    CommonData::LinesPropertiesWidget none(nullptr, empty, 1, 1, QString());
    QCOMPARE(none.Tree()->topLevelItemCount(), 0);
}

void tst_PropertyWidgets::linesLeaveSettingsAlone()
{
    Lines lines;
    Common::CSettingsIO settings(Common::CSettings::Create, QStringLiteral("File"));
    // The child gives the text something to lose, so a Save or Load that empties the settings
    // would show too.
    settings.AddChild(QStringLiteral("keep"));
    QString before;
    settings.Serialize(before);
    CommonData::LinesProperties property = Describe(lines);
    property.Save(settings);
    property.Load(settings);
    QString after;
    settings.Serialize(after);
    QCOMPARE(after, before);
    WidgetPropertyProvider provider;
    // No parent is given, so the unique_ptr deletes the widget. The provider is empty, which
    // leaves the table without rows but not without its tool tip.
    std::unique_ptr<CommonData::CommonPropertyWidget> made(property.CreateWidget(nullptr, provider, 1, 1));
    // The tip goes to the title and the tree, not to the widget around them.
    QCOMPARE(made->toolTip(), QString());
    QCOMPARE(made->findChild<QTreeWidget*>()->toolTip(), QStringLiteral("IndR0002"));
}

void tst_PropertyWidgets::comboSelectsExactText()
{
    CommonData::ComboBoxPropertyWidget combo(nullptr, QStringLiteral("Kind"), QStringLiteral("tip"));
    combo.AddItems({ QStringLiteral("Simple"), QStringLiteral("Exponential") });
    combo.AddItem(QStringLiteral("Smoothed"));
    combo.SetValue(QStringLiteral("Smoothed"));
    QCOMPARE(combo.GetIndex(), 2);
    // This differs from entry 1 only in letter case, so it must not match. Coming from index 2
    // proves that the selection moves to 0 and does not just stay.
    combo.SetValue(QStringLiteral("exponential"));
    QCOMPARE(combo.GetIndex(), 0);
    QCOMPARE(combo.GetValue(), QStringLiteral("Simple"));
    QVERIFY(combo.minimumSize().width() > 0);
    combo.SetEditEnabled(false);
    QVERIFY(!combo.findChild<QComboBox*>()->isEnabled());
}

void tst_PropertyWidgets::intEditor()
{
    CommonData::IntPropertyWidget editor(
        nullptr, QStringLiteral("Period"), QStringLiteral("tip"), 14, 1, 100);
    QCOMPARE(editor.GetValue(), 14);
    // The spin box clamps to the maximum of 100 and does not refuse the value.
    editor.SetValue(500);
    QCOMPARE(editor.GetValue(), 100);
    // The new maximum first cuts the held 100 to 5, then 3 is set.
    editor.Reset(QStringLiteral("Shift"), 3, 0, 5);
    QCOMPARE(editor.GetValue(), 3);
    QCOMPARE(editor.minimumSize(), editor.size());
    editor.SetEditEnabled(false);
    QVERIFY(!editor.findChild<QSpinBox*>()->isEnabled());
}

void tst_PropertyWidgets::colourSignalsOnlyOnChange()
{
    CommonData::ColorPropertyWidget colour(nullptr, Qt::white);
    QCOMPARE(colour.size(), QSize(50, 18));
    QSignalSpy changed(&colour, &CommonData::ColorPropertyWidget::SignalColorChange);
    // The same colour as the constructor's gives no signal; the black that follows gives exactly
    // one.
    colour.SetColor(Qt::white);
    QCOMPARE(changed.count(), 0);
    colour.SetColor(Qt::black);
    QCOMPARE(changed.count(), 1);
    // The colour must also show while the window is not active.
    QCOMPARE(colour.palette().color(QPalette::Inactive, colour.backgroundRole()), QColor(Qt::black));
}

// QTEST_MAIN creates the application object, which must exist before the first QWidget.
QTEST_MAIN(tst_PropertyWidgets)
#include "tst_propertywidgets.moc"
