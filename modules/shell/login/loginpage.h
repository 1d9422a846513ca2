#pragma once

#include <QWidget>

namespace MainGui {

class FormAuthorization;

// The page the login form stands on: the form's own colour, its panel centred as Qt Quick's
// anchors centre an item. The form's scene is only as large as its panel, so the software
// renderer keeps and paints the panel and not the whole page.
class LoginPage : public QWidget
{
    Q_OBJECT
public:
    explicit LoginPage(QWidget* parent = nullptr);

    FormAuthorization* Form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void WatchRoot();
    void Place();

    FormAuthorization* m_form;
    QColor m_color;
};

} // namespace MainGui
