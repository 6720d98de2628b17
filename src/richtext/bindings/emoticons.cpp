/*
 * Registers the components that show and pick emoticons with the script layer: the sprite
 * animation, the rich label, and the picker's panel template, cell and window. Each is declared as
 * a Plinth::Behaviour, with its data and public methods under the names that scripts use. The
 * function keeps no record of having run; BindRichText calls it behind its own guard, after the
 * toolkit has been bound.
 */
#include "richtext/bexa_rich_label.h"
#include "richtext/bindings/bindings.h"
#include "richtext/emoticon_input_wnd.h"
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"

namespace Quill::RichText {

// Start, update and destroy handlers of the animation and the label are private in C++ and
// therefore not bound; scripts reach the public members only.
void BindEmoticons() {
    using namespace Script;
    // `isPlaying` reads the same flag as `m_Active`: Play and ResetToBeginning set it, while Pause
    // and the end of a run without looping clear it. `frames` is worked out from the name list at
    // each read, so it follows a new list without any update.
    Class<BexaSpriteAnimation, Plinth::Behaviour>("BexaSpriteAnimation")
        .Stored("mSprite", &BexaSpriteAnimation::mSprite)
        .Stored("m_FPS", &BexaSpriteAnimation::m_FPS)
        .Stored("m_Loop", &BexaSpriteAnimation::m_Loop)
        .Field("m_Delta", &BexaSpriteAnimation::m_Delta)
        .Field("m_Index", &BexaSpriteAnimation::m_Index)
        .Field("m_Active", &BexaSpriteAnimation::m_Active)
        .Field("m_SpriteNames", &BexaSpriteAnimation::m_SpriteNames)
        .Method("Play", &BexaSpriteAnimation::Play)
        .Method("Pause", &BexaSpriteAnimation::Pause)
        .Method("ResetToBeginning", &BexaSpriteAnimation::ResetToBeginning)
        .Property("frames", &BexaSpriteAnimation::frames)
        .Property("isPlaying", &BexaSpriteAnimation::isPlaying);

    // `m_LoadAtlasCoroutines` is bound through a getter that returns the running loads as a list
    // by value. Changing that list does not touch the label's own set; ClearCoroutines is the way
    // to cancel the loads.
    Class<BexaRichLabel, Plinth::Behaviour>("BexaRichLabel")
        .StaticField("s_UseNewEmotion", &BexaRichLabel::s_UseNewEmotion)
        .StaticField("s_NewEmotionAtlasTempaltePath", &BexaRichLabel::s_NewEmotionAtlasTempaltePath)
        .Field("cachedTransform", &BexaRichLabel::cachedTransform)
        .Field("m_Label", &BexaRichLabel::m_Label)
        .Field("m_Emotions", &BexaRichLabel::m_Emotions)
        .Property("m_LoadAtlasCoroutines", &BexaRichLabel::LoadAtlasCoroutines)
        .Field("OnProcessFinish", &BexaRichLabel::OnProcessFinish)
        .Method("GetEmotionRootPosition", &BexaRichLabel::GetEmotionRootPosition)
        .Method("IsNewEmotion", &BexaRichLabel::IsNewEmotion)
        .Method("ClearCoroutines", &BexaRichLabel::ClearCoroutines);

    // `template` is a C++ keyword, so the member carries a trailing underscore while scripts see
    // the name without it.
    Class<CEmoticonPanelTemplate, Plinth::Behaviour>("CEmoticonPanelTemplate")
        .Stored("table", &CEmoticonPanelTemplate::table)
        .Stored("template", &CEmoticonPanelTemplate::template_)
        .Stored("panelWidth", &CEmoticonPanelTemplate::panelWidth)
        .Stored("panelHeight", &CEmoticonPanelTemplate::panelHeight)
        .Field("m_itemCell", &CEmoticonPanelTemplate::m_itemCell)
        .Field("_columnsCount", &CEmoticonPanelTemplate::_columnsCount)
        .Field("_rowCount", &CEmoticonPanelTemplate::_rowCount)
        .Method("InitAnchor", &CEmoticonPanelTemplate::InitAnchor)
        .Method("getAnchors", &CEmoticonPanelTemplate::getAnchors)
        .Method("GetCellSize", &CEmoticonPanelTemplate::GetCellSize);

    using Cell = ChatInputEmoticonCell;
    // The load list is again exposed through a getter and not as the member itself. The two `s_`
    // members are static, so setting one affects every cell, while the scale factors and delegates
    // belong to a single cell.
    Class<Cell, Plinth::Behaviour>("ChatInputEmoticonCell")
        .StaticField("s_NewEmotionAtlasTempaltePath", &Cell::s_NewEmotionAtlasTempaltePath)
        .StaticField("s_ConnectLongPressButton", &Cell::s_ConnectLongPressButton)
        .Stored("_emoticonScaleFactor", &Cell::_emoticonScaleFactor)
        .Stored("_bigEmoticonScaleFactor", &Cell::_bigEmoticonScaleFactor)
        .Stored("_emoticonSprite", &Cell::_emoticonSprite)
        .Stored("_longPressButton", &Cell::_longPressButton)
        .Field("_namePrefix", &Cell::_namePrefix)
        .Field("_onCellClickDelegate", &Cell::_onCellClickDelegate)
        .Field("_onCellLongPressDelegate", &Cell::_onCellLongPressDelegate)
        .Field("_onCellLongPressEndDelegate", &Cell::_onCellLongPressEndDelegate)
        .Property("m_LoadAtlasCoroutines", &Cell::LoadAtlasCoroutines)
        .Method("Init", &Cell::Init);

    // `minId` and `maxId` are static and thus shared by all windows, unlike the row and column
    // counts, which each window holds for itself.
    Class<CEmoticonInputWnd, Plinth::Behaviour>("CEmoticonInputWnd")
        .StaticField("minId", &CEmoticonInputWnd::minId)
        .StaticField("maxId", &CEmoticonInputWnd::maxId)
        .Stored("_table", &CEmoticonInputWnd::_table)
        .Stored("_scrollView", &CEmoticonInputWnd::_scrollView)
        .Stored("_panelTemplate", &CEmoticonInputWnd::_panelTemplate)
        .Stored("_emoticonTemplate", &CEmoticonInputWnd::_emoticonTemplate)
        .Stored("_bg", &CEmoticonInputWnd::_bg)
        .Stored("mRowCount", &CEmoticonInputWnd::mRowCount)
        .Stored("mColumnCount", &CEmoticonInputWnd::mColumnCount)
        .Field("mCenterIndex", &CEmoticonInputWnd::mCenterIndex)
        .Field("InputEmoticonAction", &CEmoticonInputWnd::InputEmoticonAction)
        .Method("Show", &CEmoticonInputWnd::Show)
        .Method("Close", &CEmoticonInputWnd::Close)
        .Method("LoadEmoticons", &CEmoticonInputWnd::LoadEmoticons)
        .Method("OnTabChange", &CEmoticonInputWnd::OnTabChange);
}

} // namespace Quill::RichText
