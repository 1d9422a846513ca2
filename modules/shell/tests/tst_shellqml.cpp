// qmllint over every QML document of the shell.
#include "framework/module/moduleexports.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "modules/shell/about/qmlaboutplatform.h"
#include "modules/shell/login/formauthorization.h"
#include "modules/shell/models/instrumentslistitem.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/statusbar/qmlstatusbar.h"
#include "testsupport/qmllint.h"

#include <QtTest>

// The library's classes reach their module through GetModule().
ZQ_DECLARE_MODULE(ShellModule)

namespace {

const QString kQmlSource = QStringLiteral(ZQ_SHELL_QML_DIR);

} // namespace

class TestShellQml : public QObject
{
    Q_OBJECT

private slots:
    void lint();
};

void TestShellQml::lint()
{
    // QFAIL returns from the test at once, so a machine without the tool gets a plain failure, not
    // a skip, before anything is registered or linted.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    Gui::QmlTypes::RegisterComponents();
    // Each row pairs a class's meta-object with the name and the base class the lint is to know it
    // by. The base of "QmlComboBox" is given as the C++ name "Gui::QmlBaseComboBox", the class of
    // the row before it.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &MainGui::FormAuthorization::staticMetaObject, "FormAuthorization", "QObject", false },
        { &Gui::QmlStatusBar::staticMetaObject, "StatusBar", "QObject", false },
        { &Model::InstrumentsListItem::staticMetaObject, "InstrumentsListItem", "QObject", false },
        { &Gui::QmlAboutPlatform::staticMetaObject, "QmlAboutPlatform", "QQuickItem", true },
        { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
        { &Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true },
        { &Validator::Int::staticMetaObject, "QmlIntValidator", "QIntValidator", true } });
    const QStringList files = ZqTest::QmlLint::Documents(kQmlSource);
    // Stops a wrong or empty source directory from counting as a pass with no document linted.
    QVERIFY(!files.isEmpty());
    QByteArray output;
    QVERIFY2(lint.Run(files, {}, &output), output.constData());
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestShellQml)
#include "tst_shellqml.moc"
