/*
 * Turns a property page into a form in one pass, made by the constructor. For each item it asks
 * editorFor for a Qt widget that suits the item's kind, filled with the current value. From then
 * on data flows one way: a change in an editor is written to the page under the group and index it
 * was built with. Later changes in the page do not reach the editors, and the page must outlive
 * this widget, which holds it by reference.
 */
#include "pagehost.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

PageHost::PageHost(CPropertyHead& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(Properties::TextOf(page.page().name), this);
    // A label's font can't be changed in place, so a copy is altered and set back.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    for (int g = 0; g < page.page().groupCount; ++g) {
        auto* box = new QGroupBox(Properties::TextOf(page.page().groups[g].name), this);
        auto* form = new QFormLayout(box);
        for (int i = 0; i < page.getCountPropertyInGroup(g); ++i) {
            const PROPERTY* item = page.getPropertyItem(g, i);
            // A missing item gets no row, but i still advances, so the index given to editorFor
            // remains the page's own.
            if (!item)
                continue;
            form->addRow(Properties::TextOf(item->caption), editorFor(g, i));
        }
        layout->addWidget(box);
    }
    // Takes up the spare height, which keeps the boxes together at the top.
    layout->addStretch();
}

// Expects an item that exists; the constructor has checked that. The input editors get their value
// before their signal is connected, so filling them does not write to the page. For the combo box
// this matters most: adding the first entry already moves the index to 0 and would overwrite the
// stored selection.
QWidget* PageHost::editorFor(int group, int index)
{
    PROPERTY* item = m_page.getPropertyItem(group, index);
    const QVariant value = m_page.GetPropertyItem(group, index);
    // Captures group and index by value because the editors call it long after this method
    // returns. The QVariant takes the type of the argument, such as int or QString, and the
    // parameter classes check that type.
    auto write = [this, group, index](const QVariant& v) { m_page.SetProperty(group, index, v); };
    switch (item->kind) {
    case PropertyKindInt: {
        auto* box = new QSpinBox(this);
        // Has to come before setValue: with the default range of 0 to 99, a value of 500 would be
        // cut to 99.
        box->setRange(-1000000, 1000000);
        box->setValue(value.toInt());
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [write](int v) { write(v); });
        return box;
    }
    case PropertyKindDouble: {
        auto* box = new QDoubleSpinBox(this);
        box->setRange(-1e9, 1e9);
        // Also needed before setValue, since the default of two decimals would round 0.1234 to
        // 0.12.
        box->setDecimals(4);
        box->setValue(value.toDouble());
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [write](double v) { write(v); });
        return box;
    }
    case PropertyKindText: {
        auto* edit = new QLineEdit(value.toString(), this);
        connect(edit, &QLineEdit::textChanged, this, [write](const QString& v) { write(v); });
        return edit;
    }
    case PropertyKindColor: {
        auto* button = new QPushButton(this);
        const QColor colour = value.value<QColor>();
        // The button's text doubles as its state: the click handler reads the colour back from it.
        // A colour of 200, 40, 40 becomes "#c82828".
        button->setText(colour.name());
        button->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
        connect(button, &QPushButton::clicked, this, [button, write]() {
            const QColor chosen = QColorDialog::getColor(QColor(button->text()), button);
            // Cancelling the dialog gives an invalid colour, and the old one is kept.
            if (!chosen.isValid())
                return;
            button->setText(chosen.name());
            button->setStyleSheet(QStringLiteral("background-color: %1").arg(chosen.name()));
            write(chosen);
        });
        return button;
    }
    case PropertyKindFont: {
        auto* box = new QFontComboBox(this);
        box->setCurrentFont(value.value<QFont>());
        connect(box, &QFontComboBox::currentFontChanged, this, [write](const QFont& f) { write(f); });
        return box;
    }
    case PropertyKindList: {
        auto* box = new QComboBox(this);
        const auto* list = static_cast<const PROPERTY_LIST_VALUE*>(item->value);
        // An item without a block gives an empty combo box. Entries keep their order, so the combo
        // index equals the list position.
        for (int i = 0; list && i < list->count; ++i)
            box->addItem(Properties::TextOf(list->entries[i].text));
        box->setCurrentIndex(value.toInt());
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [write](int v) { write(v); });
        return box;
    }
    case PropertyKindDateTime: {
        auto* edit = new QDateTimeEdit(value.toDateTime(), this);
        // The edit would otherwise work in local time and show a shifted hour.
        edit->setTimeSpec(Qt::UTC);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [write](const QDateTime& v) { write(v); });
        return edit;
    }
    case PropertyKindBool: {
        auto* box = new QCheckBox(this);
        box->setChecked(value.toBool());
        connect(box, &QCheckBox::toggled, this, [write](bool v) { write(v); });
        return box;
    }
    case PropertyKindWidget: {
        // Here data goes the other way: the block supplies the size and receives the new
        // container, where code holding the item can find it.
        auto* block = static_cast<PROPERTY_WIDGET_VALUE*>(item->value);
        auto* container = new QWidget(this);
        container->setFixedSize(block->width, block->height);
        block->window = container;
        return container;
    }
    default:
        // An unhandled kind still shows its caption, next to an empty label.
        return new QLabel(this);
    }
}
