#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Gui {
class ClickableLabel;
}

// The small panel of an indicator on the chart: its name, a properties and a delete button.
class IndicatorPanelView : public QWidget
{
    Q_OBJECT
public:
    IndicatorPanelView(int index, QWidget* parent);

    void setName(const QString& name);
    QString name() const { return m_name; }
    int GetIndex() const { return m_index; }

signals:
    void propertyClicked(QObject* panel);
    void deleteClicked(QObject* panel);

public slots:
    void OnProperties();
    void OnDelete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    int m_index;
    QPixmap m_background;
    QLabel* m_nameLabel;
    Gui::ClickableLabel* m_properties;
    Gui::ClickableLabel* m_delete;
};
