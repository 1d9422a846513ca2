#pragma once

#include "gui/qml/baseqmlform.h"

#include <memory>

namespace NewsfeedModule {

class CSingleNews;

// The QML view of one news item: its time, headline and body. The item's texts are copied in
// when the view is made.
class FormNewsBody : public Gui::BaseQmlForm
{
    Q_OBJECT

public:
    FormNewsBody(QWidget* parent, const std::shared_ptr<CSingleNews>& news);

signals:
    void Close();

public slots:
    void SlotCloseNewsBodyWindow();
};

} // namespace NewsfeedModule
