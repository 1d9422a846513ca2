#pragma once

#include <QObject>

class QAction;

namespace Gui {

class MainWindow;

// What the main tool bar's buttons and the level menu do: requests to the dealing module, level
// switches of the main window and messages. It keeps which deal form the Trade button opens.
// The tool bar owns it through a shared pointer, so it has no Qt parent.
class MainWindowActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowActionHandler(MainWindow* window);

    void OnDealButtonClicked();
    // 0 the deal wizard, 1 the deal position window, 2 the change-position window.
    void OnDealButtonClicked(int item);
    void OnWizardClicked();
    void OnSimpleDealClicked();
    void OnChangePositionClicked();
    void OnLimitClicked();
    void OnCloseDealClicked();
    void OnReportClicked();
    void OnLevelSelected(int level);

    // The wizard while the dealing desk offers only it, else the chosen item.
    int GetDealSelectedItem() const;
    void SetDealSeletedItem(int item);
    void LoadSelectedItems();
    void SaveDealSelectedItem();

signals:
    void dealSelectedItemChanged();

public slots:
    void OnItemSelected(QAction* action);
    void OnDealItemSelected(int index);

private:
    MainWindow* m_window;
    int m_selectedItem = 0;
};

} // namespace Gui
