/*
 * Sends the chart component its news query and the requests to create or delete a tool bar in a
 * host widget.
 */
#include "framework/proxies/graphmodulewrapper.h"

#include "api/chartmessages.h"
#include "framework/module/cmodule.h"

#include <QWidget>

void* GraphModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetInterface("Windowcomponent", "Graphics Vantor", "QUORVEL") : nullptr;
}

bool GraphModuleWrapper::NeedShowNews() const
{
    int show = 0;
    // A failed send and a zero flag both give false.
    return SendMessageWrap(GRAPH_NEED_SHOW_NEWS, reinterpret_cast<ZQ_WPARAM>(&show), 0) && show != 0;
}

bool GraphModuleWrapper::MwiCreateModuleToolBar(QWidget* host) const
{
    // A null host gives false without any message being sent.
    return host && SendMessageWrap(GRAPH_MWI_CREATE_MODULE_TOOLBAR, reinterpret_cast<ZQ_WPARAM>(host), 0);
}

bool GraphModuleWrapper::MwiDeleteModuleToolBar(QWidget* host) const
{
    return host && SendMessageWrap(GRAPH_MWI_DELETE_MODULE_TOOLBAR, reinterpret_cast<ZQ_WPARAM>(host), 0);
}
