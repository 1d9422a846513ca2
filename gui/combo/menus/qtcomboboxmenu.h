/*
 * Offers QML one menu object with three pairs of add and show methods, one pair for each layout.
 * Sizes, pictures and itemSelect are plain values read when a show method runs, so they have to be
 * set beforehand and do not alter an open menu. selectedChanged announces a choice in every
 * layout, but the result is in `selected` for text rows and in `itemSelect` for the other two.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QQmlListProperty>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QWidgetAction;

// QML element "ComboBoxMenuBase": a pop-up list in one of three layouts (plain text rows,
// marker-icon-text rows, level rows), filled by QML before each opening.
class QtComboBoxMenu : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "menuItems")
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(QQmlListProperty<QObject> menuItems READ menuItems)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(int heightRow READ heightRow WRITE setHeightRow)
    Q_PROPERTY(int itemSelect READ itemSelect WRITE setItemSelect)
    Q_PROPERTY(QString imageCheked READ imageCheked WRITE setImageCheked)
    Q_PROPERTY(QString imageEmpty READ imageEmpty WRITE setImageEmpty)
public:
    // addIconTextMenuItem fills this by position, and five of the fields are strings: reordering
    // them here would still compile but mix up the row's contents.
    struct ListModelStruct
    {
        QString image;
        QString number;
        QString text;
        QString descriptionImage;
        QString descriptionText;
        bool enabled;
    };

    explicit QtComboBoxMenu(QObject* parent = nullptr);
    ~QtComboBoxMenu() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString selected() const { return m_selected; }
    // The default property, so objects declared inside the QML element land in this list; the
    // pop-up rows are not made from them.
    QQmlListProperty<QObject> menuItems();
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    int heightRow() const { return m_heightRow; }
    void setHeightRow(int heightRow) { m_heightRow = heightRow; }
    int itemSelect() const { return m_itemSelect; }
    // Has no change signal and does not touch rows already built; the value is used at the next
    // opening.
    void setItemSelect(int itemSelect) { m_itemSelect = itemSelect; }
    QString imageCheked() const { return m_imageCheked; }
    void setImageCheked(const QString& image) { m_imageCheked = image; }
    QString imageEmpty() const { return m_imageEmpty; }
    void setImageEmpty(const QString& image) { m_imageEmpty = image; }

    QPoint MapToGlobal(const QPoint& point) const;
    QMenu* Menu() const { return m_menu; }
    QListWidget* List() const { return m_list; }

signals:
    void selectedChanged();

private slots:
    void emitSelected();
    void itemQListWidgetClicked(QListWidgetItem* item);
    void itemQListIconWidgetClicked(QListWidgetItem* item);
    void itemQListWidgetEntered(QListWidgetItem* item);
    void setCurrentItem(int item);

public:
    Q_INVOKABLE void showPopup(qreal x, qreal y);
    Q_INVOKABLE void showIconPopup(qreal x, qreal y);
    Q_INVOKABLE void showIconTextPopup(qreal x, qreal y);
    Q_INVOKABLE void clearMenuItems();
    Q_INVOKABLE void init(const QString& color, const QString& colorCurrentText);
    Q_INVOKABLE void addMenuItem(const QString& text);
    Q_INVOKABLE void addIconMenuItem(const QString& text, const QString& image);
    Q_INVOKABLE void addIconTextMenuItem(const QString& image, const QString& number, const QString& text,
        const QString& descriptionImage, const QString& descriptionText, bool enabled);

private:
    // `rows` is the number of entries in the store being shown, and `extra` is added to the height
    // after the limit is applied.
    void Popup(int rows, int extra, qreal x, qreal y);

    QString m_title;
    QString m_imageCheked;
    QString m_imageEmpty;
    int m_width = 0;
    // An upper limit for the rows rather than the final height: a short list gives a lower menu.
    int m_height = 0;
    int m_heightRow = 0;
    // The row made current on opening, the first one by default. Clicks in the icon and level
    // layouts overwrite it.
    int m_itemSelect = 0;
    QString m_selected;
    QMenu* m_menu;
    // A new menu shown before any clearing has one empty row.
    QStringList m_texts { QString() };
    // Text first, then the picture path, the same order as the arguments of addIconMenuItem.
    QList<QPair<QString, QString>> m_icons;
    QList<ListModelStruct> m_levels;
    QListWidget* m_list;
    // Carries m_list into m_menu and owns it as its default widget.
    QWidgetAction* m_action;
    QList<QObject*> m_menuItems;
};
