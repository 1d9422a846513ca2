/*
 * Builds a small widget holding one fixed-size image button and passes the button's click on as
 * its own signal. The button's style is either handed in and shared, or created here for this
 * button alone.
 */
#include "modules/quotes/editors/deletebuttoncolumnwidget.h"

#include "gui/painters/imagebuttonpainter.h"
#include "gui/styles/buttonstyle.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace QuotesModule {

QStyle* DeleteButtonColumnWidget::CreateStyle(QObject* owner)
{
    const QList<QPixmap> images { QPixmap(QStringLiteral(":/removeInstrumentButtonNormal.png")),
        QPixmap(QStringLiteral(":/removeInstrumentButtonHover.png")),
        QPixmap(QStringLiteral(":/removeInstrumentButtonPressed.png")) };
    auto* style = new GuiStyles::ButtonStyle(std::make_shared<GuiStyles::ImageButtonPainter>(images));
    // QWidget::setStyle does not take ownership, so the style needs a parent that will delete it.
    style->setParent(owner);
    return style;
}

DeleteButtonColumnWidget::DeleteButtonColumnWidget(QWidget* parent)
    : DeleteButtonColumnWidget(parent, nullptr)
{
}

DeleteButtonColumnWidget::DeleteButtonColumnWidget(QWidget* parent, QStyle* style)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 3, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    m_button->setFixedSize(10, 11);
    // Without a shared style the button owns its own, and the two go together.
    m_button->setStyle(style ? style : CreateStyle(m_button));
    // Makes the layout place the exact 10 by 11 rectangle and ignore margins a style might report.
    m_button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &DeleteButtonColumnWidget::CloseButtonClicked);
}

QSize DeleteButtonColumnWidget::sizeHint() const
{
    return QSize(width(), 20);
}

} // namespace QuotesModule
