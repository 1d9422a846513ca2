#pragma once

#include <QDateTime>
#include <QQuickWidget>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class ProgressModel;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
struct mwiUpdateStatusBar;

namespace Gui {

class MainWindow;

// The element types by which the tips and message managers find parts of the status bar.
enum StatusBarElement {
    StatusBarHintsElement = 0,
    StatusBarMessagesElement = 1,
};

// The status bar's form: help, the tips switch, the clocks or the loading progress, the state of
// the server links and the message indicator. It shares the module's QML engine; its properties
// live in a context of its own (formContext()).
class QmlStatusBar : public QQuickWidget
{
    Q_OBJECT
    Q_PROPERTY(HintStatus hintStatus READ hintStatus WRITE setHintStatus NOTIFY hintStatusChanged)
    Q_PROPERTY(QString serverDate READ serverDate WRITE setServerDate NOTIFY serverDateChanged)
    Q_PROPERTY(QString serverTime READ serverTime WRITE setServerTime NOTIFY serverTimeChanged)
    Q_PROPERTY(QString localDate READ localDate WRITE setLocalDate NOTIFY localDateChanged)
    Q_PROPERTY(QString localTime READ localTime WRITE setLocalTime NOTIFY localTimeChanged)
    Q_PROPERTY(QString statusDescription READ statusDescription WRITE setStatusDescription NOTIFY
            statusDescriptionChanged)
    Q_PROPERTY(QString statusTitle READ statusTitle WRITE setStatusTitle NOTIFY statusTitleChanged)
    Q_PROPERTY(QString statusIconSource READ statusIconSource WRITE setStatusIconSource NOTIFY
            statusIconSourceChanged)
    Q_PROPERTY(QString messageTitle READ messageTitle WRITE setMessageTitle NOTIFY messageTitleChanged)
    Q_PROPERTY(bool isExistNewMessage READ isExistNewMessage WRITE setIsExistNewMessage NOTIFY
            isExistNewMessageChanged)
public:
    // Show: the tips are off and the switch offers them; Hide: they are on.
    enum HintStatus { Show = 0, Hide = 1 };
    Q_ENUM(HintStatus)

    typedef std::function<QDateTime()> Clock;

    QmlStatusBar(QWidget* parent, MainWindow* window);
    ~QmlStatusBar() override;

    QQmlContext* formContext() const { return m_context; }

    HintStatus hintStatus() const { return m_hintStatus; }
    QString serverDate() const { return m_serverDate; }
    QString serverTime() const { return m_serverTime; }
    QString localDate() const { return m_localDate; }
    QString localTime() const { return m_localTime; }
    QString statusDescription() const { return m_statusDescription; }
    QString statusTitle() const { return m_statusTitle; }
    QString statusIconSource() const { return m_statusIconSource; }
    QString messageTitle() const { return m_messageTitle; }
    bool isExistNewMessage() const { return m_isExistNewMessage; }
    ProgressModel* GetProgressModel() const { return m_progress; }

    void UpdateStatusBar(const mwiUpdateStatusBar& record);
    QQuickItem* GetElementByType(StatusBarElement element) const;
    // The current UTC time of the clocks; the system clock unless set.
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // One tick of the clocks.
    void UpdateTime();
    // The connection section's tool tip at a point of the form, or away: a widget tool tip, as
    // the view is too low to hold one. The form asks when the mouse rests on the section, also
    // while another window of the program (a tip, a pop-up) is the active one.
    Q_INVOKABLE void ShowConnectionToolTip(qreal x, qreal y);
    Q_INVOKABLE void HideConnectionToolTip();

public slots:
    void setHintStatus(HintStatus status);
    void setServerDate(const QString& serverDate);
    void setServerTime(const QString& serverTime);
    void setLocalDate(const QString& localDate);
    void setLocalTime(const QString& localTime);
    void setStatusDescription(const QString& statusDescription);
    void setStatusTitle(const QString& statusTitle);
    void setStatusIconSource(const QString& statusIconSource);
    void setMessageTitle(const QString& messageTitle);
    void setIsExistNewMessage(bool exist);
    void OnHintsClicked();
    void OnMsgClicked();
    void OnHelpClicked();
    QString Translate(const QString& code);

signals:
    void hintStatusChanged();
    void serverDateChanged();
    void serverTimeChanged();
    void localDateChanged();
    void localTimeChanged();
    void statusDescriptionChanged();
    void statusTitleChanged();
    void statusIconSourceChanged();
    void messageTitleChanged();
    void messageLinkActivated();
    void isExistNewMessageChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    // The tool tip Qt asks for while this window is the active one.
    bool event(QEvent* event) override;

private:
    QmlStatusBar(QWidget* parent, std::shared_ptr<QQmlEngine> engine);

    std::shared_ptr<QQmlEngine> m_engine;
    QQmlContext* m_context;
    int m_clockTimer = 0;
    ProgressModel* m_progress = nullptr;
    HintStatus m_hintStatus = Hide;
    QString m_serverDate;
    QString m_serverTime;
    QString m_localDate;
    QString m_localTime;
    QString m_statusDescription;
    QString m_statusTitle;
    QString m_statusIconSource;
    QString m_messageTitle;
    bool m_isExistNewMessage = false;
    Clock m_clock;
};

} // namespace Gui
