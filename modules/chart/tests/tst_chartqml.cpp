// qmllint over the chart's autoscroll button.
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/chart/timescale/autoscrollmodel.h"
#include "testsupport/qmllint.h"

#include <QDir>
#include <QtTest>

// The component types are registered with Gui::QmlTypes, and the two models Autoscroll.qml uses
// from C++ are described to the linter through their meta-objects.
class tst_ChartQml : public QObject
{
    Q_OBJECT
private slots:
    void lint()
    {
        // QFAIL returns from the slot, so a machine without the tool fails here before anything is
        // registered.
        if (ZqTest::QmlLint::Program().isEmpty())
            QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
        Gui::QmlTypes::RegisterComponents();
        const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
            { &AutoscrollModel::staticMetaObject, "AutoscrollModel", "QAbstractListModel", false } });
        const QString source = QStringLiteral(ZQ_CHART_QML_DIR);
        QByteArray output;
        // The linter's own output becomes the failure message.
        QVERIFY2(lint.Run({ QDir(source).filePath(QStringLiteral("Autoscroll.qml")) }, { source }, &output),
            output.constData());
    }
};

QTEST_GUILESS_MAIN(tst_ChartQml)
#include "tst_chartqml.moc"
