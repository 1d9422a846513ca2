/*
 * Checks the objects the GUI offers to QML: the translation and font models, the cursor helper and
 * the two list models behind combo boxes and menus. Several tests hand a C++ object to a QML
 * engine as a context property, build a small document from a string and read the results back as
 * properties; others call the C++ side directly. The services are registered once, before the
 * first test, and stay in place for the whole run. Apart from them and the process-wide QML type
 * registry, the tests build their own objects, so declaration order decides what outlives what.
 */
#include "gui/models/comboboxmodel.h"
#include "gui/models/comboboxmodelitem.h"
#include "gui/models/privatetranslate.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/quick/qrangemodel.h"
#include "qmltestmodule.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Compiles the source and creates its root object in the engine's root context, so context
// properties the document reads must be set before this call. A document that does not compile, or
// whose root type cannot be created, gives a null pointer, with the reason in error; on success
// error is overwritten too. The caller owns the object and has to let it go before the engine.
std::unique_ptr<QObject> CreateQml(QQmlEngine& engine, const QByteArray& source, QString* error = nullptr)
{
    QQmlComponent component(&engine);
    // The data gets an empty URL, so a test document can import modules by name but has no
    // location from which to find neighbouring files.
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (error)
        *error = component.errorString();
    return object;
}

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase first. A slot
// ending in _data fills the table for the slot of the same name, which then runs once for each
// row.
class tst_QmlModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translateFromQml();
    void privateTranslate_data();
    void privateTranslate();
    void fontModelFromQml();
    void fontModelBuildsFonts();
    void fontModelIsNotCreatable();
    void registrationIsOncePerProcess();
    void cursorOverItemOrForm_data();
    void cursorOverItemOrForm();
    void destroyedCursorRestoresForm();
    void comboModelAnnouncesInsertAndClear();
    void comboModelsRoles();
    void comboModelsOutsideRows_data();
    void comboModelsOutsideRows();
    void actionItems();
    void actionItemsGoWithTheirModel();
    void actionModelFromQml();

private:
    // Shared ownership of what the registration returned. Held in a member, it lasts as long as
    // the test object and so through all the slots.
    std::shared_ptr<TestFontManager> m_fonts;
};

void tst_QmlModels::initTestCase()
{
    m_fonts = RegisterQmlServices();
}

void tst_QmlModels::translateFromQml()
{
    QQmlEngine engine;
    // The context stores a bare pointer and does not own the model; the provider keeps it alive.
    engine.rootContext()->setContextProperty(
        QStringLiteral("translate"), GetModule()->GetProvider<Model::TranslateModel>().get());
    const auto object = CreateQml(engine, R"(
        import QtQml 2.15
        QtObject {
            property string key: translate.tr("ls0034")
            property string withComment: translate.tr("G0128", "title")
            property string empty: translate.tr("")
        })");
    QVERIFY(object);
    // Without a text of its own the module answers the key.
    QCOMPARE(object->property("key").toString(), QStringLiteral("ls0034"));
    // The second argument leaves no trace in the answer: a key without a text comes back alone,
    // not joined with "title".
    QCOMPARE(object->property("withComment").toString(), QStringLiteral("G0128"));
    QCOMPARE(object->property("empty").toString(), QString());
}

void tst_QmlModels::privateTranslate_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one line") << "ls0002"
                              << "ls0002";
    // The key holds a backslash and the letter n as two characters, 13 in all; the result has one
    // line feed in their place and is 12 long.
    QTest::newRow("two lines") << "first\\nsecond"
                               << "first\nsecond";
    // A backslash that is not followed by a small n stays as it is.
    QTest::newRow("backslash alone") << "a\\b"
                                     << "a\\b";
    // The match is case-sensitive, so backslash and capital N are left alone.
    QTest::newRow("capital N") << "a\\Nb"
                               << "a\\Nb";
}

void tst_QmlModels::privateTranslate()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(Private::Translate(key), text);
}

