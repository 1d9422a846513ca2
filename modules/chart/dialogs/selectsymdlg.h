#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class CRGraphWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Asks which indicators, in which parts of the chart, are to be deleted.
class SelectSymDlg : public QDialog
{
    Q_OBJECT
public:
    // A scope row's kind: 1 the chart window, 2 an area, 3 a layer; and that object.
    using Scope = std::pair<int, void*>;

    explicit SelectSymDlg(QWidget* parent);

    void Create(CRGraphWidget* chart);

    const std::vector<Scope>& GetScopes() const { return m_scopes; }
    const QStringList& GetTypes() const { return m_types; }
    QTreeWidget* GetScopeTree() const { return m_scopeTree; }
    QTreeWidget* GetTypeList() const { return m_typeList; }

protected:
    void customEvent(QEvent* event) override;

public slots:
    void OnCheckItem(QTreeWidgetItem* item, int column);
    void OnOK();

private:
    QTreeWidget* m_scopeTree = nullptr;
    QTreeWidget* m_typeList = nullptr;
    std::vector<Scope> m_scopes;
    QStringList m_types;
    bool m_busy = false;
};
