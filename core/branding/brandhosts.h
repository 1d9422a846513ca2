#pragma once

#include <QString>

namespace Core {

// The host of every host role of a brand's links for one language.
struct BrandHosts
{
    QString site;      // the brand's public site for the language
    QString account;   // the secure client cabinet, one per brand
    QString analytics; // market review, economic calendar and market pulse
    QString help;      // the social share page
    QString advert;    // the advertising banner server
    QString academy;   // the trading academy site
    QString chat;      // the outside live-chat service
};

// Language names as the localization gives them: "English", "Chinese (Simplified)", "Portugues",
// "Russian", "Spanish"; any other name gives the English hosts.
BrandHosts OrimHosts(const QString& language);
// The NEXA brand has one site for both of its languages.
BrandHosts NexaHosts();

// A link to a page of the brand: every one goes over HTTPS.
QString BrandLink(const QString& host, const QString& pathAndQuery);

// The link with a page marker ("?icid=..." or "&icid=...", perhaps ending in "#fragment") added
// to its query: the marker's first sign becomes "?" when the link has no query and "&" when
// it has one, and a fragment stays at the end.
QString LinkWithMarker(const QString& link, const QString& marker);

} // namespace Core
