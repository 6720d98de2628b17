/*
 * Gives scripts access to the notices shown mid-screen. BindMiddleNotices registers the notice
 * record, the manager that holds the notices and offers static functions to show, fetch and clear
 * them, and the item and window classes with their layout and timing fields.
 */
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "ui/bindings/bindings.h"
#include "ui/middle_notice.h"

namespace Quill::UI {

void BindMiddleNotices() {
    using namespace Script;
    using Manager = CMiddleNoticeMgr;
    using Notice = Manager::NoticeData;
    // The dotted script name mirrors the nesting of the record inside the manager class.
    Class<Notice>("Quill.UI.CMiddleNoticeMgr.NoticeData")
        .Constructor<>()
        .Field("text", &Notice::text)
        .Field("duration", &Notice::duration)
        .Field("reachTime", &Notice::reachTime);
    // ShowMiddleNoticeWithMSgName keeps its unusual capitals in both the string and the member;
    // scripts have to spell it the same way.
    Class<Manager, Game::MessageComponent>("Quill.UI.CMiddleNoticeMgr")
        .StaticProperty("Inst", &Manager::Inst)
        .StaticField("notices", &Manager::notices)
        .Static("ShowMiddleNotice", &Manager::ShowMiddleNotice)
        .Static("ShowMiddleNoticeWithMSgName", &Manager::ShowMiddleNoticeWithMSgName)
        .Static("Clear", &Manager::Clear)
        .Static("GetNotice", &Manager::GetNotice);
    // LocalCenter is read and written through a pair of accessors, while Height has a getter only,
    // so a script cannot set the height through this property.
    Class<CPopupNoticeItem, Plinth::Behaviour>("Quill.UI.CPopupNoticeItem")
        .StaticField("MAX_LENGTH", &CPopupNoticeItem::MAX_LENGTH)
        .Stored("lbl", &CPopupNoticeItem::lbl)
        .Stored("bg", &CPopupNoticeItem::bg)
        .Field("index", &CPopupNoticeItem::index)
        .Field("onClick", &CPopupNoticeItem::onClick)
        .Method("Init", &CPopupNoticeItem::Init)
        .Property("Height", &CPopupNoticeItem::Height)
        .Property("LocalCenter", &CPopupNoticeItem::LocalCenter, &CPopupNoticeItem::SetLocalCenter);
    Class<CMiddleNoticeCenterWnd, CBaseWnd>("Quill.UI.CMiddleNoticeCenterWnd")
        .StaticField("MaxDisplayNoticeNum", &CMiddleNoticeCenterWnd::MaxDisplayNoticeNum)
        .Stored("itemTpl", &CMiddleNoticeCenterWnd::itemTpl)
        .Stored("baseRoot", &CMiddleNoticeCenterWnd::baseRoot)
        .Field("items", &CMiddleNoticeCenterWnd::items)
        .Field("aliveDurations", &CMiddleNoticeCenterWnd::aliveDurations)
        .Field("noticeInterval", &CMiddleNoticeCenterWnd::noticeInterval)
        .Field("lastUpdateTime", &CMiddleNoticeCenterWnd::lastUpdateTime);
}

} // namespace Quill::UI
