/*
 * Opens a page at once when no gate is required; otherwise hands the opening to the shell's gate
 * as a callback.
 */
#include "game/links/OutboundLink.h"

#include "game/links/ParentalGate.h"
#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "platform/Services.h"
#include "runtime/automation/EventLog.h"
#include "runtime/core/Env.h"
#include "runtime/display/Stage.h"

namespace kv {

namespace {

void openNow(const std::string& url, bool newWindow) {
    auto* services = rt::env().services;
    // Without platform services this is false, and the attempt is still logged as not opened.
    bool opened = services && services->openUrl(url, newWindow);
    rt::automation::EventLog::instance().record(
        "url", {{"url", url}, {"newWindow", newWindow}, {"opened", opened}});
}

}  // namespace

void openOutbound(const std::string& url, bool newWindow) {
    if (!ParentalGate::required()) return openNow(url, newWindow);
    // Without the shell there is no gate to show, and so no page.
    rt::Stage* stage = rt::env().stage;
    auto shell = stage ? shellOn(*stage) : nullptr;
    // The address is captured by value because the callback can run after this call has returned.
    if (shell) shell->showParentalGate([url, newWindow] { openNow(url, newWindow); });
}

}  // namespace kv
