#include "modules/shell/propertywindow/propertywindow.h"

#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/windowcomponentmessages.h"
#include "properties/host/cpropertypageview.h"
#include "properties/model/propertytext.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace MainGui {

PropertyWindow::PropertyWindow(Sender send, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_send(std::move(send))
    , m_area(new QScrollArea(this))
    , m_buttons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("PropertyWindow"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PropertyWindow::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PropertyWindow::reject);
    connect(ApplyButton(), &QPushButton::clicked, this, &PropertyWindow::Apply);
    resize(360, 420);
}

// The owners may be gone by now: nothing is handed back or written.
PropertyWindow::~PropertyWindow() = default;

QPushButton* PropertyWindow::ApplyButton() const
{
    return m_buttons->button(QDialogButtonBox::Apply);
}

int PropertyWindow::ShowProperties()
{
    m_asked = true;
    // The page asked for may follow in the same request; the kept one serves only without it.
    QTimer::singleShot(0, this, &PropertyWindow::OpenKept);
    return 0;
}

void PropertyWindow::OpenKept()
{
    if (!m_asked)
        return;
    m_asked = false;
    if (!m_kept)
        return;
    if (m_kept != m_shown || !isVisible()) {
        // The kept page holds the values of the owner's last focus: taking focus again, the owner
        // fills its page anew and sends it, which opens the window with its rows.
        const CORE_OBJECT_SYSTEM owner = m_kept->owner;
        const auto takeFocus = [this, owner] {
            if (m_send && owner.m_if)
                m_send(owner.m_if, ZQ_WINDOW_COMPONENT_TAKE_FOCUS,
                    reinterpret_cast<ZQ_WPARAM>(owner.m_object), 0);
        };
        m_asked = true;
        takeFocus();
        if (m_asked && m_kept) {
            // The owner sent nothing: the kept page, and its rows into their containers.
            Show(m_kept);
            takeFocus();
        }
        m_asked = false;
    }
    raise();
}

int PropertyWindow::ShowPage(PROPERTY_PAGE* page)
{
    if (!page)
        return 1;
    if (page == m_shown && isVisible()) {
        // The user's values stay; the owner finds its containers again.
        m_copy.CopyWidgetParam(*page);
        return 0;
    }
    if (isVisible() || m_asked) {
        Show(page);
        return 0;
    }
    // Closed: the owner finds no container, and the page waits for a request to show properties.
    ClearWidgetItems(page);
    m_kept = page;
    return 0;
}

void PropertyWindow::Show(PROPERTY_PAGE* page)
{
    if (m_shown)
        Drop(true, 0);
    m_asked = false;
    m_kept = page;
    m_copy.CopyPage(*page);
    // The view writes its containers into the copy, and from there they go into the owner's page
    // before the owner makes its rows.
    m_view = new CPropertyPageView(m_copy);
    m_area->setWidget(m_view);
    m_copy.CopyWidgetParam(*page);
    m_shown = page;
    setWindowTitle(Properties::TextOf(page->name));
    show();
    raise();
}

void PropertyWindow::Drop(bool handBack, int action)
{
    if (handBack)
        HandBack(action);
    m_shown = nullptr;
    if (QWidget* view = m_area->takeWidget()) {
        if (auto* editors = qobject_cast<CPropertyPageView*>(view))
            editors->detach();
        view->hide();
        view->deleteLater();
    }
    m_view = nullptr;
}

int PropertyWindow::HandBack(int action)
{
    if (!m_shown || !m_send)
        return 1;
    PROPERTY_CHANGE change { &m_copy.page(), m_shown->owner.m_object, action };
    return m_send(m_shown->owner.m_if, PROP_PROPERTY_CHANGE_DATA, reinterpret_cast<ZQ_WPARAM>(&change), 0);
}

void PropertyWindow::Apply()
{
    HandBack(1);
}

void PropertyWindow::accept()
{
    if (m_shown)
        Drop(true, 1);
    QDialog::accept();
}

void PropertyWindow::reject()
{
    if (m_shown)
        Drop(true, 0);
    m_asked = false;
    QDialog::reject();
}

int PropertyWindow::PageClosed(PROPERTY_PAGE* page)
{
    if (!page)
        return 1;
    if (page == m_kept)
        m_kept = nullptr;
    if (page == m_shown) {
        Drop(false, 0);
        hide();
    }
    return 0;
}

bool PropertyWindow::IsShown(const PROPERTY_PAGE* page) const
{
    return page && page == m_shown && isVisible();
}

void PropertyWindow::ClearWidgetItems(PROPERTY_PAGE* page)
{
    for (int g = 0; g < page->groupCount && page->groups; ++g) {
        const PROPERTY_GROUP& group = page->groups[g];
        for (int i = 0; i < group.count && group.items; ++i)
            if (PROPERTY* item = group.items[i]; item && item->kind == PropertyKindWidget && item->value)
                static_cast<PROPERTY_WIDGET_VALUE*>(item->value)->window = nullptr;
    }
}

} // namespace MainGui
