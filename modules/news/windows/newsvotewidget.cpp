/*
 * Builds the pair of vote buttons and keeps the chosen side as a mark: 0 for the first button, 1
 * for the second, 2 for none. A click reaches one of the two slots, which sets the mark through
 * setMark and then emits editingFinished, so a receiver that calls mark() already gets the new
 * vote. The buttons are not grouped in Qt; setMark alone keeps them from being checked together.
 */
#include "modules/news/windows/newsvotewidget.h"

#include "framework/module/cmodule.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/styles/buttonstyle.h"
#include "gui/widgets/layoutfunctions.h"

#include <QBoxLayout>
#include <QPushButton>

#include <memory>

namespace NewsfeedModule {

namespace {

// Without a module the key itself becomes the text, so the button is still labelled.
QString VoteTr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

// The six pictures of one piece: normal, hover, pressed, pressed, pressed and hovered, pressed.
QList<QPixmap> Pieces(const QString& piece, const QString& side)
{
    const auto image = [&](const char* state) {
        // Piece "left", side "For" and state "Normal" give ":/leftButtonForNormal.png".
        return QPixmap(QStringLiteral(":/%1Button%2%3.png").arg(piece, side, QLatin1String(state)));
    };
    return { image("Normal"), image("Hover"), image("Pressed"), image("Pressed"), image("PressedHovered"),
        image("Pressed") };
}

} // namespace

NewsVoteWidget::NewsVoteWidget(const QSize& size, const QString& instrumentText, QWidget* parent)
    : QWidget(parent)
{
    const QString forSide = QStringLiteral("For");
    const QString againstSide = QStringLiteral("Against");
    m_first = CreateControlButton(QSize(96, 16), VoteTr("ne0005") + QLatin1Char(' ') + instrumentText,
        Pieces(QStringLiteral("left"), forSide), Pieces(QStringLiteral("middle"), forSide),
        Pieces(QStringLiteral("right"), forSide));
    m_second = CreateControlButton(QSize(96, 16), VoteTr("ne0006") + QLatin1Char(' ') + instrumentText,
        Pieces(QStringLiteral("left"), againstSide), Pieces(QStringLiteral("middle"), againstSide),
        Pieces(QStringLiteral("right"), againstSide));
    QBoxLayout* layout = Gui::CreateLayout(
        QBoxLayout::LeftToRight, Qt::AlignHCenter | Qt::AlignVCenter, QMargins(11, 5, 10, 4), 14, 0, this);
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    setFixedSize(size);
    connect(m_first, &QPushButton::clicked, this, &NewsVoteWidget::FirstButtonClicked);
    connect(m_second, &QPushButton::clicked, this, &NewsVoteWidget::SecondButtonClicked);
}

void NewsVoteWidget::setMark(int mark)
{
    // Anything but 0 and 1 becomes 2, so setMark(7) leaves both buttons unchecked.
    m_mark = mark == 0 || mark == 1 ? mark : 2;
    // Qt has already toggled a checkable button when clicked arrives, so a second click on the
    // chosen side has unchecked it; this checks it again and the vote stays. setChecked does not
    // emit clicked, so the slots are not re-entered.
    m_first->setChecked(m_mark == 0);
    m_second->setChecked(m_mark == 1);
    update();
}

void NewsVoteWidget::FirstButtonClicked(bool)
{
    setMark(0);
    emit editingFinished();
}

void NewsVoteWidget::SecondButtonClicked(bool)
{
    setMark(1);
    emit editingFinished();
}

QPushButton* NewsVoteWidget::CreateControlButton(const QSize& size, const QString& text,
    const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right)
{
    auto painter = std::make_shared<GuiStyles::RowImagesButtonPainter>(left, middle, right);
    auto* button = new QPushButton(this);
    // Held by its button, so it outlives the button's own teardown.
    auto* style = new GuiStyles::ButtonStyle(painter);
    // QWidget::setStyle does not take ownership, so it is this parent that frees the style.
    style->setParent(button);
    button->setStyle(style);
    button->setFont(font());
    button->setFixedSize(size);
    button->setCheckable(true);
    button->setText(text);
    QPalette palette = button->palette();
    palette.setColor(QPalette::All, QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::white);
    button->setPalette(palette);
    return button;
}

} // namespace NewsfeedModule
