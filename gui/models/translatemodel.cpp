#include "gui/models/translatemodel.h"

namespace Model {

TranslateModel::TranslateModel(QObject* parent)
    : QObject(parent)
{
}

// The module answers the key itself for a text it does not know (and until its translation
// manager is registered).
QString TranslateModel::tr(const QString& sourceText, const QString& comment)
{
    CModule* module = GetModule();
    return module ? module->tr(sourceText, comment) : sourceText;
}

QString TranslateModel::tr(const QString& sourceText)
{
    return tr(sourceText, QString());
}

} // namespace Model
