/*
 * Registers the QML documents and C++ types that the forms import, in groups a form can ask for
 * separately. Registrations by name first look for an existing id, so the functions can be called
 * repeatedly, as each message box does with the desktop group. The groups that rely on bundled
 * documents initialise the resources first.
 */
#include "gui/quick/qmltypes.h"

#include "gui/models/fontmodel.h"
#include "gui/quick/qrangemodel.h"
#include "gui/quick/qstyleitem.h"
#include "gui/quick/qtmenu.h"
#include "gui/quick/qtmenubar.h"
#include "gui/quick/qtmenuitem.h"
#include "gui/quick/qwheelarea.h"
#include "gui/validators/double.h"
#include "gui/validators/int.h"

// Outside any namespace, as the resource initialisers are declared there.
static void InitQmlResources()
{
    // Resources linked in from a static library need this explicit call to become available;
    // repeating it does no harm.
    Q_INIT_RESOURCE(zqcomponent);
    Q_INIT_RESOURCE(qmlcache_zqcomponent);
    Q_INIT_RESOURCE(qmlforms);
    Q_INIT_RESOURCE(qmlcache_qmlforms);
}

namespace Gui::QmlTypes {

// qmlTypeId answers -1 for an unknown name, so any id from 0 up means the name is taken and the
// given address is ignored.
int RegisterDocument(const QUrl& url, const char* uri, int major, int minor, const char* name)
{
    const int id = RegisteredId(uri, major, minor, name);
    return id >= 0 ? id : qmlRegisterType(url, uri, major, minor, name);
}

void RegisterComponents()
{
    InitQmlResources();
    // Lets QML refer to the type by name, while instances have to come from C++, such as the
    // message box's "fontModel" property.
    RegisterUncreatable<Model::FontModel>(
        "ZqComponent", 1, 0, "FontModel", QStringLiteral("Object of class 'FontModel' can not be created."));
    // Each name serves twice, as the file name and as the QML type name: "SpinButton" is read from
    // qrc:/ZqComponent/SpinButton.qml.
    for (const char* name : { "StandartBaseForm", "BaseFormMessage", "CommonButton", "IconTextButton",
             "ScrollArea", "TerminalTextInput", "StandartBaseEditableComboBox", "StandartTextField",
             "SpinButton", "FrameWithToolTip", "FocusFrame" })
        RegisterDocument(QUrl(QStringLiteral("qrc:/ZqComponent/%1.qml").arg(QLatin1String(name))),
            "ZqComponent", 1, 0, name);
}

void RegisterToggleButton()
{
    // Initialised here too, so this function does not depend on RegisterComponents having run.
    InitQmlResources();
    RegisterDocument(QUrl(QStringLiteral("qrc:/ZqComponent/IconTextCheckableButton.qml")), "ZqComponent", 1,
        0, "IconTextCheckableButton");
}

void RegisterDesktopComponents()
{
    Register<QStyleItem>("QStyleItem", 1, 0, "QStyleItem");
    Register<QWheelArea>("WheelArea", 1, 0, "WheelArea");
    Register<QRangeModel>("RangeModel", 1, 0, "RangeModel");
    // The element type of a menu's item list; QML can name it only through its subclasses.
    static const int menuBaseId = qmlRegisterAnonymousType<QtMenuBase>("MenuBase", 1);
    // An anonymous type has no name that RegisteredId could look up, so the function's static
    // variable limits the registration to the first call.
    Q_UNUSED(menuBaseId);
    Register<QtMenu>("MenuBase", 1, 0, "MenuBase");
    Register<QtMenuBar>("MenuBarBase", 1, 0, "MenuBarBase");
    Register<QtMenuItem>("MenuItemBase", 1, 0, "MenuItemBase");
}

void RegisterValidators()
{
    Register<Validator::Int>("ZqComponent", 1, 0, "QmlIntValidator");
    Register<Validator::Double>("ZqComponent", 1, 0, "QmlDoubleValidator");
}

} // namespace Gui::QmlTypes
