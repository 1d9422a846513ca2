/*
 * Keeps children and attributes in sorted containers and prints them depth first, so the order in
 * which names were added shows only among children of equal name.
 */
#include "common/settings/conversion/node.h"

#include <QIODevice>

namespace Common {

namespace {

QByteArray Escaped(const QString& value)
{
    QString text = value;
    // The ampersand must go first; replaced last, it would escape the output of the other steps
    // and turn &lt; into &amp;lt;.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text.toUtf8();
}

} // namespace

Node::Node(const QString& name)
    : m_name(name)
{
}

std::shared_ptr<Node> Node::GetChild(const QString& name, bool alwaysNew)
{
    if (!alwaysNew) {
        // With several children of one name, lower_bound gives the first, which multimap's find
        // does not promise.
        auto found = m_children.lower_bound(name);
        if (found != m_children.end() && found->first == name)
            return found->second;
    }
    auto child = std::make_shared<Node>(name);
    // emplace places a child after those of equal name, so they are written in the order they were
    // added.
    m_children.emplace(name, child);
    return child;
}

void Node::SetAttribute(const QString& name, const QString& value)
{
    m_attributes[name] = value;
}

void Node::WriteLayer(QIODevice& file, int depth) const
{
    file.write(QByteArray(depth, '\t'));
}

void Node::Write(QIODevice& file, int depth) const
{
    WriteLayer(file, depth);
    // Element and attribute names go out unescaped and must already be valid XML names.
    file.write("<" + m_name.toUtf8());
    for (const auto& attribute : m_attributes)
        file.write(" " + attribute.first.toUtf8() + "=\"" + Escaped(attribute.second) + "\"");
    if (m_children.empty()) {
        file.write("/>\r\n");
        return;
    }
    file.write(">\r\n");
    for (const auto& child : m_children)
        child.second->Write(file, depth + 1);
    WriteLayer(file, depth);
    file.write("</" + m_name.toUtf8() + ">\r\n");
}

} // namespace Common
