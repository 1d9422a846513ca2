/*
 * Builds the news widget and links its QML scene to the data behind it. The constructor creates
 * the news and instrument models, publishes them with the helper objects as context properties,
 * and then passes the QML source to Init. An instrument choice arrives as a list index and reaches
 * the news model first as an alias, then as that index. Saving, loading and language changes are
 * handed on to the model, which holds the state.
 */
#include "modules/news/windows/formnews.h"

#include "framework/module/cmodule.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/instruments/instrumentslistmodel.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/windows/newsmodel.h"
#include "services/files/desktop.h"

#include <QAction>
#include <QLayout>
#include <QQmlContext>

namespace NewsfeedModule {

namespace {
QStringList Aliases()
{
    // Without a news context the list is empty, so the form can still be built.
    auto* module = NewsContext::Instance();
    return module ? module->GetInstrumentsAliases() : QStringList();
}
} // namespace

FormNews::FormNews(QWidget* parent)
    : Gui::BaseQmlForm(parent)
{
    // The form is the model's QObject parent, so Qt deletes the model with it and the destructor
    // has nothing to release.
    m_model = new NewsModel(this);
    m_model->setObjectName(QStringLiteral("newsModel"));
    m_instruments = new Model::InstrumentsListModel(Aliases(), true, this);
    if (parent && parent->layout())
        parent->layout()->addWidget(this);
    // Kept because UpdateInstrumentsList sets a property on this context again later.
    m_context = Context();
    Gui::QmlTypes::RegisterDesktopComponents();
    Gui::QmlTypes::RegisterToggleButton();
    // QML types have to be registered before a scene that imports them is loaded, so this stays
    // ahead of Init.
    Gui::QmlTypes::Register<Gui::QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_context->setContextProperty(QStringLiteral("newsModel"), m_model);
    m_context->setContextProperty(QStringLiteral("instrumentsModel"), m_instruments);
    m_context->setContextProperty(QStringLiteral("newsFormModel"), this);
    CModule* module = GetModule();
    auto translate = module ? module->GetProvider<Model::TranslateModel>() : nullptr;
    auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    // A context property holds a bare pointer and takes no ownership. The local smart pointers end
    // with the constructor, so the provided models must be kept alive elsewhere. Without a module
    // both properties are null.
    m_context->setContextProperty(QStringLiteral("translate"), translate.get());
    m_context->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    m_context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    Init(QStringLiteral("qrc:/FormNews.qml"), QString());
}

FormNews::~FormNews() = default;

void FormNews::onCurrentInstrumentChanged(int instrumentIndex)
{
    // A negative index must not become the current instrument: the model's vote lookups take
    // negative numbers to mean "the current one".
    if (instrumentIndex < 0)
        return;
    // The name goes first, so that name and button title are already new when SetInstrument
    // signals the change of selection.
    m_model->OnCurrentInstrumentChanged(m_instruments->GetInstrument(instrumentIndex));
    m_model->SetInstrument(instrumentIndex);
}

void FormNews::SlotOnContextMenu(int, int) { }

void FormNews::SlotOnLanguageChange(QAction* action)
{
    // An action whose data holds no number selects language 0, as QVariant::toInt then returns 0.
    if (action)
        m_model->SetLanguage(action->data().toInt());
}

void FormNews::OpenLink(const QString& link)
{
    QString url = link;
    // The ampersand entity is decoded last, so that text is decoded one level only: "&amp;lt;"
    // ends as "&lt;". Decoded first, it would turn into "&lt;" and then wrongly into "<".
    url.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    Common::OpenBrowser(url);
}

void FormNews::Save(CXMLWorkData& node) const
{
    m_model->Save(node);
}

void FormNews::Load(const CXMLWorkData& node)
{
    m_model->Load(node);
}

void FormNews::UpdateInstrumentsList()
{
    if (!m_instruments)
        return;
    m_instruments->Update(Aliases());
    // The pointer is unchanged, but setting the property again makes QML bindings on that name
    // evaluate anew.
    m_context->setContextProperty(QStringLiteral("instrumentsModel"), m_instruments);
}

} // namespace NewsfeedModule
