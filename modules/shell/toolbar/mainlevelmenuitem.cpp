#include "modules/shell/toolbar/mainlevelmenuitem.h"

#include "gui/models/getfontfromfontmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace MainGui {

namespace {

QLabel* TextLabel(const QString& text, Model::FontModel::ElementCode font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(Common::GetFontFromFontModel(font));
    label->setAlignment(Qt::AlignTop);
    label->setContentsMargins(0, 10, 0, 0);
    return label;
}

QLabel* ImageLabel(const QString& image, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(image));
    return label;
}

} // namespace

MainLevelMenuItem::MainLevelMenuItem(const QString& icon, const QString& number, const QString& levelWord,
    const QString& hintIcon, const QString& description, QWidgetAction* action, QMenu* menu)
    : m_action(action)
    , m_menu(menu)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(9, 0, 8, 0);
    layout->addWidget(ImageLabel(icon, this));
    layout->addSpacing(1);
    layout->addWidget(TextLabel(number, Model::FontModel::FontMainLevelComboBoxItemNumber, this));
    layout->addWidget(TextLabel(levelWord, Model::FontModel::FontMainLevelComboBoxItemLabel, this));
    QLabel* hint = ImageLabel(hintIcon, this);
    hint->setToolTip(description);
    layout->addWidget(hint);

    setAttribute(Qt::WA_MouseTracking);
    for (QLabel* label : findChildren<QLabel*>())
        label->setAttribute(Qt::WA_MouseTracking);
    setFixedHeight(37);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(palette);
}

void MainLevelMenuItem::paintEvent(QPaintEvent*)
{
    if (!m_menu || !m_action)
        return;
    const QColor wanted = m_menu->activeAction() == m_action ? Qt::white : Qt::black;
    QPalette palette = this->palette();
    if (palette.color(QPalette::WindowText) == wanted)
        return;
    palette.setColor(QPalette::All, QPalette::WindowText, wanted);
    setPalette(palette);
}

} // namespace MainGui
