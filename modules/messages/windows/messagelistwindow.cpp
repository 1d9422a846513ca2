/*
 * Ties the QML mailbox form to the account's message list, the storage client and the show policy.
 * The form reads the properties and calls the slots; marks and deletes go to the client, whose
 * signals bring new messages and status changes into m_list, and the list's own signals refresh
 * the labels and the count. The "selectAllCheckBox" item and the rows' checks drive each other,
 * with m_skipNextCheckAll stopping one change from echoing back as another.
 */
#include "modules/messages/windows/messagelistwindow.h"

#include "framework/module/cmodule.h"
#include "framework/tips/messagelistviewmodel.h"
#include "framework/tips/messageviewmodel.h"
#include "gui/combo/qmlcontextmenu.h"
#include "gui/models/comboboxmodel.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/messages/policy/showmessagepolicy.h"
#include "modules/messages/windows/messagepageguard.h"
#include "modules/messages/windows/storetext.h"
#include "services/web/qmlwebview.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <vector>

namespace MsgGui {

namespace {
void Log(const QString& text)
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeError, LogLevel4, text);
}
} // namespace

// Without a client an empty list stands in, so the form still opens. The policy is held by
// reference and the client by plain pointer, so both must outlive the window.
MessageListWindow::MessageListWindow(QWidget* parent, Msg::MessageStorageClient* client,
    Msg::ShowMessagePolicy& policy, const QString& account, const QStringList& servers)
    : Gui::BaseQmlForm(parent)
    , m_list(client ? client->GetMessageList(account) : std::make_shared<Msg::MessageListViewModel>())
    , m_client(client)
    , m_policy(policy)
    , m_menu(std::make_unique<Model::ComboBoxModel>())
    , m_servers(servers)
{
    if (client) {
        connect(client, &Msg::MessageStorageClient::messageAdded, this, &MessageListWindow::messageAdded);
        connect(client, &Msg::MessageStorageClient::messageStatusChanged, this,
            &MessageListWindow::messageStatusChanged);
    }
    connect(m_list.get(), &Msg::MessageListViewModel::unreadMessagesCountChanged, this,
        &MessageListWindow::unreadMessagesCountChanged);
    connect(m_list.get(), &Msg::MessageListViewModel::SelectedIndexChanged, this,
        &MessageListWindow::OnSelectedIndexChanged);
    // Second use of the same signal: the connection above makes the form read its label again,
    // this one sends the count out as text for the dialog's title.
    connect(m_list.get(), &Msg::MessageListViewModel::unreadMessagesCountChanged, this,
        &MessageListWindow::onCountMessagesChanged);
    Common::QmlWebView::RegisterTypes();
    Gui::QmlTypes::Register<Gui::QmlContextMenu>("ZqComponent", 1, 0, "QmlContextMenu");
    // The form names its fonts as FontModel.<element>, with or without a model to answer them.
    Gui::QmlTypes::RegisterUncreatable<Model::FontModel>(
        "ZqComponent", 1, 0, "FontModel", QStringLiteral("Object of class 'FontModel' can not be created."));
    CModule* module = GetModule();
    Context()->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    if (module) {
        if (auto translate = module->GetProvider<Model::TranslateModel>())
            Context()->setContextProperty(QStringLiteral("translate"), translate.get());
        if (auto fonts = module->GetProvider<Model::FontModel>())
            Context()->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    }
    Context()->setContextProperty(QStringLiteral("messageContextMenuModel"), m_menu.get());
    Context()->setContextProperty(QStringLiteral("myModel"), m_list.get());
    // Comes after the registrations and context properties, because the form's imports and
    // bindings look them up while it loads.
    Init(QStringLiteral("qrc:/MessageListWindow.qml"), QStringLiteral("MsgListWnd"));
    // Row 0 is asked for even when the list is empty; Selected() then answers null.
    m_list->SetSelectedIndex(0);
}

MessageListWindow::~MessageListWindow() = default;

