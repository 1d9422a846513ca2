#pragma once

#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QObject>
#include <QString>

namespace Model {

// The "translate" object of QML forms: texts by key through the hosting module's translation.
class TranslateModel : public QObject, public BaseModuleProvider
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::TranslateModelType;

    explicit TranslateModel(QObject* parent = nullptr);

public slots:
    QString tr(const QString& sourceText, const QString& comment);
    QString tr(const QString& sourceText);
};

} // namespace Model
