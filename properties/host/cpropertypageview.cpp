/*
 * Turns a property page into a column of group boxes and wires each editor back to the page. The
 * constructor walks groups and items and has editorFor build the widget for an item's kind, filled
 * from the page's present value. A later change in an editor goes through write, which stores it
 * under the same group and index and then emits edited. Containers made for widget items are also
 * remembered, so that container can find them again. Once m_detached is set, editors may still
 * change but the page is neither read nor written by them.
 */
#include "properties/host/cpropertypageview.h"

#include "properties/model/cpropertyhead.h"
#include "properties/model/propertytext.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace {

// The button's text is also where the present colour is kept: the click handler in editorFor reads
// it back as the dialog's starting colour, so the text must stay a colour name such as #0000ff.
void ShowColour(QPushButton* button, const QColor& colour)
{
    button->setText(colour.name());
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

} // namespace

// Everything is built once, here; items added to the page later do not appear in an existing view.
CPropertyPageView::CPropertyPageView(CPropertyHead& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
{
    setObjectName(QStringLiteral("PropertyPageView"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(Properties::TextOf(page.page().name), this);
    title->setObjectName(QStringLiteral("PageTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    for (int g = 0; g < page.page().groupCount; ++g) {
        auto* box = new QGroupBox(Properties::TextOf(page.page().groups[g].name), this);
        auto* form = new QFormLayout(box);
        for (int i = 0; i < page.getCountPropertyInGroup(g); ++i) {
            // An index without an item is skipped, which is also what lets editorFor use its item
            // without checking it.
            const PROPERTY* item = page.getPropertyItem(g, i);
            if (!item)
                continue;
            QWidget* editor = editorFor(g, i);
            // The name labels the row and the caption explains it; a widget item without a name
            // takes the whole row.
            const QString name = Properties::TextOf(item->name);
            const QString caption = Properties::TextOf(item->caption);
            // The caption goes into the tooltip in every case, so it stays reachable when the name
            // has taken its place as the row label.
            editor->setToolTip(caption);
            if (item->kind == PropertyKindWidget && name.isEmpty())
                form->addRow(editor);
            else
                form->addRow(name.isEmpty() ? caption : name, editor);
        }
        layout->addWidget(box);
    }
    // The stretch takes up the spare height, so that the boxes stay together at the top.
    layout->addStretch();
}

// Only widget items are entered in the list, so a valid group and index of any other kind also
// gives null.
QWidget* CPropertyPageView::container(int group, int index) const
{
    for (const Container& c : m_containers)
        if (c.group == group && c.index == index)
            return c.widget;
    return nullptr;
}

// The one path by which editors store a value. The signal comes after SetProperty, so a directly
// connected slot finds the page already updated.
void CPropertyPageView::write(int group, int index, const QVariant& value)
{
    if (m_detached)
        return;
    m_page.SetProperty(group, index, value);
    emit edited();
}

// In each case the editor gets its range and value first and its connection last: filling it then
// emits into nothing, and building a view neither writes to the page nor emits edited. The lambdas
// hold the group and index rather than the item pointer, so each write looks the item up anew.
QWidget* CPropertyPageView::editorFor(int group, int index)
{
    PROPERTY* item = m_page.getPropertyItem(group, index);
    const QVariant value = m_page.GetPropertyItem(group, index);
    const QString name = Properties::TextOf(item->name);
    QWidget* editor = nullptr;
    switch (item->kind) {
    case PropertyKindInt: {
        auto* box = new QSpinBox(this);
        // The range has to precede setValue, which clamps: under a spin box's default maximum of
        // 99 a stored 500 would show as 99. A block with 1 and 10 limits the box to 1..10, while 0
        // and 0 make no range and leave it the full int range.
        const auto* block = static_cast<const PROPERTY_INT_VALUE*>(item->value);
        // The two further numbers of an integer item are its range when they make one.
        if (block && block->a < block->b)
            box->setRange(block->a, block->b);
        else
            box->setRange(INT_MIN, INT_MAX);
        box->setValue(value.toInt());
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this,
            [this, group, index](int v) { write(group, index, v); });
        editor = box;
        break;
    }
    case PropertyKindDouble: {
        auto* box = new QDoubleSpinBox(this);
        const auto* block = static_cast<const PROPERTY_DOUBLE_VALUE*>(item->value);
        box->setRange(block ? block->minimum : -1e11, block ? block->maximum : 1e11);
        // setValue rounds to the decimals in force, so they are set before it: with 4 decimals
        // 1.23456 shows as 1.2346, with the default 2 it would be 1.23. Zero decimals in the block
        // is honoured; a negative number selects 4.
        box->setDecimals(block && block->decimals >= 0 ? block->decimals : 4);
        box->setValue(value.toDouble());
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, group, index](double v) { write(group, index, v); });
        editor = box;
        break;
    }
    case PropertyKindText: {
        auto* edit = new QLineEdit(value.toString(), this);
        edit->setMaxLength(kPropertyLongText - 1);
        // The signal comes with each change of the text, so the page follows every keystroke and
        // does not wait for the editor to lose focus.
        connect(edit, &QLineEdit::textChanged, this,
            [this, group, index](const QString& v) { write(group, index, v); });
        editor = edit;
        break;
    }
    case PropertyKindColor: {
        auto* button = new QPushButton(this);
        ShowColour(button, value.value<QColor>());
        connect(button, &QPushButton::clicked, this, [this, button, group, index]() {
            const QColor chosen = QColorDialog::getColor(QColor(button->text()), button);
            // A cancelled dialog returns an invalid colour; button and page then both keep the old
            // one.
            if (!chosen.isValid())
                return;
            ShowColour(button, chosen);
            write(group, index, chosen);
        });
        editor = button;
        break;
    }
    // Two editors share one value here, so both are connected to the same lambda and sit in a row
    // widget that stands for the item.
    case PropertyKindFont: {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* family = new QFontComboBox(row);
        auto* size = new QSpinBox(row);
        size->setRange(1, 72);
        const QFont font = value.value<QFont>();
        family->setCurrentFont(font);
        // A font sized in pixels reports a point size of -1; the box then starts at 8.
        size->setValue(font.pointSize() > 0 ? font.pointSize() : 8);
        layout->addWidget(family, 1);
        layout->addWidget(size);
        auto changed = [this, family, size, group, index]() {
            // write checks the flag too, but the lambda reads the page before it gets there, so a
            // detached view has to stop here.
            if (m_detached)
                return;
            // Starting from the page's font keeps what these two editors do not show, such as bold
            // or italic; a font built from family and size alone would drop it.
            QFont chosen = m_page.GetPropertyItem(group, index).value<QFont>();
            chosen.setFamily(family->currentFont().family());
            chosen.setPointSize(size->value());
            write(group, index, chosen);
        };
        connect(family, &QFontComboBox::currentFontChanged, this, changed);
        connect(size, qOverload<int>(&QSpinBox::valueChanged), this, changed);
        editor = row;
        break;
    }
    case PropertyKindList: {
        auto* box = new QComboBox(this);
        const auto* list = static_cast<const PROPERTY_LIST_VALUE*>(item->value);
        // A missing block or entry table gives an empty box. What is written for a list item is
        // the index of the entry, so the entries must be added in table order.
        for (int i = 0; list && list->entries && i < list->count; ++i)
            box->addItem(Properties::TextOf(list->entries[i].text));
        box->setCurrentIndex(value.toInt());
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, group, index](int v) { write(group, index, v); });
        editor = box;
        break;
    }
    case PropertyKindDateTime: {
        auto* edit = new QDateTimeEdit(value.toDateTime(), this);
        // Set before the connection, so that a change of the time specification is not taken for
        // an edit.
        edit->setTimeSpec(Qt::UTC);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        connect(edit, &QDateTimeEdit::dateTimeChanged, this,
            [this, group, index](const QDateTime& v) { write(group, index, v); });
        editor = edit;
        break;
    }
    case PropertyKindBool: {
        auto* box = new QCheckBox(this);
        box->setChecked(value.toBool());
        connect(box, &QCheckBox::toggled, this, [this, group, index](bool v) { write(group, index, v); });
        editor = box;
        break;
    }
    case PropertyKindWidget: {
        auto* container = new QWidget(this);
        // The container is owned by the view's widget tree, so the address left in the block is
        // good only as long as the view exists. Without a block the container is still made and
        // can be found through container.
        if (auto* block = static_cast<PROPERTY_WIDGET_VALUE*>(item->value)) {
            container->setMinimumSize(block->width, block->height);
            block->window = container;
        }
        m_containers.push_back({ group, index, container });
        editor = container;
        break;
    }
    default:
        // An unknown kind gets an empty label, since the code below and the constructor both need
        // a widget.
        editor = new QLabel(this);
        break;
    }
    // The names go on the widget that stands for the whole item; for a font that is the row, not
    // the family or size box inside it.
    editor->setObjectName(name);
    editor->setAccessibleName(name);
    return editor;
}
