#pragma once

#include <QPixmap>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A level row of the combo-box menu: a picture on a tile, a number, a text and a described
// marker.
class LevelMenuItem : public QWidget
{
    Q_OBJECT
public:
    LevelMenuItem(QWidget* parent, int index, const QString& background, const QString& image,
        const QString& number, const QString& text, const QString& descriptionImage,
        const QString& descriptionText, bool enabled);

    int getIndex() const { return m_index; }
    bool IsEnabled() const { return m_enabled; }
    void setPictureBackground(const QString& path);
    QLabel* BackgroundLabel() const { return m_backgroundLabel; }

signals:
    void itemEnter(int item);

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    QPixmap m_background;
    QLabel* m_backgroundLabel;
    QLabel* m_imageLabel;
    QPixmap m_image;
    QHBoxLayout* m_backgroundLayout;
    QLabel* m_numberLabel;
    QLabel* m_textLabel;
    QLabel* m_descriptionLabel;
    QPixmap m_descriptionImage;
    QHBoxLayout* m_layout;
    int m_index;
    bool m_enabled;
};
