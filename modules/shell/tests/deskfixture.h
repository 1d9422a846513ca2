#pragma once

// What the desk tests share: the module object on the fake core, the shell's level property
// that shows the frame tool bars at level 5, component modules played as peers of the fake
// core, a page that shows maximized frames, and an answer for the close confirmation.

#include "api/dataitemmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/qml/qmlbaseformdialog.h"
#include "modules/shell/desks/icentralwidgetpage.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QQmlContext>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

class DeskTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("DeskTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

// The shell's texts the desks and widgets show, in the zone "CTranslateMainGui".
class DeskTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (qstrcmp(context, "CTranslateMainGui") != 0)
            return QString();
        static const std::map<QByteArray, QString> texts {
            { "ma1251",
                QStringLiteral("To add a component click Add Component on the upper panel and specify the "
                               "location with another click.") },
            { "ma0013", QStringLiteral("Close \"%1\"?") },
            { "ma1271", QStringLiteral("Hide\\nthe pages") },
            { "ma1272", QStringLiteral("Expand") },
        };
        auto it = texts.find(key);
        return it == texts.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }
};

// Installs the shell's texts for the module object.
inline void InstallTranslations(DeskTranslator& translator)
{
    QCoreApplication::installTranslator(&translator);
    GetModule()->SetProvider(CModule::TranslateManagerType,
        std::make_shared<CTranslateManager>(QStringLiteral("CTranslateMainGui")));
}

// Group 0, id 6 (components may be added) is on at level 5 only.
class DeskLevels : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override
    {
        auto provider = std::make_unique<levels::BaseEventPropertyProvider>();
        provider->GetProperties().AddProperty<bool>(0, 6, level == 5);
        return provider;
    }
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override
    {
        return std::make_unique<levels::BaseEventPropertyProvider>();
    }
};

// A component module as a peer: 5003 builds a label with a child in the host, 5004 deletes it,
// 5005 sizes it, 5022 names it, 3021/3020 keep one attribute.
inline void* AddComponentPeer(ZqTest::FakeCore& core, const char* name)
{
    void* peer = core.addPeer("Windowcomponent", "QUORVEL", name);
    const QString caption = QStringLiteral("Peer %1").arg(QLatin1String(name));
    core.answer(peer, ZQ_WINDOW_COMPONENT_CREATE, [name](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* record = reinterpret_cast<zqwcCreateComponent*>(p1);
        auto* label = new QLabel(QString::fromLatin1(name), record->parentWindow);
        auto* inner = new QLabel(QStringLiteral("inner"), label);
        inner->setObjectName(QStringLiteral("inner"));
        inner->setGeometry(5, 5, 40, 20);
        label->show();
        record->component = label;
        return 0;
    });
    core.answer(peer, ZQ_WINDOW_COMPONENT_DELETE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        delete reinterpret_cast<QLabel*>(p1);
        return 0;
    });
    core.answer(peer, ZQ_WINDOW_COMPONENT_RESIZE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* label = reinterpret_cast<QLabel*>(p1);
        if (label && label->parentWidget())
            label->resize(label->parentWidget()->size());
        return 0;
    });
    core.answer(peer, ZQ_WINDOW_COMPONENT_GET_UNAME, [caption](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(reinterpret_cast<zqwcNameCompUnicode*>(p1)->name, caption);
        return 0;
    });
    auto serialize = [&core](unsigned message) {
        return [&core, message](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            auto* label = reinterpret_cast<QLabel*>(p1);
            const auto* node = reinterpret_cast<const coreSzNode*>(p2);
            CXMLWorkData data(core.handle(), node->serializer, node->node, core.send());
            if (message == CORE_SAVE_REQUEST) {
                data.writeString("Text", label->text());
                data.writeParameters();
            } else {
                label->setProperty("loaded", data.readString("Text", QString()));
            }
            return 0;
        };
    };
    core.answer(peer, CORE_SAVE_REQUEST, serialize(CORE_SAVE_REQUEST));
    core.answer(peer, CORE_LOAD_REQUEST, serialize(CORE_LOAD_REQUEST));
    return peer;
}

// Shows a maximized frame alone in place of its desk, as the main tab page does.
class TestPage : public QWidget, public Marigane::ICentralWidgetPage
{
public:
    TestPage()
        : root(new Marigane::RootMariganeSplitter(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(root);
    }
    void SetCentralWidget(Marigane::MariganeWidget* frame) override
    {
        layout()->addWidget(frame);
        frame->show();
        central = frame;
    }
    void RestoreCentralWidget(Marigane::MariganeWidget*) override
    {
        layout()->removeWidget(central);
        central = nullptr;
        root->show();
    }
    Marigane::RootMariganeSplitter* root;
    QPointer<Marigane::MariganeWidget> central;
};

// Accepts or declines the next confirmation, whatever shows it.
class ConfirmAnswer : public QObject
{
public:
    explicit ConfirmAnswer(bool accept)
        : m_accept(accept)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* form = dialog ? dialog->findChild<Gui::QmlBaseFormDialog*>() : nullptr;
            if (!form)
                return;
            m_timer.stop();
            ++asked;
            message = form->rootContext()->contextProperty(QStringLiteral("message")).toString();
            QMetaObject::invokeMethod(form, m_accept ? "Apply" : "CloseForm", Qt::QueuedConnection);
        });
        m_timer.start(20);
    }
    int asked = 0;
    QString message;

private:
    bool m_accept;
    QTimer m_timer;
};
