#include "modules/quotes/editors/quotestablecombobox.h"

#include "gui/styles/buttonstyle.h"
#include "gui/styles/quotestablecomboboxstylepainter.h"

#include <QFocusEvent>

#include <utility>

namespace Gui {

QuotesTableComboBox::QuotesTableComboBox(const QModelIndex& ownerIndex, QWidget* parent)
    : ComboBox(parent)
    , m_ownerIndex(ownerIndex)
{
    SetStyleComboButton();
    // A press comes before the click that opens the menu, by mouse and by key alike.
    connect(this, &QAbstractButton::pressed, this, &QuotesTableComboBox::FillInstruments);
}

void QuotesTableComboBox::SetInstruments(std::function<QAbstractItemModel*()> instruments)
{
    m_instruments = std::move(instruments);
}

void QuotesTableComboBox::FillInstruments()
{
    QAbstractItemModel* instruments = m_instruments ? m_instruments() : nullptr;
    if (instruments && model() != instruments)
        SetModel(instruments);
}

void QuotesTableComboBox::SetStyleComboButton()
{
    const QList<QPixmap> images { QPixmap(QStringLiteral(":/QuotesRightComboButtonNormal.png")),
        QPixmap(QStringLiteral(":/QuotesRightComboButtonHover.png")),
        QPixmap(QStringLiteral(":/QuotesRightComboButtonPressed.png")) };
    auto* style
        = new GuiStyles::ButtonStyle(std::make_shared<GuiStyles::QuotesTableComboBoxStylePainter>(images));
    style->setParent(this);
    setStyle(style);
}

// The chooser of the input row stays; one over a filled row closes unless its own list took
// the focus.
void QuotesTableComboBox::focusOutEvent(QFocusEvent* event)
{
    const QAbstractItemModel* model = m_ownerIndex.model();
    if (model && m_ownerIndex.row() == model->rowCount() - 1)
        return;
    if (event->reason() == Qt::PopupFocusReason)
        return;
    close();
}

} // namespace Gui
