/*
 * Builds a level row of four fixed-width columns and reports the pointer entering it by the index
 * it was built with. QtComboBoxMenu answers that signal by swapping the tile pictures of the old
 * and new current rows through setPictureBackground. The index cannot be changed later, so rows
 * have to be rebuilt when their order changes.
 */
#include "gui/combo/menus/levelmenuitem.h"

#include <QHBoxLayout>
#include <QLabel>

// Members are initialised in the order the header declares them: m_backgroundLabel must stay ahead
// of m_imageLabel and m_backgroundLayout, which take it as their parent.
LevelMenuItem::LevelMenuItem(QWidget* parent, int index, const QString& background, const QString& image,
    const QString& number, const QString& text, const QString& descriptionImage,
    const QString& descriptionText, bool enabled)
    : QWidget(parent)
    , m_backgroundLabel(new QLabel(this))
    , m_imageLabel(new QLabel(m_backgroundLabel))
    , m_image(image)
    , m_backgroundLayout(new QHBoxLayout(m_backgroundLabel))
    , m_numberLabel(new QLabel(number, this))
    , m_textLabel(new QLabel(text, this))
    , m_descriptionLabel(new QLabel(this))
    , m_descriptionImage(descriptionImage)
    , m_layout(new QHBoxLayout(this))
    , m_index(index)
    , m_enabled(enabled)
{
    m_backgroundLabel->setFixedSize(28, 36);
    m_backgroundLabel->setAlignment(Qt::AlignCenter);
    setPictureBackground(background);
    m_imageLabel->setFixedSize(16, 17);
    m_imageLabel->setPixmap(m_image);
    m_backgroundLayout->setContentsMargins(0, 0, 0, 0);
    m_backgroundLayout->addWidget(m_imageLabel);

    // Fixed widths keep the columns aligned from row to row: 28 + 18 + 65 + 18 = 129 pixels, plus
    // the layout's spacing.
    m_numberLabel->setFixedWidth(18);
    QFont numberFont = m_numberLabel->font();
    numberFont.setPixelSize(23);
    m_numberLabel->setFont(numberFont);

    m_textLabel->setFixedWidth(65);
    QFont textFont = m_textLabel->font();
    textFont.setPixelSize(11);
    m_textLabel->setFont(textFont);

    m_descriptionLabel->setPixmap(m_descriptionImage);
    m_descriptionLabel->setFixedWidth(18);
    m_descriptionLabel->setToolTip(descriptionText);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignLeft);
    m_layout->addWidget(m_backgroundLabel);
    m_layout->addWidget(m_numberLabel);
    m_layout->addWidget(m_textLabel);
    m_layout->addWidget(m_descriptionLabel);
    setEnabled(enabled);
}

// The label has a fixed size, so a swap does not move the row's contents; a path that cannot be
// loaded leaves the tile blank.
void LevelMenuItem::setPictureBackground(const QString& path)
{
    m_background = QPixmap(path);
    m_backgroundLabel->setPixmap(m_background);
}

void LevelMenuItem::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit itemEnter(m_index);
}
