#include "gui/qml/baseqmlformdialog.h"

#include "gui/qml/baseqmlform.h"

#include <QCloseEvent>
#include <QHBoxLayout>

namespace Gui {

BaseQmlFormDialog::BaseQmlFormDialog(QWidget* parent, BaseQmlForm* form)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    SetForm(form);
}

BaseQmlFormDialog::~BaseQmlFormDialog()
{
    DeleteForm();
}

void BaseQmlFormDialog::SetForm(BaseQmlForm* form)
{
    m_form = form;
    if (!m_form)
        return;
    TuningForm();
    TuningDialog();
}

void BaseQmlFormDialog::TuningForm()
{
    if (!m_form)
        return;
    m_form->setParent(this);
    m_layout->addWidget(m_form);
    connect(m_form, &BaseQmlForm::Reject, this, &QDialog::reject);
    connect(m_form, &BaseQmlForm::Accept, this, &QDialog::accept);
    ConnectForm(m_form);
}

void BaseQmlFormDialog::ConnectForm(BaseQmlForm*) { }

void BaseQmlFormDialog::TuningDialog()
{
    if (!m_form)
        return;
    setFixedSize(m_form->GetPreferredSize());
    const QString title = m_form->GetFormTitle();
    if (!title.isEmpty())
        setWindowTitle(title);
}

BaseQmlForm* BaseQmlFormDialog::TakeForm()
{
    BaseQmlForm* form = m_form;
    if (!form)
        return nullptr;
    m_form = nullptr;
    // A form given away no longer closes or sizes this host.
    disconnect(form, nullptr, this, nullptr);
    const int index = m_layout->indexOf(form);
    if (index >= 0)
        delete m_layout->takeAt(index);
    form->setParent(nullptr);
    return form;
}

void BaseQmlFormDialog::DeleteForm()
{
    delete TakeForm();
}

void BaseQmlFormDialog::ReplaceForm(BaseQmlForm* form)
{
    DeleteForm();
    if (form)
        SetForm(form);
}

void BaseQmlFormDialog::PlaceToCenter(QWidget* widget)
{
    if (!widget)
        return;
    const int ox = x() - geometry().x();
    const int oy = y() - geometry().y();
    const QPoint local(widget->width() / 2 + ox - width() / 2, widget->height() / 2 + oy - height() / 2);
    move(widget->mapToGlobal(local));
}

void BaseQmlFormDialog::closeEvent(QCloseEvent* event)
{
    if (m_form && m_form->IsCanBeClosed())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace Gui
