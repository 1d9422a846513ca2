/*
 * Fills the QML context of the product box from the shell's core, then hands the form to BaseForm.
 * The constructor registers resources and types, asks the core for a brand record through the
 * shell's send function, builds the texts, lets ReadModules turn the core's module list into row
 * objects, and calls Init last so that bindings find these names already set. The form owns the
 * row objects and deletes them in its destructor.
 */
#include "modules/shell/about/formaboutplatform.h"

#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/corerecords.h"
#include "api/moduleinfo.h"
#include "api/modulemessages.h"
#include "gui/models/qmlcursor.h"
#include "gui/quick/qmltypes.h"
#include "modules/shell/about/itemmoduleinformation.h"
#include "modules/shell/about/qmlaboutplatform.h"
#include "modules/shell/context/shellcontext.h"

#include <QQmlContext>
#include <QVariant>

#include <cstring>
#include <memory>
#include <vector>

static void InitShellQml()
{
    // Q_INIT_RESOURCE declares an external function, so it has to expand outside any namespace;
    // inside Gui the link would fail.
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

namespace {

QString Utf16(const char16_t* text, size_t units)
{
    // One unit more than the field, all zero, ends the text even when the field is full: 4 units
    // without a terminator go into a buffer of 5.
    std::vector<char16_t> copy(units + 1, 0);
    std::memcpy(copy.data(), text, units * sizeof(char16_t));
    return QString::fromUtf16(copy.data());
}

QString Local8(const char* text, size_t size)
{
    return QString::fromLocal8Bit(text, int(strnlen(text, size)));
}

} // namespace

FormAboutPlatform::FormAboutPlatform()
{
    InitShellQml();
    QmlTypes::RegisterDesktopComponents();
    QmlTypes::Register<QmlAboutPlatform>("ZqComponent", 1, 0, "QmlAboutPlatform");
    Context()->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    ShellContext* shell = ShellContext::Instance();
    auto brand = std::make_unique<csmNameCompany>();
    // Zeroed first, so that a request that is not sent leaves empty texts.
    std::memset(static_cast<void*>(brand.get()), 0, sizeof(csmNameCompany));
    if (shell && shell->GetSendFunction())
        shell->GetSendFunction()(
            shell->GetCoreHandle(), CORE_GET_CUSTOMIZE_NAME, reinterpret_cast<ZQ_WPARAM>(brand.get()), 0);
    const QString build = QString::number(shell ? shell->GetInfo().buildNumber : 0);
    // Without a shell the key stands untranslated, the program name is empty and the build is 0.
    const QString version = (shell ? shell->tr("ma0163") : QStringLiteral("ma0163")) + QLatin1Char(' ')
        + (shell ? shell->GetProgramName() : QString()) + QStringLiteral(" Build(") + build
        + QLatin1Char(')');
    Context()->setContextProperty(
        QStringLiteral("productNameInformation"), Utf16(brand->productTitle, kCsmLongText));
    Context()->setContextProperty(QStringLiteral("productVersionInformation"), version);
    Context()->setContextProperty(
        QStringLiteral("productContactInformation"), Utf16(brand->contacts, kCsmLongText));
    Context()->setContextProperty(QStringLiteral("noWarrantyInformation"), NoWarrantyText());
    Context()->setContextProperty(
        QStringLiteral("productName"), Utf16(brand->companyLegalName, kCsmShortText));
    ReadModules();
    Init(QStringLiteral("qrc:/FormAboutPlatform.qml"), QStringLiteral("formAboutPlatformModel"));
}

FormAboutPlatform::~FormAboutPlatform()
{
    qDeleteAll(m_rows);
}

QString FormAboutPlatform::NoWarrantyText()
{
    return QStringLiteral(
        "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
        "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
        "PARTICULAR PURPOSE.\nTrading on margin carries a high level of risk and may not be "
        "suitable for all investors.\nPrices and data shown may be delayed or inaccurate.");
}

void FormAboutPlatform::ReadModules()
{
    ShellContext* shell = ShellContext::Instance();
    if (!shell || !shell->GetSendFunction())
        return;
    int32_t count = 0;
    shell->GetSendFunction()(
        shell->GetCoreHandle(), CORE_GET_COUNT_MODULE_INFOS, reinterpret_cast<ZQ_WPARAM>(&count), 0);
    if (count <= 0)
        return;
    std::vector<MODULE_INFO> infos(static_cast<size_t>(count));
    // A row is made for each counted entry, so one the core leaves unwritten shows an empty name
    // and version 0.0.0.
    std::memset(static_cast<void*>(infos.data()), 0, infos.size() * sizeof(MODULE_INFO));
    coreListModuleInfo list { infos.data(), count };
    shell->GetSendFunction()(
        shell->GetCoreHandle(), CORE_GET_MODULE_INFOS, reinterpret_cast<ZQ_WPARAM>(&list), 0);
    for (const MODULE_INFO& info : infos)
        m_rows.append(new ItemModuleInformation(Local8(info.name, sizeof info.name),
            QStringLiteral("%1.%2.%3").arg(info.majorVersion).arg(info.middleVersion).arg(info.minorVersion),
            QString::number(info.buildNumber), QString::number(info.coreInterfaceVersion),
            Local8(info.description, sizeof info.description)));
    // The variant holds plain pointers, so the rows must live as long as QML may read them. The
    // early returns above leave this property unset.
    Context()->setContextProperty(QStringLiteral("listModelInformation"), QVariant::fromValue(m_rows));
}

} // namespace Gui
