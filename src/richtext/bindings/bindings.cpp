/*
 * Registers the rich text classes with the script layer, after the layers they build on.
 * BindRichText is the entry point: it runs its body once, declares the emotion tables, the symbol
 * parser and the template holders itself, and leaves the emoticon components and chat links to
 * BindEmoticons and BindChatLinks.
 */
#include "richtext/bindings/bindings.h"

#include "game/bindings/bindings.h"
#include "resources/bindings/bindings.h"
#include "richtext/bexa_rich_label_resource.h"
#include "richtext/bexa_symbol_parser.h"
#include "richtext/bindings/chat_links.h"
#include "richtext/emotion_mgr.h"
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"

namespace Quill::RichText {

using namespace Script;

void BindRichText() {
    // The exchange answers the old value, false on the first call and true afterwards. The flag is
    // set before any work, so a nested call also returns at once.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    // These come first because the classes below name bases, such as Plinth::Asset, that this
    // function does not declare.
    Resources::BindResources();
    Game::BindGame();
    Vellum::BindToolkit();

    Class<GlobalEmotionInfo, Plinth::Asset>("GlobalEmotionInfo")
        .Constructor<>()
        .Method("GetSize", &GlobalEmotionInfo::GetSize)
        .Method("GetFrameSprites", &GlobalEmotionInfo::GetFrameSprites)
        .Method("InitInfos", &GlobalEmotionInfo::InitInfos)
        .Stored("mInfos", &GlobalEmotionInfo::mInfos)
        .Stored("textAsset", &GlobalEmotionInfo::textAsset);

    using Info = GlobalEmotionInfo::EmotionInfo;
    // A nested type gets its outer class's name and a dot as a prefix; the constructor takes the
    // index, the size and the frame names, in that order.
    Class<Info>("GlobalEmotionInfo.EmotionInfo")
        .Constructor<std::int32_t, Plinth::Vector2, std::vector<std::string>>()
        .Stored("ImgIndex", &Info::ImgIndex)
        .Stored("size", &Info::size)
        .Stored("frameNames", &Info::frameNames);

    // No constructor is bound, so scripts get the manager through `Inst`.
    Class<CEmotionMgr>("CEmotionMgr")
        .StaticProperty("Inst", &CEmotionMgr::Inst)
        .StaticField("m_Icons", &CEmotionMgr::m_Icons)
        .Property("EmotionInfos", &CEmotionMgr::EmotionInfos)
        .Method("StartUp", &CEmotionMgr::StartUp)
        .Method("GetSize", &CEmotionMgr::GetSize)
        .Method("GetFrameSprites", &CEmotionMgr::GetFrameSprites)
        .Method("GetIconId", &CEmotionMgr::GetIconId);

    Class<CBexaSymbolParser>("CBexaSymbolParser")
        .Constructor<>()
        .StaticField("GreenColor", &CBexaSymbolParser::GreenColor)
        .StaticField("YellowColor", &CBexaSymbolParser::YellowColor)
        .Static("ConvertBexaTextToVellumText", &CBexaSymbolParser::ConvertBexaTextToVellumText)
        .Static("FilterExceededEmoticons", &CBexaSymbolParser::FilterExceededEmoticons);

    // Has no guard against a second run of its own and relies on the one at the top of this
    // function.
    BindEmoticons();
    Class<BexaRichLabelResource, Core::WaitForResourceLoad>("BexaRichLabel.BexaRichLabelResource")
        .StaticProperty("Inst", &BexaRichLabelResource::Inst);
    Class<BexaRichLabelResource2, Core::WaitForResourceLoad>("BexaRichLabel.BexaRichLabelResource2")
        .StaticProperty("Inst", &BexaRichLabelResource2::Inst);

    BindChatLinks();
}

} // namespace Quill::RichText
