#pragma once

#include <QWidget>

class QPushButton;

namespace QuotesModule {

// The small delete button in the last column of a quotes table row.
class DeleteButtonColumnWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeleteButtonColumnWidget(QWidget* parent);

    QSize sizeHint() const override;
    QPushButton* Button() const { return m_button; }

signals:
    void CloseButtonClicked();

private:
    QPushButton* m_button;
};

} // namespace QuotesModule
