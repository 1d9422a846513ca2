/*
 * Fills a styled pop-up menu from a model's rows and reports the number of the chosen row.
 * setModel copies the texts and enabled states once, so a later change in the model reaches the
 * menu when the model is set again. Each action carries its row as data, which OnTriggered hands
 * on through itemSelected.
 */
#include "gui/combo/qmlcontextmenu.h"

#include "gui/combo/scenepoint.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/models/comboboxmodel.h"

#include <QAction>
#include <QMenu>

namespace Gui {

QmlContextMenu::QmlContextMenu(QQuickItem* parent)
    : QQuickItem(parent)
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
{
    // Made without a parent, so the destructor has to delete it.
    m_menu = m_factory->CreateContextMenu(nullptr);
    m_menu->setMinimumWidth(100);
    connect(m_menu, &QMenu::triggered, this, &QmlContextMenu::OnTriggered);
}

QmlContextMenu::~QmlContextMenu()
{
    delete m_menu;
}

QVariant QmlContextMenu::model() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_model.data()));
}

void QmlContextMenu::setModel(const QVariant& value)
{
    // The entries of the previous model go with it, so a rebuilt model never doubles the rows.
    for (QAction* action : m_menu->actions())
        action->deleteLater();
    m_menu->clear();
    m_model = qobject_cast<Model::ComboBoxModel*>(value.value<QObject*>());
    if (!m_model)
        return;
    for (int i = 0; i < m_model->count(); ++i) {
        const QString text = m_model->GetText(i);
        // A null text skips the row, while an empty one still adds an entry. Ids stay model rows:
        // with row 1 skipped, three rows give the ids 0 and 2.
        if (!text.isNull())
            AddMenuItem(i, text, m_model->IsEnabled(i));
    }
}

void QmlContextMenu::AddMenuItem(int id, const QString& text, bool enabled)
{
    // Owned by this item and not by the menu, so clearing the menu merely detaches it; that is why
    // setModel deletes the actions itself.
    auto* action = new QAction(this);
    if (!text.isEmpty())
        action->setText(text);
    action->setData(id);
    action->setEnabled(enabled);
    m_menu->addAction(action);
}

QPoint QmlContextMenu::MapToGlobal(const QPoint& point) const
{
    return MapSceneToGlobal(this, point);
}

void QmlContextMenu::showPopup(qreal x, qreal y)
{
    // Drops the highlight left from the previous opening.
    m_menu->setActiveAction(nullptr);
    m_menu->popup(MapToGlobal(QPoint(qRound(x), qRound(y))));
}

void QmlContextMenu::OnTriggered(QAction* action)
{
    emit itemSelected(action->data().toInt());
}

} // namespace Gui
