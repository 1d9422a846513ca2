#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSize>
#include <QString>

class QQmlContext;

namespace Gui {

// A view that loads one QML document and hands it objects and values as context properties.
// The view follows the size of the document's root item.
class BaseQmlForm : public QQuickWidget
{
    Q_OBJECT
public:
    explicit BaseQmlForm(QWidget* parent = nullptr);
    ~BaseQmlForm() override;

    // Context properties the document reads must be set before: it is created here.
    void Init(const QString& url, const QString& contextName);

    QString GetFormTitle() const;
    QSize GetPreferredSize() const;
    void SetBackgroundColor(const QString& color);

    // Whether the window's close button may close the host.
    virtual bool IsCanBeClosed() const;

signals:
    void Reject();
    void Accept();
    void FormWidthChanged();
    void FormHeightChanged();
    void activeWindowChanged(bool stateWindow);
    // The root item's size changed.
    void sceneResized(QSize sceneSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QQmlContext* Context() const { return m_context; }

private:
    void FollowRootSize();

    QQmlContext* m_context;
    QPointer<QQuickItem> m_followedRoot;
    bool m_rootFollowed = false;
};

} // namespace Gui
