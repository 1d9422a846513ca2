#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QPixmap>
#include <QString>

#include <map>

namespace Msg {

// The pictures of the message icon types.
class MessageIconList
{
public:
    // The first picture added for a type stays.
    void AddIcon(const char* path, MessageIconType type);
    void RemoveIcons();
    // A null picture for a type never added.
    QPixmap GetIcon(MessageIconType type) const;

private:
    struct Icon
    {
        QString path;
        mutable QPixmap pixmap;
    };
    // Pictures are read on first use: the module object is made before any window exists.
    std::map<MessageIconType, Icon> m_icons;
};

} // namespace Msg
