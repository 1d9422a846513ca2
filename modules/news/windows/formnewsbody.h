#pragma once

#include "gui/qml/baseqmlform.h"

#include <QStringList>

#include <memory>

namespace NewsfeedModule {

class CSingleNews;

// The QML view of one news item: its time, headline and body. The item's texts are copied in
// when the view is made.
class FormNewsBody : public Gui::BaseQmlForm
{
    Q_OBJECT

public:
    // What one window lays out: a longer headline or body is cut, with a note of the omission,
    // so that a huge news item opens at once.
    static constexpr int MaxTitleCharacters = 1000;
    static constexpr int MaxBodyCharacters = 64 * 1024;

    FormNewsBody(QWidget* parent, const std::shared_ptr<CSingleNews>& news);

    // The fragments of a body whose text is at most `limit` characters, cut between tags and
    // entities, followed by a note of the omission when something was cut.
    static QStringList CutBody(const QStringList& fragments, int limit);

signals:
    void Close();

public slots:
    void SlotCloseNewsBodyWindow();
};

} // namespace NewsfeedModule
