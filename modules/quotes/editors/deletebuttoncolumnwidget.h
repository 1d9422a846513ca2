#pragma once

#include <QWidget>

class QPushButton;
class QStyle;

namespace QuotesModule {

// The small delete button in the last column of a quotes table row.
class DeleteButtonColumnWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeleteButtonColumnWidget(QWidget* parent);
    // The button drawn by `style`, which the table's rows share; a widget outliving it falls back
    // to the application's style.
    DeleteButtonColumnWidget(QWidget* parent, QStyle* style);

    // The look of the button: its three images.
    static QStyle* CreateStyle(QObject* owner);

    QSize sizeHint() const override;
    QPushButton* Button() const { return m_button; }

signals:
    void CloseButtonClicked();

private:
    QPushButton* m_button;
};

} // namespace QuotesModule
