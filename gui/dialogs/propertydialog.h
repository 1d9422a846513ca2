#pragma once

#include <QDialog>
#include <functional>
#include <map>

class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Gui {

class PropertyPageSource;

// Property pages listed by title on the left, the chosen page on the right, with OK, Cancel and
// Apply. Apply applies every page in list order; Cancel undoes nothing that Apply did.
class PropertyDialog : public QDialog
{
    Q_OBJECT
public:
    PropertyDialog(QWidget* parent, const QString& title);
    // One page per group of the provider (a WidgetPropertyProvider), in ascending group id;
    // `applied` runs after every apply.
    PropertyDialog(QWidget* parent, PropertyPageSource& provider, const QString& title,
        const std::function<void()>& applied);
    ~PropertyDialog() override;

    void AddPage(const QString& title, QWidget* page);
    QWidget* GetPage(QTreeWidgetItem* item) const;
    // Fits the dialog to its widest page.
    void AdjustSize();
    void SetupPages();

private slots:
    void currentPageChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnOk();
    void OnCancel();
    void OnApply();

private:
    void CreateUI();
    void CreateCentralUI();
    void CreateButtonsUI();

    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_buttonsLayout = nullptr;
    QHBoxLayout* m_centralLayout = nullptr;
    QHBoxLayout* m_pageLayout = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeWidget* m_pageList = nullptr;
    QWidget* m_pageContainer = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    std::map<QTreeWidgetItem*, QWidget*> m_pages;
    bool m_firstPage = true;
    QWidget* m_shownPage = nullptr;
    PropertyPageSource* m_provider = nullptr;
    std::function<void()> m_applied;
};

} // namespace Gui
