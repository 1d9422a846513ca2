/*
 * Holds a module's own settings, answers the messages that read or change them, and saves and
 * loads them in two ways: through the core's XML serializer and through CSettings. Both write one
 * item per property with group, id, type code and value text, under a node named after the module.
 * Single changes and loaded items go through SetProperty, which notifies the provider; an event
 * provider's signal is then passed on as this manager's own. A whole replacement container is
 * compared with the old one to find what to announce.
 */
#include "framework/levels/propertymanager.h"

#include "api/mainwindowmessages.h"
#include "api/xmlrecords.h"
#include "common/settings/csettings.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/xml/cxmlworkdata.h"

#include <QColor>

#include <boost/lexical_cast.hpp>

#include <string>

namespace levels {

namespace {

// The type codes of the properties file (the compiler's names of the types on the platform the
// format was made on).
QString TypeCode(const std::any& value)
{
    // An empty value gets its own code, which neither loader turns into a value, so it comes back
    // empty.
    if (!value.has_value())
        return QStringLiteral("v");
    const std::type_info& type = value.type();
    if (type == typeid(int))
        return QStringLiteral("i");
    if (type == typeid(double))
        return QStringLiteral("d");
    if (type == typeid(bool))
        return QStringLiteral("b");
    if (type == typeid(std::string))
        return QStringLiteral("Ss");
    if (type == typeid(QString))
        return QStringLiteral("7QString");
    // Any other type gets the compiler's own name, which can differ between compilers.
    return QString::fromLatin1(type.name());
}

// The value as text; false for a type that has no text form.
bool ValueText(const std::any& value, bool boolAsDigit, QString& out)
{
    // Seventeen significant digits let a double survive the trip through text unchanged. The flag
    // chooses between 1/0 and true/false because the two loaders parse booleans differently.
    const std::type_info& type = value.type();
    if (type == typeid(int))
        out = QString::number(std::any_cast<int>(value));
    else if (type == typeid(double))
        out = QString::number(std::any_cast<double>(value), 'g', 17);
    else if (type == typeid(bool))
        out = boolAsDigit ? QString(std::any_cast<bool>(value) ? "1" : "0")
                          : QString(std::any_cast<bool>(value) ? "true" : "false");
    else if (type == typeid(std::string))
        out = QString::fromStdString(std::any_cast<std::string>(value));
    else if (type == typeid(QString))
        out = std::any_cast<QString>(value);
    else
        return false;
    return true;
}

QByteArray ModuleNodeName()
{
    // The name is also the node name in both formats, so saving and loading must run under the
    // same module name.
    CModule* module = GetModule();
    return module ? module->GetModuleName().toLatin1() : QByteArray();
}

} // namespace

PropertyManager::PropertyManager(std::shared_ptr<const BasePropertyProviderFactory> factory)
    : BasePropertyManager(std::move(factory), PropertyManagerKind)
{
    if (Factory())
        SetProvider(Factory()->CreatePropertyProvider());
    // Only an event provider has a signal to connect; with another provider, changes are stored
    // without PropertyChanged being emitted.
    if (auto* events = dynamic_cast<BaseEventPropertyProvider*>(GetProvider()))
        connect(
            events, &BaseEventPropertyProvider::PropertyChanged, this, &PropertyManager::OnPropertyChanged);
}

void PropertyManager::OnPropertyChanged(int group, int id)
{
    emit PropertyChanged(group, id);
}

int PropertyManager::ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    switch (message) {
    case CORE_GET_MODULE_PROPERTY:
    case MWI_GET_MAIN_PROPERTY_CONTAINER:
        return MessageGetModuleProperty(p1, p2);
    case CORE_SET_MODULE_PROPERTY:
        return MessageSetModuleProperty(p1, p2);
    case CORE_PROPERTY_SERIALIZE:
    case MWI_PROPERTIES_SERIALIZE:
        return MessageCorePropertySerialize(p1, p2);
    case CORE_GET_PROPERTY_CONTAINER:
        // Hands out the address of the live container, not a copy, so edits made through it bypass
        // the change notification.
        if (p1)
            *reinterpret_cast<PropertyContainer**>(p1)
                = GetProvider() ? &GetProvider()->GetProperties() : nullptr;
        return 0;
    case CORE_SET_PROPERTY_CONTAINER:
        // Here the parameter is the container's address itself, while the get message takes the
        // address of a pointer to fill.
        if (!p1)
            return 1;
        if (GetProvider())
            ReplaceProperties(*reinterpret_cast<const PropertyContainer*>(p1));
        return 0;
    default:
        return 0;
    }
}

