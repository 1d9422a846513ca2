#pragma once

#include "framework/highlight/messagestorerecords.h"
#include "modules/messages/windows/abstracttooltipwidget.h"

#include <QStringList>

class QLabel;
class QTimer;

namespace MsgGui {

class MessageBody;
class MessageWidgetDrawer;

// The pop-up of a newly arrived message: the unread count over the message's icon, title and
// preview, and a link to the message list. It points down at its object from the main window's
// right edge and closes itself after its display time.
class MessageWidget : public AbstractTooltipWidget
{
    Q_OBJECT
    Q_PROPERTY(QString PlainText READ GetContentAsPlainText)
    Q_PROPERTY(int DisplayTime READ GetDisplayTime WRITE SetDisplayTime)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
public:
    static constexpr int kWidth = 370;

    MessageWidget(Wrapper* pointed, QWidget* parent);
    ~MessageWidget() override;

    void SetContent(const QString& content) override;
    void SetContent(const QString& title, const QString& content, MessageIconType icon);
    // The page as composed.
    QString GetContent() const { return m_html; }
    QString GetContentAsPlainText() const;
    void SetTitle(const QString& title) { m_title = title; }
    QString GetTitle() const { return m_title; }
    void SetIcon(MessageIconType icon) { m_icon = icon; }
    MessageIconType GetIcon() const { return m_icon; }
    QString GetIconName() const;
    void SetDisplayTime(int milliseconds);
    int GetDisplayTime() const;
    void SetMessagesCount(unsigned count);
    // The servers the page may load images and styles from.
    void SetPageServers(const QStringList& servers) { m_servers = servers; }
    QString GetHeaderText() const;
    QString GetFooterText() const;
    int GetContentHeight() const { return m_contentHeight; }
    // The page view (an empty widget when the web library cannot be loaded).
    QWidget* Body() const { return m_body; }
    QTimer* DisplayTimer() const { return m_timer; }
    QSize sizeHint() const override;

signals:
    // A link of the page: its own text, before LinkClicked.
    void BodyLinkClicked(const QString& link);
    // Any link of the pop-up, the page's included.
    void LinkClicked(const QString& link);
    void ContentLoaded();

public slots:
    void UpdatePosition() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void SlotBodyLinkClicked(const QString& link);
    void SlotLinkClicked(const QString& link);

private:
    void ConfigureBody();
    void ConfigureHeader();
    void ConfigureFooter();
    void ConfigureLayouts();
    void ConfigureTimer();
    void Load(const QString& html);

    MessageBody* m_page;
    QWidget* m_body;
    QLabel* m_header;
    QLabel* m_footer;
    QTimer* m_timer;
    std::unique_ptr<MessageWidgetDrawer> m_drawer;
    MessageIconType m_icon = NoIcon;
    QString m_title;
    QString m_html;
    QStringList m_servers;
    int m_contentHeight = 0;
};

} // namespace MsgGui