void tst_QmlModels::fontModelFromQml()
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(
        QStringLiteral("fontModel"), GetModule()->GetProvider<Model::FontModel>().get());
    QString error;
    // The lower-case fontModel is the instance from the context, while the capitalised FontModel
    // is the registered type and only supplies the enum values. Without the import those names
    // would not resolve.
    const auto object = CreateQml(engine, R"(
        import QtQuick 2.15
        import ZqComponent 1.0
        Text {
            font {
                pixelSize: fontModel.GetSize(FontModel.FontWarningLabel)
                family: fontModel.GetFamily(FontModel.FontWarningLabel)
                bold: fontModel.IsBold(FontModel.FontWarningLabel)
            }
            property int lastCode: FontModel.FontIdsExecutedOrdersTableLabel
        })",
        &error);
    QVERIFY2(object, qPrintable(error));
    const QFont font = object->property("font").value<QFont>();
    QCOMPARE(font.pixelSize(), 15);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(font.bold());
    // Pins the number behind the enum name as QML sees it; inserting a value ahead of it in the
    // enum would show up here.
    QCOMPARE(object->property("lastCode").toInt(), 150);
}

void tst_QmlModels::fontModelBuildsFonts()
{
    Model::FontModel model;
    const QFont fromModel = model.GetFont(Model::FontModel::FontStandartBoldLabel);
    QCOMPARE(fromModel.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(fromModel.pixelSize(), 14);
    QCOMPARE(fromModel.weight(), QFont::Bold);
    // False as the second argument drops the weight but not the size: the same id still gives 14
    // pixels, now with normal weight.
    const QFont unweighted = model.GetFont(Model::FontModel::FontStandartBoldLabel, false);
    QCOMPARE(unweighted.weight(), QFont::Normal);
    QCOMPARE(unweighted.pixelSize(), 14);
    QVERIFY(!unweighted.italic());
    QVERIFY(!unweighted.underline());
    const QFont plain = model.GetFont(Model::FontModel::FontStandartLabel);
    QCOMPARE(plain.weight(), QFont::Normal);
    QCOMPARE(plain.pixelSize(), 11);
}

void tst_QmlModels::fontModelIsNotCreatable()
{
    Model::FontModel model;
    QQmlEngine engine;
    QString error;
    // The document itself is valid, so the failure comes from the type being registered as
    // uncreatable, and the text checked below is the reason that reaches the engine.
    const auto object = CreateQml(engine, "import ZqComponent 1.0\nFontModel {}", &error);
    QVERIFY(!object);
    QVERIFY2(
        error.contains(QStringLiteral("Object of class 'FontModel' can not be created.")), qPrintable(error));
}

// Every module has its own copy of these classes; the first registration of a name stays.
void tst_QmlModels::registrationIsOncePerProcess()
{
    Model::ComboBoxModel first;
    const int id = qmlTypeId("ZqComponent", 1, 0, "ComboBoxModelItem");
    QVERIFY(id >= 0);
    Model::ComboBoxModel second;
    QCOMPARE(qmlTypeId("ZqComponent", 1, 0, "ComboBoxModelItem"), id);
    // A different C++ class under a name already taken gets the existing id back and replaces
    // nothing. The cast below confirms it from the QML side: the name still creates a
    // ComboBoxModelItem.
    QCOMPARE(Gui::QmlTypes::Register<QRangeModel>("ZqComponent", 1, 0, "ComboBoxModelItem"), id);

    QQmlEngine engine;
    const auto object = CreateQml(engine, "import ZqComponent 1.0\nComboBoxModelItem { text: \"x\" }");
    QVERIFY(qobject_cast<Model::ComboBoxModelItem*>(object.get()));

    Gui::QmlTypes::RegisterDesktopComponents();
    const int style = qmlTypeId("QStyleItem", 1, 0, "QStyleItem");
    Gui::QmlTypes::RegisterDesktopComponents();
    QCOMPARE(qmlTypeId("QStyleItem", 1, 0, "QStyleItem"), style);
}

void tst_QmlModels::cursorOverItemOrForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onItem");
    QTest::addColumn<int>("shape");
    QTest::newRow("hand over item") << "PointingHandCursor" << true << int(Qt::PointingHandCursor);
    QTest::newRow("beam over item") << "IBeamCursor" << true << int(Qt::IBeamCursor);
    QTest::newRow("hand over form") << "PointingHandCursor" << false << int(Qt::PointingHandCursor);
    // Qt has a wait cursor, but ChangeCursor works from names it knows, and one it does not accept
    // ends as the arrow.
    QTest::newRow("unknown name") << "WaitCursor" << false << int(Qt::ArrowCursor);
}

