// qmllint over the colour forms of the drawing objects.
#include "gui/combo/qmliconcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "testsupport/qmllint.h"

#include <QDir>
#include <QtTest>

class tst_DrawingQml : public QObject
{
    Q_OBJECT
private slots:
    void lint()
    {
        // A missing tool fails the test and does not skip it, so a machine without qmllint cannot
        // pass unnoticed.
        if (ZqTest::QmlLint::Program().isEmpty())
            QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
        Gui::QmlTypes::RegisterComponents();
        const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
            { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
            { &Gui::QmlIconComboBox::staticMetaObject, "QmlIconComboBox", "Gui::QmlBaseComboBox", true } });
        const QString source = QStringLiteral(ZQ_DRAWING_QML_DIR);
        const QStringList files = ZqTest::QmlLint::Documents(source);
        // The exact count catches a wrong directory, where there would be nothing to lint. Adding
        // or removing a form means changing this number.
        QCOMPARE(files.size(), 4);
        QByteArray output;
        // The collected output becomes the failure message, so the findings appear in the test
        // log.
        QVERIFY2(lint.Run(files, { source }, &output), output.constData());
    }
};

QTEST_GUILESS_MAIN(tst_DrawingQml)
#include "tst_drawingqml.moc"
