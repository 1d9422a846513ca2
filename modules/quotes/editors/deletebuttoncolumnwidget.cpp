#include "modules/quotes/editors/deletebuttoncolumnwidget.h"

#include "gui/painters/imagebuttonpainter.h"
#include "gui/styles/buttonstyle.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace QuotesModule {

DeleteButtonColumnWidget::DeleteButtonColumnWidget(QWidget* parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 3, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    m_button->setFixedSize(10, 11);
    const QList<QPixmap> images { QPixmap(QStringLiteral(":/removeInstrumentButtonNormal.png")),
        QPixmap(QStringLiteral(":/removeInstrumentButtonHover.png")),
        QPixmap(QStringLiteral(":/removeInstrumentButtonPressed.png")) };
    auto* style = new GuiStyles::ButtonStyle(std::make_shared<GuiStyles::ImageButtonPainter>(images));
    style->setParent(m_button);
    m_button->setStyle(style);
    m_button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &DeleteButtonColumnWidget::CloseButtonClicked);
}

QSize DeleteButtonColumnWidget::sizeHint() const
{
    return QSize(width(), 20);
}

} // namespace QuotesModule