void tst_QmlModels::cursorOverItemOrForm()
{
    QFETCH(QString, name);
    QFETCH(bool, onItem);
    QFETCH(int, shape);
    QQuickWidget form;
    // The form is declared before the component and the root object, so both are gone before the
    // form takes down its engine and this cursor.
    auto* cursor = new QmlCursor(&form);
    form.rootContext()->setContextProperty(QStringLiteral("QmlCursor"), cursor);
    QQmlComponent component(form.engine());
    // The plain property is a bare QtObject, not a visual item. Passing it as the target stands
    // for a caller without an item, and the cursor then goes to the form.
    component.setData(R"(
        import QtQuick 2.15
        Item {
            width: 100; height: 100
            property string cursorName
            property bool onItem
            MouseArea { id: link; objectName: "link"; width: 10; height: 10 }
            property QtObject plain: QtObject {}
            function change() { QmlCursor.ChangeCursor(cursorName, onItem ? link : plain) }
        })",
        QUrl());
    std::unique_ptr<QObject> root(component.create(form.rootContext()));
    QVERIFY2(root, qPrintable(component.errorString()));
    // Both properties have to be set before change() is invoked, because the function reads them
    // at the time of the call.
    root->setProperty("cursorName", name);
    root->setProperty("onItem", onItem);
    QMetaObject::invokeMethod(root.get(), "change");
    auto* link = root->findChild<QQuickItem*>(QStringLiteral("link"));
    if (onItem) {
        QCOMPARE(int(link->cursor().shape()), shape);
        // The attribute tells whether the widget was given a cursor of its own. Comparing shapes
        // would not be enough, since a widget without one also reports a shape.
        QVERIFY(!form.testAttribute(Qt::WA_SetCursor));
    } else {
        QCOMPARE(int(form.cursor().shape()), shape);
        QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    }
}

void tst_QmlModels::destroyedCursorRestoresForm()
{
    QWidget form;
    auto* cursor = new QmlCursor(&form);
    cursor->ChangeCursor(QStringLiteral("PointingHandCursor"));
    QCOMPARE(form.cursor().shape(), Qt::PointingHandCursor);
    delete cursor;
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    // Destroyed together with the form it belongs to.
    auto* owned = new QWidget;
    // There is nothing to compare here; the test passes if the deletion runs through. The cursor's
    // destructor runs while the form is itself being destroyed, unlike the explicit delete above,
    // where the form is still whole.
    new QmlCursor(owned);
    delete owned;
}

