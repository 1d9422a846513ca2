#pragma once

// The module a QML test program stands for: its module object with the service objects every
// module with QML forms registers (translation model, font table, font model).

#include "fonts/manager.h"
#include "framework/module/moduleexports.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "testsupport/testmetadata.h"

class QmlTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("QmlTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(QmlTestModule)

// A font table with two elements set; every other element is a plain 11-pixel "DejaVu Sans".
class TestFontManager : public font::Manager
{
public:
    TestFontManager()
        : font::Manager(font::Font(QStringLiteral("DejaVu Sans"), 11, false))
    {
        AddElement(font::FontStandartBoldLabel, QStringLiteral("DejaVu Sans"), 14, true);
        AddElement(font::FontWarningLabel, QStringLiteral("DejaVu Serif"), 15, true);
    }
};

// Registers the services in the order modules do at initialisation; answers the font table.
inline std::shared_ptr<TestFontManager> RegisterQmlServices()
{
    auto fonts = std::make_shared<TestFontManager>();
    GetModule()->SetProvider(CModule::TranslateModelType, std::make_shared<Model::TranslateModel>());
    GetModule()->SetProvider(CModule::FontManagerType, fonts);
    GetModule()->SetProvider(CModule::FontModelType, std::make_shared<Model::FontModel>());
    return fonts;
}
