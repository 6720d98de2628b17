/*
 * Gives the rest of the program one shared catalogue of emoticons, plus a fixed table of named
 * icons. `StartUp` loads the asset and appends it, and lookups go to the last catalogue in the
 * list. Before that they reach the empty one the list starts with, so `back()` is valid from
 * construction on.
 */
#include "richtext/emotion_mgr.h"

#include "resources/resource_mgr.h"
#include "script/hotfix.h"

namespace Quill::RichText {
namespace {

constexpr const char* CATALOGUE = "UI/Emotion/GlobalEmotionInfo.asset";

constexpr std::int32_t FIRST_ICON = 300;
constexpr std::string_view ICONS[] = {"ic_hongcheng",   "tongbi",          "yinyuanqian",
                                      "rc_icon_yuelan", "chongwubi",       "keepsake",
                                      "yinyuanli_icon", "xinwuhuobi_icon", "icon_youqingdian"};

} // namespace

OrderedMap<std::string, std::int32_t> CEmotionMgr::m_Icons = [] {
    OrderedMap<std::string, std::int32_t> icons;
    // Ids follow the order of `ICONS`: the first is 300 and "keepsake", the sixth, is 305.
    // Inserting a name in the middle would renumber those after it, so add new ones at the end.
    for (const std::string_view name : ICONS)
        icons.try_emplace(name, FIRST_ICON + static_cast<std::int32_t>(icons.size()));
    return icons;
}();

CEmotionMgr& CEmotionMgr::Inst() {
    // Allocated and never deleted, so it can still be used while other static objects are being
    // destroyed at exit.
    static CEmotionMgr& inst = *new CEmotionMgr;
    return inst;
}

CEmotionMgr::CEmotionMgr() {
    HOTFIX_CTOR(CEmotionMgr);
}

Routine CEmotionMgr::StartUp() {
    HOTFIX_ROUTINE(CEmotionMgr, StartUp);
    const auto load = Resources::CResourceMgr::Inst().Load<GlobalEmotionInfo>(CATALOGUE, true, false);
    co_yield load;
    const Ref<GlobalEmotionInfo> catalogue = load->Resource.As<GlobalEmotionInfo>();
    // A failed load keeps the current catalogue, and a repeated run that yields the same asset
    // does not append it twice.
    if (catalogue && catalogue != m_GlobalData.back()) {
        m_GlobalData.push_back(catalogue);
        catalogue->Init();
    }
}

std::vector<Ref<GlobalEmotionInfo::EmotionInfo>>& CEmotionMgr::EmotionInfos() {
    HOTFIX(CEmotionMgr, EmotionInfos);
    return m_GlobalData.back()->mInfos;
}

Plinth::Vector2 CEmotionMgr::GetSize(const NullableText& id) {
    HOTFIX(CEmotionMgr, GetSize, id);
    return m_GlobalData.back()->GetSize(id);
}

std::optional<std::vector<std::string>> CEmotionMgr::GetFrameSprites(const NullableText& id) {
    HOTFIX(CEmotionMgr, GetFrameSprites, id);
    return m_GlobalData.back()->GetFrameSprites(id);
}

std::int32_t CEmotionMgr::GetIconId(std::string_view name) const {
    HOTFIX(CEmotionMgr, GetIconId, name);
    const auto found = m_Icons.find(name);
    return found != m_Icons.end() ? found->second : 0;
}

} // namespace Quill::RichText