void PropertyManager::ReplaceProperties(const PropertyContainer& replacement)
{
    PropertyContainer& held = GetProvider()->GetProperties();
    // The old values must be copied before the assignment, or there would be nothing left to
    // compare with. The caller has already checked that a provider exists.
    const PropertyContainer before = held;
    held = replacement;
    // The settings window hands the whole container back: what it changed is announced as a
    // single change is, so that what shows a setting follows at once.
    for (const auto& entry : held.GetPropertyList()) {
        const Property& now = entry.second;
        const Property old = before.Get(now.GetGroup(), now.GetId());
        QString oldText;
        QString newText;
        // Type codes are compared first, so an int 5 replaced by a double 5 counts as a change
        // although both texts are "5". A key that was absent before compares as the int -1 of the
        // dummy.
        const bool same = TypeCode(old.GetValue()) == TypeCode(now.GetValue())
            && ValueText(old.GetValue(), false, oldText) == ValueText(now.GetValue(), false, newText)
            && oldText == newText;
        // All new values are already in place at the first notification, so a listener may read
        // other settings too.
        if (!same)
            GetProvider()->OnPropertyChanged(now.GetGroup(), now.GetId());
    }
}

int PropertyManager::MessageCorePropertySerialize(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // Both records are required: the first gives the serializer and its node, the second tells
    // saving from loading. A missing record, module, send function or node answers 1.
    if (!p1 || !p2)
        return 1;
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return 1;
    const auto* ref = reinterpret_cast<const coreSzNode*>(p1);
    const auto* kind = reinterpret_cast<const SerializeType*>(p2);
    CXMLWorkData root(module->GetCoreHandle(), ref->serializer, ref->node, module->GetSendFunction());
    std::unique_ptr<CXMLWorkData> node(root.createNode(ModuleNodeName().constData(), 0));
    if (!node)
        return 1;
    if (kind->save) {
        node->clearNode();
        SavePropertyContainer(*node);
        node->writeParameters();
        return 0;
    }
    // Without a provider there is nothing to load into, which counts as success.
    if (!GetProvider())
        return 0;
    for (std::unique_ptr<CXMLWorkData> item(node->getFirstNode("item")); item;
         item.reset(node->getNextNode())) {
        // Load accepts only keys already in the container, so this loop changes values but adds no
        // new properties.
        const Property loaded = Load(GetProvider()->GetProperties(), *item);
        // An item of a key the module does not have gives the dummy, which is not kept: it
        // would sit in the container with no value among the module's typed properties.
        if (!loaded.IsDummy())
            SetProperty(loaded);
    }
    return 0;
}

void PropertyManager::SavePropertyContainer(CXMLWorkData& node) const
{
    if (!GetProvider())
        return;
    for (const auto& entry : GetProvider()->GetProperties().GetPropertyList()) {
        if (entry.second.IsDummy())
            continue;
        std::unique_ptr<CXMLWorkData> item(node.createNode("item", 1));
        if (item)
            Save(entry.second, *item);
    }
}

void PropertyManager::Save(const Property& property, CXMLWorkData& item)
{
    if (property.IsDummy())
        return;
    item.writeInteger("group", property.GetGroup());
    item.writeInteger("id", property.GetId());
    item.writeString("type", TypeCode(property.GetValue()));
    QString text;
    // A value without a text form is saved with its type code but no value entry.
    if (property.GetValue().has_value() && ValueText(property.GetValue(), false, text))
        item.writeString("value", text);
    item.writeParameters();
}

