#pragma once

#include <QQuickPaintedItem>
#include <QString>

class QStyleOption;

// "QStyleItem": paints one element of the application's widget style (button, check box, radio
// button, text field frame, frame, progress bar, slider, scroll bar, combo box, header, tab) so
// that QML controls look like the widgets beside them.
class QStyleItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString elementType READ elementType WRITE setElementType NOTIFY elementTypeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY stateChanged)
    Q_PROPERTY(bool sunken MEMBER m_sunken NOTIFY stateChanged)
    Q_PROPERTY(bool raised MEMBER m_raised NOTIFY stateChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY stateChanged)
    Q_PROPERTY(bool selected MEMBER m_selected NOTIFY stateChanged)
    Q_PROPERTY(bool hasFocus MEMBER m_focus NOTIFY stateChanged)
    Q_PROPERTY(bool on MEMBER m_on NOTIFY stateChanged)
    Q_PROPERTY(bool hover MEMBER m_hover NOTIFY stateChanged)
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY stateChanged)
    Q_PROPERTY(int minimum MEMBER m_minimum NOTIFY stateChanged)
    Q_PROPERTY(int maximum MEMBER m_maximum NOTIFY stateChanged)
    Q_PROPERTY(int value MEMBER m_value NOTIFY stateChanged)
public:
    explicit QStyleItem(QQuickItem* parent = nullptr);

    QString elementType() const { return m_type; }
    void setElementType(const QString& type);
    QString text() const { return m_text; }
    void setText(const QString& text);

    void paint(QPainter* painter) override;

    Q_INVOKABLE int pixelMetric(const QString& metric) const;
    // The size the style wants for content of the given size.
    Q_INVOKABLE QSize sizeFromContents(int width, int height) const;

signals:
    void elementTypeChanged();
    void stateChanged();

private:
    void InitOption(QStyleOption& option) const;

    QString m_type;
    QString m_text;
    bool m_sunken = false;
    bool m_raised = false;
    bool m_active = true;
    bool m_selected = false;
    bool m_focus = false;
    bool m_on = false;
    bool m_hover = false;
    bool m_horizontal = true;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
};
