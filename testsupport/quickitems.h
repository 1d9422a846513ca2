#pragma once

// Items of a Qt Quick form found the way a test looks for them: by object name.

#include <QQuickItem>
#include <QString>

namespace ZqTest {

// The first item of that object name in the visual tree below the root, depth first; null
// when there is none.
inline QQuickItem* FindQuickItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = FindQuickItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace ZqTest
