#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class CRGraphWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The delete-by-type dialogs: a scope tree of the chart's parts over a check list of types;
// OK keeps the selected scopes and the checked types.
class DeleteByTypeDialog : public QDialog
{
    Q_OBJECT
public:
    // A scope row's kind: 1 the chart window, 2 an area, 3 a layer; and that object.
    using Scope = std::pair<int, void*>;

    explicit DeleteByTypeDialog(QWidget* parent);

    // Builds the dialog's controls for the chart, once.
    virtual void Create(CRGraphWidget* chart) = 0;

    // Runs the dialog modally and answers its result; a test may answer instead.
    using Runner = std::function<int(DeleteByTypeDialog&)>;
    static void SetRunner(Runner runner);
    static int Run(DeleteByTypeDialog& dialog);

    const std::vector<Scope>& GetScopes() const { return m_scopes; }
    const QStringList& GetTypes() const { return m_types; }
    QTreeWidget* GetScopeTree() const { return m_scopeTree; }
    QTreeWidget* GetTypeList() const { return m_typeList; }

protected:
    void customEvent(QEvent* event) override;

public slots:
    void OnCheckItem(QTreeWidgetItem* item, int column);
    void OnOK();

protected:
    QTreeWidget* m_scopeTree = nullptr;
    QTreeWidget* m_typeList = nullptr;

private:
    std::vector<Scope> m_scopes;
    QStringList m_types;
    bool m_busy = false;
};