Msg::MessageViewModel* MessageListWindow::Selected() const
{
    const int row = m_list->GetSelectedIndex();
    // The index alone does not prove that a row exists: with an empty list, index 0 fails the test
    // 0 >= 0 and gives null.
    if (row < 0 || row >= m_list->rowCount())
        return nullptr;
    return m_list->GetItem(row);
}

void MessageListWindow::CloseWindow()
{
    emit Reject();
}

void MessageListWindow::MarkSelected(bool read)
{
    Msg::MessageViewModel* message = Selected();
    if (!message || !m_client)
        return;
    // An unchanged mark asks the store nothing.
    if (message->IsRead() != read)
        m_client->ChangeStatus(*message, read);
    const MessageType type = message->GetMessageType();
    // Writes the type's present choice back unchanged. The second argument is the ignore flag, as
    // in setIgnoreMessages.
    m_policy.SetShowMessageByType(type, m_policy.IsIgnoreMessageByType(type));
    emit ignoreMessagesChanged();
}

void MessageListWindow::MarkSelectedMessageRead()
{
    MarkSelected(true);
}

void MessageListWindow::MarkSelectedMessageUnread()
{
    MarkSelected(false);
}

bool MessageListWindow::Delete(Msg::MessageViewModel* message)
{
    // Lets callers pass on a failed lookup from Selected() or GetMessage() unchecked.
    if (!message)
        return false;
    if (!m_client || !m_client->DeleteMessage(*message)) {
        Log(QStringLiteral("Message store: message %1 was not deleted").arg(message->GetId()));
        return false;
    }
    // The row goes only after the store has deleted the message, so the list does not lose one
    // that is still stored.
    m_list->DeleteMessage(message);
    return true;
}

void MessageListWindow::DeleteSelectedMessage()
{
    Delete(Selected());
}

void MessageListWindow::DeleteCheckedMessages()
{
    // Ids are collected before anything is deleted, since each delete shifts the rows below it:
    // with row 1 gone, the old row 2 is row 1. A message the store refuses to delete does not stop
    // the others.
    std::vector<int> ids;
    for (int row = m_list->rowCount() - 1; row >= 0; --row)
        if (Msg::MessageViewModel* message = m_list->GetItem(row); message && message->IsChecked())
            ids.push_back(message->GetId());
    for (int id : ids)
        Delete(m_list->GetMessage(id));
}

void MessageListWindow::UpdateMessageMenuModel()
{
    const bool selected = Selected() != nullptr;
    // Without clearing, each call would add the three items again. They are rebuilt so that they
    // carry the present selection state; "Open" marks the message read.
    m_menu->Clear();
    m_menu->AppendItem(
        StoreText("ms0008", "Open"), QString(), selected, [this] { MarkSelectedMessageRead(); },
        QStringLiteral("NoName"));
    m_menu->AppendItem(
        StoreText("ms0007", "Mark as unread"), QString(), selected, [this] { MarkSelectedMessageUnread(); },
        QStringLiteral("NoName"));
    m_menu->AppendItem(
        StoreText("ms0002", "Remove"), QString(), selected, [this] { DeleteSelectedMessage(); },
        QStringLiteral("NoName"));
}

void MessageListWindow::OnMessageMenuItemClicked(int itemIndex)
{
    m_menu->ItemClicked(itemIndex);
}

void MessageListWindow::SetCheckedMessage(int id, bool checked)
{
    m_list->SetChecked(id, checked);
    SyncSelectAll();
}

// Makes the select-all box follow the rows: checked when there is at least one row and all are
// checked. With two of three rows checked, a checked box is cleared, and the skip flag keeps that
// from clearing the two rows as well.
void MessageListWindow::SyncSelectAll()
{
    QQuickItem* root = rootObject();
    QObject* box = root ? root->findChild<QObject*>(QStringLiteral("selectAllCheckBox")) : nullptr;
    if (!box)
        return;
    // A skip left from an earlier change is dropped, or it would swallow the user's next click on
    // the box.
    m_skipNextCheckAll = false;
    bool all = m_list->rowCount() > 0;
    for (int row = 0; row < m_list->rowCount() && all; ++row)
        all = m_list->GetItem(row)->IsChecked();
    const bool boxChecked = box->property("isChecked").toBool();
    if (all != boxChecked) {
        // Set before the property, as the form's handler may call checkAllMessages while
        // setProperty is still running.
        m_skipNextCheckAll = true;
        box->setProperty("isChecked", all);
    }
}

