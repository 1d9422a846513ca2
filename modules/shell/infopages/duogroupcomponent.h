#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include <memory>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace Gui {

class GuiComponentsFactory;

// A framed block of an information page: a header with its title and an optional corner widget,
// a picture at the left, a rich-text body beside it and one button under the body. The body is
// our own static HTML in a text browser: nothing in it runs and no link is followed in place.
class DuoGroupComponent : public QWidget
{
    Q_OBJECT
public:
    DuoGroupComponent(QGroupBox* box, const QMargins& outerMargins, const QMargins& bodyMargins,
        int titleIndent, QWidget* parent);
    ~DuoGroupComponent() override;

    void SetCornerWidget(QWidget* widget, const QMargins& margins);
    void SetTitle(const QString& title);
    void SetIcon(const QPixmap& icon);
    void SetBodyText(const QString& html);
    // The button shows only with a title; it is as wide as the title plus 24.
    void SetButtonTitle(const QString& title);
    void SetButtonLink(const QString& link);

    QPushButton* Button() const { return m_button; }
    QTextBrowser* Body() const { return m_body; }
    QLabel* TitleLabel() const { return m_title; }
    QLabel* PictureLabel() const { return m_picture; }

signals:
    void ButtonClicked(const QString& link);

public slots:
    void OnButtonClicked();
    void OnClickedLink(const QUrl& url);

private:
    QTextBrowser* CreateTextBody();
    QPushButton* CreateDuoGroupComponentButton();

    QPushButton* m_button = nullptr;
    QString m_buttonLink;
    std::shared_ptr<GuiComponentsFactory> m_factory;
    QLabel* m_title = nullptr;
    QLabel* m_picture = nullptr;
    QTextBrowser* m_body = nullptr;
    QMargins m_bodyMargins;
    QHBoxLayout* m_headerLayout = nullptr;
};

} // namespace Gui
