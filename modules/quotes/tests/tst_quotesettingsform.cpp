/*
 * Checks that the settings form edits working copies of a settings model and a column model, and
 * that the originals change only when the form is applied. Each test gets a new view, both models
 * and a form from init, and cleanup takes them down in reverse. Edits are made through the form's
 * working accessors or through QML items found by object name. The results are then read from the
 * working copies, the originals and the signal spies. The core is initialised once, before the
 * first form is built.
 */
#include "gui/models/getfontfromfontmodel.h"
#include "modules/quotes/settings/formsettingstable.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"
#include "modules/quotes/tests/quotesexports.h"
#include "modules/quotes/view/table.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QColorDialog>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Answers the next modal colour dialog once it is up.
void WhenColorDialogShows(std::function<void(QColorDialog*)> answer)
{
    // The timer has no parent and deletes itself only after it has met a dialog, so each call must
    // be followed by the opening of one colour dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // With no modal widget, or one of another type, the cast gives null and the next tick
        // tries again. The ticks keep coming while the dialog is open because its nested event
        // loop runs timers.
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            // Stopping comes before the answer so that no further tick can answer the same dialog
            // twice. Deletion is deferred because the timer is still emitting the signal that runs
            // this lambda.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}
} // namespace

// The appearance settings form offscreen, over a table's settings and column choices.
class tst_QuoteSettingsForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ::Initialize(m_core.send(), m_core.handle(), nullptr); }
    void init()
    {
        // The order matters: the column model is filled from the view, and the form is handed both
        // models by reference, so they must exist before it and outlive it.
        m_view = std::make_unique<components::Table>(nullptr, nullptr);
        m_settings = std::make_unique<Gui::FormSettingsTableModel>();
        m_columns = std::make_unique<Table::SignalizationAboutChangesModel>();
        m_columns->Initialize(m_view.get());
        // As a loaded table has them: the description font follows the table font.
        m_settings->setTableDescriptionFont(m_settings->tableFont());
        m_form = std::make_unique<Gui::FormSettingsTable>(*m_settings, *m_columns, nullptr);
        m_form->resize(400, 643);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup()
    {
        // The form goes first, while the models it refers to still exist.
        m_form.reset();
        m_columns.reset();
        m_settings.reset();
        m_view.reset();
    }

    void loadsWithoutErrors()
    {
        QCOMPARE(m_form->status(), QQuickWidget::Ready);
        // value(0) is defined for an empty list as well, so building the message is harmless when
        // there are no errors.
        QVERIFY2(m_form->errors().isEmpty(), qPrintable(m_form->errors().value(0).toString()));
        QCOMPARE(m_form->rootObject()->width(), 400.0);
        QCOMPARE(m_form->rootObject()->height(), 643.0);
        auto* rows = Find("tableRows");
        QVERIFY(rows);
        // Eleven is also the row count of the column model. The count is polled, so rows that
        // appear a little after loading are accepted.
        QTRY_COMPARE(rows->property("count").toInt(), 11);
    }

    void applyCopiesBackOnlyRealChanges()
    {
        QSignalSpy accepted(m_form.get(), &Gui::BaseQmlForm::Accept);
        // The spies watch the original settings, not the working copy, so they count only what an
        // apply writes back.
        QSignalSpy background(m_settings.get(), &Gui::FormSettingsTableModel::backgroundColorChanged);
        QSignalSpy font(m_settings.get(), &Gui::FormSettingsTableModel::tableFontChanged);
        QSignalSpy description(m_settings.get(), &Gui::FormSettingsTableModel::tableDescriptionFontChanged);
        m_form->WorkingSettings().setBackgroundColor(Qt::yellow);
        m_form->WorkingSignalization().SetIsVisible(3, false);
        // Until the click both edits live in the working copies alone: column 3 is still visible
        // and the background still white.
        QVERIFY(m_columns->IsVisible(3));
        QCOMPARE(m_settings->backgroundColor(), QColor(Qt::white));
        Click("applyButton");
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(m_settings->backgroundColor(), QColor(Qt::yellow));
        QCOMPARE(background.count(), 1);
        // Neither font was edited, so applying must not emit their signals. Counts cannot be
        // negative, so a sum of 0 means both are 0.
        QCOMPARE(font.count() + description.count(), 0);
        QVERIFY(!m_columns->IsVisible(3));
        // Hiding a column clears its flag but keeps its row, hence still 11.
        QCOMPARE(m_columns->rowCount(), 11);
    }

    void cancelAndEscapeChangeNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel") << false;
        QTest::newRow("escape") << true;
    }
    void cancelAndEscapeChangeNothing()
    {
        QFETCH(bool, escape);
        QSignalSpy rejected(m_form.get(), &Gui::BaseQmlForm::Reject);
        QSignalSpy accepted(m_form.get(), &Gui::BaseQmlForm::Accept);
        // Both edits differ from what the originals hold, true and 3, so a copy back by mistake
        // would show in the checks below.
        m_form->WorkingSettings().setShowEmptyRow(false);
        m_form->WorkingSignalization().SetSignalizationType(1, 1);
        if (escape) {
            // The Escape key is handled through QML focus, which needs an active window.
            // Activation may take some turns of the event loop, so the focus is polled before the
            // key is sent.
            m_form->activateWindow();
            m_form->setFocus();
            m_form->rootObject()->forceActiveFocus();
            QTRY_VERIFY(m_form->rootObject()->hasActiveFocus());
            QTest::keyClick(m_form.get(), Qt::Key_Escape);
        } else {
            Click("cancelButton");
        }
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(m_settings->showEmptyRow());
        QCOMPARE(m_columns->GetSignalizationType(1), 3);
        // Enter has no handler.
        QTest::keyClick(m_form.get(), Qt::Key_Return);
        QCOMPARE(accepted.count(), 0);
    }

    void tableFontSetsTheDescriptionFont()
    {
        const QStringList& families = Gui::FormSettingsTable::FontFamilies();
        QVERIFY(families.size() >= 2);
        const int current = families.indexOf(m_form->WorkingSettings().tableFont().family());
        // Picks any family but the current one: index 0 gives 1, and index 4 gives 0. That is why
        // at least two families are required.
        const int other = current == 0 ? 1 : 0;
        QObject* combo = Find("tableFontFamily");
        QVERIFY(combo);
        QCOMPARE(combo->property("indexSelected").toInt(), current);
        QVERIFY(combo->setProperty("indexSelected", other));
        QCOMPARE(m_form->WorkingSettings().tableFont().family(), families[other]);
        QCOMPARE(m_form->WorkingSettings().tableDescriptionFont().family(), families[other]);
        // The original keeps its old family because nothing has been applied.
        QCOMPARE(m_settings->tableFont().family(), families.value(current));

        QObject* size = Find("tableFontSize");
        QVERIFY(size);
        // A QML function takes its arguments as QVariant, so the 20 has to be wrapped or the call
        // finds no match.
        QVERIFY(QMetaObject::invokeMethod(size, "setValue", Q_ARG(QVariant, 20)));
        QCOMPARE(m_form->WorkingSettings().tableFont().pixelSize(), 20);
        QCOMPARE(m_form->WorkingSettings().tableDescriptionFont().pixelSize(), 20);
    }

    void sizesStayBetween8And72_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("kept");
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("72") << 72 << 72;
        // Values outside the range are refused, not clamped: 7 leaves the earlier 30 in place,
        // where clamping would have given 8.
        QTest::newRow("7") << 7 << 30;
        QTest::newRow("73") << 73 << 30;
    }
    void sizesStayBetween8And72()
    {
        QFETCH(int, size);
        QFETCH(int, kept);
        QObject* spin = Find("headingFontSize");
        // 30 lies inside the range and differs from every tested size, so a refused value can be
        // told from an accepted one.
        QVERIFY(QMetaObject::invokeMethod(spin, "setValue", Q_ARG(QVariant, 30)));
        QVERIFY(QMetaObject::invokeMethod(spin, "setValue", Q_ARG(QVariant, size)));
        QCOMPARE(m_form->WorkingSettings().tableHeadingFont().pixelSize(), kept);
        // The field's validator takes whole numbers in the range only.
        QObject* field = spin->findChild<QObject*>(QStringLiteral("spinField"));
        QVERIFY(field);
        auto* input = qvariant_cast<QObject*>(field->property("input"));
        QVERIFY(input);
        input->setProperty("text", QString::number(size));
        QCOMPARE(input->property("acceptableInput").toBool(), size >= 8 && size <= 72);
        QObject* up = spin->findChild<QObject*>(QStringLiteral("spinUp"));
        QObject* down = spin->findChild<QObject*>(QStringLiteral("spinDown"));
        // The buttons follow the kept value, not the attempted one. At 72 only down is enabled, at
        // 8 only up, and after a refused 73 the value is 30 and both are.
        QCOMPARE(up->property("enabled").toBool(), kept < 72);
        QCOMPARE(down->property("enabled").toBool(), kept > 8);
    }

    void colourDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled keeps the colour") << false;
        QTest::newRow("chosen colour") << true;
    }
    void colourDialog()
    {
        QFETCH(bool, accept);
        QString title;
        // The answer must be armed before SelectNewColor, which returns only after the dialog has
        // closed. The title is captured by reference and outlives that call.
        WhenColorDialogShows([accept, &title](QColorDialog* dialog) {
            title = dialog->windowTitle();
            if (accept) {
                dialog->setCurrentColor(Qt::blue);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        const QColor result = m_form->SelectNewColor(Qt::green);
        QCOMPARE(title, QStringLiteral("Color dialog"));
        QCOMPARE(result, accept ? QColor(Qt::blue) : QColor(Qt::green));
    }

    void fontLookups()
    {
        QCOMPARE(m_form->GetFontIndexByFamily(QStringLiteral("No such family")), -1);
        const QString standard = Common::GetFontFromFontModel(Model::FontModel::FontStandartLabel).family();
        // Both ends are tried, -1 and the index just past the last family, and each falls back to
        // the family of the standard label font.
        QCOMPARE(m_form->GetFontFamilyByIndex(-1), standard);
        QCOMPARE(m_form->GetFontFamilyByIndex(int(Gui::FormSettingsTable::FontFamilies().size())), standard);
    }

private:
    // Searches all descendants of the root item by object name and returns null when there is
    // none.
    QObject* Find(const char* name) const
    {
        return m_form->rootObject()->findChild<QObject*>(QLatin1String(name));
    }
    // Emits the button's clicked signal directly, so neither position nor focus matters. A failed
    // check here records the failure but returns only from this helper, not from the calling test.
    void Click(const char* name) const
    {
        QObject* button = Find(name);
        QVERIFY(button);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }

    // Members are destroyed in reverse order, so the core outlives the view, the models and the
    // form.
    ZqTest::FakeCore m_core;
    std::unique_ptr<components::Table> m_view;
    std::unique_ptr<Gui::FormSettingsTableModel> m_settings;
    std::unique_ptr<Table::SignalizationAboutChangesModel> m_columns;
    std::unique_ptr<Gui::FormSettingsTable> m_form;
};

QTEST_MAIN(tst_QuoteSettingsForm)
#include "tst_quotesettingsform.moc"
