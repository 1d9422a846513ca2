#include "gui/combo/basecombobox.h"

#include "common/widgets/actions/actions.h"
#include "common/widgets/position/positionmapper.h"
#include "framework/module/moduleprovidersearcher.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/styles/buttonstyle.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>

namespace Gui {

namespace {

QList<QPixmap> LoadPieces(const char* side)
{
    const QString name = QString::fromLatin1(side);
    return { QPixmap(QStringLiteral(":/%1ComboButtonNormal.png").arg(name)),
        QPixmap(QStringLiteral(":/%1ComboButtonHover.png").arg(name)),
        QPixmap(QStringLiteral(":/%1ComboButtonPressed.png").arg(name)) };
}

} // namespace

BaseComboBox::BaseComboBox(QWidget* parent)
    : QPushButton(parent)
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
    , m_mapper(Common::PositionMapper::Create(this))
{
    setFixedHeight(22);
    SetStyleComboButton();
    connect(this, &QPushButton::clicked, this, &BaseComboBox::OnClicked);
}

BaseComboBox::~BaseComboBox()
{
    delete m_menu;
}

void BaseComboBox::SetStyleComboButton()
{
    auto painter = std::make_shared<GuiStyles::RowImagesButtonPainter>(
        LoadPieces("Left"), LoadPieces("Middle"), LoadPieces("Right"));
    auto* style = new GuiStyles::ButtonStyle(painter);
    style->setParent(this);
    setStyle(style);
}

bool BaseComboBox::hitButton(const QPoint& pos) const
{
    return pos.y() > 1;
}

void BaseComboBox::leaveEvent(QEvent* event)
{
    update();
    QWidget::leaveEvent(event);
}

void BaseComboBox::SetModel(QAbstractItemModel* model)
{
    if (model && model != m_model) {
        if (m_model)
            disconnect(m_model.data(), nullptr, this, nullptr);
        m_model = model;
        connect(model, &QAbstractItemModel::rowsInserted, this, &BaseComboBox::FillContextMenu);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &BaseComboBox::FillContextMenu);
    }
    FillContextMenu();
}

void BaseComboBox::FillContextMenu()
{
    if (!m_menu)
        return;
    m_menu->clear();
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const QVariant id = m_model->data(index, IdRole);
        const QVariant text = m_model->data(index, TextRole);
        if (id.isNull() || text.isNull())
            continue;
        AddItemContextMenu(id.toInt(), text.toString(), m_model->data(index, IconRole).toString());
    }
}

void BaseComboBox::AddItemContextMenu(int id, const QString& text, const QString& iconPath)
{
    auto* action = new QAction(m_menu);
    if (!iconPath.isEmpty())
        action->setIcon(QIcon(iconPath));
    if (!text.isEmpty())
        action->setText(text);
    action->setData(id);
    m_menu->addAction(action);
}

QAction* BaseComboBox::FindActionForId(int id) const
{
    return m_menu ? Common::FindAction(m_menu->actions(), id) : nullptr;
}

QAction* BaseComboBox::FindActionForText(const QString& text) const
{
    if (!m_menu)
        return nullptr;
    for (QAction* action : m_menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void BaseComboBox::SetDefaultCurrentItem(int id)
{
    m_currentItem = id;
    ClearCheckedItemsMenu();
    SetActiveAction();
    UpdateFacadeComboButton();
}

void BaseComboBox::SetDefaultCurrentItem(const QString& text)
{
    if (QAction* action = FindActionForText(text))
        SetDefaultCurrentItem(action->data().toInt());
}

QString BaseComboBox::GetCheckedItemText() const
{
    QAction* action = FindActionForId(m_currentItem);
    return action ? action->text() : QString();
}

void BaseComboBox::SetCheckedItem(int id, bool checked)
{
    if (QAction* action = FindActionForId(id)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void BaseComboBox::SetActiveAction()
{
    if (QAction* action = FindActionForId(m_currentItem)) {
        m_menu->setActiveAction(action);
        action->setCheckable(true);
        action->setChecked(true);
    }
}

void BaseComboBox::ClearCheckedItemsMenu()
{
    if (!m_menu)
        return;
    for (QAction* action : m_menu->actions())
        action->setChecked(false);
}

void BaseComboBox::OnClicked()
{
    if (!m_menu)
        return;
    SetActiveAction();
    m_menu->popup(m_mapper->MapToGlobal(QPoint(0, height())));
    emit menuActivated();
}

void BaseComboBox::OnItemSelected(QAction* action)
{
    const int id = action->data().toInt();
    SetDefaultCurrentItem(id);
    emit Activated(id);
    emit EditingFinished();
}

QString BaseComboBox::Title() const
{
    return m_titleLabel ? m_titleLabel->text() : QString();
}

void BaseComboBox::SetTitle(const QString& title)
{
    if (m_titleLabel)
        m_titleLabel->setText(title);
}

void BaseComboBox::SetFixedTitle(const QString& title)
{
    m_fixedTitle = true;
    SetTitle(title);
}

void BaseComboBox::SetFixedWidth(int width)
{
    setFixedWidth(width);
    if (m_menu)
        m_menu->setMinimumWidth(width);
}

void BaseComboBox::SetFixedHeight(int height)
{
    setFixedHeight(height);
}

void BaseComboBox::SetPositionMapper(const std::shared_ptr<Common::PositionMapper>& mapper)
{
    m_mapper = mapper;
}

QFont BaseComboBox::LabelFont()
{
    return Common::GetFontFromFontModel(Model::FontModel::FontMainStandartLabel);
}

} // namespace Gui
