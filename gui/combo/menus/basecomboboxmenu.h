/*
 * Lets QML size, fill and open a pop-up list through properties and slots, and answers through
 * signals. The rows are BaseComboBoxMenuItem widgets; a derived menu such as
 * CheckIconTextComboBoxMenu creates them and passes them to AddWidgetItem. The private slots take
 * a row either as an index, the form in which the row widgets signal it, or as a QListWidgetItem,
 * the form in which the list does.
 */
#pragma once

#include <QObject>
#include <QPoint>

class BaseComboBoxMenuItem;
class QListWidgetItem;
class QMenu;
class QWidgetAction;
class ZqListWidget;

// A QML-driven pop-up list: a menu whose only entry holds a list of row widgets, opened at a
// point of the QML scene. Rows are rebuilt before each opening; the chosen row is `itemSelect`.
class BaseComboBoxMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCheckable READ isCheckable WRITE setIsCheckable NOTIFY isCheckableChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(int heightRow READ heightRow WRITE setHeightRow NOTIFY heightRowChanged)
    Q_PROPERTY(int itemSelect READ itemSelect WRITE setItemSelect NOTIFY itemSelectChanged)
    Q_PROPERTY(bool isAutoWidth READ isAutoWidth WRITE setIsAutoWidth)
    Q_PROPERTY(int minimumWidth READ minimumWidth WRITE setMinimumWidth)
public:
    explicit BaseComboBoxMenu(QObject* parent = nullptr);
    ~BaseComboBoxMenu() override;

    bool isCheckable() const { return m_isCheckable; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int heightRow() const { return m_heightRow; }
    int itemSelect() const { return m_itemSelect; }
    // isAutoWidth and minimumWidth have no NOTIFY signal, so a QML binding that reads them is not
    // evaluated again when they change.
    bool isAutoWidth() const { return m_isAutoWidth; }
    int minimumWidth() const { return m_minimumWidth; }

    void AddWidgetItem(BaseComboBoxMenuItem* item);
    void TurningListWidget();
    void SetIsSelected(QListWidgetItem* item, bool isSelected);
    void SetIsCurrent(QListWidgetItem* item, bool isCurrent);
    void SetIsChecked(QListWidgetItem* item, bool isChecked);
    void CheckItem(int previous, int chosen);
    void PrepareMenu();
    // Returns the action rather than the list, because a QMenu takes actions as its entries.
    QWidgetAction* GetMenuWidget() const { return m_action; }
    QPoint MapToGlobal(const QPoint& point) const;

    QMenu* Menu() const { return m_menu; }
    ZqListWidget* List() const { return m_list; }

signals:
    void selectedChanged();
    void itemSelected(int);
    void menuHide();
    void focusOut();
    void isCheckableChanged();
    void widthChanged();
    void heightChanged();
    void heightRowChanged();
    void itemSelectChanged();

public slots:
    void Init(const QString& currentItemColor, const QString& currentItemTextColor, int marginTopBottom);
    // QML tells the two Init overloads apart by the number of arguments.
    void Init(const QString& currentItemColor, const QString& currentItemTextColor);
    void Clear();
    void ShowPopup(qreal x, qreal y);
    void HidePopup();

private slots:
    void OnItemEnter(int itemIndex);
    // Overloaded with the QListWidgetItem form below, so a connect by member pointer has to name
    // the wanted signature, for example with qOverload.
    void OnItemClicked(int itemIndex);
    void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnItemClicked(QListWidgetItem* item);

public slots:
    void setIsCheckable(bool isCheckable);
    void setIsAutoWidth(bool isAuto);
    void setWidth(int width);
    void setMinimumWidth(int width);
    void setHeight(int height);
    void setHeightRow(int heightRow);
    void setItemSelect(int itemSelect);

private:
    void SelectRow(int row);

    // These three pointers have no initial value here, so the constructor must set them before
    // Menu(), List() or GetMenuWidget() is used.
    QMenu* m_menu;
    ZqListWidget* m_list;
    QWidgetAction* m_action;
    bool m_isCheckable = false;
    int m_width = 0;
    int m_height = 0;
    int m_heightRow = 0;
    // Rows count from 0, so -1 stands for no chosen row in a new menu.
    int m_itemSelect = -1;
    int m_marginTopBottom = 0;
    bool m_isAutoWidth = false;
    int m_widestRow = 0;
    int m_minimumWidth = 100;
};