void tst_QmlModels::comboModelAnnouncesInsertAndClear()
{
    QObject owner;
    Model::ZQComboBoxModel ids(&owner);
    auto* actions = new Model::ComboBoxModel(&owner);
    for (int i = 0; i < 3; ++i) {
        ids.AddItem(i, QStringLiteral("t%1").arg(i), QString());
        actions->AppendItem(QStringLiteral("t%1").arg(i), QString(), true, nullptr);
    }
    // The two models share only the list model base, and their adding methods differ in name and
    // arguments. The loop therefore watches signals through the base and picks the concrete call
    // by comparing pointers.
    for (QAbstractListModel* model :
        { static_cast<QAbstractListModel*>(&ids), static_cast<QAbstractListModel*>(actions) }) {
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        if (model == &ids)
            ids.AddItem(3, QStringLiteral("t3"), QString());
        else
            actions->AppendItem(QStringLiteral("t3"), QString(), true, nullptr);
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of the signal are the first and last row. With three rows present, the
        // fourth item is announced as 3 to 3.
        QCOMPARE(inserted.at(0).at(1).toInt(), 3);
        QCOMPARE(inserted.at(0).at(2).toInt(), 3);
        QCOMPARE(model->rowCount(QModelIndex()), 4);
        if (model == &ids)
            ids.Clear();
        else
            actions->Clear();
        // Clearing four rows is announced once as the range 0 to 3, not row by row.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 3);
        // Clearing an empty model must stay silent: an announced range would run from 0 to -1,
        // which is not valid for a row removal. The count therefore remains 1.
        if (model == &ids)
            ids.Clear();
        else
            actions->Clear();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model->rowCount(QModelIndex()), 0);
    }
    // Action items belong to the model's owner, not to the model.
    actions->AppendItem(QStringLiteral("kept"), QString(), true, nullptr);
    QCOMPARE(actions->get(0)->parent(), &owner);
}

void tst_QmlModels::comboModelsRoles()
{
    QObject owner;
    Model::ZQComboBoxModel ids(&owner);
    Model::ComboBoxModel actions(&owner);
    ids.AddItem(7, QStringLiteral("Red"), QStringLiteral(":/red.png"));
    actions.AppendItem(
        QStringLiteral("Close"), QStringLiteral(":/close.png"), false, nullptr, QStringLiteral("close"));
    const QModelIndex id = ids.index(0);
    const QModelIndex action = actions.index(0);
    // The role offsets are not shared by the two models: UserRole + 3 is the image here but the
    // enabled flag in the action model. QML finds the roles through roleNames(), so numbers and
    // names must change together.
    QCOMPARE(ids.data(id, Qt::UserRole + 1), QVariant(7));
    QCOMPARE(ids.data(id, Qt::UserRole + 2), QVariant(QStringLiteral("Red")));
    QCOMPARE(ids.data(id, Qt::UserRole + 3), QVariant(QStringLiteral(":/red.png")));
    QCOMPARE(actions.data(action, Qt::UserRole + 1), QVariant(QStringLiteral("Close")));
    QCOMPARE(actions.data(action, Qt::UserRole + 2), QVariant(QStringLiteral(":/close.png")));
    QCOMPARE(actions.data(action, Qt::UserRole + 3), QVariant(false));
    QCOMPARE(actions.data(action, Qt::UserRole + 4), QVariant(QStringLiteral("close")));
    // Only the custom roles are answered; the standard display role gives an invalid value, so an
    // ordinary item view would show no text.
    QVERIFY(!ids.data(id, Qt::DisplayRole).isValid());
    QVERIFY(!actions.data(action, Qt::DisplayRole).isValid());
    QCOMPARE(ids.roleNames().value(Qt::UserRole + 3), QByteArray("image"));
    QCOMPARE(actions.roleNames().value(Qt::UserRole + 3), QByteArray("enabled"));
    QCOMPARE(ids.GetItem(0), QStringLiteral("Red"));
}

void tst_QmlModels::comboModelsOutsideRows_data()
{
    QTest::addColumn<int>("row");
    // Each model holds one row, so 1 is the first row past the end.
    QTest::newRow("count") << 1;
    QTest::newRow("negative") << -1;
}

void tst_QmlModels::comboModelsOutsideRows()
{
    QFETCH(int, row);
    QObject owner;
    Model::ZQComboBoxModel ids(&owner);
    Model::ComboBoxModel actions(&owner);
    ids.AddItem(1, QStringLiteral("one"), QString());
    int clicks = 0;
    actions.AppendItem(QStringLiteral("one"), QString(), true, [&clicks] { ++clicks; });
    // Asking for a sibling outside the rows yields an invalid index, so this checks data() with an
    // invalid index, while the calls below pass the bad row number straight in.
    QVERIFY(!ids.data(ids.index(0).siblingAtRow(row), Qt::UserRole + 1).isValid());
    QVERIFY(!actions.data(actions.index(0).siblingAtRow(row), Qt::UserRole + 1).isValid());
    QCOMPARE(actions.get(row), nullptr);
    QCOMPARE(ids.GetItem(row), QString());
    QCOMPARE(actions.GetText(row), QString());
    QCOMPARE(actions.GetImage(row), QString());
    QCOMPARE(actions.GetNamAction(row), QString());
    QVERIFY(!actions.IsEnabled(row));
    actions.ItemClicked(row);
    QCOMPARE(clicks, 0);
    // The valid click shows that the callback was attached, so the zero above means the row was
    // refused and not that clicks go nowhere.
    actions.ItemClicked(0);
    QCOMPARE(clicks, 1);
}

