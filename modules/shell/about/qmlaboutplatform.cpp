/*
 * Prepares rich text for display, signals real changes only, and passes clicked links to the
 * browser.
 */
#include "modules/shell/about/qmlaboutplatform.h"

#include "services/files/desktop.h"

namespace Gui {

QmlAboutPlatform::QmlAboutPlatform(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QString QmlAboutPlatform::KeepBlanks(QString text)
{
    // Back to plain blanks first, so that text already converted comes out the same. Three blanks
    // then become two entities and a blank, and the last replacement turns that blank too.
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;"));
    text.replace(QStringLiteral("&nbsp; "), QStringLiteral("&nbsp;&nbsp;"));
    return text;
}

void QmlAboutPlatform::setText(const QString& text)
{
    const QString shown = KeepBlanks(text);
    if (shown == m_text)
        return;
    m_text = shown;
    emit textChanged();
}

void QmlAboutPlatform::setIsMouseOverLink(bool over)
{
    if (over == m_mouseOverLink)
        return;
    m_mouseOverLink = over;
    emit isMouseOverLinkChanged();
}

void QmlAboutPlatform::InfoLinkClicked(const QUrl& url)
{
    Common::OpenBrowser(url.toString());
}

} // namespace Gui
