#pragma once

#include <QPixmap>
#include <QWidget>

namespace Gui {
class ClickableLabel;
}

// The small panel of a drawing tool on the chart: a properties and a delete button.
class LineStudyPanelView : public QWidget
{
    Q_OBJECT
public:
    explicit LineStudyPanelView(QWidget* parent);

signals:
    void propertyClicked();
    void deleteClicked();

public slots:
    void OnProperties();
    void OnDelete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    Gui::ClickableLabel* m_properties;
    Gui::ClickableLabel* m_delete;
};
