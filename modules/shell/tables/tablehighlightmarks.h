#pragma once

#include <QPointer>
#include <QWidget>

namespace MainGui {
class HighlightModel;
}

namespace Gui {

// Draws the highlight marks over the tables card: a frame around the quotes table while
// "TableGroup" is marked and around the table switch while "GroupTableButtons" is.
class TableHighlightMarks : public QWidget
{
    Q_OBJECT
public:
    TableHighlightMarks(QWidget* parent, QWidget* table, QWidget* buttons);

    void SetModel(MainGui::HighlightModel* model);
    bool IsTableMarked() const;
    bool AreButtonsMarked() const;

    static QColor MarkColor() { return QColor(0xf7, 0x94, 0x1d); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    QPointer<MainGui::HighlightModel> m_model;
    QPointer<QWidget> m_table;
    QPointer<QWidget> m_buttons;
};

} // namespace Gui
