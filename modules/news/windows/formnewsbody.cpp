/*
 * Prepares one news item for display: it formats the time, shortens an overlong headline or body,
 * and gives the results to QML as context properties. The body passes through CutBody, which uses
 * SafeCut to choose a cutting point that leaves no half tag or entity. All properties are set
 * before Init receives the QML source. A null item is accepted and gives empty texts.
 */
#include "modules/news/windows/formnewsbody.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/news/store/csinglenews.h"
#include "services/richtext/qmlnewsbodyedit.h"

#include <QDateTime>
#include <QQmlContext>

#include <utility>

namespace NewsfeedModule {

namespace {

// Where an HTML fragment may be cut at or before `at`: not inside a tag or an entity.
int SafeCut(const QString& html, int at)
{
    // An opening character with no closing one between it and the cut means the cut falls inside,
    // so it moves back to the opening. With "a &amp; <b>" a cut at 10 moves to 8, before the tag,
    // and a cut at 5 moves to 2, before the entity. Tags go first, and entities are then checked
    // in the shortened text.
    for (const auto& [open, close] : { std::pair<char, char>('<', '>'), std::pair<char, char>('&', ';') }) {
        // Tested in both passes, since the tag pass can move the cut to 0. Qt reads a start
        // position of -1 as the last character, so searching from at - 1 would then scan the whole
        // text.
        if (at <= 0)
            return 0;
        const int start = int(html.lastIndexOf(QLatin1Char(open), at - 1));
        if (start >= 0 && html.lastIndexOf(QLatin1Char(close), at - 1) < start)
            at = start;
    }
    return at;
}

} // namespace

QStringList FormNewsBody::CutBody(const QStringList& fragments, int limit)
{
    // With a limit of 10 and fragments of 4, 5 and 3 characters, the first two are kept and leave
    // 1. The third gives at most 1 character, then comes the note. The note itself is not counted
    // against the limit.
    QStringList kept;
    int left = limit;
    for (const QString& fragment : fragments) {
        if (fragment.size() <= left) {
            kept << fragment;
            left -= int(fragment.size());
            continue;
        }
        // When earlier fragments used up the limit exactly, only the note is added.
        if (left > 0)
            kept << fragment.left(SafeCut(fragment, left));
        // The sign of an omission, read alike in every language of the terminal.
        kept << QStringLiteral("<br><br>[") + QChar(0x2026) + QLatin1Char(']');
        // Later fragments are dropped even if they would fit, so the kept text has no gap in the
        // middle.
        break;
    }
    return kept;
}

FormNewsBody::FormNewsBody(QWidget* parent, const std::shared_ptr<CSingleNews>& news)
    : Gui::BaseQmlForm(parent)
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    Gui::QmlTypes::Register<Common::QmlNewsBodyEdit>("ZqComponent", 1, 0, "QmlNewsBodyEdit");
    QQmlContext* context = Context();
    // The stored time counts seconds since the epoch and is shown in the user's local zone.
    const QString time = news ? QDateTime::fromSecsSinceEpoch(news->GetDateTime())
                                    .toLocalTime()
                                    .toString(QStringLiteral("hh:mm dd.MM"))
                              : QString();
    context->setContextProperty(QStringLiteral("newsTime"), time);
    QString title = news ? news->GetTitle() : QString();
    // A headline of exactly the maximum length stays whole; a longer one ends up one character
    // over it, because of the ellipsis.
    if (title.size() > MaxTitleCharacters)
        title = title.left(MaxTitleCharacters) + QChar(0x2026);
    context->setContextProperty(QStringLiteral("newsTitle"), title);
    context->setContextProperty(QStringLiteral("newsBodyList"),
        news ? CutBody(news->GetBodyHTMLList(), MaxBodyCharacters) : QStringList());
    context->setContextProperty(QStringLiteral("newsCloseText"), QStringLiteral("Close"));
    CModule* module = GetModule();
    auto translate = module ? module->GetProvider<Model::TranslateModel>() : nullptr;
    auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    context->setContextProperty(QStringLiteral("translate"), translate.get());
    context->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    Init(QStringLiteral("qrc:/FormNewsBody.qml"), QStringLiteral("newsModel"));
}

void FormNewsBody::SlotCloseNewsBodyWindow()
{
    // The view only announces the wish to close; the window that holds it decides what follows, as
    // NewsFormDialog does by connecting this signal to its own close.
    emit Close();
}

} // namespace NewsfeedModule
