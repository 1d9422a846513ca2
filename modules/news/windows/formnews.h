#pragma once

#include "gui/qml/baseqmlform.h"

class CXMLWorkData;
class QAction;
class QQmlContext;

namespace Model {
class InstrumentsListModel;
}

namespace NewsfeedModule {

class NewsModel;

// The news window component: the latest headlines with the instrument choice, the user's votes
// and the recommendation, drawn by "qrc:/FormNews.qml" over one news model.
class FormNews : public Gui::BaseQmlForm
{
    Q_OBJECT

public:
    explicit FormNews(QWidget* parent);
    ~FormNews() override;

    NewsModel* Model() const { return m_model; }
    Model::InstrumentsListModel* Instruments() const { return m_instruments; }
    void Save(CXMLWorkData& node) const;
    void Load(const CXMLWorkData& node);
    void UpdateInstrumentsList();

public slots:
    void onCurrentInstrumentChanged(int instrumentIndex);
    void SlotOnContextMenu(int x, int y);
    void SlotOnLanguageChange(QAction* action);
    // A headline's link, as the fragment's attribute holds it, in the system browser.
    void OpenLink(const QString& link);

private:
    QQmlContext* m_context = nullptr;
    NewsModel* m_model = nullptr;
    Model::InstrumentsListModel* m_instruments = nullptr;
};

} // namespace NewsfeedModule
