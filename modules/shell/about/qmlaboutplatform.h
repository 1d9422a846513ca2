#pragma once

#include <QQuickItem>
#include <QString>
#include <QUrl>

namespace Gui {

// "QmlAboutPlatform": the brand's contact text with its links. The text shows every run of
// blanks at full width; a link opens in the system browser and the text itself never navigates.
class QmlAboutPlatform : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(
        bool isMouseOverLink READ isMouseOverLink WRITE setIsMouseOverLink NOTIFY isMouseOverLinkChanged)
public:
    explicit QmlAboutPlatform(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    bool isMouseOverLink() const { return m_mouseOverLink; }
    static QString KeepBlanks(QString text);

signals:
    void textChanged();
    void isMouseOverLinkChanged();

public slots:
    void setText(const QString& text);
    void setIsMouseOverLink(bool over);
    void InfoLinkClicked(const QUrl& url);

private:
    QString m_text;
    bool m_mouseOverLink = false;
};

} // namespace Gui
