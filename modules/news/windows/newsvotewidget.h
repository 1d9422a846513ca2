/*
 * Declares a widget that turns two buttons into one three-state mark, read with mark() and
 * announced by editingFinished after a click.
 */
#pragma once

#include <QPixmap>
#include <QWidget>

class QPushButton;

namespace NewsfeedModule {

// Two checkable buttons, "For" and "Against" an instrument, that record one vote.
class NewsVoteWidget : public QWidget
{
    Q_OBJECT

public:
    NewsVoteWidget(const QSize& size, const QString& instrumentText, QWidget* parent = nullptr);

    int mark() const { return m_mark; }
    // Does not emit editingFinished; the click slots do.
    void setMark(int mark);
    // The constructor fixes the size, so the hint repeats it.
    QSize sizeHint() const override { return size(); }
    QPushButton* FirstButton() const { return m_first; }
    QPushButton* SecondButton() const { return m_second; }

signals:
    void editingFinished();

private slots:
    void FirstButtonClicked(bool checked);
    void SecondButtonClicked(bool checked);

private:
    QPushButton* CreateControlButton(const QSize& size, const QString& text, const QList<QPixmap>& left,
        const QList<QPixmap>& middle, const QList<QPixmap>& right);

    QPushButton* m_first = nullptr;
    QPushButton* m_second = nullptr;
    // 0 is for, 1 against, 2 no vote.
    int m_mark = 2;
};

} // namespace NewsfeedModule
