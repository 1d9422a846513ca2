// qmllint over the quotes table's QML documents.
#include "gui/combo/qmlcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "testsupport/qmllint.h"

#include <QDir>
#include <QtTest>

// Describes four C++ types to qmllint by their meta-objects, gathers the documents of the source
// folder and its quotes subfolder, and passes when one run over them all succeeds. A machine
// without the tool fails the test instead of skipping it.
class tst_QuotesQml : public QObject
{
    Q_OBJECT
private slots:
    void lint()
    {
        if (ZqTest::QmlLint::Program().isEmpty())
            QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
        Gui::QmlTypes::RegisterComponents();
        const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
            { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
            { &Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true },
            { &Validator::Int::staticMetaObject, "QmlIntValidator", "QIntValidator", true } });
        const QString source = QStringLiteral(ZQ_QUOTES_QML_DIR);
        const QStringList files = ZqTest::QmlLint::Documents(source)
            + ZqTest::QmlLint::Documents(source + QStringLiteral("/quotes"));
        // Proves that the folder was really read, since a short or empty list would leave little
        // to lint. The paths must have the form QDir::filePath builds.
        QVERIFY(files.contains(QDir(source).filePath(QStringLiteral("FormSettingsTable.qml"))));
        QByteArray output;
        QVERIFY2(lint.Run(files, { source }, &output), output.constData());
    }
};

QTEST_GUILESS_MAIN(tst_QuotesQml)
#include "tst_quotesqml.moc"