Property PropertyManager::Load(const PropertyContainer& defaults, CXMLWorkData& item)
{
    const int group = item.readInteger("group", -1);
    const int id = item.readInteger("id", -1);
    const QString type = item.readString("type", QStringLiteral("int"));
    const QString text = item.readString("value", QString());
    // The container serves as the list of known keys; its present values are not used.
    if (!defaults.IsExist(group, id))
        return Property();
    // The saved type code alone decides how the text is parsed. A code not handled below leaves
    // the value empty, and such a property reads as the caller's default.
    std::any value;
    if (type == QLatin1String("b")) {
        // Matches the "true" that Save writes, in any letter case; every other text, "1" included,
        // gives false.
        value = text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    } else if (type == QLatin1String("i")) {
        bool ok = false;
        const int number = text.toInt(&ok);
        // Text that is not a whole int, such as "abc" or "1.5", gives 0 and not the module's
        // default.
        value = ok ? number : 0;
    } else if (type == QLatin1String("d")) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        value = ok ? number : 0.0;
    } else if (type == QLatin1String("7QString")) {
        value = text;
    }
    return Property(group, id, value);
}

void PropertyManager::Serialize(Common::CSettings& settings, int save)
{
    const QString name = QString::fromLatin1(ModuleNodeName());
    if (save) {
        // Without a provider no module node is added to the settings.
        if (!GetProvider())
            return;
        Common::CSettings node = settings.AddChild(name);
        for (const auto& entry : GetProvider()->GetProperties().GetPropertyList()) {
            const Property& property = entry.second;
            Common::CSettings item = node.AddChild(QStringLiteral("item"));
            item.SetAttribute(QStringLiteral("group"), QString::number(property.GetGroup()));
            item.SetAttribute(QStringLiteral("id"), QString::number(property.GetId()));
            item.SetAttribute(QStringLiteral("type"), TypeCode(property.GetValue()));
            QString text;
            // Booleans are written as 1 or 0 here, because MakeProperty reads them with
            // lexical_cast, which rejects "true" and "false".
            if (property.GetValue().has_value())
                ValueText(property.GetValue(), true, text);
            item.SetAttribute(QStringLiteral("value"), text);
        }
        return;
    }
    // The cast selects the const overload of GetChild, as loading only reads the settings.
    const Common::CSettings node = static_cast<const Common::CSettings&>(settings).GetChild(name);
    for (Common::CSettings item = node.GetFirstChild(); !item.IsDummy(); item = item.GetNextSibling()) {
        const Property property = MakeProperty(item);
        // MakeProperty does not check the key against the container, so an item can add a property
        // here, unlike in the XML path. Without a provider SetProperty drops it.
        if (!property.IsDummy())
            SetProperty(property);
    }
}

Property PropertyManager::MakeProperty(const Common::CSettings& item)
{
    auto number = [&](const char* name) {
        const QString text = item.GetAttribute(QString::fromLatin1(name));
        // A missing or empty attribute counts as 0; other text that is not an int makes
        // lexical_cast throw.
        return text.isEmpty() ? 0 : boost::lexical_cast<int>(text.toStdString());
    };
    const int group = number("group");
    const int id = number("id");
    const QString type = item.GetAttribute(QStringLiteral("type"));
    const std::string text = item.GetAttribute(QStringLiteral("value")).toStdString();
    std::any value;
    // The casts below throw boost::bad_lexical_cast on text that does not fit the type, empty text
    // included, and the exception leaves Serialize with the earlier items already applied.
    if (type == QLatin1String("b"))
        value = boost::lexical_cast<bool>(text);
    else if (type == QLatin1String("i"))
        value = boost::lexical_cast<int>(text);
    else if (type == QLatin1String("d"))
        value = boost::lexical_cast<double>(text);
    else if (type == QLatin1String("7QString"))
        value = QString::fromStdString(text);
    return Property(group, id, value);
}

} // namespace levels
