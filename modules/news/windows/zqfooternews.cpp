/*
 * Lays out the vote counts and the recommendation as a row of labels and paints the background
 * behind them. The constructor builds the labels with zero counts; SetProperties later replaces
 * the values and the recommendation and stores the total, which paintEvent reads to choose between
 * the picture and a plain white strip. Captions are translated once, at construction.
 */
#include "modules/news/windows/zqfooternews.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>

namespace {

QString FooterTr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

QPalette TextPalette(const QColor& colour)
{
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    return palette;
}

// The fixed horizontal policy holds a label at the width its text needs, so spare width does not
// open up between a caption and its value.
QLabel* Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

} // namespace

ZqFooterNews::ZqFooterNews(QWidget* parent)
    : QWidget(parent)
    , m_background(QPixmap::fromImage(QImage(QStringLiteral(":/backgroundFooterNews.png"))))
{
    // The picture sets the height, so when tiled it repeats only sideways.
    setFixedHeight(m_background.height());
    const QPalette green = TextPalette(QColor(QStringLiteral("#259c30")));
    const QPalette red = TextPalette(QColor(QStringLiteral("#cb2f2f")));
    m_forCaption = Label(FooterTr("ne0005") + QLatin1Char(':'), this);
    m_forValue = Label(QStringLiteral("0"), this);
    m_forValue->setPalette(green);
    m_againstCaption = Label(FooterTr("ne0006") + QLatin1Char(':'), this);
    m_againstValue = Label(QStringLiteral("0"), this);
    m_againstValue->setPalette(red);
    m_totalCaption = Label(FooterTr("ne0007") + QLatin1Char(':'), this);
    m_totalValue = Label(QStringLiteral("0"), this);
    m_recommendation = Label(FooterTr("ne0010"), this);
    m_forValue->setObjectName(QStringLiteral("forValue"));
    m_againstValue->setObjectName(QStringLiteral("againstValue"));
    m_totalValue->setObjectName(QStringLiteral("totalValue"));
    m_recommendation->setObjectName(QStringLiteral("recommendation"));
    CModule* module = GetModule();
    // Without the font service the labels keep their default font.
    if (module && module->GetProvider<Model::FontModel>()) {
        QFont font = Model::FontModel().GetFont(Model::FontModel::FontNewsStandartLabel, true);
        for (QLabel* caption : { m_forCaption, m_againstCaption, m_totalCaption })
            caption->setFont(font);
        // The captions already hold their own copy of the font, so the bold weight reaches only
        // the values and the recommendation.
        font.setWeight(QFont::Bold);
        for (QLabel* value : { m_forValue, m_againstValue, m_totalValue, m_recommendation })
            value->setFont(font);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(9, 0, 0, 0);
    layout->setSpacing(3);
    layout->setAlignment(Qt::AlignLeft);
    // The layout takes ownership of the spacers. They set the count pairs and the recommendation
    // apart, while the spacing of 3 keeps a caption close to its value.
    const auto spacer
        = [](int width) { return new QSpacerItem(width, 5, QSizePolicy::Minimum, QSizePolicy::Minimum); };
    layout->addWidget(m_forCaption);
    layout->addWidget(m_forValue);
    layout->addItem(spacer(29));
    layout->addWidget(m_againstCaption);
    layout->addWidget(m_againstValue);
    layout->addItem(spacer(35));
    layout->addWidget(m_totalCaption);
    layout->addWidget(m_totalValue);
    layout->addItem(spacer(49));
    layout->addWidget(m_recommendation);
}

void ZqFooterNews::SetProperties(int forCount, int againstCount, int total, const QString& recommendation)
{
    // The total is taken as given, not summed: counts 3 and 1 with total 0 show both numbers but
    // leave the white strip.
    m_total = total;
    m_forValue->setText(QString::number(forCount));
    m_againstValue->setText(QString::number(againstCount));
    m_totalValue->setText(QString::number(total));
    m_recommendation->setText(recommendation);
    // The labels repaint themselves on setText; this repaints the background, which depends on
    // m_total.
    update();
}

void ZqFooterNews::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_total != 0) {
        painter.drawTiledPixmap(rect(), m_background);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(226, 226, 226));
    painter.drawLine(0, 0, width() - 1, 0);
}