void MessageListWindow::checkAllMessages(bool check)
{
    // The box was changed by code and not by the user, so the rows keep their checks; the flag
    // covers one call.
    if (m_skipNextCheckAll) {
        m_skipNextCheckAll = false;
        return;
    }
    for (int row = 0; row < m_list->rowCount(); ++row) {
        Msg::MessageViewModel* message = m_list->GetItem(row);
        if (message->IsChecked() != check)
            m_list->SetChecked(message->GetId(), check);
    }
}

void MessageListWindow::messageAdded(Msg::MessageStorageClient::ViewModels& messages)
{
    for (const auto& message : messages)
        if (message)
            m_list->AddMessage(*message);
    QQuickItem* root = rootObject();
    QObject* box = root ? root->findChild<QObject*>(QStringLiteral("selectAllCheckBox")) : nullptr;
    if (box && box->property("isChecked").toBool()) {
        // The box is cleared because of the new arrivals, while rows checked earlier stay checked
        // for DeleteCheckedMessages.
        m_skipNextCheckAll = true;
        box->setProperty("isChecked", false);
    }
}

void MessageListWindow::messageStatusChanged(Msg::MessageStorageClient::ViewModels& messages)
{
    for (const auto& message : messages)
        if (message)
            m_list->SetMessageRead(*message);
}

void MessageListWindow::unreadMessagesCountChanged()
{
    emit unreadMessagesCountLabelChanged();
}

void MessageListWindow::onCountMessagesChanged()
{
    emit CountMessagesChanged(getMessagesCountLabel());
}

void MessageListWindow::linkClicked(const QString& link)
{
    emit clickedLink(link);
}

QString MessageListWindow::GuardPage(const QString& body) const
{
    CModule* module = GetModule();
    // Without a module or a font model the page gets a default QFont.
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    return GuardMessagePage(
        body, m_servers, fonts ? fonts->GetFont(Model::FontModel::FontMSMessageLabel, false) : QFont());
}

void MessageListWindow::OnSelectedIndexChanged()
{
    // All three values depend on the selected message's type, so the form has to read each of them
    // again.
    emit ignoreMessagesChanged();
    emit ignoreMessagesEnabledChanged();
    emit ignoreMessagesLabelChanged();
}

QString MessageListWindow::getMessagesCountLabel() const
{
    return QString::number(m_list->GetUnreadMessagesCount());
}

QString MessageListWindow::getIgnoreMessagesLabel() const
{
    const Msg::MessageViewModel* message = Selected();
    // -1 stands for no selection and takes the general wording, as does a type other than 0 and 2.
    switch (message ? message->GetMessageType() : -1) {
    case 0:
        return StoreText("ms0005", "Do not receive \"Do you know that\" messages");
    case 2:
        return StoreText("ms0006", "Do not receive advertizing messages");
    default:
        return StoreText("ms0004", "Do not send this kind of messages");
    }
}

bool MessageListWindow::getIgnoreMessages() const
{
    const Msg::MessageViewModel* message = Selected();
    // With nothing selected the answer is false, and the policy is not asked.
    return message && m_policy.IsIgnoreMessageByType(message->GetMessageType());
}

void MessageListWindow::setIgnoreMessages(bool ignore)
{
    if (const Msg::MessageViewModel* message = Selected())
        m_policy.SetShowMessageByType(message->GetMessageType(), ignore);
    // Emitted even when nothing was selected, so the form reads the policy's actual choice back
    // instead of keeping what the user clicked.
    emit ignoreMessagesChanged();
}

bool MessageListWindow::getIgnoreMessagesEnabled() const
{
    const Msg::MessageViewModel* message = Selected();
    return message && m_policy.CanIgnoreMessageByType(message->GetMessageType());
}

} // namespace MsgGui
