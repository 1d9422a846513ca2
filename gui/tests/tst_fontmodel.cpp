/*
 * Follows font data from the table made by font::CreateManager, through Model::FontModel, to QML
 * and to the QFont that GetFontFromFontModel returns. The table and the model are set as providers
 * on a shared module, and the tests that set them reset both at the end, because one test needs
 * the module without a model. Codes cross between the model's enum and the table as plain
 * integers, so the two numberings have to agree.
 */
#include "fonts/createmanager.h"
#include "gui/models/getfontfromfontmodel.h"
#include "qmltestmodule.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

class tst_FontModel : public QObject
{
    Q_OBJECT

private slots:
    void withoutAModelFontsAreDefault();
    void codesAreTheTableCodes();
    void qmlReadsEveryElement_data();
    void qmlReadsEveryElement();
    void fontsTakeQtWeights_data();
    void fontsTakeQtWeights();
};

void tst_FontModel::withoutAModelFontsAreDefault()
{
    // Holds while no font model is set on the module, so a provider left behind by another test
    // would break it.
    QCOMPARE(Common::GetFontFromFontModel(Model::FontModel::FontTitleForm), QFont());
}

void tst_FontModel::codesAreTheTableCodes()
{
    const QMetaEnum codes = QMetaEnum::fromType<Model::FontModel::ElementCode>();
    // The table's count is one higher than the number of enum keys, so the keys run from 0 to
    // kElementCodeCount - 2.
    QCOMPARE(codes.keyCount(), font::kElementCodeCount - 1);
    // QMetaEnum lists keys in declaration order, so value i at position i rules out gaps and
    // repeated values.
    for (int i = 0; i < codes.keyCount(); ++i)
        QCOMPARE(codes.value(i), i);
    // Counts and values alone would not notice two names swapped between the enums, so two names
    // are compared directly.
    QCOMPARE(
        int(Model::FontModel::FontIdsExecutedOrdersTableLabel), int(font::FontIdsExecutedOrdersTableLabel));
    QCOMPARE(int(Model::FontModel::FontMainButtonLabel), int(font::FontMainButtonLabel));
}

void tst_FontModel::qmlReadsEveryElement_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("default") << "English";
    QTest::newRow("Chinese") << "Chinese (Simplified)";
}

// Every code a form can name, looked up from QML by name, answers the module's table.
void tst_FontModel::qmlReadsEveryElement()
{
    QFETCH(QString, language);
    // The same table is given to the module and kept here, so that what QML reads can be compared
    // with its source.
    const auto table = font::CreateManager(language);
    GetModule()->SetProvider(CModule::FontManagerType, table);
    auto model = std::make_shared<Model::FontModel>();
    GetModule()->SetProvider(CModule::FontModelType, model);

    const QMetaEnum codes = QMetaEnum::fromType<Model::FontModel::ElementCode>();
    QByteArray families, sizes, bolds, values;
    // Builds four QML array bodies side by side, one element per key. The separator is empty at i
    // = 0 and a comma afterwards, so no array starts with a comma.
    for (int i = 0; i < codes.keyCount(); ++i) {
        const QByteArray code = QByteArray("FontModel.") + codes.key(i);
        const QByteArray separator = i ? "," : "";
        families += separator + "fontModel.GetFamily(" + code + ")";
        sizes += separator + "fontModel.GetSize(" + code + ")";
        bolds += separator + "fontModel.IsBold(" + code + ")";
        values += separator + code;
    }
    // FontModel, with a capital, is the type from the ZqComponent import that supplies the code
    // names. The lower-case fontModel is the context property that answers the calls.
    const QByteArray document = "import QtQml 2.15\nimport ZqComponent 1.0\nQtObject {\n"
                                "property var families: ["
        + families + "]\nproperty var sizes: [" + sizes + "]\nproperty var bolds: [" + bolds
        + "]\nproperty var codes: [" + values + "]\n}\n";
    QQmlEngine engine;
    // Must be set before create(), which evaluates the bindings. The context does not take
    // ownership; the shared_ptr was declared before the engine and so outlives it.
    engine.rootContext()->setContextProperty(QStringLiteral("fontModel"), model.get());
    QQmlComponent component(&engine);
    component.setData(document, QUrl());
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the document does not compile, and errorString() then says which
    // name failed.
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariantList f = object->property("families").toList();
    const QVariantList s = object->property("sizes").toList();
    const QVariantList b = object->property("bolds").toList();
    const QVariantList c = object->property("codes").toList();
    QCOMPARE(c.size(), codes.keyCount());
    for (int i = 0; i < c.size(); ++i) {
        const auto code = font::elementCode(c[i].toInt());
        // Checked before the table is consulted, because a wrong code would make the next three
        // lines compare another element's entry.
        QCOMPARE(int(code), i);
        QCOMPARE(f[i].toString(), table->GetFamily(code));
        QCOMPARE(s[i].toInt(), int(table->GetSize(code)));
        QCOMPARE(b[i].toBool(), table->IsBold(code));
    }
    // Without these resets the model and table of this row would stay on the module for later
    // tests.
    GetModule()->ResetProvider(CModule::FontModelType);
    GetModule()->ResetProvider(CModule::FontManagerType);
}

void tst_FontModel::fontsTakeQtWeights_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("bold label") << int(Model::FontModel::FontStandartBoldLabel) << "DejaVu Sans" << 12
                                << true;
    QTest::newRow("title") << int(Model::FontModel::FontTitleForm) << "DejaVu Sans" << 18 << false;
    QTest::newRow("news body") << int(Model::FontModel::FontNewsBody) << "Liberation Mono" << 11 << false;
    // Even this code has to give a usable font, DejaVu Sans at 10 pixels and not bold, rather than
    // an empty one.
    QTest::newRow("no entry") << int(Model::FontModel::FontSemiboldStandartLabel) << "DejaVu Sans" << 10
                              << false;
}

void tst_FontModel::fontsTakeQtWeights()
{
    QFETCH(int, code);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    GetModule()->SetProvider(CModule::FontManagerType, font::CreateManager(QStringLiteral("English")));
    GetModule()->SetProvider(CModule::FontModelType, std::make_shared<Model::FontModel>());
    const QFont f = Common::GetFontFromFontModel(Model::FontModel::ElementCode(code));
    QCOMPARE(f.family(), family);
    QCOMPARE(f.pixelSize(), pixels);
    // The model's yes or no must become one of Qt's named weights. Comparing with Normal also
    // catches a weight in between.
    QCOMPARE(f.weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!f.italic());
    QVERIFY(!f.underline());
    GetModule()->ResetProvider(CModule::FontModelType);
    GetModule()->ResetProvider(CModule::FontManagerType);
}

QTEST_MAIN(tst_FontModel)
#include "tst_fontmodel.moc"
