#include "core/bindings/bindings.h"
#include "core/coroutine_mgr.h"
#include "core/tick_mgr.h"
#include "script/bind.h"

namespace Quill::Script {

// Scripts hold a tick's handle as the action that cancels it.
template <>
struct Convert<Core::TickHandle> {
    static void Push(Stack stack, Core::TickHandle tick) { Convert<Action>::Push(stack, Action(tick)); }
};

} // namespace Quill::Script

namespace Quill::Core {
namespace {

using namespace Script;

void BindTicks() {
    Enum<ETickType>("Quill.Engine.ETickType", {{"Loop", ETickType::Loop}, {"Once", ETickType::Once}});
    Class<CTickMgr>("Quill.Engine.CTickMgr")
        .Constant("TVR_BITS", CTickMgr::TVR_BITS)
        .Constant("TVR_SIZE", CTickMgr::TVR_SIZE)
        .Constant("TVR_MASK", CTickMgr::TVR_MASK)
        .Constant("TVN_BITS", CTickMgr::TVN_BITS)
        .Constant("TVN_SIZE", CTickMgr::TVN_SIZE)
        .Constant("TVN_MASK", CTickMgr::TVN_MASK)
        .StaticProperty("Now", &CTickMgr::Now)
        .StaticProperty("Interval", &CTickMgr::Interval)
        .Static("Init", &CTickMgr::Init)
        .Static("Register", Pick<Action, ETickType>(&CTickMgr::Register))
        .Static("Register", Pick<Action, std::uint32_t, ETickType>(&CTickMgr::Register))
        .Static("RegisterTickWithDuration", &CTickMgr::RegisterTickWithDuration)
        .Static("RegisterUpdate", &CTickMgr::RegisterUpdate)
        .Static("UnRegisterTick", Pick<const Action&>(&CTickMgr::UnRegisterTick))
        .Static("OnTick", &CTickMgr::OnTick);
}

void BindWaitables() {
    Class<IWaitable>("Quill.Engine.IWaitable")
        .Method("IsReady", &IWaitable::IsReady)
        .Operator("__mul", [](IWaitable& a, IWaitable& b) { return New<WaitableAnd>(a, b); })
        .Operator("__add", [](IWaitable& a, IWaitable& b) { return New<WaitableOr>(a, b); });
    Class<WaitableAnd, IWaitable>("Quill.Engine.WaitableAnd").Constructor<IWaitable&, IWaitable&>();
    Class<WaitableOr, IWaitable>("Quill.Engine.WaitableOr").Constructor<IWaitable&, IWaitable&>();
    Class<WaitForNextUpdate, IWaitable>("Quill.Engine.WaitForNextUpdate")
        .Constructor<>()
        .Method("Reset", &WaitForNextUpdate::Reset);
    Class<WaitForBundleLoad, IWaitable>("Quill.Engine.WaitForBundleLoad")
        .Field("Path", &WaitForBundleLoad::Path)
        .Field("Bundle", &WaitForBundleLoad::Bundle);
    Class<WaitForBundleLoadUtility, WaitForBundleLoad>("Quill.Engine.WaitForBundleLoadUtility")
        .Constructor<std::string>()
        .Field("Done", &WaitForBundleLoadUtility::Done);
    Class<WaitForResourceLoad, IWaitable>("Quill.Engine.WaitForResourceLoad")
        .Field("Path", &WaitForResourceLoad::Path)
        .Field("Resource", &WaitForResourceLoad::Resource);
    Class<WaitForSceneLoad, IWaitable>("Quill.Engine.WaitForSceneLoad")
        .Field("SceneName", &WaitForSceneLoad::SceneName)
        .Field("Progress", &WaitForSceneLoad::Progress);
}

void BindRunner() {
    Class<CCoroutine, IWaitable>("Quill.Engine.CCoroutine").Property("Cancelled", &CCoroutine::Cancelled);
    Class<CCoroutineMgr>("Quill.Engine.CCoroutineMgr")
        .StaticProperty("Inst", &CCoroutineMgr::Inst)
        .Method("StartCoroutine", Pick<Routine>(&CCoroutineMgr::StartCoroutine))
        .Method("CancelCoroutine", &CCoroutineMgr::CancelCoroutine)
        .Method("Update", &CCoroutineMgr::Update);
}

} // namespace

void BindScheduling() {
    BindTicks();
    BindWaitables();
    BindRunner();
}

} // namespace Quill::Core