void tst_QmlModels::actionItems()
{
    Model::ComboBoxModelItem plain(nullptr);
    QVERIFY(plain.enabled());
    QVERIFY(plain.text().isNull());
    QVERIFY(plain.image().isNull());
    QVERIFY(plain.nameAction().isNull());
    // No callback was supplied, so the call has to return without doing anything.
    plain.Clicked();
    plain.setText(QStringLiteral("Copy"));
    plain.setEnabled(false);
    QCOMPARE(plain.text(), QStringLiteral("Copy"));
    QVERIFY(!plain.enabled());
}

// A model without an owner takes its items with it; an owner takes those of its models.
void tst_QmlModels::actionItemsGoWithTheirModel()
{
    QPointer<Model::ComboBoxModelItem> orphan;
    QPointer<Model::ComboBoxModelItem> owned;
    {
        Model::ComboBoxModel alone;
        alone.AppendItem(QStringLiteral("Open"), QString(), true, nullptr);
        orphan = alone.get(0);
        // Checked while the model is alive; otherwise a get() that returned null would make the
        // later check pass without any item having been deleted.
        QVERIFY(orphan);
    }
    QVERIFY(!orphan);
    {
        QObject owner;
        // Not deleted by hand: the owner takes down the model and the item at the end of the
        // block.
        auto* model = new Model::ComboBoxModel(&owner);
        model->AppendItem(QStringLiteral("Open"), QString(), true, nullptr);
        owned = model->get(0);
        QVERIFY(owned);
    }
    QVERIFY(!owned);
}

void tst_QmlModels::actionModelFromQml()
{
    QObject owner;
    Model::ComboBoxModel actions(&owner);
    actions.AppendItem(QStringLiteral("Open"), QString(), true, nullptr, QStringLiteral("open"));
    // The second row differs from the first in name and enabled flag, so a binding that read the
    // wrong row would be noticed.
    actions.AppendItem(QStringLiteral("Delete"), QString(), false, nullptr, QStringLiteral("delete"));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("menuModel"), &actions);
    QString error;
    // Row 2 is one past the end and must reach QML as null. The delegate reads text by its role
    // name, so firstLabel is filled only if roleNames() exposes that role. The items returned by
    // get() have a parent, which keeps the QML engine from taking ownership and collecting them.
    const auto object = CreateQml(engine, R"(
        import QtQuick 2.15
        Item {
            property int rows: menuModel.count
            property string second: menuModel.get(1).nameAction
            property bool secondEnabled: menuModel.IsEnabled(1)
            property var none: menuModel.get(2)
            Repeater { id: rep; model: menuModel; Item { property string label: text } }
            property string firstLabel: rep.count > 0 ? rep.itemAt(0).label : ""
        })",
        &error);
    QVERIFY2(object, qPrintable(error));
    QCOMPARE(object->property("rows").toInt(), 2);
    QCOMPARE(object->property("second").toString(), QStringLiteral("delete"));
    QVERIFY(!object->property("secondEnabled").toBool());
    QVERIFY(object->property("none").value<QObject*>() == nullptr);
    QCOMPARE(object->property("firstLabel").toString(), QStringLiteral("Open"));
}

// Supplies main() with the application object. The test class is declared in a source file, so its
// generated meta-object code has to be included after it.
QTEST_MAIN(tst_QmlModels)
#include "tst_qmlmodels.moc"
