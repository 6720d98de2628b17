---@meta
-- What scripts see of the client, made by quill-reference from its bindings.
-- A binding does not name its parameters, so a member's are numbered.

---@param listSize number|nil
---@param recordSize number|nil
---@return table
function CreateTable_lua(listSize, recordSize) end

---@param host string
---@return string
function GetHostByName(host) end

---@return number
function GetProcessTime_lua() end

function ReleaseAllHotFix() end

---@param handler function
---@param call function
---@param ... any
---@return any
function SafeCallLuaFunction(handler, call, ...) end

---@param name string
---@return any
function VynDoFile(name) end

---@param text string
---@return integer
function VynString2ID32(text) end

---@param text string
---@param key integer
---@return string
---@return integer
function XORDecryptForApp(text, key) end

---@param text string
---@param key integer
---@return string
---@return integer
function XOREncryptForApp(text, key) end

---@param ... any
---@return any
function _bdd_clear_bddvalue_cache(...) end

---@param ... any
---@return any
function _bdd_cpp_test_match(...) end

---@param ... any
---@return any
function _bdd_get_g_tbl(...) end

---@param ... any
---@return any
function _bdd_get_str_by_ref(...) end

---@param ... any
---@return any
function _bdd_get_tbl_handle(...) end

---@param ... any
---@return any
function _bdd_get_ud_by_ref(...) end

---@param ... any
---@return any
function _bdd_index_of(...) end

---@param ... any
---@return any
function _bdd_ipairs(...) end

---@param ... any
---@return any
function _bdd_keep_rows(...) end

---@param ... any
---@return any
function _bdd_len(...) end

---@param ... any
---@return any
function _bdd_load(...) end

---@param ... any
---@return any
function _bdd_next(...) end

---@param ... any
---@return any
function _bdd_next_with_strKeyRef(...) end

---@param ... any
---@return any
function _bdd_pairs(...) end

---@param ... any
---@return any
function _bdd_tbl_getvalue_from_bin(...) end

---@param ... any
---@return any
function _bdd_tbl_getvalue_from_bin_by_strref(...) end

---@param ... any
---@return any
function _lua_get_table_pointer(...) end

---@param class table|string
---@param method string
---@param replacement function|nil
---@overload fun(class: table|string, replacements: table<string, function>)
function hotfix(class, method, replacement) end

---@param value any
---@return boolean
function isalive(value) end

---@class ADDRESSFAM
---@field IPv4 integer
---@field IPv6 integer
ADDRESSFAM = {}

---@class AccountInfo
---@field ACOUNT_ID string
---@field ICON string
---@field ID_TYPE string
---@field IN_GAME string
---@field ListFromJsonData fun(arg1: string): (AccountInfo|nil)[]
---@field NICKNAME string
---@field RANK string
---@field RANK_SCORE string
---@field REMARK string
---@field UNKNOWN string
---@field accountId string
---@field fromJsonData fun(arg1: string): AccountInfo|nil
---@field icon string
---@field idType string
---@field inGame boolean
---@field nickname string
---@field rank integer
---@field rankScore number
---@field remark string
---@field toJsonData fun(self): string
---@overload fun(): AccountInfo
AccountInfo = {}

---@class AdvertConstProp
---@field ADMOB_CONVERSIONID string
---@field ADMOB_ISREPEATABLE string
---@field ADMOB_LABEL string
---@field ADMOB_VALUE string
---@field AD_SDK_CREATEROLE string
---@field AD_SDK_CUSTOM_USERID string
---@field AD_SDK_END_SESSION string
---@field AD_SDK_INIT string
---@field AD_SDK_INSTALL string
---@field AD_SDK_K88_Adventure string
---@field AD_SDK_K88_CREATEROLE string
---@field AD_SDK_K88_CardLevelUp string
---@field AD_SDK_K88_CardRankUp string
---@field AD_SDK_K88_Garden string
---@field AD_SDK_K88_INSTALL string
---@field AD_SDK_K88_KeepsakeShop string
---@field AD_SDK_K88_KneadFace string
---@field AD_SDK_K88_LBSJieyuan string
---@field AD_SDK_K88_LEVEL100 string
---@field AD_SDK_K88_LEVEL1100 string
---@field AD_SDK_K88_LEVEL200 string
---@field AD_SDK_K88_LEVEL300 string
---@field AD_SDK_K88_LEVEL400 string
---@field AD_SDK_K88_LEVEL500 string
---@field AD_SDK_K88_LEVEL700 string
---@field AD_SDK_K88_LEVEL900 string
---@field AD_SDK_K88_LOGIN string
---@field AD_SDK_K88_LeichongActivity_100 string
---@field AD_SDK_K88_LeichongActivity_1000 string
---@field AD_SDK_K88_LeichongActivity_10000 string
---@field AD_SDK_K88_LeichongActivity_200 string
---@field AD_SDK_K88_LeichongActivity_2000 string
---@field AD_SDK_K88_LeichongActivity_50 string
---@field AD_SDK_K88_LeichongActivity_500 string
---@field AD_SDK_K88_LeichongActivity_5000 string
---@field AD_SDK_K88_LeichongActivity_6 string
---@field AD_SDK_K88_NEW_GUIDE string
---@field AD_SDK_K88_NewWorldExplore string
---@field AD_SDK_K88_PURCHASE string
---@field AD_SDK_K88_Pageant string
---@field AD_SDK_K88_Pet string
---@field AD_SDK_K88_SHARE string
---@field AD_SDK_K88_UNIQUE_PURCHASE string
---@field AD_SDK_K88_UNLOCKCHAPTER string
---@field AD_SDK_K88_WorldExplore string
---@field AD_SDK_LAUNCH string
---@field AD_SDK_LEVEL string
---@field AD_SDK_ON_PAUSE string
---@field AD_SDK_ON_RESUME string
---@field AD_SDK_OPEN_SESSION string
---@field AD_SDK_PURCHASE string
---@field AD_SDK_REGISTRATION string
---@field AD_SDK_TUTORIAL string
---@field AF_REVENUE string
---@field ANDROID_ADVERTISING_ID string
---@field APPSFLYER_CURRENCY_CODE string
---@field APPSFLYER_DEV_KEY string
---@field CHNL_ADMOB string
---@field CHNL_APPSFLYER string
---@field CHNL_FACEBOOK string
---@field CHNL_GOOGLE_ANALYTICS string
---@field CHNL_NANIGANS string
---@field FACEBOOK_APPID string
---@field FB_VALUE2SUM string
---@field GOOGLE_ANALYTICS_ACTION string
---@field GOOGLE_ANALYTICS_CATEGORY string
---@field GOOGLE_ANALYTICS_CONFIG_XML string
---@field GOOGLE_ANALYTICS_CURRENCY string
---@field GOOGLE_ANALYTICS_EVENT string
---@field GOOGLE_ANALYTICS_LABEL string
---@field GOOGLE_ANALYTICS_SCREEN string
---@field GOOGLE_ANALYTICS_TRACKING_ID string
---@field GOOGLE_ANALYTICS_USERID string
---@field GOOGLE_ANALYTICS_VALUE string
---@field INMOBI_PROPERTY_ID string
---@field NANIGANS_APP_ID string
---@field NANIGANS_DEBUG_MODE string
---@field NANIGANS_FB_APP_ID string
---@field NANIGANS_URL string
---@field NANIGANS_USER_ID string
---@overload fun(): AdvertConstProp
AdvertConstProp = {}

---@class AdvertPlinth
---@field REGION_CHINA_MAINLAND string
---@field REGION_DEFAULT string
---@field channels table<string, boolean>
---@field getPropStr fun(arg1: string|nil): string
---@field getRegion fun(): string
---@field init fun()
---@field trackEvent (fun(arg1: string|nil, arg2: any)|fun(arg1: string|nil, arg2: any, arg3: any, arg4: any))
AdvertPlinth = {}

---@class AndroidBrightness
---@field GetScreenBrightness fun(): number
---@field RestoreScreenBrightness fun()
---@field SetScreenBrightness fun(arg1: number)
AndroidBrightness = {}

---@class AndroidNotchSupport
---@field NormalDeviecs string[]
---@field NotchDeviecs string[]
---@field Patch fun()
---@field SafeArea Plinth.Rect
---@field m_bInit boolean
---@field m_bNotchSupport boolean
AndroidNotchSupport = {}

---@class AndroidUtility
---@field BindAccount_Android fun(arg1: string, arg2: boolean, arg3: boolean)
---@field GetBatteryLevel_Android fun(): number
---@field GetBundleVersion fun(): string
---@field GetCarrierName_Android fun(): string
---@field GetContentFromClipboard_Android fun(): string
---@field GetDetailNetworkInfo_Android fun(): EnumNetworkType
---@field GetFreeDiskSizeInM_Android fun(): number
---@field GetMacAddress_Android fun(): string
---@field GetNetworkInfo_Android fun(): EnumNetworkType
---@field GetObbFilePath_Android fun(): string
---@field GetPackageName fun(): string
---@field GetPushToken_Android fun(): string
---@field RealStreamingAssetsPath fun(): string
---@field SDK_PACKAGE string
---@field SetContentToClipboard_Android fun(arg1: string)
---@field jc Plinth.JavaClass
AndroidUtility = {}

---@class AndroidVoice
---@field CancelRecord fun()
---@field IsPlaying fun(): boolean
---@field StartPlay fun(arg1: string)
---@field StartRecord fun()
---@field StartRecordWithDuration fun(arg1: integer)
---@field StopPlay fun()
---@field StopRecord fun()
---@overload fun(): AndroidVoice
AndroidVoice = {}

---@class AnimatorEventsReciver : Plinth.Behaviour
---@field AnimationEventReceive fun(self, arg1: string)
---@field CarryDone fun(self, arg1: integer)
---@field CarryDown fun(self, arg1: integer)
---@field OnTriggerEnter fun(self, arg1: Plinth.Component|nil)
---@overload fun(): AnimatorEventsReciver
AnimatorEventsReciver = {}

---@class AppChannelDefine
---@field APP_STORE string
AppChannelDefine = {}

---@class AutoResolution : Plinth.Behaviour
AutoResolution = {}

---@class BaseLink
---@field ColorFormatString string
---@field DefaultLinkColor string
---@field DefaultNoActionLinkColor string
---@field GenerateDisplayTag (fun(arg1: string, arg2: string, arg3: string, arg4: string, arg5: string): string|fun(arg1: string, arg2: string, arg3: string, arg4: string): string)
---@field GenerateNoActionTag (fun(arg1: string, arg2: string): string|fun(arg1: string): string)
---@field GenerateWithoutColorDisplayTag fun(arg1: string, arg2: string, arg3: string, arg4: string): string
---@field LuaTableRegex string
---@field NpcLinkColor string
---@field ParseParamsStr fun(arg1: string): table<string, string>
---@field PlayerLinkColor string
---@field UrlFormatString string
---@field UrlWithoutColorFormatString string
---@field displayTag string
---@field logicTag string
BaseLink = {}

---@class BddEnumerator
---@field Current BddKeyValue|nil
---@field MoveNext fun(self): boolean
BddEnumerator = {}

---@class BddFile
---@field Colname2Addr table<string, integer>
---@field GetGTblHandle fun(self): integer
---@field GetTblLen fun(self, arg1: integer): integer
---@field ReadHeader fun(self, arg1: integer): BddHeader
---@field ReadValueTypeWithIndex fun(self, arg1: integer, arg2: integer): BddRawValueType
---@field SearchKey (fun(self, arg1: integer, arg2: number): integer|fun(self, arg1: integer, arg2: string): integer)
---@field SearchKeyByStrRef fun(self, arg1: integer, arg2: integer): integer
---@field read_string fun(self, arg1: integer): string
BddFile = {}

---@class BddHeader
---@field keyStart integer
---@field offsetStart integer
---@field vtStart integer
BddHeader = {}

---@class BddKey
---@field Equals (fun(self, arg1: BddKey): boolean|fun(self, arg1: any): boolean)
---@field IntKey integer
---@field KeyType BddKeyType
---@field NumKey number
---@field StrKey string
---@field ToString fun(self): string
---@field UIntKey integer
---@overload fun(): BddKey
BddKey = {}

---@class BddKeyType
---@field NumKey integer
---@field StrKey integer
---@field NilKey integer
BddKeyType = {}

---@class BddKeyValue
---@field Equals (fun(self, arg1: BddKeyValue): boolean|fun(self, arg1: any): boolean)
---@field Key BddKey|nil
---@field ToString fun(self): string
---@field Value BddValue|nil
---@overload fun(): BddKeyValue
BddKeyValue = {}

---@class BddLuaAPI
---@field BuildGTable fun()
---@field Init fun()
---@field InitAndLoadBinaryDesignData fun(arg1: string): function|nil
BddLuaAPI = {}

---@class BddRawValueType
---@field bddDOUBLE integer
---@field bddD_DOUBLE integer
---@field bddUINT8 integer
---@field bddD_UINT8 integer
---@field bddINT8 integer
---@field bddD_INT8 integer
---@field bddUINT16 integer
---@field bddD_UINT16 integer
---@field bddINT16 integer
---@field bddD_INT16 integer
---@field bddUINT32 integer
---@field bddD_UINT32 integer
---@field bddINT32 integer
---@field bddD_INT32 integer
---@field bddSTRING integer
---@field bddD_STRING integer
---@field bddTABLE integer
---@field bddD_TABLE integer
---@field bddBOOLEAN integer
---@field bddD_BOOLEAN integer
BddRawValueType = {}

---@class BddReader : BddFile
---@field BddLoad fun(self, arg1: string): function|nil
---@field BddUnload fun(self)
---@field GetBddTblNextKeyValue fun(self, arg1: integer, arg2: BddKeyValue, arg3: boolean)
---@field Inst BddReader
---@field Read (fun(self, arg1: integer, arg2: number, arg3: BddValue): integer, integer|fun(self, arg1: integer, arg2: string, arg3: BddValue): integer, integer|fun(self, arg1: integer, arg2: integer, arg3: BddKeyValue): integer)
---@field ReadByStrRef fun(self, arg1: integer, arg2: integer, arg3: BddValue): integer, integer
---@field ReadKeyWithIndex fun(self, arg1: integer, arg2: integer, arg3: BddKey)
---@field ReadValueWithIndex fun(self, arg1: integer, arg2: integer, arg3: BddRawValueType, arg4: integer, arg5: BddValue): integer
---@field _BddLoad fun(self, arg1: string)
---@field loadPercent number
BddReader = {}

---@class BddTable
---@field ClearCache fun()
---@field Equals (fun(self, arg1: BddTable): boolean|fun(self, arg1: any): boolean)
---@field GetEnumerator fun(self): BddEnumerator|nil
---@field GetTblHandle fun(self): integer
---@field IsBinTbl fun(self): boolean
---@field Item (fun(self, arg1: number): BddValue|nil|fun(self, arg1: string): BddValue|nil|fun(self, arg1: BddKey): BddValue|nil|fun(self, arg1: BddValue): BddValue|nil)
---@field SetTblHandle fun(self, arg1: integer, arg2: boolean)
---@field StrHash fun(arg1: string): integer
---@field ToString fun(self): string
---@field m_CacheCount integer
---@field m_HitCount integer
---@field m_MissCount integer
---@overload fun(arg1: integer): BddTable
BddTable = {}

---@class BddValue
---@field BoolValue boolean
---@field Equals (fun(self, arg1: BddValue): boolean|fun(self, arg1: any): boolean)
---@field FloatValue number
---@field GetEnumerator fun(self): BddEnumerator|nil
---@field IntValue integer
---@field IsNil boolean
---@field IsNotNil boolean
---@field Item (fun(self, arg1: number): BddValue|nil|fun(self, arg1: string): BddValue|nil|fun(self, arg1: BddKey): BddValue|nil|fun(self, arg1: BddValue): BddValue|nil)
---@field NumValue number
---@field ReadOnly boolean
---@field StrValue string|nil
---@field TblValue BddTable|nil
---@field ToString fun(self): string
---@field UIntValue integer
---@field ValueType BddValueType
---@overload fun(): BddValue
BddValue = {}

---@class BddValueType
---@field NumVal integer
---@field StrVal integer
---@field TblVal integer
---@field BoolVal integer
---@field NilVal integer
BddValueType = {}

---@class BexaRichLabel : Plinth.Behaviour
---@field ClearCoroutines fun(self)
---@field GetEmotionRootPosition fun(self, arg1: Plinth.Vector3): Plinth.Vector3
---@field IsNewEmotion fun(self, arg1: ToolkitLabel.EmotionInfo): boolean
---@field OnProcessFinish (fun())|nil
---@field cachedTransform Plinth.SceneObject|nil
---@field m_Emotions (ToolkitSprite|nil)[]
---@field m_Label ToolkitLabel|nil
---@field m_LoadAtlasCoroutines (Quill.Engine.CCoroutine|nil)[]
---@field s_NewEmotionAtlasTempaltePath string
---@field s_UseNewEmotion boolean
BexaRichLabel = {}

---@class BexaRichLabel.BexaRichLabelResource : Quill.Engine.WaitForResourceLoad
---@field Inst BexaRichLabel.BexaRichLabelResource
BexaRichLabel.BexaRichLabelResource = {}

---@class BexaRichLabel.BexaRichLabelResource2 : Quill.Engine.WaitForResourceLoad
---@field Inst BexaRichLabel.BexaRichLabelResource2
BexaRichLabel.BexaRichLabelResource2 = {}

---@class BexaSpriteAnimation : Plinth.Behaviour
---@field Pause fun(self)
---@field Play fun(self, arg1: string[])
---@field ResetToBeginning fun(self)
---@field frames integer
---@field isPlaying boolean
---@field mSprite ToolkitSprite|nil
---@field m_Active boolean
---@field m_Delta number
---@field m_FPS integer
---@field m_Index integer
---@field m_Loop boolean
---@field m_SpriteNames string[]
BexaSpriteAnimation = {}

---@class BitmapFont : Plinth.Asset
---@field AddGlyph fun(self, arg1: integer, arg2: BitmapFont.Glyph)
---@field AddKerning fun(self, arg1: integer, arg2: integer, arg3: integer)
---@field AddSymbol fun(self, arg1: BitmapFont.Symbol)
---@field GetGlyph fun(self, arg1: integer): BitmapFont.Glyph|nil
---@field HasSymbols boolean
---@field Kerning fun(self, arg1: integer, arg2: integer): integer
---@field MatchSymbol fun(self, arg1: string, arg2: integer): BitmapFont.Symbol|nil
---@field Resolve fun(self): BitmapFont|nil, Plinth.Font|nil
---@field defaultSize integer
---@field dynamicReplacement Plinth.Font|nil
---@field material Plinth.Material|nil
---@field packedChannels boolean
---@field replacement BitmapFont|nil
---@field texture Plinth.Texture|nil
---@field textureSize table
---@field uvRect Plinth.Rect
---@overload fun(): BitmapFont
BitmapFont = {}

---@class BitmapFont.Glyph
---@field advance integer
---@field channel integer
---@field height integer
---@field offsetX integer
---@field offsetY integer
---@field width integer
---@field x integer
---@field y integer
---@overload fun(): BitmapFont.Glyph
BitmapFont.Glyph = {}

---@class BitmapFont.Symbol
---@field advance integer
---@field height integer
---@field offsetX integer
---@field offsetY integer
---@field sequence table
---@field width integer
---@field x integer
---@field y integer
---@overload fun(): BitmapFont.Symbol
BitmapFont.Symbol = {}

---@class CApplication
---@field GetGlobalTime fun(self): number
---@field Inst CApplication
---@field IsEditor fun(self): boolean
---@field Quit fun(self)
---@field SetConn fun(self, arg1: integer)
---@field SetCurServerId fun(self, arg1: integer)
---@field SetCurServerName fun(self, arg1: string)
---@field SetGlobalTime fun(self, arg1: number)
CApplication = {}

---@class CBexaSymbolParser
---@field ConvertBexaTextToVellumText fun(arg1: string|nil): string|nil
---@field FilterExceededEmoticons fun(arg1: string|nil, arg2: integer): string|nil
---@field GreenColor string
---@field YellowColor string
---@overload fun(): CBexaSymbolParser
CBexaSymbolParser = {}

---@class CChinaDivision_City
---@field divisionAbbName string|nil
---@field divisionCode string|nil
---@field divisionId string|nil
---@field divisionLevel string|nil
---@field divisionName string|nil
---@field divisionTname string|nil
---@field friendlyName string|nil
---@field isdeleted string|nil
---@field parentId string|nil
---@field pinyin string|nil
---@overload fun(): CChinaDivision_City
CChinaDivision_City = {}

---@class CChinaDivision_Province
---@field children (CChinaDivision_City|nil)[]
---@field divisionAbbName string|nil
---@field divisionCode string|nil
---@field divisionId string|nil
---@field divisionLevel string|nil
---@field divisionName string|nil
---@field divisionTname string|nil
---@field friendlyName string|nil
---@field isdeleted string|nil
---@field parentId string|nil
---@field pinyin string|nil
---@overload fun(): CChinaDivision_Province
CChinaDivision_Province = {}

---@class CClientVersion
---@field g_VersionInfo string
CClientVersion = {}

---@class CCommonItem
---@field Color string
---@field Id Quill.Game.Properties.VARBINARY|nil
---@field NormalName string
---@overload fun(): CCommonItem
CCommonItem = {}

---@class CEmoticonInputWnd : Plinth.Behaviour
---@field Close fun(self)
---@field InputEmoticonAction (fun(arg1: string))|nil
---@field LoadEmoticons fun(self, arg1: integer)
---@field OnTabChange fun(self, arg1: Plinth.SceneObject|nil, arg2: integer)
---@field Show fun(self, arg1: (fun(arg1: string))|nil)
---@field _bg Plinth.SceneObject|nil
---@field _emoticonTemplate Plinth.SceneObject|nil
---@field _panelTemplate Plinth.SceneObject|nil
---@field _scrollView ToolkitScrollView|nil
---@field _table ToolkitTable|nil
---@field mCenterIndex integer
---@field mColumnCount integer
---@field mRowCount integer
---@field maxId integer
---@field minId integer
CEmoticonInputWnd = {}

---@class CEmoticonPanelTemplate : Plinth.Behaviour
---@field GetCellSize fun(self): Plinth.Vector2
---@field InitAnchor fun(self, arg1: integer, arg2: integer)
---@field _columnsCount integer
---@field _rowCount integer
---@field getAnchors fun(self): (Plinth.SceneObject|nil)[]
---@field m_itemCell (Plinth.SceneObject|nil)[]
---@field panelHeight integer
---@field panelWidth integer
---@field table ToolkitTable|nil
---@field template Plinth.SceneObject|nil
CEmoticonPanelTemplate = {}

---@class CEmotionMgr
---@field EmotionInfos (GlobalEmotionInfo.EmotionInfo|nil)[]
---@field GetFrameSprites fun(self, arg1: string|nil): string[]|nil
---@field GetIconId fun(self, arg1: string): integer
---@field GetSize fun(self, arg1: string|nil): Plinth.Vector2
---@field Inst CEmotionMgr
---@field StartUp fun(self): function|nil
---@field m_Icons table<string, integer>
CEmotionMgr = {}

---@class CFileTools
---@field AppendByteArrays fun(arg1: string, arg2: integer, arg3: string, arg4: integer): string
---@field BUFFER_LENGTH integer
---@field LoadBinaryFile fun(arg1: string): string|nil
---@field LoadFile fun(arg1: string): string|nil
---@field LoadSerializableObj fun(arg1: string): any
---@field SaveBinaryFile fun(arg1: string, arg2: string)
---@field SaveFile fun(arg1: string, arg2: string)
---@field SaveSerializableObj fun(arg1: string, arg2: any)
---@field SetFileNoBackup fun(arg1: string)
CFileTools = {}

---@class CGameMain
---@field LoadProgress number
---@field OnRPCTooFrequent fun(arg1: string)
---@field Prewarm fun()
---@field Start fun(): Quill.Engine.IWaitable|nil
---@field StartClient fun(): function|nil
CGameMain = {}

---@class CLaunchButton : Plinth.Behaviour
---@field Init fun(self, arg1: Plinth.Font|nil)
---@field OnClick Quill.Event<fun(arg1: CLaunchButton|nil)>
---@field On_Click fun(self)
---@field m_Button Plinth.Button|nil
---@field m_Text Plinth.Label|nil
CLaunchButton = {}

---@class CLaunchCtrl : Plinth.Behaviour
---@field InitSarvo fun(self)
---@field Inst CLaunchCtrl|nil
---@field LoadDefaultFont fun(self, arg1: string, arg2: (fun(arg1: Plinth.Font|nil))|nil): function|nil
---@field LoadFromBundle fun(self, arg1: string, arg2: (fun(arg1: Plinth.Font|nil))|nil): function|nil
---@field LoadFromResource fun(self, arg1: string, arg2: (fun(arg1: Plinth.Font|nil))|nil): function|nil
---@field OnFinishInit fun(self, arg1: integer, arg2: string)
---@field OnLoadFontFinish fun(self, arg1: Plinth.Font|nil)
---@field ResetColor fun(self)
---@field StartSplash fun(self)
---@field m_LaunchProgressBar CLaunchProgressBar|nil
---@field m_LaunchWnd CLaunchPatchWnd|nil
---@field m_dannat Plinth.RawImage|nil
---@field m_dannatTW Plinth.RawImage|nil
---@field m_velmorayouxi Plinth.RawImage|nil
---@field m_white Plinth.RawImage|nil
CLaunchCtrl = {}

---@class CLaunchMessageBox : Plinth.Behaviour
---@field CancelButtonClick fun(self, arg1: CLaunchButton|nil)
---@field Close fun(self)
---@field Init fun(self, arg1: Plinth.Font|nil)
---@field OkButtonClick fun(self, arg1: CLaunchButton|nil)
---@field OnCancelButtonClick (fun())|nil
---@field OnOkButtonClick (fun())|nil
---@field Show fun(self, arg1: string, arg2: (fun())|nil, arg3: (fun())|nil)
---@field m_CancelButton CLaunchButton|nil
---@field m_MessageText Plinth.Label|nil
---@field m_OkButton CLaunchButton|nil
CLaunchMessageBox = {}

---@class CLaunchPatchWnd : Plinth.Behaviour
---@field BACKUP_PUBLIC_NEW_VERSION_URL_TEMPLATE string
---@field CheckPatch fun(self)
---@field CheckPatchCoroutine fun(self): function|nil
---@field CloseMessageBox fun(self)
---@field GetChannelName fun(): string
---@field Init fun(self, arg1: Plinth.Font|nil)
---@field LaunchGame fun(self)
---@field LaunchGameCoroutine fun(self): function|nil
---@field ObbLoadEnd fun(self)
---@field PUBLIC_NEW_VERSION_URL_TEMPLATE string
---@field Quit fun()
---@field SetPatchMessage fun(self, arg1: string|nil)
---@field SetProgress fun(self, arg1: number)
---@field ShowMessageBox fun(self, arg1: string, arg2: (fun())|nil, arg3: (fun())|nil)
---@field StartLaunch fun(self)
---@field StartLaunchCoroutine fun(self): function|nil
---@field StartObbLoad fun(self)
---@field TryDownLoadNewVersion fun(self)
---@field TryDownloadNewVersionCoroutine fun(): function|nil
---@field languageInternal Plinth.TextAsset|nil
---@field m_MessageBox CLaunchMessageBox|nil
---@field m_PatchMessageText Plinth.Label|nil
---@field m_ProgressBar CLaunchProgressBar|nil
---@field m_Root Plinth.SceneObject|nil
CLaunchPatchWnd = {}

---@class CLaunchProgressBar : Plinth.Behaviour
---@field Init fun(self, arg1: Plinth.Font|nil)
---@field SetProgress fun(self, arg1: number)
---@field UpdateBoatPos fun(self, arg1: number)
---@field m_Boat Plinth.SceneObject|nil
---@field m_Mask Plinth.FilledImage|nil
---@field m_ProgressText Plinth.Label|nil
CLaunchProgressBar = {}

---@class CLookAtObj : Plinth.Behaviour
---@field m_FollowObj Plinth.SceneObject|nil
CLookAtObj = {}

---@class CMiscMgr
---@field DebugLuaCSObj fun(self, arg1: any)
---@field Decrypt4Data fun(self, arg1: string): string
---@field DecryptLongString fun(self, arg1: string, arg2: string): string
---@field DisabledButtonExtraProcess fun(self, arg1: Plinth.SceneObject|nil)
---@field Encrypt4Data fun(self, arg1: string): string
---@field EncryptLongString fun(self, arg1: string, arg2: string): string
---@field GetEncryptString fun(self, arg1: string): string
---@field GetSign fun(self, arg1: string)
---@field Inst CMiscMgr
---@field StartBriselLogin fun(self, arg1: string): integer
---@field StartBriselLoginNew fun(self, arg1: string, arg2: string, arg3: string, arg4: string, arg5: integer, arg6: integer)
---@field UrlEncode fun(self, arg1: string): string
---@field jc Plinth.JavaClass
CMiscMgr = {}

---@class CObbResourceMgr
---@field AssetDirectoryPath string
---@field GetObbVersion fun(self): string
---@field Inst CObbResourceMgr
---@field IsOK boolean
---@field LoadEnd boolean
---@field ObbFilePath string
---@field SaveObbVersion fun(self, arg1: string)
---@field StartLoadObbFile fun(self, arg1: CLaunchPatchWnd|nil): function|nil
CObbResourceMgr = {}

---@class CResourceCheckSumData : Plinth.Asset
---@field GlobalData CheckSumData[]
---@field packageMetaInfo PackageMetaInfo
---@overload fun(): CResourceCheckSumData
CResourceCheckSumData = {}

---@class CServerTimeMgr
---@field ConvertTimeStampToZone8Time fun(arg1: number): Quill.DateTime
---@field GetProcessTime fun(self): number
---@field GetTimeStamp fun(arg1: Quill.DateTime): number
---@field GetZone8Time fun(self): Quill.DateTime
---@field Inst CServerTimeMgr
---@field TryGetTime fun(arg1: string|nil): boolean, Quill.DateTime
---@field UpdateServerTime fun(self, arg1: number)
---@field UtcStart Quill.DateTime
---@field timeStamp number
CServerTimeMgr = {}

---@class CSplash : Plinth.Behaviour
---@field LaunchGame fun(self)
---@field WWW_PREFIX string
---@field WaitedMaxTime fun(self)
---@field activeWhenDone (Plinth.SceneObject|nil)[]
---@field deactiveWhenDone (Plinth.SceneObject|nil)[]
---@field gameLaunched boolean
---@field maxTime number
---@field movieTexutreName string
---@field onPlayDone fun(self)
CSplash = {}

---@class CameraFilterGaussianBlur : Plinth.Behaviour
---@field BlurRadius number
---@field SCShader Plinth.Shader|nil
---@field TextureSize integer
---@field m_material Plinth.Material|nil
CameraFilterGaussianBlur = {}

---@class ChannelDefine
---@field ANZHI string
---@field APPSTORE string
---@field ASSISTANT_360 string
---@field BAIDU string
---@field BRANVEL_KR string
---@field CHONGCHONGYOUXI string
---@field COM_4399 string
---@field COOLPAD string
---@field DOVRA string
---@field FLYME string
---@field GAMEROOM string
---@field GIONEE string
---@field GOOGLE string
---@field HAIMAWAN string
---@field HMT_8888Play string
---@field HUAWEI string
---@field KAOPU string
---@field KUAIFA string
---@field LENOVO string
---@field LETV string
---@field MUZHIWAN string
---@field NEIHANDUANZI string
---@field Nubia string
---@field OPPO string
---@field PPS string
---@field PPTV string
---@field QUICK string
---@field SOGOU string
---@field TOUTIAO string
---@field UC string
---@field VELMORA string
---@field VELMORA_GAMEROOM string
---@field VIVO string
---@field WANDOUJIA string
---@field WAN_37 string
---@field XIAOMI string
---@field YINGYONGHUI string
---@field YINHAN string
---@field YIWAN string
---@field YOUKU string
---@field YY_DUOWAN string
---@field ZHANGYUE string
ChannelDefine = {}

---@class ChatAddFriendLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatAddFriendLink = {}

---@class ChatAddTempFriendLink : KeywordLink
---@field FuncName string
---@field LinkColor string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatAddTempFriendLink = {}

---@class ChatApplyTeamLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatApplyTeamLink = {}

---@class ChatCopyToClipBoard : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatCopyToClipBoard = {}

---@class ChatDoClientActionLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatDoClientActionLink = {}

---@class ChatGoToClickNpcLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatGoToClickNpcLink = {}

---@class ChatGotoUseItemLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatGotoUseItemLink = {}

---@class ChatInputEmoticonCell : Plinth.Behaviour
---@field Init fun(self, arg1: integer, arg2: (fun(arg1: ToolkitSprite|nil, arg2: string))|nil, arg3: (fun(arg1: ToolkitSprite|nil, arg2: string))|nil, arg4: (fun(arg1: ToolkitSprite|nil, arg2: string))|nil, arg5: integer, arg6: integer)
---@field _bigEmoticonScaleFactor number
---@field _emoticonScaleFactor number
---@field _emoticonSprite ToolkitSprite|nil
---@field _longPressButton Plinth.Behaviour|nil
---@field _namePrefix string
---@field _onCellClickDelegate (fun(arg1: ToolkitSprite|nil, arg2: string))|nil
---@field _onCellLongPressDelegate (fun(arg1: ToolkitSprite|nil, arg2: string))|nil
---@field _onCellLongPressEndDelegate (fun(arg1: ToolkitSprite|nil, arg2: string))|nil
---@field m_LoadAtlasCoroutines (Quill.Engine.CCoroutine|nil)[]
---@field s_ConnectLongPressButton (fun(arg1: Plinth.Behaviour, arg2: (fun())|nil, arg3: (fun())|nil, arg4: (fun())|nil): boolean)|nil
---@field s_NewEmotionAtlasTempaltePath string
ChatInputEmoticonCell = {}

---@class ChatInputLink
---@field AppendItemChatLink fun(arg1: string, arg2: CCommonItem|nil, arg3: ChatInputLinks|nil): string
---@field AppendItemLink fun(arg1: string, arg2: CCommonItem|nil, arg3: ChatInputLinks|nil): string
---@field Encapsulate fun(arg1: string, arg2: ChatInputLinks|nil): string
---@field Id Quill.Game.Properties.VARBINARY|nil
---@field Item CCommonItem|nil
---@field Name string
---@field Type EInputLinkType
---@overload fun(): ChatInputLink
ChatInputLink = {}

---@class ChatInputLinks
---@field entries table<EInputLinkType, ChatInputLink|nil>
---@overload fun(): ChatInputLinks
ChatInputLinks = {}

---@class ChatItemChatLink : BaseLink
---@field FuncName string
---@field GenerateLink fun(arg1: CCommonItem): BaseLink|nil
---@field Parse fun(arg1: string, arg2: string, arg3: string[]): BaseLink|nil
---@field UrlType string
ChatItemChatLink = {}

---@class ChatItemLink : KeywordLink
---@field FuncName string
---@field GenerateLink fun(arg1: CCommonItem): BaseLink|nil
---@field ItemLinkColor string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatItemLink = {}

---@class ChatJoinMsgLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatJoinMsgLink = {}

---@class ChatLinkActions
---@field AddFriendClick fun(arg1: string, arg2: string)
---@field AddTempFriendClick fun(arg1: string, arg2: string)
---@field ApplyTeamClick fun(arg1: string, arg2: string)
---@field CopyToClipBoardClick fun(arg1: string)
---@field InvokeAction fun(arg1: string, arg2: string[], arg3: table<string, any>)
---@field ItemClick fun(arg1: string, arg2: string)
---@field NoActionClick fun(arg1: string, arg2: string)
---@field PlayerClick fun(arg1: string, arg2: string)
---@field WebLinkClick fun(arg1: string)
---@field s_Env table<string, any>
ChatLinkActions = {}

---@class ChatLinkMgr
---@field GeneratePlayerName fun(arg1: integer, arg2: string): string
---@field ParseLinkParam fun(arg1: string|nil): table|nil|nil
---@field ProcessLinkClick fun(arg1: string|nil, arg2: table<string, any>|nil): boolean
---@field TranslateMirraPlotTemplateText fun(arg1: string|nil): string|nil
---@field TranslateToVellumText fun(arg1: string|nil): string|nil
---@field _links table<string, (fun(arg1: string, arg2: string): BaseLink|nil)|nil>
ChatLinkMgr = {}

---@class ChatLocationLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatLocationLink = {}

---@class ChatMonsterLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatMonsterLink = {}

---@class ChatMonsterListLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatMonsterListLink = {}

---@class ChatNpcLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatNpcLink = {}

---@class ChatPickItemLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatPickItemLink = {}

---@class ChatPlayerExLink : BaseLink
---@field FuncName string
---@field GenerateLink fun(arg1: string, arg2: string): BaseLink|nil
---@field Parse fun(arg1: string, arg2: string, arg3: string[]): BaseLink|nil
---@field UrlType string
ChatPlayerExLink = {}

---@class ChatPlayerLink : KeywordLink
---@field FuncName string
---@field GenerateLink fun(arg1: integer, arg2: string): BaseLink|nil
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatPlayerLink = {}

---@class ChatSubmitTaskLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatSubmitTaskLink = {}

---@class ChatTaskSubmitNpcLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatTaskSubmitNpcLink = {}

---@class ChatToMechanism : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatToMechanism = {}

---@class ChatToUrlLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatToUrlLink = {}

---@class ChatUseItemLink : KeywordLink
---@field FuncName string
---@field Parse fun(arg1: string, arg2: string): BaseLink|nil
---@field UrlType string
ChatUseItemLink = {}

---@class CheckSumData
---@field CompareTo fun(self, arg1: CheckSumData): integer
---@field IsDeleted boolean
---@field checksum1 integer
---@field checksum2 integer
---@field filename string
---@field filesize integer
---@field patchVersion integer
---@field version integer
---@overload fun(arg1: string, arg2: integer, arg3: integer, arg4: integer, arg5: integer, arg6: integer): CheckSumData
CheckSumData = {}

---@class ClientQuality
---@field Bad string
---@field Good string
---@field IntToString fun(arg1: integer): string
---@field Normal string
ClientQuality = {}

---@class ClipboardUtility
---@field GetClipboard fun(): string
---@field SetClipboard fun(arg1: string)
ClipboardUtility = {}

---@class CommonDefs
---@field AddOnClickListener fun(arg1: Plinth.SceneObject|nil, arg2: (fun(arg1: Plinth.SceneObject|nil))|nil, arg3: boolean)
---@field AddOnDoubleClickListener fun(arg1: Plinth.SceneObject|nil, arg2: (fun(arg1: Plinth.SceneObject|nil))|nil, arg3: boolean)
---@field AddOnPressListener fun(arg1: Plinth.SceneObject|nil, arg2: (fun(arg1: Plinth.SceneObject|nil, arg2: boolean))|nil, arg3: boolean)
---@field ConstainsInvalidCharsInName fun(arg1: string|nil): boolean
---@field CopyDirectory fun(arg1: string, arg2: string, arg3: (fun(arg1: string): boolean)|nil)
---@field Create2DBoolArray fun(arg1: integer, arg2: integer): (Quill.List|nil)[]
---@field Create2DFloatArray fun(arg1: integer, arg2: integer): (Quill.List|nil)[]
---@field Create2DIntArray fun(arg1: integer, arg2: integer): (Quill.List|nil)[]
---@field Create2DStringArray fun(arg1: integer, arg2: integer): (Quill.List|nil)[]
---@field Create2DUintArray fun(arg1: integer, arg2: integer): (Quill.List|nil)[]
---@field DETACH_DURATION_IN_BACKGROUND integer
---@field DEVICE_PLATFORM string
---@field DURATION_AUTO_RECONNECT integer
---@field DecodeUnicode fun(arg1: string|nil): string|nil
---@field DecryptBytes (fun(arg1: string): string|fun(arg1: Quill.ByteBuffer): string)
---@field DeleteFolder fun(arg1: string)
---@field DictAdd fun(arg1: any, arg2: string, arg3: any, arg4: string, arg5: any)
---@field DictClear fun(arg1: any)
---@field DictContains fun(arg1: any, arg2: string, arg3: any): boolean
---@field DictGetAllKeys fun(arg1: any): any[]|nil
---@field DictGetValue fun(arg1: any, arg2: string, arg3: any): any
---@field DictIterate fun(arg1: any, arg2: (fun(arg1: any, arg2: any))|nil)
---@field DictRemove fun(arg1: any, arg2: string, arg3: any)
---@field EncryptBytes fun(arg1: string): string
---@field GAME_ID string
---@field GameScreenHeight integer
---@field GameScreenWidth integer
---@field GenericStringFilter fun(arg1: string|nil, arg2: string, arg3: integer, arg4: string): string|nil
---@field GetPCGameEnum fun(arg1: string, arg2: any): integer
---@field GetPatchedServerName fun(arg1: integer): string|nil
---@field GetPortraitName (fun(arg1: integer, arg2: integer): string|nil|fun(arg1: table, arg2: table): string)
---@field GetSceneNameById fun(arg1: integer): string
---@field GetSecretKey fun(arg1: integer, arg2: integer): string
---@field GetTemplateIdFromStringUUID fun(arg1: string|nil): any[]|nil
---@field HOENGCHENG_COST_FORMULA_ID integer
---@field HashSetAddInt fun(arg1: any, arg2: integer)
---@field HashSetAddString fun(arg1: any, arg2: string)
---@field HashSetAddUInt fun(arg1: any, arg2: integer)
---@field HashSetRemoveInt fun(arg1: any, arg2: integer)
---@field HashSetRemoveString fun(arg1: any, arg2: string)
---@field HashSetRemoveUInt fun(arg1: any, arg2: integer)
---@field HumanReadableFilesize fun(arg1: number): string
---@field IdIsCopyMap fun(arg1: integer): boolean
---@field IdIsRandomMap fun(arg1: integer): boolean
---@field IsEncryptBytes fun(arg1: string|nil): boolean
---@field IsInMobileDevice fun(): boolean
---@field IsInWifiNetwork boolean
---@field ListAdd fun(arg1: any, arg2: string, arg3: any)
---@field ListClear fun(arg1: any)
---@field ListRemove fun(arg1: any, arg2: string, arg3: any)
---@field ListRemoveAt fun(arg1: any, arg2: integer)
---@field MAX_GROUP_INDEX integer
---@field MAX_HEARTBEAT_COUNT integer
---@field MAX_TEAM_MEMBER_COUNT integer
---@field MAX_TRY_RECONNECT_COUNT integer
---@field MAX_TRY_RECONNECT_COUNT_DISCONNECTED integer
---@field ObjectToByteArray fun(arg1: any): string|nil
---@field PUBLIC_SERVER_ROLE_INFO string
---@field PUBLIC_SERVER_ROLE_INFO_BACKUP string
---@field ReadableStringToUuid fun(arg1: string): Quill.Game.Properties.VARBINARY|nil
---@field SceneIdToTemplateId fun(arg1: string|nil): integer
---@field TEAM_AVG_GRADE_FORMULA_ID integer
---@field UuidToReadableString (fun(arg1: string|nil): string|nil|fun(arg1: Quill.Game.Properties.VARBINARY): string)
---@field VALID_APPEARANCE_UD_LENGTH integer
---@field VIRTUAL_SCREEN_WIDTH integer
---@field XINSHOUFUBEN_SCENEID integer
---@field joke string
---@field s_InvalidCharsInName string
---@field s_LocalServerList string
CommonDefs = {}

---@class ConstProp
---@field ADVERTISER_APPID string
---@field APPID string
---@field APPSFLYER_DEV_KEY string
---@field APP_CHANNEL string
---@field APP_DATA string
---@field APP_KEY string
---@field APP_LOCATION string
---@field APP_NAME string
---@field APP_SECRET string
---@field APP_URL_SCHEME string
---@field APP_VERSION string
---@field AUTH_91 integer
---@field AUTH_BEETALK integer
---@field AUTH_DUOKU integer
---@field AUTH_FACEBOOK integer
---@field AUTH_GOOGLE integer
---@field AUTH_GUEST integer
---@field AUTH_KAKAO integer
---@field AUTH_MOBILE integer
---@field AUTH_NATIVE integer
---@field AUTH_QQ integer
---@field AUTH_TWITTER integer
---@field AUTH_UNLOGIN integer
---@field AUTH_WEIBO integer
---@field AUTH_WEIXIN integer
---@field AVATAR_URL string
---@field BILLING_GAMEID string
---@field BILLING_LOG_KEY string
---@field BILLING_OPEN_LOG_URL string
---@field BUOY_PRIVATEKEY string
---@field CALLBACKTYPE_OnApplyFriend string
---@field CALLBACKTYPE_OnCodeScannerFinish string
---@field CALLBACKTYPE_OnContinue string
---@field CALLBACKTYPE_OnExitView string
---@field CALLBACKTYPE_OnExitViewFailed string
---@field CALLBACKTYPE_OnExtendFuncCall string
---@field CALLBACKTYPE_OnFailure string
---@field CALLBACKTYPE_OnFinishInit string
---@field CALLBACKTYPE_OnGMTokenExpire string
---@field CALLBACKTYPE_OnIsDarenUpdated string
---@field CALLBACKTYPE_OnLeaveSdk string
---@field CALLBACKTYPE_OnLoginDone string
---@field CALLBACKTYPE_OnLogoutDone string
---@field CALLBACKTYPE_OnOrderCheck string
---@field CALLBACKTYPE_OnQueryAvailablesInvitees string
---@field CALLBACKTYPE_OnQueryFriendList string
---@field CALLBACKTYPE_OnQueryMyAccount string
---@field CALLBACKTYPE_OnQueryRank string
---@field CALLBACKTYPE_OnQuerySkuDetails string
---@field CALLBACKTYPE_OnReceivedNotification string
---@field CALLBACKTYPE_OnShare string
---@field CALLBACKTYPE_OnSuccess string
---@field CALLBACKTYPE_OnTessikSDK_CanceledRecord string
---@field CALLBACKTYPE_OnTessikSDK_StartRecord string
---@field CALLBACKTYPE_OnTessikSDK_UIDidHide string
---@field CALLBACKTYPE_OnTessikSDK_UIDidShowed string
---@field CALLBACKTYPE_OnWebViewNativeCall string
---@field CALLBACKTYPE_TessikSDK_FinishRecord string
---@field CCTYPE_CMCC string
---@field CCTYPE_CTCC string
---@field CCTYPE_CUCC string
---@field CCTYPE_UNKNOW string
---@field CHANNEL_ID string
---@field CHANNEL_UID string
---@field CHANNEL_UNKNOW string
---@field COUNTRY_CODE string
---@field CPCODE string
---@field CPID string
---@field CP_KEY string
---@field CREATE_ROLE string
---@field CURRENCY string
---@field C_MAX_PRICE number
---@field DATA_REPORT_MODE string
---@field DATA_REPORT_MODE_AFTER_LOGIN integer
---@field DATA_REPORT_MODE_DEFAULT integer
---@field DEBUG_LOG string
---@field DEBUG_MODE string
---@field DEBUG_MODE_FALSE integer
---@field DEBUG_MODE_TRUE integer
---@field DERIVE_CHANNEL string
---@field DEVICE_ID string
---@field DEVICE_IP string
---@field DEVICE_LOG_APP_CHANNEL string
---@field DEVICE_LOG_APP_ISP string
---@field DEVICE_LOG_APP_NETWORK string
---@field DEVICE_LOG_APP_VER string
---@field DEVICE_LOG_DEVICE_HEIGHT string
---@field DEVICE_LOG_DEVICE_MODEL string
---@field DEVICE_LOG_DEVICE_WIDTH string
---@field DEVICE_LOG_MAC_ADDR string
---@field DEVICE_LOG_OS_NAME string
---@field DEVICE_LOG_OS_VER string
---@field DEVICE_LOG_UDID string
---@field DK_APPID string
---@field DK_APP_KEY string
---@field DOMAIN string
---@field ENABLE_EXLOGIN_GOOGLEPLUS string
---@field ENABLE_EXLOGIN_GUEST string
---@field ENABLE_EXLOGIN_MOBILE string
---@field ENABLE_EXLOGIN_WEIBO string
---@field ENABLE_SARVO_GUEST_DISCONNECT string
---@field ENABLE_SARVO_GUEST_UI string
---@field ENABLE_TV string
---@field EXCHANGE_RATE string
---@field EXCHANGE_UNIT string
---@field EXTERNAL_CHANNEL string
---@field EXTERNAL_OP_LIST string
---@field EXTRA_DATA string
---@field E_LS_LOGIN_OK integer
---@field E_LS_NEED_GS_CONFIRM integer
---@field E_LS_NOT_LOGIN integer
---@field E_SO_AUTO integer
---@field E_SO_LANDSCAPE integer
---@field E_SO_LANDSCAPE_REVERSE integer
---@field E_SO_LANDSCAPE_SENSOR integer
---@field E_SO_PORTRAIT integer
---@field E_SO_PORTRAIT_SENSOR integer
---@field FAIL_ACTIVITY_CALSSS string
---@field FB_UID string
---@field FLOATBTN_CLOSED string
---@field FLOAT_BTN_POS string
---@field FLOAT_BTN_POS_CENTER_BOTTOM integer
---@field FLOAT_BTN_POS_CENTER_TOP integer
---@field FLOAT_BTN_POS_LEFT_BOTTOM integer
---@field FLOAT_BTN_POS_LEFT_CENTER integer
---@field FLOAT_BTN_POS_LEFT_TOP integer
---@field FLOAT_BTN_POS_RIGHT_BOTTOM integer
---@field FLOAT_BTN_POS_RIGHT_CENTER integer
---@field FLOAT_BTN_POS_RIGHT_TOP integer
---@field FORUM_TITLE string
---@field FORUM_URL string
---@field FULL_UID string
---@field GAMEID string
---@field GAME_ENGINE string
---@field GAME_INNER_SWITCH_USER string
---@field GAME_NAME string
---@field GAME_REGION string
---@field GAME_REGION_AS string
---@field GAME_REGION_CN string
---@field GAME_REGION_SA string
---@field GAME_REGION_US string
---@field GAME_UID string
---@field GAME_VERSION string
---@field HAS_3N string
---@field HAS_SPLASH integer
---@field INNER_MODE_SECOND_CHANNEL string
---@field INVALID_DEVICE_ID string
---@field INVALID_UID string
---@field IS_ANTI_ADDICTION string
---@field ITEM_TYPE_ALL string
---@field ITEM_TYPE_AUTO_RECURRING_SUBSCRIPTIONS string
---@field ITEM_TYPE_CONSUMABLE string
---@field ITEM_TYPE_NON_CONSUMABLE string
---@field ITEM_TYPE_SUBSCRIPTION string
---@field LANGUAGE_CODE string
---@field LANGUAGE_CODE_AUTO string
---@field LANGUAGE_CODE_EN string
---@field LANGUAGE_CODE_ES string
---@field LANGUAGE_CODE_PT string
---@field LANGUAGE_CODE_ZH_HANS string
---@field LANGUAGE_CODE_ZH_HANT string
---@field LAUNCHER_NAME string
---@field LIANYUN string
---@field LOGIN_CHANNEL string
---@field LOGIN_STAT string
---@field LOGIN_TYPE string
---@field MERUHANT_ID string
---@field MODE_EXIT_VIEW string
---@field MODE_HAS_ACHIEVEMENT string
---@field MODE_HAS_ANNOUNCEMENT string
---@field MODE_HAS_CONVERSATION string
---@field MODE_HAS_FAQS string
---@field MODE_HAS_FEEDBACK string
---@field MODE_HAS_FRIEND string
---@field MODE_HAS_GOOGLEGAMESERVICE string
---@field MODE_HAS_GUEST string
---@field MODE_HAS_GUEST_BIND string
---@field MODE_HAS_HELPSHIFT string
---@field MODE_HAS_LOGOUT string
---@field MODE_HAS_MANAGER string
---@field MODE_HAS_MOREGAME_BTN string
---@field MODE_HAS_NEARBY string
---@field MODE_HAS_PAUSE_VIEW string
---@field MODE_HAS_QUERYORDER string
---@field MODE_HAS_QUERYSKUDETAILS string
---@field MODE_HAS_RANK string
---@field MODE_HAS_SHARE string
---@field MODE_HAS_SHOWVIEW string
---@field MODE_HAS_SWITCH_ACCOUNT string
---@field MODE_HAS_SWRVE string
---@field MODE_HAS_TESSIK_RECORD string
---@field MODE_HAS_VERIFYMOBILE string
---@field MODE_NEED_UNITED_LOGIN string
---@field MODE_NO_LOGIN string
---@field MODE_REAL_NAME string
---@field MODE_USE_IAP string
---@field MONTHTYPE string
---@field MONTHTYPE_OTHER string
---@field MONTHTYPE_SUBMONTH string
---@field MONTHTYPE_UNSUBMONTH string
---@field NEED_PLAY_GAME_SERVICE string
---@field NOT_HAS_SPLASH integer
---@field OFFER_ID string
---@field ORIGIN_GUEST_SESSION string
---@field ORIGIN_GUEST_UID string
---@field OXLO_AUTH_NAME_91 string
---@field OXLO_AUTH_NAME_BEETALK string
---@field OXLO_AUTH_NAME_DUOKU string
---@field OXLO_AUTH_NAME_FACEBOOK string
---@field OXLO_AUTH_NAME_GARENA string
---@field OXLO_AUTH_NAME_GOOGLE string
---@field OXLO_AUTH_NAME_GUEST string
---@field OXLO_AUTH_NAME_GameCenter string
---@field OXLO_AUTH_NAME_JOYBOMB string
---@field OXLO_AUTH_NAME_KAKAO string
---@field OXLO_AUTH_NAME_MOBILE string
---@field OXLO_AUTH_NAME_NATIVE string
---@field OXLO_AUTH_NAME_QQ string
---@field OXLO_AUTH_NAME_TWITTER string
---@field OXLO_AUTH_NAME_UNLOGIN string
---@field OXLO_AUTH_NAME_WECHAT string
---@field OXLO_AUTH_NAME_WEIBO string
---@field OXLO_CALLBACK_MESSAGE string
---@field OXLO_CDN_SERVER string
---@field OXLO_COMPACT_URL string
---@field OXLO_LINE_ERROR_CODE string
---@field OXLO_OAUTH_ACCESS_TOKEN string
---@field OXLO_QUERY_FRIENDS_COUNT string
---@field OXLO_QUERY_FRIENDS_IN_GAME_COUNT string
---@field OXLO_QUERY_FRIENDS_IN_GAME_START_INDEX string
---@field OXLO_QUERY_FRIENDS_IN_GAME_TOTAL string
---@field OXLO_QUERY_FRIENDS_START_INDEX string
---@field OXLO_QUERY_FRIENDS_TOTAL string
---@field OXLO_SHARE_TYPE_DOVRA_FRIEND integer
---@field OXLO_SHARE_TYPE_DOVRA_TIMELINE integer
---@field OXLO_SHARE_TYPE_FACEBOOK integer
---@field OXLO_SHARE_TYPE_FACEBOOK_MESSENGER integer
---@field OXLO_SHARE_TYPE_GARENA integer
---@field OXLO_SHARE_TYPE_KAKAO integer
---@field OXLO_SHARE_TYPE_LINE integer
---@field OXLO_SHARE_TYPE_PLUS integer
---@field OXLO_SHARE_TYPE_QQ integer
---@field OXLO_SHARE_TYPE_QZONE integer
---@field OXLO_SHARE_TYPE_TWITTER integer
---@field OXLO_SHARE_TYPE_VK integer
---@field OXLO_SHARE_TYPE_WEIBO integer
---@field OXLO_SHARE_TYPE_WEIXIN_FRIEND integer
---@field OXLO_SHARE_TYPE_WEIXIN_TIMELINE integer
---@field OXLO_SHARE_TYPE_ZALO integer
---@field OXLO_WEB_COUPON string
---@field OXLO_WEB_CUSTOMER_SUPPORT_FAQ string
---@field OXLO_WEB_CUSTOMER_SUPPORT_GUIDE string
---@field OXLO_WEB_CUSTOMER_SUPPORT_HISTORY string
---@field OXLO_WEB_CUSTOMER_SUPPORT_HOME string
---@field OXLO_WEB_CUSTOMER_SUPPORT_INQUIRY string
---@field OXLO_WEB_FREE_CHARGEVIEW string
---@field OXLO_WEB_GAME_REVIEW string
---@field OXLO_WEB_NOTICE_INGAME string
---@field OXLO_WEB_NOTICE_INTRO string
---@field OXLO_WEB_PROMOTION_ETC string
---@field OXLO_WEB_PROMOTION_EVENT string
---@field OXLO_WEB_PROMOTION_MAIN string
---@field PACKAGE_URL string
---@field PACKET_ID string
---@field PF string
---@field PFKEY string
---@field PLATFORM_KEY string
---@field PRODUCT_NAME_PREFIX string
---@field PROTOCOL_GAMEID string
---@field PROXYSERVER_ADDRESS string
---@field PSEUDO_UID string
---@field PURCHASE_REG_SERVER string
---@field QQ_APPID string
---@field QQ_APP_KEY string
---@field QUERY_RANK_LIMIT string
---@field RATE string
---@field REAL_NAME_VERIFIED string
---@field REFRESH_TOKEN string
---@field REQUEST_SARVO_SERVER string
---@field RETRIEVE_USER string
---@field RETRIEVE_USER_FALSE integer
---@field RETRIEVE_USER_TRUE integer
---@field RSA_PRIVATE string
---@field RSA_PUBLIC string
---@field SARVO_BILLING_V3 string
---@field SARVO_BILLING_V3_URL string
---@field SARVO_BILLING_V3_WEB string
---@field SARVO_CONSUMEORDER_URL string
---@field SARVO_CREATEORDER_URL string
---@field SARVO_EXT_INFO string
---@field SARVO_QUERYORDER_URL string
---@field SARVO_SERVER_EXTPARAM string
---@field SARVO_SERVER_KEY string
---@field SARVO_SERVER_MODE string
---@field SARVO_SERVER_PRIVATEPARAM string
---@field SARVO_SERVER_URL string
---@field SCR_ORIENTATION string
---@field SDK_DOVRA string
---@field SDK_NAME string
---@field SDK_UPDATE_CHECK_STRICT string
---@field SDK_VELMORA string
---@field SERVER_AUTH_JSON string
---@field SERVER_AUTH_STR string
---@field SERVER_ID string
---@field SESSION string
---@field SHARE_DOVRA_API string
---@field SHARE_ERR_CODE string
---@field SHARE_QQ_API string
---@field SHARE_WEIBO_API string
---@field SHARE_WEIXIN_API string
---@field SHOULDSCCPAUSED string
---@field SINGLE_CB string
---@field SPLASH string
---@field SPLASH_COLOR string
---@field SPLASH_SECOND string
---@field SPLASH_SECOND_MAXTIME string
---@field SPLASH_TIME string
---@field SPLASH_TYPE string
---@field SPLASH_TYPE_MEDIA integer
---@field SPLASH_TYPE_PNG integer
---@field STORE_TYPE string
---@field SUCCESS_ACTIVITY_CALSSS string
---@field SWRVE_CURRENCYGIVEN_AMOUNT string
---@field SWRVE_CURRENCYGIVEN_CURRENCY string
---@field SWRVE_EVENT_NAME string
---@field SWRVE_FUNC string
---@field SWRVE_FUNC_CURRENCYGIVEN string
---@field SWRVE_FUNC_EVENT string
---@field SWRVE_FUNC_IAP string
---@field SWRVE_FUNC_PURCHASE string
---@field SWRVE_FUNC_USERUPDATE string
---@field SWRVE_IAP_CURRENCY string
---@field SWRVE_IAP_PRODUCTID string
---@field SWRVE_IAP_PRODUCTPRICE string
---@field SWRVE_IAP_QUANTITY string
---@field SWRVE_IAP_REWARDS string
---@field SWRVE_PURCHASE_COST string
---@field SWRVE_PURCHASE_CURRENCY string
---@field SWRVE_PURCHASE_ITEM string
---@field SWRVE_PURCHASE_QUANTITY string
---@field SWRVE_RESOURCE string
---@field SWRVE_USERUPDATE_ATTRIBUTES string
---@field S_GS_CHECKING integer
---@field S_GS_CHECK_ERR integer
---@field S_GS_CHECK_OK integer
---@field S_NOT_LOGIN_SESSION string
---@field S_PREPARING integer
---@field S_SDK_CHECKING integer
---@field S_SDK_CHECK_ERR integer
---@field S_SDK_CHECK_OK integer
---@field S_SDK_CHECK_RESTORE_OK integer
---@field TESSIK_DEFAULT_FPS string
---@field TESSIK_PERFORMANCE string
---@field TESSIK_PERFORMANCE_GOOD integer
---@field TESSIK_PERFORMANCE_NOT_SUPPORT integer
---@field TESSIK_PERFORMANCE_SOSO integer
---@field TESSIK_SHOW_FPS_SETTING string
---@field TESSIK_WINDOW_STATE string
---@field TIMELINE_KEY string
---@field TIMESTAMP string
---@field UAGE string
---@field UBIRTHDAY string
---@field UDID string
---@field UEMAIL string
---@field UGENDER string
---@field UHOMETOWN string
---@field UID string
---@field UPDATE_CHECK_URL string
---@field UPDATE_DOWNLOAD_URL string
---@field UPLOAD_DATA_TYPE string
---@field USERINFO_AID string
---@field USERINFO_BALANCE string
---@field USERINFO_CAPABILITY string
---@field USERINFO_DATATYPE string
---@field USERINFO_EXP string
---@field USERINFO_GRADE string
---@field USERINFO_HOSTID string
---@field USERINFO_HOSTNAME string
---@field USERINFO_MENPAI_ID string
---@field USERINFO_MENPAI_NAME string
---@field USERINFO_NAME string
---@field USERINFO_ORG string
---@field USERINFO_REGION_ID string
---@field USERINFO_REGION_NAME string
---@field USERINFO_ROLE_CTIME string
---@field USERINFO_ROLE_LEVELMTIME string
---@field USERINFO_ROLE_TYPE_ID string
---@field USERINFO_ROLE_TYPE_NAME string
---@field USERINFO_STAGE string
---@field USERINFO_STAGE_CREATE_ROLE string
---@field USERINFO_STAGE_ENTER_SERVER string
---@field USERINFO_STAGE_FF_SUCESS string
---@field USERINFO_STAGE_LEAVE_SERVER string
---@field USERINFO_STAGE_LEVEL_UP string
---@field USERINFO_UID string
---@field USERINFO_VIP string
---@field USER_ID string
---@field USER_KEY string
---@field USER_TYPE string
---@field USR_NAME string
---@field VERIFY_MODE string
---@field VERIFY_TYPE string
---@field WEB_LOGIN_FAIL string
---@field WEB_LOGIN_STATUS string
---@field WEB_LOGIN_SUCCESS string
---@field WEB_SESSION string
---@field WEB_UID string
---@field WEIBO_SSO_APP_KEY string
---@field WEIBO_SSO_URL string
---@field WX_APPID string
---@field WX_APP_KEY string
---@overload fun(): ConstProp
ConstProp = {}

---@class Constants
---@field BigLoudSpeark string
---@field BundleFileExt string
---@field CardShareTempFullPath string
---@field ChannelNameBg_CurrentChannel string
---@field ChannelNameBg_FightChannel string
---@field ChannelNameBg_GuildChannel string
---@field ChannelNameBg_SameLevelChannel string
---@field ChannelNameBg_SystemChannel string
---@field ChannelNameBg_TeamChannel string
---@field ChannelNameBg_WorldChannel string
---@field ChatInput_KeyboardInputIcon string
---@field ChatInput_VoiceInputIcon string
---@field ChatInput_Voice_Down string
---@field ChatInput_Voice_Normal string
---@field ColorOfFightChannel string
---@field ColorOfFriendChannel string
---@field ColorOfGuildChannel string
---@field ColorOfSystemChannel string
---@field ColorOfTeamChannel string
---@field ColorOfWorldChannel string
---@field DaLabaIcon string
---@field DarkBlueItemCellBorder string
---@field DarkPurpleItemCellBorder string
---@field DarkRedItemCellBorder string
---@field DarkYellowItemCellBorder string
---@field DefaultItemCellBorder string
---@field DefaultNPCPortrait string
---@field DefaultSpeakingBubbleColor string
---@field FriendPopupMenuPersonalSpaceImageName string
---@field IMThresholdForDisplayTime number
---@field IM_ICON_GM string
---@field IM_ICON_SYSTEM string
---@field IM_ICON_SYSTEM_GUILD_PLAYER string
---@field IM_ICON_SYSTEM_GUILD_SYSTEM string
---@field IM_ICON_VIP_GM string
---@field ItemBindedSpriteName string
---@field ItemEquippedSpriteName string
---@field LightBlueItemCellBorder string
---@field LightPurpleItemCellBorder string
---@field LightRedItemCellBorder string
---@field LightYellowItemCellBorder string
---@field MainPlayerIconPatch string
---@field ManorPetShareTextureParam string
---@field MaxEmotionNum integer
---@field MaxVoiceRecordDuration integer
---@field PinchFaceShareChinese string
---@field PinchFaceShareInterceptLeft string
---@field PinchFaceShareInterceptRignt string
---@field PinchFaceShareTextureParam string
---@field PinchFaceUrlPrefix string
---@field Platform string
---@field SmallLoudSpeark string
---@field StandardSceneHeight integer
---@field StandardSceneWidth integer
---@field XiaoLabaIcon string
Constants = {}

---@class CoverManageCtrl : Plinth.Behaviour
---@field CardMaterialDir string
---@field Key_LoginCover string
---@field LoadMaterialFromBundle fun(self, arg1: string, arg2: (fun(arg1: Plinth.Material|nil))|nil): function|nil
---@field LoadMaterialFromResource fun(self, arg1: string, arg2: (fun(arg1: Plinth.Material|nil))|nil): function|nil
---@field ScenesMaterialDir string
---@field SetGoShowStatus fun(self, arg1: boolean)
---@field SetUpLoadCoverBG fun(self): function|nil
---@field TryGetCover fun(self): boolean, integer, string|nil, boolean
---@field hiddenGos (Plinth.SceneObject|nil)[]
---@field m_Cover2 Plinth.RawImage|nil
---@field showGos (Plinth.SceneObject|nil)[]
CoverManageCtrl = {}

---@class DefaultMsgCmp : MessageComponent
---@field Inst DefaultMsgCmp
DefaultMsgCmp = {}

---@class DownloadTexture : Plinth.Behaviour
---@field URL string
---@field pixelPerfect boolean
---@field texture Plinth.Texture|nil
---@field url string
DownloadTexture = {}

---@class DynamicWallpaper : Plinth.Behaviour
---@field last_rot Plinth.Vector3
---@field max_x number
---@field max_y number
---@field ori_x number
---@field ori_y number
---@overload fun(): DynamicWallpaper
DynamicWallpaper = {}

---@class EInputLinkType
---@field Item integer
---@field ItemChat integer
EInputLinkType = {}

---@class ENUM_AVATAR_RESULT
---@field eResult_Failed integer
---@field eResult_Camera integer
---@field eResult_Picture integer
---@field eResult_Cancel integer
---@field eResult_Success integer
---@field eResult_Finish integer
ENUM_AVATAR_RESULT = {}

---@class EffectLight : Plinth.Behaviour
---@field GetPointLightColor fun(self): Plinth.Color
---@field Reset fun(self)
---@field _FXLightAmbient integer
---@field _FXLightColor integer
---@field _FXLightDir integer
---@field _FXSimpleLight integer
---@field _delayStartTime number
---@field _startTime number
---@field ambientColor Plinth.Color
---@field ambientIntensity number
---@field colorOverParticleLife Quill.Engine.EffectColorGradient
---@field delayStartTime number
---@field durationTime number
---@field initializePropertyID fun(self)
---@field intensityOverParticleLife Plinth.AnimationCurve
---@field isInit boolean
---@field lightColor Plinth.Color
---@field lightIntensity number
---@field lightType EffectLightType
---@field pointLightColor Plinth.Color
---@field pointLightIntensity number
---@field pointLightPriority integer
---@field pointLightRange number
---@field setShaderProperties fun(self)
---@field simpleLightColor Plinth.Color
---@field simpleLightIntensity number
---@field useChangeLight boolean
---@field useLoop boolean
EffectLight = {}

---@class EffectLightType
---@field Main integer
EffectLightType = {}

---@class EffectScaleControl : Plinth.Behaviour
---@field OnDimensionsChanged fun(self)
---@field _designWidth integer
---@field _lastWidth integer
---@field _widget ToolkitWidget|nil
EffectScaleControl = {}

---@class EmitterTriggerTime
---@field None integer
---@field ObjectStart integer
---@field ObjectEnable integer
---@field ObjectDisable integer
---@field ObjectDestroy integer
EmitterTriggerTime = {}

---@class EnumEventType
---@field ClientObjDestroy integer
---@field ClientObjVisibleChanged integer
---@field ClientObjCreate integer
---@field SpeakingCreate integer
---@field ImPropGroupNamesChanged integer
---@field ImPlayerBasicChanged integer
---@field ImPlayerBasicChangedAtReason integer
---@field ImPlayerItemChanged integer
---@field ImPlayerItemSingleChanged integer
---@field ImPlayerItemOnlineChanged integer
---@field GroupImInfoAllLoaded integer
---@field CreateGroupImSuccess integer
---@field GroupImBasic integer
---@field GroupImMemberFieldChanged integer
---@field GroupImBasicFieldChanged integer
---@field LeaveGroupIm integer
---@field GroupImKickoutMe integer
---@field GroupImMemberLeave integer
---@field GroupImMemberAdd integer
---@field ChangeChannel integer
---@field ChangeFilterChannel integer
---@field OnChatChannelUpdate integer
---@field OnSendChatMsgSuccess integer
---@field RecvImMsg integer
---@field ImMsgHasRead integer
---@field OnImMsgReadStatusChanged integer
---@field RecvGroupImMsg integer
---@field GroupImMsgHasRead integer
---@field OnGroupImMsgReadStatusChanged integer
---@field RecvChatMsg integer
---@field RecvChannelMsg integer
---@field OnUpdateSystemNotice integer
---@field OnZhuboStationListUpdate integer
---@field OnZhuboStationInfoUpdate integer
---@field NewVoiceTextReady integer
---@field OnVoicePlayStart integer
---@field OnVoicePlayFinish integer
---@field OnVoiceRecordStart integer
---@field OnVoiceRecordFinish integer
---@field OnVoiceTranslateFinished integer
---@field AppEnterGasSuccess integer
---@field PushInQueue integer
---@field NotifyDequeueInfo integer
---@field TeamInfoChange integer
---@field TeamMemberInfoChange integer
---@field TeamSyncStart integer
---@field CloseAndEnterFightWnd integer
---@field CloseAndExitFightWnd integer
---@field TeamQueryChange integer
---@field TeamMemberQueryChange integer
---@field TeamStatusChange integer
---@field OnSceneChange integer
---@field OnFightBGChangeStart integer
---@field OnFightBGChangeEnd integer
---@field OnFBGamePlayChange integer
---@field OnFightPropChange integer
---@field OnFightStatusChange integer
---@field QueryMpFullDone integer
---@field QueryTeamIdDone integer
---@field OnInviteTeamChanged integer
---@field OnExploreStart integer
---@field OnExploreResult integer
---@field DeleteMailSuccess integer
---@field OnUpdateMailData integer
---@field OnUpdateFastness integer
---@field SendItem integer
---@field SendEquip integer
---@field SetItemAt integer
---@field SetItemAtNoType integer
---@field UpdateCooldown integer
---@field SwapWarehouseAndBag integer
---@field SyncItemBagSize integer
---@field RequestRecycleItemReturn integer
---@field RequestBatchRecycleItemReturn integer
---@field RequestBuyBackItemReturn integer
---@field EquipRemindUpdate integer
---@field UpdateEquipDisable integer
---@field UpdateBindData integer
---@field SortBagItems integer
---@field UpdateTask integer
---@field UpdateTaskInfo integer
---@field UpdateCurrentTask integer
---@field RefreshTaskStatus integer
---@field OnQueryTeamSizeFinish integer
---@field ChangeTeamMatchingState integer
---@field OnRefreshGuildMemberDone integer
---@field OnGuildInfoGhange integer
---@field StartLoadScene integer
---@field StartUnloadScene integer
---@field LoadingSceneFinished integer
---@field RenderSceneInit integer
---@field MainCameraAngleChanged integer
---@field PinchHideUI integer
---@field ViewLoadingQueueFinish integer
---@field PlayerLogin integer
---@field GasDisconnect integer
---@field Disconnect integer
---@field RPC_TOO_FREQUENT integer
---@field ShowUIPreDraw integer
---@field MsgFrom3DTouch integer
---@field LBSClosePlayerInfo integer
---@field PersonalSpaceSetUsedNameHide integer
---@field MainPlayerDestroyed integer
---@field MainPlayerCreated integer
---@field MainplayerFightPropUpdate integer
---@field MainPlayerBasicPropUpdate integer
---@field MainPlayerUpdateMoney integer
---@field MainPlayerLevelChange integer
---@field OnQueryPlayerEquipmentInfoDone integer
---@field OnQueryPlayerBaseInfoDone integer
---@field UpdatePlayerVisibleStatus integer
---@field ConfirmBackToTeam integer
---@field GasIsCloesd integer
---@field OnHeadIconUpLoaded integer
---@field MirraPlayerCreated integer
---@field LoginStateChanged integer
---@field PcLoginStateChanged integer
---@field MirraReconnectEnd integer
---@field LoadingStart integer
---@field LoadingEnd integer
---@field LoadingWndInvisible integer
---@field YQPropSyncDone integer
---@field YQEventChanged integer
---@field YQEventFinished integer
---@field YQSheZhanUpdatQuestion integer
---@field YQFightHpChanged integer
---@field YQCarryDone integer
---@field YQCarryDown integer
---@field YQMeetMonster integer
---@field YQClearFightScene integer
---@field YQInitFightScene integer
---@field YQSecViewBtnCliced integer
---@field YQShowMapSecView integer
---@field None integer
---@field EnergyPointChange integer
---@field RoguelikePickThing integer
---@field RoguelikeFail integer
---@field RoguelikeMoneyChange integer
---@field RoguelikeNodeStateChange integer
---@field RoguelikeRolePositionChange integer
---@field RoguelikeItemGet integer
---@field RoguelikeMaterialChange integer
---@field RoguelikeEquipAdd integer
---@field RoguelikeEquipDrop integer
---@field RoguelikeHPChange integer
---@field RoguelikeRolePropChange integer
---@field RoguelikeMainNodeChange integer
---@field RoguelikeChapterNodeChange integer
---@field RoguelikeNewGameStart integer
---@field QingYuanNodeChange integer
---@field MirraSetBtnTravelType integer
---@field MirraPlotChangeBySceneId integer
---@field MirraExplorePlotChangeBySceneId integer
---@field ConversationGOStep integer
---@field PlotFinish integer
---@field ClearPlotWnd integer
---@field AddPlot integer
---@field MirraExploreChanged integer
---@field MirraExploreDataFinished integer
---@field YunShiChange integer
---@field HJHYunShiChange integer
---@field CollectDataChange integer
---@field ConversationStart integer
---@field NeedHongCheng integer
---@field PinchFaceDatDownLoaed integer
---@field PinchFaceDatTextShareUpLoaded integer
---@field PinchFaceDatCloudUploaded integer
---@field PinchFaceSaveResult integer
---@field MirraSystemPersonSetFinished integer
---@field MirraAnimationEventRecevie integer
---@field MirraItemChange integer
---@field MirraItemChange2 integer
---@field UpdateDailyBuy integer
---@field UpdateTeHuiLiBao integer
---@field UpdateTongQianItemChange integer
---@field MirraSceneryDelete integer
---@field MirraNpcFDegreeChange integer
---@field PinchFaceResetAllDataFinished integer
---@field PinchFaceUpdateHairStyle integer
---@field OpenSystemSwitchUpdate integer
---@field OpenQuanQiUpdate integer
---@field MirraShowReturnRedIcon integer
---@field Guide_ChangeView integer
---@field MirraUnlockNpc integer
---@field FashionClothesUnlockOrBuy integer
---@field FashionClothesWearChanged integer
---@field LBSRandomItems integer
---@field LBSClearItems integer
---@field MirraCardChange integer
---@field UpdatePlayerName integer
---@field UpdateBasicPropInfo integer
---@field UpdateDongZhiDataFinshed integer
---@field LBSQueryNearbys integer
---@field LBSQueryPlayerInfo integer
---@field LBSQueryRank integer
---@field LBSJieYuan integer
---@field LBSJieYuanOther integer
---@field LBSSyncArea integer
---@field LinLangBaoGeBuyCountUpdate integer
---@field StartAdditionBarAnimation integer
---@field MirraReborn integer
---@field SignOnActivity integer
---@field RealNameVerifiedResult integer
---@field ShopCityLimitChange integer
---@field MonthCardRemainChanged integer
---@field ClientCanStopExplore integer
---@field OnLikeAudioEvent integer
---@field LBSQueryBlackList integer
---@field LBSAddOrDelBlackList integer
---@field PageantMyVote integer
---@field PageantPlayerRank integer
---@field PageantNpcRank integer
---@field PreFaceShowHair integer
---@field ShowCommonColorView integer
---@field CloseCommonColorView integer
---@field LocalPlayerClassChanged integer
---@field PinchSliderDataChanged integer
---@field IsColorBtnEnabled integer
---@field RequestReconnectIsSuccess integer
---@field NeedShowHairItemsView integer
---@field HJHAddMan integer
---@field HJHEnd integer
---@field AIPinchFaceDataSuccess integer
---@field PetDataUpdateFinished integer
---@field PetShopDataUpdateFinished integer
---@field PetNameUpdateFinished integer
---@field PetAnimationUpdate integer
---@field PetAnimationSettingUpdate integer
---@field CloseDongZhiWnd integer
---@field ClosePetMode integer
---@field PetScteenStart integer
---@field PetBubbleUpdate integer
---@field GardenRepairMsgUpdate integer
---@field PetGetItemsUpdate integer
---@field OpenGift integer
---@field OpenGiftGetItemAnimationExit integer
---@field BirthdayInfoUpdateSuccess integer
---@field AddPersonTitleDone integer
---@field ChangePersonTitleDone integer
---@field ChangePersonTitleMenu integer
---@field UpdateExchangeItemInfo integer
---@field OnAddOrDelStartAudio integer
---@field ZhongQiuDataReceived integer
---@field AlertVisibleChanged integer
---@field HongChenChanged integer
---@field KeepsakeChanged integer
---@field YinYuanQianChanged integer
---@field TravelTakingCardAdditionChanged integer
---@field ActivityTakingCardAdditionChanged integer
---@field TongQianChanged integer
---@field CardSelectedChanged integer
---@field MyCardsChanged integer
---@field ShopCardsReceived integer
---@field ShopCardsRefreshShopCardTimes integer
---@field TravelTakingCardChanged integer
---@field ActivityTakingCardChanged integer
---@field ServerCardUpId integer
---@field PickCardResult integer
---@field PickCardResultFail integer
---@field BuyCardResult integer
---@field ReceivePlotCard integer
---@field ReceiveMailCard integer
---@field ReceivePlayerCard integer
---@field PeriodicDataChanged integer
---@field DailyMailChanged integer
---@field ReceiveHCRankInfo integer
---@field ReceiveAnimationMsg integer
---@field FinishPickCard integer
---@field CardSkinChanged integer
---@field ReceiveNewCardSkin integer
---@field ReceiveNewMail integer
---@field LoadMailDetailDone integer
---@field GetMailAttachDone integer
---@field GetMailAttachAllDone integer
---@field DeleteMailDone integer
---@field DeleteMailAllDone integer
---@field ShareFinished integer
---@field OnDarenUpdated integer
---@field NotifyChargeDone integer
---@field AppFocusChange integer
---@field FirstChouQianSuccess integer
---@field FirstPinchFaceSuccess integer
---@field UpdateStartExploreGuild integer
---@field ScreenOrientationChange integer
---@field CameraSwitch integer
---@field FaceIdFail integer
---@field SecMapChanged integer
---@field ReceiveNewMap integer
---@field AnimationEnd integer
---@field UpdateHairRenderers integer
---@field NieLianSceneLoaded integer
---@field ScreenCatureStarted integer
---@field ScreenCaptureEnded integer
---@field ChangePlayerClassDone integer
---@field GardenRootHasLoaded integer
---@field GardenClickOnObject integer
---@field GardenLongTapOnObject integer
---@field GardenMoneyChanged integer
---@field GardenFengShuiChanged integer
---@field GardenAddItem integer
---@field GardenAddItemFail integer
---@field GardenBuyItem integer
---@field GardenChangeItem integer
---@field GardenChangeItemFail integer
---@field GardenDeleteItem integer
---@field GardenDeleteItemFail integer
---@field GardenRepairNeedMoneyChanged integer
---@field GardenRepairDone integer
---@field GardenUpgradeDone integer
---@field GardenExitBuildMode integer
---@field GardenPcLinkFind integer
---@field GardenFarmData integer
---@field GardenOrderData integer
---@field GardenFarmHarvestDone integer
---@field GardenExchangeConfirmChangeDone integer
---@field YiZhanNameChanged integer
---@field XuanYanChanged integer
---@field XuanYanChangeFailed integer
---@field GongGaoChanged integer
---@field GongGaoChangeFailed integer
---@field XuYuanChanged integer
---@field YiZhanXuYuanChanged integer
---@field YiZhanChanged integer
---@field YiZhanShowLocationConfigChanged integer
---@field ChangeNpcSkin integer
---@field UnlockNpcSkin integer
---@field UpdateBlockChainData integer
---@field DailyDataDone integer
---@field UpdateDailyDataDone integer
---@field AchievementDataDone integer
---@field UpdateAchievementDataDone integer
---@field CloseDailyAndAchievementWnd integer
---@field ExchangeShopDataDone integer
---@field TotalChargeChanged integer
---@field ChargeRewardChanged integer
---@field ChargeCountChanged integer
---@field SubPackageDownloadDone integer
---@field SubPackageDownloadBegin integer
---@field SubPackageDownloadFail integer
---@field EndOfEnum integer
EnumEventType = {}

---@class EnumLauncherResult
---@field Succeeded integer
---@field Failed integer
EnumLauncherResult = {}

---@class EnumLauncherStatus
---@field LoadGameLauncher integer
---@field LoadCommon integer
---@field LoadMain integer
---@field PreloadResource integer
---@field Done integer
EnumLauncherStatus = {}

---@class EnumNetworkType
---@field None integer
---@field Wifi integer
---@field Mobile integer
---@field MobileEdge integer
---@field Mobile3G integer
---@field Mobile4G integer
EnumNetworkType = {}

---@class EnumObbState
---@field Empty integer
---@field LoadEnd integer
EnumObbState = {}

---@class EventManager
---@field AddListener (fun(arg1: EnumEventType, arg2: table|nil, arg3: function|nil): (fun())|nil|fun(arg1: EnumEventType, arg2: function|nil): (fun())|nil)
---@field AddLuaEvents fun(arg1: table|nil)
---@field Broadcast fun(arg1: EnumEventType, ...)
---@field RemoveListener (fun(arg1: EnumEventType, arg2: table|nil, arg3: function|nil)|fun(arg1: EnumEventType, arg2: function|nil))
EventManager = {}

---@class Extensions
---@field ConvertToChineseString fun(arg1: integer): string
---@field GetChildren (fun(arg1: ToolkitTable, arg2: boolean): (Plinth.SceneObject|nil)[]|fun(arg1: ToolkitGrid, arg2: boolean): (Plinth.SceneObject|nil)[])
---@field GetIOSDeviceType fun(): string
---@field GetLeftPos fun(arg1: ToolkitScrollView): Plinth.Vector3
---@field GetLocalIp fun(): string|nil
---@field GetTopPos fun(arg1: ToolkitScrollView): Plinth.Vector3
---@field IsNumeric fun(arg1: string): boolean
---@field NumericString fun(arg1: string): string
---@field RemoveAllChildren fun(arg1: Plinth.SceneObject|nil)
---@field RemoveBlank fun(arg1: string): string
---@field RemoveLastChild fun(arg1: Plinth.SceneObject|nil)
---@field SetColorFromRGBA32 fun(arg1: Plinth.Color, arg2: integer, arg3: integer, arg4: integer, arg5: integer): Plinth.Color
---@field SetLayerRecursively fun(arg1: Plinth.SceneObject, arg2: integer)
---@field SetLocalPositionX fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetLocalPositionY fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetLocalPositionZ fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetLocalRotationX fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetLocalRotationY fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetLocalRotationZ fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetPositionX fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetPositionY fun(arg1: Plinth.SceneObject, arg2: number)
---@field SetPositionZ fun(arg1: Plinth.SceneObject, arg2: number)
---@field StringHexToColor fun(arg1: string): Plinth.Color
---@field ToChinese fun(arg1: integer): string
---@field Truncate fun(arg1: number, arg2: integer): number
Extensions = {}

---@class FMODExtension
---@field IsFinished fun(arg1: Plinth.SoundInstance|nil): boolean
---@field StopAndRelease fun(arg1: Plinth.SoundInstance|nil)
FMODExtension = {}

---@class FMOD_BankRef
---@field Exists boolean
---@field LastModified integer
---@field Name string
---@field NameWithoutExtension string
---@field lastModified integer
---@overload fun(): FMOD_BankRef
FMOD_BankRef = {}

---@class FMOD_EventCache : Plinth.Asset
---@field CurrentCacheVersion integer
---@field EditorBanks (FMOD_BankRef|nil)[]
---@field EditorEvents (FMOD_EventRef|nil)[]
---@field MasterBankRef FMOD_BankRef|nil
---@field StringsBankRef FMOD_BankRef|nil
---@field StringsBankWriteTime integer
---@field cacheVersion integer
---@field stringsBankWriteTime integer
---@overload fun(): FMOD_EventCache
FMOD_EventCache = {}

---@class FMOD_EventRef
---@field Banks (FMOD_BankRef|nil)[]
---@field Guid Plinth.SoundGuid
---@field Path string
---@field guid string
---@overload fun(): FMOD_EventRef
FMOD_EventRef = {}

---@class GameLauncher : Plinth.Behaviour
---@field LoadDesignData fun(): function|nil
---@field LoadSound fun(self): function|nil
---@field MAIN_ASSET_NAME string
---@field MAIN_BUNDLE_NAME string
---@field PreloadResource fun(self): function|nil
---@field SOUND_ASSET_NAME string
---@field SetFailed fun()
---@field SetSucceeded fun()
---@field StartGame fun(): function|nil
---@field UpdateProgress fun(arg1: number)
GameLauncher = {}

---@class GlobalEmotionInfo : Plinth.Asset
---@field GetFrameSprites fun(self, arg1: string|nil): string[]|nil
---@field GetSize fun(self, arg1: string|nil): Plinth.Vector2
---@field InitInfos fun(self)
---@field mInfos (GlobalEmotionInfo.EmotionInfo|nil)[]
---@field textAsset Plinth.TextAsset|nil
---@overload fun(): GlobalEmotionInfo
GlobalEmotionInfo = {}

---@class GlobalEmotionInfo.EmotionInfo
---@field ImgIndex integer
---@field frameNames string[]
---@field size Plinth.Vector2
---@overload fun(arg1: integer, arg2: Plinth.Vector2, arg3: string[]): GlobalEmotionInfo.EmotionInfo
GlobalEmotionInfo.EmotionInfo = {}

---@class GlobalShaderCommandBuffer
---@field Clear fun()
---@field Commit fun()
---@field CommitBlock fun(arg1: Plinth.MaterialPropertyBlock|nil, arg2: boolean): Plinth.MaterialPropertyBlock|nil
---@field GetColor fun(arg1: number, arg2: number, arg3: number, arg4: number): Plinth.Vector4
---@field GetVector4 fun(arg1: number, arg2: number, arg3: number, arg4: number): Plinth.Vector4
---@field IsSameArray fun(arg1: Plinth.Vector4[], arg2: Plinth.Vector4[]): boolean
---@field IsSameColor fun(arg1: Plinth.Color, arg2: Plinth.Color): boolean
---@field LessThanFPS number
---@field RemoveBlock fun(arg1: Plinth.MaterialPropertyBlock|nil)
---@field SetGlobalColor fun(arg1: integer, arg2: Plinth.Color)
---@field SetGlobalFloat fun(arg1: integer, arg2: number)
---@field SetGlobalInt fun(arg1: integer, arg2: integer)
---@field SetGlobalVector fun(arg1: integer, arg2: Plinth.Vector4)
---@field SetGlobalVectorArray fun(arg1: integer, arg2: Plinth.Vector4[])
---@field SetMaterialColor fun(arg1: Plinth.MaterialPropertyBlock, arg2: integer, arg3: Plinth.Color)
---@field SetMaterialFloat fun(arg1: Plinth.MaterialPropertyBlock, arg2: integer, arg3: number)
---@field SetMaterialVector fun(arg1: Plinth.MaterialPropertyBlock, arg2: integer, arg3: Plinth.Vector4)
---@field SetMaterialVectorArray fun(arg1: Plinth.MaterialPropertyBlock, arg2: integer, arg3: Plinth.Vector4[])
---@field TempColor Plinth.Color
---@field TempVector4 Plinth.Vector4
---@field _gloablIsDirty boolean
---@field _lastCommitTime number
GlobalShaderCommandBuffer = {}

---@class IOSBrightness
IOSBrightness = {}

---@class IOSProcessInfo
IOSProcessInfo = {}

---@class IOSVoice
---@field CancelRecord fun()
---@field IsPlaying fun(): boolean
---@field StartPlay fun(arg1: string)
---@field StartRecord fun()
---@field StartRecordWithDuration fun(arg1: integer)
---@field StopPlay fun()
---@field StopRecord fun()
---@overload fun(): IOSVoice
IOSVoice = {}

---@class IPManager
---@field GetIP fun(arg1: ADDRESSFAM): string|nil
IPManager = {}

---@class IdPartition
---@field IdIsClassId fun(arg1: integer): boolean
---@field IdIsEquip fun(arg1: integer): boolean
---@field IdIsHorse fun(arg1: integer): boolean
---@field IdIsItem fun(arg1: integer): boolean
IdPartition = {}

---@class Injection
---@field name string
---@field value Plinth.SceneObject|nil
---@overload fun(): Injection
Injection = {}

---@class IphoneUtility
---@field ConvertIPAddress_IOS fun(arg1: string, arg2: string): string
---@field GetAppleId_IOS fun(): string
---@field GetBatteryLevel_IOS fun(): number
---@field GetCarrierName_IOS fun(): string
---@field GetContentFromClipboard_iOS fun(): string
---@field GetDetailNetworkInfo_IOS fun(): EnumNetworkType
---@field GetFreeDiskSizeInM_IOS fun(): number
---@field GetLaunchReason_IOS fun(): integer
---@field GetLaunchSrcApp_IOS fun(): string
---@field GetMacAddress_IOS fun(): string
---@field GetNetworkInfo_IOS fun(): EnumNetworkType
---@field GetPushToken_IOS fun(): string
---@field IsLightOn_IOS fun(): boolean
---@field IsWXAppInstalled_IOS fun(): boolean
---@field LightSwitchTo_IOS fun(arg1: boolean)
---@field OpenWeixin_IOS fun()
---@field SaveImage_IOS (fun(arg1: string, arg2: boolean)|fun(arg1: string, arg2: integer))
---@field SetContentFromClipboard_iOS fun(arg1: string)
IphoneUtility = {}

---@class KeywordLink : BaseLink
KeywordLink = {}

---@class Launcher
---@field AsyncLoad boolean
---@field CODE_ASSET_NAME string
---@field CODE_BUNDLE_NAME string
---@field CanLoadLogin boolean
---@field GAMELAUNCHER_ASSET_NAME string
---@field GAMELAUNCHER_BUNDLE_NAME string
---@field Inst Launcher
---@field LaunchGameCoroutine fun(self): function|nil
---@field LoadGame fun(arg1: integer, arg2: integer, arg3: integer, arg4: string): boolean
---@field OnLaunchSucceeded fun(self)
---@field PreloadResourceProgress number
---@field Result EnumLauncherResult
---@field SHADER_BUNDLE_NAME string
---@field Status EnumLauncherStatus
---@field UseBundle boolean
Launcher = {}

---@class LocalString
---@field CurrentLanguage string|nil
---@field GetString fun(arg1: string|nil): string|nil
---@field Init fun(arg1: Quill.LineReader|nil)
---@field LANGUAGE_GAME_FILE string
---@overload fun(): LocalString
LocalString = {}

---@class LocalStringInternal
---@field CurrentLanguage string
---@field GetString fun(arg1: string): string
---@field Init fun(arg1: Plinth.TextAsset|nil)
---@field SetLanguage fun(arg1: string): boolean
---@field currentLanguage string
LocalStringInternal = {}

---@class LogMessage
---@field LogType Plinth.LogType
---@field Message string
---@field ShowDetail boolean
---@field StackTrace string
LogMessage = {}

---@class LuaSimpleTableViewDataSource
---@field CellForRowAtIndex fun(self, arg1: integer): Plinth.SceneObject|nil
---@field LuaCellForRowAtIndex function|nil
---@field LuaNumberOfRows function|nil
---@field NumberOfRows fun(self): integer
---@field OnRowSelected fun(self, arg1: integer)
---@overload fun(): LuaSimpleTableViewDataSource
LuaSimpleTableViewDataSource = {}

---@class LuaValueInfo
---@field isValue boolean
---@field name string|nil
---@field valueStr string|nil
---@field valueType string|nil
---@overload fun(): LuaValueInfo
LuaValueInfo = {}

---@class MessageComponent
---@field Display fun(self, arg1: integer, arg2: string|nil)
MessageComponent = {}

---@class MessageMgr
---@field CheckMessageRepeatIntervel fun(self, arg1: string): boolean
---@field FormatMessageByName (fun(self, arg1: string): string|fun(self, arg1: string, arg2: table|nil): string|fun(self, arg1: string, arg2: table<string, any>): string)
---@field FormatMessageByString fun(self, arg1: string, arg2: table|nil): string
---@field GetContentByName fun(self, arg1: string): string|nil
---@field GetMessageByName fun(self, arg1: string): string|nil
---@field GetMessageDisplayModeByName fun(self, arg1: string): string|nil
---@field GetNoticeTitleByName fun(self, arg1: string): string|nil
---@field GetRandomName fun(self, arg1: integer): any[]
---@field GetTitleByName fun(self, arg1: string): string|nil
---@field Inst MessageMgr
---@field IsAllChinese fun(arg1: string): boolean
---@field IsChinese fun(arg1: integer): boolean
---@field IsValidName fun(arg1: string, arg2: string): NameCheckReturn
---@field NameToSurname fun(self, arg1: string): string
---@field PlainFormatter function|nil
---@field ShowClientMessage fun(self, arg1: string, arg2: string|nil)
---@field ShowMessage (fun(self, arg1: string, arg2: any[])|fun(self, arg1: string, arg2: boolean, arg3: boolean)|fun(self, arg1: string, arg2: table|nil, arg3: boolean, arg4: boolean)|fun(self, arg1: string, arg2: table<string, any>, arg3: boolean, arg4: boolean)|fun(self, arg1: string, arg2: string|nil, arg3: string|nil))
---@field ShowMessageByName fun(self, arg1: string, arg2: boolean, arg3: boolean)
---@field ShowMessageWithAppMessage fun(self, arg1: string)
---@field bSSLCertSucc boolean
---@field m_FormatMessageByPackString function|nil
---@field m_FormatMessageByString function|nil
---@field m_GetRandomName function|nil
---@field m_LuaMessageMgr table|nil
---@field m_LuaRandomNameMgr table|nil
---@field m_NameToSurname function|nil
---@field msgLastReachTimeDict table<string, number>
MessageMgr = {}

---@class MsgDisplayerHolder
---@field DisplayMessage fun(self, arg1: string, arg2: any[])
---@field DisplayMessageToComponent fun(self, arg1: (MessageComponent|nil)[], arg2: integer, arg3: string)
---@field Inst MsgDisplayerHolder
---@field RegisterComponent fun(self, arg1: integer, arg2: MessageComponent|nil)
---@field displayComponents table<integer, MessageComponent|nil>
---@field getComponent fun(self, arg1: integer): (MessageComponent|nil)[]
---@field msgLastReachTimeDict table<string, number>
MsgDisplayerHolder = {}

---@class MsgPackImpl
---@field pack fun(arg1: table): string
---@field try_unpack fun(arg1: string|nil): table
---@field unpack fun(arg1: string, arg2: boolean): table
---@field unpackToLuaTbl fun(arg1: string|nil): table|nil
MsgPackImpl = {}

---@class MsgPackImpl.Reader
---@field parse fun(self): table
---@overload fun(arg1: string, arg2: boolean): MsgPackImpl.Reader
MsgPackImpl.Reader = {}

---@class MsgPackImpl.ToLuaReader : MsgPackImpl.Reader
---@field parse_lua fun(self): table|nil
---@overload fun(arg1: string, arg2: boolean): MsgPackImpl.ToLuaReader
MsgPackImpl.ToLuaReader = {}

---@class MsgPackImpl.Writer
---@field serialize fun(self, arg1: table): string
---@overload fun(): MsgPackImpl.Writer
MsgPackImpl.Writer = {}

---@class NameCheckReturn
---@field Passed integer
---@field NameTooShort integer
---@field NameTooLong integer
---@field NickNameTooShort integer
---@field NickNameTooLong integer
---@field NotAllChinese integer
---@field NameInValid integer
---@field NickNameInValid integer
NameCheckReturn = {}

---@class NativeCommon
---@overload fun(): NativeCommon
NativeCommon = {}

---@class NativeHandle
---@field AlertString string
---@field AlertString1 string
---@field LoadPicture fun(self, arg1: ToolkitTexture|nil, arg2: string)
---@field SettingAvaterFormMobile (fun(self, arg1: string|nil, arg2: string|nil, arg3: string|nil, arg4: integer, arg5: integer)|fun(self, arg1: string|nil))
---@field m_NativeObj Plinth.JavaObject|nil
---@field strFuncName string
---@field strObjectName string
---@overload fun(): NativeHandle
NativeHandle = {}

---@class NativeUtility
---@field BindAccount fun(arg1: string, arg2: boolean, arg3: boolean)
---@field GetBatteryLevel fun(): number
---@field GetCarrierName fun(): string
---@field GetContentFromClipboard fun(): string
---@field GetDetailNetworkInfo fun(): EnumNetworkType
---@field GetFreeDiskSizeInM fun(): number
---@field GetKeyboardHeight fun(arg1: boolean): integer
---@field GetMacAddress fun(): string
---@field GetNetworkInfo fun(): EnumNetworkType
---@field GetPushToken fun(): string
---@field GetScreenBrightness fun(): number
---@field GetSystemTime fun(): string
---@field IsInstallWeiXin fun(): boolean
---@field IsLightOn fun(): boolean
---@field LightSwitchTo fun(arg1: boolean)
---@field OpenWeiXin fun(): boolean
---@field RestoreScreenBrightness fun()
---@field SaveImage fun(arg1: string)
---@field SaveToGallery fun(arg1: string, arg2: boolean)
---@field SetContentToClipboard fun(arg1: string)
---@field SetScreenBrightness fun(arg1: number)
---@field hasPermission fun(arg1: string): boolean
---@field requestPermission fun(arg1: string, arg2: integer)
NativeUtility = {}

---@class NotificationServerMgr : Plinth.Behaviour
---@field CleanAllNotification fun(self)
---@field CleanBadge fun(self)
---@field CleanNotification fun(self, arg1: NotificationServerMgr.LocalPushType)
---@field ConvertDateTimeInt fun(arg1: Quill.DateTime): number
---@field ConvertIntDateTime fun(arg1: number): Quill.DateTime
---@field GetDevId fun(self): string
---@field GetDeviceToken fun(self): string
---@field GetIosDeviceToken fun(self): string|nil
---@field GetIosHalvexToken fun(self): string|nil
---@field Inst NotificationServerMgr
---@field IosRegHalvex fun(self)
---@field NotificationMessage fun(self, arg1: NotificationServerMgr.LocalPushType, arg2: string, arg3: string, arg4: Quill.DateTime)
---@field OnGetDeviceToken fun(self, arg1: string)
---@field OnGetTokenId fun(self, arg1: string)
---@field ToHexString fun(arg1: string|nil): string
---@field iosDeviceToken string|nil
---@field iosHalvexToken string|nil
---@field m_Inst NotificationServerMgr|nil
---@field m_NativeObj Plinth.JavaObject|nil
---@field npcNames string[]
---@overload fun(): NotificationServerMgr
NotificationServerMgr = {}

---@class NotificationServerMgr.LocalPushType
---@field None integer
---@field InExplore integer
---@field NpcFDegree integer
NotificationServerMgr.LocalPushType = {}

---@class OrderStatus
---@field OS_PREPARING integer
---@field OS_SDK_CHECKING integer
---@field OS_SDK_CHECK_OK integer
---@field OS_SDK_CHECK_ERR integer
---@field OS_GS_CHECKING integer
---@field OS_GS_CHECK_OK integer
---@field OS_GS_CHECK_ERR integer
---@field OS_WRONG_PRODUCT_ID integer
---@field OS_SDK_INVALIDE_PRICE_LOCALE_ID integer
---@field OS_SDK_INVALID_CURRENCY integer
---@field OS_SDK_CHECK_RESTORE_OK integer
OrderStatus = {}

---@class OxloOrderInfo
---@field ARR_PRICE_LOCALEID string
---@field CURRENCY_FOR_LOG string
---@field ERATIO string
---@field FromJsonData fun(arg1: string): OxloOrderInfo|nil
---@field ORDER_CHANNEL string
---@field ORDER_DESC string
---@field ORDER_ERR_REASON string
---@field ORDER_ETC string
---@field ORDER_ID string
---@field ORDER_SDK_ID string
---@field ORDER_STATUS string
---@field PRICE string
---@field PRICE_FOR_LOG string
---@field PRODUCT_COUNT string
---@field PRODUCT_ID string
---@field PRODUCT_NAME string
---@field PRODUCT_PRICE string
---@field SDKPIDS string
---@field SDK_JAVA_CLASS_ORDERINFO string
---@field SIGNATURE string
---@field TRANSACTION_RECEIPT string
---@field ToJsonData fun(self): string
---@field USER_DATA string
---@field UnRegisterProducts fun()
---@field arrPriceLocaleId string[]
---@field currencyForLog string
---@field getProduct fun(arg1: string): OxloProduct|nil
---@field hasProduct fun(arg1: string): boolean
---@field orderChannel string|nil
---@field orderDesc string|nil
---@field orderErrReason string|nil
---@field orderEtc string|nil
---@field orderId string|nil
---@field orderStatus OrderStatus
---@field priceForLog string
---@field productCount integer
---@field productCurrentPrice number
---@field productId string|nil
---@field productList table<string, OxloProduct|nil>
---@field regProduct (fun(arg1: string, arg2: string, arg3: number, arg4: integer)|fun(arg1: string, arg2: string, arg3: number, arg4: integer, arg5: table<string, string>))
---@field sdkOrderId string|nil
---@field signature string|nil
---@field transactionReceipt string|nil
---@field userData string|nil
---@overload fun(): OxloOrderInfo
OxloOrderInfo = {}

---@class OxloProduct
---@field eRatio integer
---@field ffChannel string
---@field id string
---@field name string
---@field price number
---@field sdkPids table<string, string>
---@overload fun(arg1: string, arg2: string, arg3: number, arg4: integer): OxloProduct
---@overload fun(arg1: string, arg2: string, arg3: number, arg4: integer, arg5: table<string, string>): OxloProduct
OxloProduct = {}

---@class PackageMetaInfo
---@field oldMaxFile integer
---@field oldMaxSize integer
---@field recentMaxFile integer
---@field recentMaxSize integer
---@field recentPatchCount integer
---@overload fun(): PackageMetaInfo
PackageMetaInfo = {}

---@class PanelUpdate : Plinth.Behaviour
---@field m_Panel ToolkitPanel|nil
PanelUpdate = {}

---@class ParentConstraint : Plinth.Behaviour
---@field IsNeedUpdate fun(self): boolean
---@field UpdateConstraint fun(self)
---@field constrainedForward Plinth.Vector3
---@field constrainedPosition Plinth.Vector3
---@field constrainedUp Plinth.Vector3
---@field forward Plinth.Vector3[]
---@field parents (Plinth.SceneObject|nil)[]
---@field pc integer
---@field pos Plinth.Vector3[]
---@field t Plinth.SceneObject|nil
---@field up Plinth.Vector3[]
---@field weights number[]
ParentConstraint = {}

---@class PinYinConverter
---@field Get (fun(arg1: integer): string|fun(arg1: string|nil): string)
---@field GetFirst (fun(arg1: integer): string|fun(arg1: string|nil): string)
---@overload fun(): PinYinConverter
PinYinConverter = {}

---@class PlatformDefine
---@field ANDROID string
---@field IOS string
---@field PC string
PlatformDefine = {}

---@class PlayerSettings
---@field AgreeToUserAgreement boolean
---@field AllSoundEnabled boolean
---@field DialogEnabled boolean
---@field DialogVolumeSetting number
---@field DisplayCurrentChannel boolean
---@field DisplayGuildChannel boolean
---@field DisplaySameLevelChannel boolean
---@field DisplayTeamChannel boolean
---@field DisplayWorldChannel boolean
---@field FPSLimit integer
---@field HighFrameRateEnabled boolean
---@field IsNewPlayer boolean
---@field MusicEnabled boolean
---@field MusicVolumeSetting number
---@field PlotAutoPlayEnabled boolean
---@field SoundEnabled boolean
---@field SoundVolumeSetting number
---@field UserAgreementVersion string
---@field UsingLoginCover string
---@field VolumeSetting number
PlayerSettings = {}
Plinth = {}

---@class Plinth.Animation : Plinth.Behaviour
---@field AddClip fun(self, arg1: Plinth.AnimationClip|nil, arg2: string)
---@field GetClip fun(self, arg1: string): Plinth.AnimationClip|nil
---@field GetClipCount fun(self): integer
---@field GetState fun(self, arg1: string): Plinth.AnimationState|nil
---@field IsPlaying fun(self, arg1: string): boolean
---@field Play (fun(self): boolean|fun(self, arg1: string): boolean)
---@field RemoveClip fun(self, arg1: string)
---@field Sample fun(self)
---@field Stop (fun(self)|fun(self, arg1: string))
---@field clip Plinth.AnimationClip|nil
---@field clips (Plinth.AnimationClip|nil)[]
---@field isPlaying boolean
---@field playAutomatically boolean
Plinth.Animation = {}

---@class Plinth.AnimationClip : Plinth.Asset
---@field AddEvent fun(self, arg1: Plinth.AnimationEvent)
---@field curves Plinth.AnimationCurve[]
---@field events Plinth.AnimationEvent[]
---@field length number
---@field name string
---@field tracks Plinth.TransformTrack[]
---@field wrapMode Plinth.WrapMode
---@overload fun(): Plinth.AnimationClip
Plinth.AnimationClip = {}

---@class Plinth.AnimationClipOverride
---@field clip Plinth.AnimationClip|nil
---@field original string
---@overload fun(): Plinth.AnimationClipOverride
Plinth.AnimationClipOverride = {}

---@class Plinth.AnimationCurve
---@field Evaluate fun(self, arg1: number): number
---@field keys Plinth.Keyframe[]
---@field path string
---@field property string
---@overload fun(): Plinth.AnimationCurve
Plinth.AnimationCurve = {}

---@class Plinth.AnimationEvent
---@field floatParameter number|nil
---@field functionName string
---@field intParameter integer|nil
---@field stringParameter string|nil
---@field time number
---@overload fun(): Plinth.AnimationEvent
Plinth.AnimationEvent = {}

---@class Plinth.AnimationState
---@field clip Plinth.AnimationClip|nil
---@field enabled boolean
---@field length number
---@field name string
---@field normalizedTime number
---@field speed number
---@field time number
---@field wrapMode Plinth.WrapMode
Plinth.AnimationState = {}

---@class Plinth.Animator : Plinth.Behaviour
---@field GetBool (fun(self, arg1: string): boolean|fun(self, arg1: integer): boolean)
---@field GetCurrentAnimatorStateInfo fun(self, arg1: integer): Plinth.AnimatorStateInfo
---@field GetFloat (fun(self, arg1: string): number|fun(self, arg1: integer): number)
---@field GetInteger (fun(self, arg1: string): integer|fun(self, arg1: integer): integer)
---@field GetLayerName fun(self, arg1: integer): string
---@field GetNextAnimatorStateInfo fun(self, arg1: integer): Plinth.AnimatorStateInfo
---@field HasState fun(self, arg1: integer, arg2: integer): boolean
---@field IsInTransition fun(self, arg1: integer): boolean
---@field Play fun(self, arg1: string, arg2: integer, arg3: number): boolean
---@field Rebind fun(self)
---@field ResetTrigger (fun(self, arg1: string)|fun(self, arg1: integer))
---@field SetBool (fun(self, arg1: string, arg2: boolean)|fun(self, arg1: integer, arg2: boolean))
---@field SetFloat (fun(self, arg1: string, arg2: number)|fun(self, arg1: integer, arg2: number))
---@field SetInteger (fun(self, arg1: string, arg2: integer)|fun(self, arg1: integer, arg2: integer))
---@field SetTrigger (fun(self, arg1: string)|fun(self, arg1: integer))
---@field StringToHash fun(arg1: string): integer
---@field Update fun(self, arg1: number)
---@field applyRootMotion boolean
---@field avatar Plinth.Avatar|nil
---@field layerCount integer
---@field parameterCount integer
---@field runtimeAnimatorController Plinth.RuntimeAnimatorController|nil
---@field speed number
---@overload fun(): Plinth.Animator
Plinth.Animator = {}

---@class Plinth.AnimatorCondition
---@field mode Plinth.AnimatorConditionMode
---@field parameter string
---@field threshold number
---@overload fun(): Plinth.AnimatorCondition
Plinth.AnimatorCondition = {}

---@class Plinth.AnimatorConditionMode
---@field If integer
---@field IfNot integer
---@field Greater integer
---@field Less integer
---@field Equals integer
---@field NotEqual integer
Plinth.AnimatorConditionMode = {}

---@class Plinth.AnimatorController : Plinth.RuntimeAnimatorController
---@field layers Plinth.AnimatorControllerLayer[]
---@field name string
---@field parameters Plinth.AnimatorControllerParameter[]
---@overload fun(): Plinth.AnimatorController
Plinth.AnimatorController = {}

---@class Plinth.AnimatorControllerLayer
---@field anyStateTransitions Plinth.AnimatorStateTransition[]
---@field defaultState string
---@field name string
---@field states Plinth.AnimatorState[]
---@overload fun(): Plinth.AnimatorControllerLayer
Plinth.AnimatorControllerLayer = {}

---@class Plinth.AnimatorControllerParameter
---@field defaultBool boolean
---@field defaultFloat number
---@field defaultInt integer
---@field name string
---@field type Plinth.AnimatorControllerParameterType
---@overload fun(): Plinth.AnimatorControllerParameter
Plinth.AnimatorControllerParameter = {}

---@class Plinth.AnimatorControllerParameterType
---@field Float integer
---@field Int integer
---@field Bool integer
---@field Trigger integer
Plinth.AnimatorControllerParameterType = {}

---@class Plinth.AnimatorOverrideController : Plinth.RuntimeAnimatorController
---@field name string
---@field overrides Plinth.AnimationClipOverride[]
---@field overridesCount integer
---@field runtimeAnimatorController Plinth.RuntimeAnimatorController|nil
---@overload fun(): Plinth.AnimatorOverrideController
---@overload fun(arg1: Plinth.RuntimeAnimatorController|nil): Plinth.AnimatorOverrideController
Plinth.AnimatorOverrideController = {}

---@class Plinth.AnimatorState
---@field motion Plinth.AnimationClip|nil
---@field name string
---@field speed number
---@field tag string
---@field transitions Plinth.AnimatorStateTransition[]
---@overload fun(): Plinth.AnimatorState
Plinth.AnimatorState = {}

---@class Plinth.AnimatorStateInfo
---@field IsName fun(self, arg1: string): boolean
---@field IsTag fun(self, arg1: string): boolean
---@field fullPathHash integer
---@field length number
---@field loop boolean
---@field normalizedTime number
---@field shortNameHash integer
---@field speed number
---@field tagHash integer
Plinth.AnimatorStateInfo = {}

---@class Plinth.AnimatorStateTransition
---@field canTransitionToSelf boolean
---@field conditions Plinth.AnimatorCondition[]
---@field destination string
---@field duration number
---@field exitTime number
---@field hasExitTime boolean
---@field offset number
---@overload fun(): Plinth.AnimatorStateTransition
Plinth.AnimatorStateTransition = {}

---@class Plinth.Application
---@field HasFocus boolean
---@field LastFrameSeconds number
---@field Quit (fun(arg1: integer)|fun())
Plinth.Application = {}

---@class Plinth.Asset : Plinth.Entity
Plinth.Asset = {}

---@class Plinth.AssetLoad : Plinth.AsyncOperation
---@field Result Plinth.Entity|nil
Plinth.AssetLoad = {}

---@class Plinth.AsyncOperation
---@field IsDone boolean
---@field Progress number
Plinth.AsyncOperation = {}

---@class Plinth.Avatar : Plinth.Asset
---@field isHuman boolean
---@field isValid boolean
---@field name string
---@overload fun(): Plinth.Avatar
Plinth.Avatar = {}

---@class Plinth.Behaviour : Plinth.Component
---@field Enabled boolean
---@field IsActiveAndEnabled boolean
---@field StartRoutine fun(self, arg1: function|nil): Plinth.RunningRoutine|nil
---@field StopAllRoutines fun(self)
Plinth.Behaviour = {}

---@class Plinth.Bounds
---@field center Plinth.Vector3
---@field extents Plinth.Vector3
---@field max Plinth.Vector3
---@field min Plinth.Vector3
---@overload fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): Plinth.Bounds
Plinth.Bounds = {}

---@class Plinth.BoxCollider : Plinth.Behaviour
---@field center Plinth.Vector3
---@field size Plinth.Vector3
Plinth.BoxCollider = {}

---@class Plinth.Bundle : Plinth.Entity
---@field AssetNames string[]
---@field BuiltIn Plinth.Bundle|nil
---@field Contains fun(self, arg1: string): boolean
---@field LoadAsset (fun(self, arg1: string): Plinth.Entity|nil|fun(self, arg1: string, arg2: table): Plinth.Entity|nil)
---@field LoadAssetAsync fun(self, arg1: string, arg2: table): Plinth.AssetLoad|nil
---@field LoadFromMemory fun(arg1: string): Plinth.Bundle|nil
---@field LoadFromMemoryAsync fun(arg1: string): Plinth.BundleLoad|nil
---@field Unload fun(self, arg1: boolean)
---@field UnloadUnusedAssets fun(): Plinth.AsyncOperation|nil
Plinth.Bundle = {}

---@class Plinth.BundleLoad : Plinth.AsyncOperation
---@field Result Plinth.Bundle|nil
Plinth.BundleLoad = {}

---@class Plinth.Button : Plinth.RawImage
---@field Clicked Quill.Event<fun()>
---@field HoverLift number
---@field IsHovered boolean
---@field IsPressed boolean
---@field PressedTint Plinth.Color
Plinth.Button = {}

---@class Plinth.Camera : Plinth.View
---@field Render fun(self)
---@field TargetTexture Plinth.RenderTexture|nil
---@field backgroundColor Plinth.Color
---@field clearMode Plinth.ClearMode
---@field farPlane number
---@field fieldOfView number
---@field layerMask integer
---@field nearPlane number
---@field orthographic boolean
---@field orthographicSize number
Plinth.Camera = {}

---@class Plinth.CameraDeviceInfo
---@field isFrontFacing boolean
---@field name string
Plinth.CameraDeviceInfo = {}

---@class Plinth.Canvas : Plinth.View
---@field Area Plinth.Rect
---@field ElementAt fun(arg1: Plinth.Vector2): Plinth.CanvasElement|nil
---@field ReferenceSize Plinth.Vector2
---@field RenderQueue integer
---@field Scale number
Plinth.Canvas = {}

---@class Plinth.CanvasElement : Plinth.CanvasRect
---@field CatchesTouches boolean
---@field Color Plinth.Color
---@field Material Plinth.Material|nil
Plinth.CanvasElement = {}

---@class Plinth.CanvasRect : Plinth.Behaviour
---@field AnchorMax Plinth.Vector2
---@field AnchorMin Plinth.Vector2
---@field Area Plinth.Rect
---@field Pivot Plinth.Vector2
---@field ScreenCenter Plinth.Vector2
---@field Size Plinth.Vector2
Plinth.CanvasRect = {}

---@class Plinth.CapsuleCollider : Plinth.Behaviour
---@field Raycast fun(self, arg1: Plinth.Vector3, arg2: Plinth.Vector3): number|nil
---@field bounds Plinth.Bounds
---@field center Plinth.Vector3
---@field direction integer
---@field height number
---@field isTrigger boolean
---@field radius number
Plinth.CapsuleCollider = {}

---@class Plinth.ClearMode
---@field ColorAndDepth integer
---@field Depth integer
---@field Nothing integer
Plinth.ClearMode = {}

---@class Plinth.Clipboard
---@field Text string
Plinth.Clipboard = {}

---@class Plinth.Clock
---@field DeltaTime number
---@field FrameCount integer
---@field RealTime number
---@field TargetFrameRate integer
---@field Time number
---@field TimeScale number
---@field UnixMilliseconds integer
---@field UnscaledDeltaTime number
Plinth.Clock = {}

---@class Plinth.Color
---@field a number
---@field b number
---@field g number
---@field r number
---@overload fun(arg1: number, arg2: number, arg3: number): Plinth.Color
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Plinth.Color
Plinth.Color = {}

---@class Plinth.ColorSpace
---@field Gamma integer
---@field Linear integer
Plinth.ColorSpace = {}

---@class Plinth.Component : Plinth.Entity
---@field Owner Plinth.SceneObject
Plinth.Component = {}

---@class Plinth.Composition
---@field cursor integer
---@field selectionLength integer
---@field text string
Plinth.Composition = {}

---@class Plinth.DeviceCameraTexture : Plinth.Texture
---@field DeviceName string
---@field Devices fun(): Plinth.CameraDeviceInfo[]
---@field DidUpdateThisFrame boolean
---@field IsPlaying boolean
---@field Play fun(self)
---@field RequestedFps integer
---@field RequestedHeight integer
---@field RequestedWidth integer
---@field Stop fun(self)
---@field VideoRotationAngle integer
---@field VideoVerticallyMirrored boolean
---@overload fun(arg1: string, arg2: integer, arg3: integer, arg4: integer): Plinth.DeviceCameraTexture
Plinth.DeviceCameraTexture = {}

---@class Plinth.DirectionalLight : Plinth.Behaviour
---@field Main Plinth.DirectionalLight|nil
---@field ambientColor Plinth.Color
---@field color Plinth.Color
---@field intensity number
Plinth.DirectionalLight = {}

---@class Plinth.Entity
---@field Destroy fun(self)
---@field DestroyImmediate fun(self)
---@field Name string
Plinth.Entity = {}

---@class Plinth.FillOrigin
---@field Left integer
---@field Right integer
---@field Bottom integer
---@field Top integer
Plinth.FillOrigin = {}

---@class Plinth.FilledImage : Plinth.RawImage
---@field FillAmount number
---@field FillOrigin Plinth.FillOrigin
Plinth.FilledImage = {}

---@class Plinth.Font : Plinth.Asset
Plinth.Font = {}

---@class Plinth.Gesture
---@field actionTime number
---@field deltaPinch number
---@field deltaPosition Plinth.Vector2
---@field deltaTime number
---@field fingerIndex integer
---@field isGuiCamera boolean
---@field isOverGui boolean
---@field kind Plinth.GestureKind
---@field luaFuncName string|nil
---@field pickedObject Plinth.SceneObject|nil
---@field position Plinth.Vector2
---@field startPosition Plinth.Vector2
---@field swipe Plinth.SwipeDirection
---@field swipeLength number
---@field swipeVector Plinth.Vector2
---@field touchCount integer
---@field twistAngle number
---@field twoFingerDistance number
---@overload fun(): Plinth.Gesture
Plinth.Gesture = {}

---@class Plinth.GestureKind
---@field SimpleTap integer
---@field LongTapStart integer
---@field Swipe integer
---@field PinchIn integer
---@field PinchOut integer
---@field Drag integer
---@field PinchEnd integer
Plinth.GestureKind = {}

---@class Plinth.Gestures
---@field HandlerName fun(arg1: Plinth.GestureKind): string
---@field IsRunning boolean
Plinth.Gestures = {}

---@class Plinth.Graphics
---@field Blit fun(arg1: Plinth.Texture, arg2: Plinth.RenderTexture, arg3: Plinth.Material|nil, arg4: integer)
---@field CaptureScreen fun(): Plinth.PictureTexture|nil
---@field GetTemporary fun(arg1: integer, arg2: integer, arg3: boolean): Plinth.RenderTexture|nil
---@field ReleaseTemporary fun(arg1: Plinth.RenderTexture|nil)
---@field TemporariesInUse fun(): integer
Plinth.Graphics = {}

---@class Plinth.HorizontalAlignment
---@field Left integer
---@field Center integer
---@field Right integer
Plinth.HorizontalAlignment = {}

---@class Plinth.Input
---@field BackKeyPressed boolean
---@field Composition Plinth.Composition
---@field InjectBackKey fun()
---@field InjectComposition fun(arg1: Plinth.Composition)
---@field InjectKey fun(arg1: Plinth.KeyPress)
---@field InjectMouse fun(arg1: Plinth.Vector2|nil)
---@field InjectText fun(arg1: string)
---@field InjectTouch fun(arg1: Plinth.Touch)
---@field InjectWheel fun(arg1: Plinth.Vector2)
---@field IsKeyDown fun(arg1: Plinth.Key): boolean
---@field Keys Plinth.KeyPress[]
---@field MousePosition Plinth.Vector2|nil
---@field StartTextInput fun(arg1: Plinth.Rect)
---@field StopTextInput fun()
---@field TextInputArea Plinth.Rect|nil
---@field Touches Plinth.Touch[]
---@field TypedText string
---@field Wheel Plinth.Vector2
Plinth.Input = {}

---@class Plinth.JavaClass : Plinth.JavaObject
---@field CurrentActivity Plinth.JavaObject|nil
---@field Find fun(arg1: string): Plinth.JavaClass
---@field New fun(self, ...): table
---@field PLAYER string
---@field TOOLS string
Plinth.JavaClass = {}

---@class Plinth.JavaObject
---@field Call fun(self, arg1: string, ...): table
---@field ClassName string
---@field Get fun(self, arg1: string): table
---@field Set fun(self, arg1: string, arg2: table)
Plinth.JavaObject = {}

---@class Plinth.Key
---@field None integer
---@field Backspace integer
---@field Tab integer
---@field Return integer
---@field Escape integer
---@field Space integer
---@field Delete integer
---@field Left integer
---@field Right integer
---@field Up integer
---@field Down integer
---@field Home integer
---@field End integer
---@field PageUp integer
---@field PageDown integer
---@field Insert integer
---@field LeftShift integer
---@field RightShift integer
---@field LeftControl integer
---@field RightControl integer
---@field LeftAlt integer
---@field RightAlt integer
---@field LeftCommand integer
---@field RightCommand integer
---@field Back integer
---@field Paste integer
---@field F1 integer
---@field F2 integer
---@field F3 integer
---@field F4 integer
---@field F5 integer
---@field F6 integer
---@field F7 integer
---@field F8 integer
---@field F9 integer
---@field F10 integer
---@field F11 integer
---@field F12 integer
Plinth.Key = {}

---@class Plinth.KeyPress
---@field alt boolean
---@field command boolean
---@field control boolean
---@field isDown boolean
---@field isRepeat boolean
---@field key Plinth.Key
---@field shift boolean
Plinth.KeyPress = {}

---@class Plinth.Keyframe
---@field time number
---@field value number
---@overload fun(arg1: number, arg2: number): Plinth.Keyframe
Plinth.Keyframe = {}

---@class Plinth.Label : Plinth.CanvasElement
---@field Font Plinth.Font|nil
---@field FontSize number
---@field Horizontal Plinth.HorizontalAlignment
---@field LineSpacing number
---@field Text string
---@field Vertical Plinth.VerticalAlignment
---@field Wraps boolean
Plinth.Label = {}

---@class Plinth.LayerMask
---@field GetMask (fun(arg1: string[]): integer|fun(arg1: string): integer|fun(arg1: string, arg2: string): integer|fun(arg1: string, arg2: string, arg3: string): integer)
---@field LayerToName fun(arg1: integer): string
---@field NameToLayer fun(arg1: string): integer
Plinth.LayerMask = {}

---@class Plinth.Layers
---@field GetMask (fun(arg1: string[]): integer|fun(arg1: string): integer|fun(arg1: string, arg2: string): integer|fun(arg1: string, arg2: string, arg3: string): integer)
---@field LayerToName fun(arg1: integer): string
---@field NameToLayer fun(arg1: string): integer
Plinth.Layers = {}

---@class Plinth.Log
---@field Enabled boolean
---@field Error fun(arg1: string)
---@field Info fun(arg1: string)
---@field Warning fun(arg1: string)
---@field Written Quill.Event<fun(arg1: string, arg2: string, arg3: Plinth.LogType)>
Plinth.Log = {}

---@class Plinth.LogType
---@field Error integer
---@field Assert integer
---@field Warning integer
---@field Log integer
---@field Exception integer
Plinth.LogType = {}

---@class Plinth.Material : Plinth.Asset
---@field RenderQueue integer
---@field Shader Plinth.Shader|nil
---@field ShaderName string
---@field color Plinth.Color
---@field floats table<string, number>
---@field mainTexture Plinth.Texture|nil
---@field textures table<string, Plinth.Texture|nil>
---@field vectors table<string, Plinth.Vector4>
---@overload fun(): Plinth.Material
---@overload fun(arg1: Plinth.Shader): Plinth.Material
Plinth.Material = {}

---@class Plinth.MaterialPropertyBlock
---@field Clear fun(self)
---@field GetVector fun(self, arg1: integer): Plinth.Vector4
---@field SetColor fun(self, arg1: integer, arg2: Plinth.Color)
---@field SetFloat fun(self, arg1: integer, arg2: number)
---@field SetVector fun(self, arg1: integer, arg2: Plinth.Vector4)
---@field SetVectorArray fun(self, arg1: integer, arg2: Plinth.Vector4[])
---@field isEmpty boolean
---@overload fun(): Plinth.MaterialPropertyBlock
Plinth.MaterialPropertyBlock = {}

---@class Plinth.Mesh : Plinth.Asset
---@field Surfaces Plinth.Surface[]
---@field Triangles integer[]
---@field Vertices Plinth.Vertex[]
---@field bounds Plinth.Bounds
---@overload fun(): Plinth.Mesh
Plinth.Mesh = {}

---@class Plinth.MeshRenderer : Plinth.Renderer
---@field mesh Plinth.Mesh|nil
Plinth.MeshRenderer = {}

---@class Plinth.NetworkReachability
---@field NotReachable integer
---@field MobileData integer
---@field LocalNetwork integer
Plinth.NetworkReachability = {}

---@class Plinth.Particle
---@field age number
---@field color Plinth.Color
---@field lifetime number
---@field position Plinth.Vector3
---@field size number
---@field velocity Plinth.Vector3
Plinth.Particle = {}

---@class Plinth.ParticleSystem : Plinth.Behaviour
---@field Clear fun(self)
---@field Emit fun(self, arg1: integer)
---@field Play fun(self)
---@field Simulate fun(self, arg1: number)
---@field Stop (fun(self, arg1: boolean)|fun(self))
---@field coneAngle number
---@field duration number
---@field gravity Plinth.Vector3
---@field isPlaying boolean
---@field loop boolean
---@field maxParticles integer
---@field particleCount integer
---@field particles Plinth.Particle[]
---@field playOnAwake boolean
---@field rateOverTime number
---@field startColor Plinth.Color
---@field startLifetime number
---@field startSize number
---@field startSpeed number
---@field time number
Plinth.ParticleSystem = {}

---@class Plinth.ParticleSystemRenderer : Plinth.Renderer
---@field trailMaterial Plinth.Material|nil
Plinth.ParticleSystemRenderer = {}

---@class Plinth.Paths
---@field PersistentData string
---@field StreamingAssets string
---@field TemporaryCache string
Plinth.Paths = {}

---@class Plinth.Physics
---@field Raycast (fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3, arg3: number, arg4: integer): Plinth.RaycastHit|nil|fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): Plinth.RaycastHit|nil|fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3, arg3: number): Plinth.RaycastHit|nil)
---@field RaycastAll (fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3, arg3: number, arg4: integer): Plinth.RaycastHit[]|fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): Plinth.RaycastHit[])
Plinth.Physics = {}

---@class Plinth.PictureTexture : Plinth.Texture
---@field Decode fun(arg1: string): Plinth.PictureTexture|nil
---@field EncodePng fun(self): string
---@field Filter Plinth.TextureFilter
---@field GetPixel fun(self, arg1: integer, arg2: integer): Plinth.Color
---@field SetPixel fun(self, arg1: integer, arg2: integer, arg3: Plinth.Color)
---@field Wrap Plinth.TextureWrap
---@overload fun(arg1: integer, arg2: integer): Plinth.PictureTexture
Plinth.PictureTexture = {}

---@class Plinth.Pixel
---@field a integer
---@field b integer
---@field g integer
---@field r integer
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): Plinth.Pixel
Plinth.Pixel = {}

---@class Plinth.Platform
---@field DeviceModel string
---@field InternetReachability Plinth.NetworkReachability
---@field OpenURL fun(arg1: string): boolean
---@field Vibrate fun(): boolean
Plinth.Platform = {}

---@class Plinth.PlaybackState
---@field PLAYING integer
---@field SUSTAINING integer
---@field STOPPED integer
---@field STARTING integer
---@field STOPPING integer
Plinth.PlaybackState = {}

---@class Plinth.Preferences
---@field DeleteKey fun(arg1: string)
---@field GetFloat (fun(arg1: string, arg2: number): number|fun(arg1: string): number)
---@field GetInt (fun(arg1: string, arg2: integer): integer|fun(arg1: string): integer)
---@field GetString (fun(arg1: string, arg2: string): string|fun(arg1: string): string)
---@field HasKey fun(arg1: string): boolean
---@field Save fun()
---@field SetFloat fun(arg1: string, arg2: number)
---@field SetInt fun(arg1: string, arg2: integer)
---@field SetString fun(arg1: string, arg2: string)
Plinth.Preferences = {}

---@class Plinth.QualitySettings
---@field activeColorSpace Plinth.ColorSpace
Plinth.QualitySettings = {}

---@class Plinth.Quaternion
---@field AngleAxis fun(arg1: number, arg2: Plinth.Vector3): Plinth.Quaternion
---@field FromEuler fun(arg1: Plinth.Vector3): Plinth.Quaternion
---@field Inverse fun(self): Plinth.Quaternion
---@field LookRotation (fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): Plinth.Quaternion|fun(arg1: Plinth.Vector3): Plinth.Quaternion)
---@field Slerp fun(arg1: Plinth.Quaternion, arg2: Plinth.Quaternion, arg3: number): Plinth.Quaternion
---@field ToEuler fun(self): Plinth.Vector3
---@field w number
---@field x number
---@field y number
---@field z number
---@overload fun(): Plinth.Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Plinth.Quaternion
Plinth.Quaternion = {}

---@class Plinth.RawImage : Plinth.CanvasElement
---@field CornerRadius number
---@field Texture Plinth.Texture|nil
---@field UvRect Plinth.Rect
Plinth.RawImage = {}

---@class Plinth.RaycastHit
---@field collider Plinth.Component|nil
---@field distance number
---@field point Plinth.Vector3
Plinth.RaycastHit = {}

---@class Plinth.Reach
---@field Self integer
---@field ActiveChildren integer
---@field AllChildren integer
---@field Parents integer
Plinth.Reach = {}

---@class Plinth.Rect
---@field Contains fun(self, arg1: Plinth.Vector2): boolean
---@field height number
---@field width number
---@field x number
---@field y number
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Plinth.Rect
Plinth.Rect = {}

---@class Plinth.RenderQueues
---@field OPAQUE integer
---@field TRANSPARENT integer
Plinth.RenderQueues = {}

---@class Plinth.RenderTexture : Plinth.Texture
---@field DiscardContents fun(self)
---@field ReadBack fun(self): Plinth.PictureTexture|nil
---@overload fun(arg1: integer, arg2: integer, arg3: boolean): Plinth.RenderTexture
Plinth.RenderTexture = {}

---@class Plinth.Renderer : Plinth.Behaviour
---@field bounds Plinth.Bounds|nil
---@field castShadows boolean
---@field material Plinth.Material|nil
---@field propertyBlock Plinth.MaterialPropertyBlock|nil
---@field receiveShadows boolean
---@field sharedMaterial Plinth.Material|nil
---@field sharedMaterials (Plinth.Material|nil)[]
Plinth.Renderer = {}

---@class Plinth.RunningRoutine : Plinth.AsyncOperation
---@field Stop fun(self)
Plinth.RunningRoutine = {}

---@class Plinth.RuntimeAnimatorController : Plinth.Asset
---@field animationClips (Plinth.AnimationClip|nil)[]
---@field name string
Plinth.RuntimeAnimatorController = {}

---@class Plinth.Scene
---@field Find fun(arg1: string): Plinth.SceneObject|nil
---@field Load fun(arg1: string): boolean
---@field LoadAsync fun(arg1: string): Plinth.AsyncOperation|nil
---@field Name string
---@field Roots (Plinth.SceneObject|nil)[]
---@field SendMessage fun(arg1: string, arg2: string, arg3: string)
Plinth.Scene = {}

---@class Plinth.SceneObject : Plinth.Entity
---@field ActiveInHierarchy boolean
---@field ActiveSelf boolean
---@field AddComponent fun(self, arg1: table): Plinth.Component|nil
---@field Children (Plinth.SceneObject|nil)[]
---@field Components (Plinth.Component|nil)[]
---@field EulerAngles Plinth.Vector3
---@field Find fun(self, arg1: string): Plinth.SceneObject|nil
---@field FindByName fun(self, arg1: string): Plinth.SceneObject|nil
---@field Forward Plinth.Vector3
---@field GetComponent fun(self, arg1: table, arg2: Plinth.Reach|nil): Plinth.Component|nil
---@field GetComponents fun(self, arg1: table, arg2: Plinth.Reach|nil): (Plinth.Component|nil)[]
---@field Instantiate fun(self, arg1: Plinth.SceneObject|nil): Plinth.SceneObject|nil
---@field InverseTransformPoint fun(self, arg1: Plinth.Vector3): Plinth.Vector3
---@field IsTemplate boolean
---@field KeepAcrossScenes fun(self)
---@field Layer integer
---@field LocalEulerAngles Plinth.Vector3
---@field LocalPosition Plinth.Vector3
---@field LocalRotation Plinth.Quaternion
---@field LocalScale Plinth.Vector3
---@field LookAt (fun(self, arg1: Plinth.Vector3, arg2: Plinth.Vector3)|fun(self, arg1: Plinth.Vector3))
---@field Parent Plinth.SceneObject|nil
---@field Path string
---@field Position Plinth.Vector3
---@field Right Plinth.Vector3
---@field Root Plinth.SceneObject
---@field RotateAround fun(self, arg1: Plinth.Vector3, arg2: Plinth.Vector3, arg3: number)
---@field Rotation Plinth.Quaternion
---@field SetActive fun(self, arg1: boolean)
---@field SetParent (fun(self, arg1: Plinth.SceneObject|nil, arg2: boolean)|fun(self, arg1: Plinth.SceneObject|nil))
---@field SiblingIndex integer
---@field Tag string
---@field TransformPoint fun(self, arg1: Plinth.Vector3): Plinth.Vector3
---@field Up Plinth.Vector3
---@field WorldScale Plinth.Vector3
---@overload fun(arg1: string, arg2: Plinth.SceneObject|nil): Plinth.SceneObject
Plinth.SceneObject = {}

---@class Plinth.Screen
---@field Height integer
---@field KeyboardHidesInput boolean
---@field NeverSleep boolean
---@field Orientation Plinth.ScreenOrientation
---@field Width integer
Plinth.Screen = {}

---@class Plinth.ScreenOrientation
---@field Portrait integer
---@field Landscape integer
Plinth.ScreenOrientation = {}

---@class Plinth.Settings
---@field Integer fun(arg1: string): integer
---@field Text fun(arg1: string): string
Plinth.Settings = {}

---@class Plinth.Shader : Plinth.Asset
---@field Find fun(arg1: string): Plinth.Shader|nil
---@field PropertyToID fun(arg1: string): integer
---@field RenderQueue integer
---@field SetGlobalColor fun(arg1: integer, arg2: Plinth.Color)
---@field SetGlobalFloat fun(arg1: integer, arg2: number)
---@field SetGlobalInt fun(arg1: integer, arg2: integer)
---@field SetGlobalVector fun(arg1: integer, arg2: Plinth.Vector4)
---@field SetGlobalVectorArray fun(arg1: integer, arg2: Plinth.Vector4[])
Plinth.Shader = {}

---@class Plinth.Skin : Plinth.Asset
---@field inverseBindMatrices number[]
---@field jointPaths string[]
---@overload fun(): Plinth.Skin
Plinth.Skin = {}

---@class Plinth.SkinnedMeshRenderer : Plinth.Renderer
---@field bones (Plinth.SceneObject|nil)[]
---@field localBounds Plinth.Bounds
---@field rootBone Plinth.SceneObject|nil
---@field sharedMesh Plinth.Mesh|nil
---@field skin Plinth.Skin|nil
Plinth.SkinnedMeshRenderer = {}

---@class Plinth.SoundGuid
---@field IsZero boolean
---@field Parse fun(arg1: string): Plinth.SoundGuid
---@field ToString fun(self): string
---@overload fun(): Plinth.SoundGuid
Plinth.SoundGuid = {}

---@class Plinth.SoundInstance
---@field GetParameter fun(self, arg1: string): number|nil
---@field Path string
---@field Paused boolean
---@field Position Plinth.Vector3
---@field Release fun(self): Plinth.SoundResult
---@field SetParameter fun(self, arg1: string, arg2: number): Plinth.SoundResult
---@field Start fun(self): Plinth.SoundResult
---@field State Plinth.PlaybackState
---@field Stop fun(self, arg1: Plinth.StopMode): Plinth.SoundResult
---@field Volume number
Plinth.SoundInstance = {}

---@class Plinth.SoundResult
---@field OK integer
---@field ERR_FILE_BAD integer
---@field ERR_INVALID_HANDLE integer
---@field ERR_INVALID_PARAM integer
---@field ERR_EVENT_ALREADY_LOADED integer
---@field ERR_EVENT_NOTFOUND integer
Plinth.SoundResult = {}

---@class Plinth.Sprite : Plinth.Asset
---@field Create (fun(arg1: Plinth.Texture|nil, arg2: Plinth.Rect, arg3: Plinth.Vector2, arg4: number): Plinth.Sprite|nil|fun(arg1: Plinth.Texture|nil, arg2: Plinth.Rect, arg3: Plinth.Vector2): Plinth.Sprite|nil)
---@field pivot Plinth.Vector2
---@field pixelsPerUnit number
---@field rect Plinth.Rect
---@field texture Plinth.Texture|nil
Plinth.Sprite = {}

---@class Plinth.SpriteRenderer : Plinth.Renderer
---@field color Plinth.Color
---@field sprite Plinth.Sprite|nil
Plinth.SpriteRenderer = {}

---@class Plinth.StopMode
---@field ALLOWFADEOUT integer
---@field IMMEDIATE integer
Plinth.StopMode = {}

---@class Plinth.Surface
---@field joints integer[]
---@field normal Plinth.Vector3
---@field weights Plinth.Vector4
Plinth.Surface = {}

---@class Plinth.SwipeDirection
---@field None integer
---@field Left integer
---@field Right integer
---@field Up integer
---@field Down integer
Plinth.SwipeDirection = {}

---@class Plinth.TextAsset : Plinth.Asset
---@field Content string
---@field Text string
Plinth.TextAsset = {}

---@class Plinth.Texture : Plinth.Asset
---@field Height integer
---@field Width integer
Plinth.Texture = {}

---@class Plinth.TextureFilter
---@field Point integer
---@field Bilinear integer
---@field Trilinear integer
Plinth.TextureFilter = {}

---@class Plinth.TextureWrap
---@field Clamp integer
---@field Repeat integer
Plinth.TextureWrap = {}

---@class Plinth.Touch
---@field finger integer
---@field phase Plinth.TouchPhase
---@field position Plinth.Vector2
Plinth.Touch = {}

---@class Plinth.TouchPhase
---@field Began integer
---@field Moved integer
---@field Stationary integer
---@field Ended integer
---@field Cancelled integer
Plinth.TouchPhase = {}

---@class Plinth.TransformTrack
---@field PositionAt fun(self, arg1: number): Plinth.Vector3
---@field RotationAt fun(self, arg1: number): Plinth.Quaternion
---@field ScaleAt fun(self, arg1: number): Plinth.Vector3
---@field path string
---@field positionTimes number[]
---@field positions Plinth.Vector3[]
---@field rotationTimes number[]
---@field rotations Plinth.Quaternion[]
---@field scaleTimes number[]
---@field scales Plinth.Vector3[]
---@overload fun(): Plinth.TransformTrack
Plinth.TransformTrack = {}

---@class Plinth.Vector2
---@field Length number
---@field x number
---@field y number
---@overload fun(arg1: number, arg2: number): Plinth.Vector2
Plinth.Vector2 = {}

---@class Plinth.Vector3
---@field Cross fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): Plinth.Vector3
---@field Dot fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): number
---@field Length number
---@field Normalized Plinth.Vector3
---@field x number
---@field y number
---@field z number
---@overload fun(arg1: number, arg2: number, arg3: number): Plinth.Vector3
Plinth.Vector3 = {}

---@class Plinth.Vector4
---@field w number
---@field x number
---@field y number
---@field z number
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Plinth.Vector4
Plinth.Vector4 = {}

---@class Plinth.Vertex
---@field color Plinth.Color
---@field position Plinth.Vector3
---@field uv Plinth.Vector2
Plinth.Vertex = {}

---@class Plinth.VerticalAlignment
---@field Top integer
---@field Middle integer
---@field Bottom integer
Plinth.VerticalAlignment = {}

---@class Plinth.View : Plinth.Behaviour
---@field Depth integer
Plinth.View = {}

---@class Plinth.WaitForSeconds : Plinth.AsyncOperation
---@overload fun(arg1: number): Plinth.WaitForSeconds
Plinth.WaitForSeconds = {}

---@class Plinth.WebRequest : Plinth.AsyncOperation
---@field AsBundle fun(self): Plinth.Bundle|nil
---@field Body string
---@field Dispose fun(self)
---@field Error string
---@field Failed boolean
---@field Get fun(arg1: string): Plinth.WebRequest|nil
---@field Text string
---@field Url string
Plinth.WebRequest = {}

---@class Plinth.WrapMode
---@field Once integer
---@field Loop integer
---@field ClampForever integer
Plinth.WrapMode = {}

---@class PlinthEngineObjectExtention
---@field IsNull fun(arg1: any): boolean
PlinthEngineObjectExtention = {}
PlinthImageLoader = {}
PlinthImageLoader.Cache = {}

---@class PlinthImageLoader.Cache.AbstractDiscCache
---@field Access fun(self, arg1: string)
---@field Delete fun(self, arg1: string)
---@field Get fun(self, arg1: string): string|nil
---@field GetPath fun(self, arg1: string): string
---@field IsExist fun(self, arg1: string): boolean
---@field Set fun(self, arg1: string, arg2: string|nil)
---@field cachePath string
PlinthImageLoader.Cache.AbstractDiscCache = {}

---@class PlinthImageLoader.Cache.AbstractMemoryCache
---@field DEFAULT_CAPACITY integer
---@field Get fun(self, arg1: string): Plinth.Texture|nil
---@field Set fun(self, arg1: string, arg2: Plinth.Texture|nil)
---@field capacity integer
PlinthImageLoader.Cache.AbstractMemoryCache = {}

---@class PlinthImageLoader.Cache.ImageLoader
---@field DisplayImage fun(self, arg1: string|nil, arg2: ToolkitTexture|nil, arg3: any, arg4: Plinth.SceneObject|nil, arg5: boolean)
---@field DisplayImageWithAspect fun(self, arg1: string|nil, arg2: ToolkitTexture|nil, arg3: any, arg4: Plinth.SceneObject|nil, arg5: boolean)
---@field Dispose fun(self, arg1: any)
---@field ENABLE_THUMBNAIL boolean
---@field GetInstance fun(): PlinthImageLoader.Cache.ImageLoader
---@field LoadImage fun(self, arg1: string, arg2: integer, arg3: integer, arg4: (fun(arg1: boolean, arg2: string, arg3: Plinth.Texture|nil))|nil, arg5: any, arg6: boolean)
---@field MAX_LOAD_SIZE integer
---@field Running integer
---@field Waiting integer
---@field discCache PlinthImageLoader.Cache.AbstractDiscCache
PlinthImageLoader.Cache.ImageLoader = {}

---@class PlinthImageLoader.Cache.ImageLoader.FutureTask
---@field Cancel boolean
---@field callback (fun(arg1: boolean, arg2: string, arg3: Plinth.Texture|nil))|nil
---@field discCache PlinthImageLoader.Cache.AbstractDiscCache|nil
---@field height integer
---@field isThumbnail boolean
---@field tag any
---@field thumbnailHeight integer
---@field thumbnailWidth integer
---@field url string
---@field width integer
PlinthImageLoader.Cache.ImageLoader.FutureTask = {}

---@class PlinthImageLoader.Cache.LRUDiscCache : PlinthImageLoader.Cache.AbstractDiscCache
---@field avaliableBytes integer
---@overload fun(arg1: string, arg2: integer): PlinthImageLoader.Cache.LRUDiscCache
PlinthImageLoader.Cache.LRUDiscCache = {}

---@class PlinthImageLoader.Cache.LRUMemoryCache : PlinthImageLoader.Cache.AbstractMemoryCache
---@field Count integer
---@field size integer
---@overload fun(arg1: integer): PlinthImageLoader.Cache.LRUMemoryCache
PlinthImageLoader.Cache.LRUMemoryCache = {}

---@class QualityColor
---@field GetRGBValue (fun(arg1: QualityColor.EnumQualityType): Plinth.Color|fun(arg1: QualityColor.EnumQualityType, arg2: integer): Plinth.Color)
---@field rgbDict table<QualityColor.EnumQualityType, Plinth.Color>
QualityColor = {}

---@class QualityColor.EnumQualityType
---@field White integer
---@field Yellow integer
---@field Green integer
---@field Blue integer
---@field Red integer
---@field Purple integer
---@field Orange integer
---@field Dark integer
QualityColor.EnumQualityType = {}

---@class QueryRankInfo
---@field QUERY_RANK_SCOPE_ALL string
---@field QUERY_RANK_SCOPE_FRIEND string
---@field QUERY_RANK_Scope string
---@field QUERY_RANK_TYPE string
---@field QUERY_RANK_TYPE_GRADE string
---@field QUERY_RANK_TYPE_SCORE string
---@field ToJsonData fun(self): string
---@field queryRankScope string
---@field queryRankType string
---@overload fun(): QueryRankInfo
QueryRankInfo = {}
Quill = {}

---@class Quill.ByteBuffer
---@field Bytes string
---@overload fun(arg1: string): Quill.ByteBuffer
---@overload fun(arg1: integer): Quill.ByteBuffer
Quill.ByteBuffer = {}

---@class Quill.CLogMgr
---@field EnableLog boolean
---@field Log (fun(...)|fun(arg1: any, arg2: Plinth.Entity))
---@field LogError (fun(...)|fun(arg1: any, arg2: Plinth.Entity))
---@field LogException fun(arg1: any, arg2: any)
---@field LogWarning fun(arg1: any, arg2: any)
Quill.CLogMgr = {}

---@class Quill.DateTime
---@field AddSeconds fun(self, arg1: number): Quill.DateTime
---@field Date Quill.DateTime
---@field Day integer
---@field DayOfWeek integer
---@field Hour integer
---@field Millisecond integer
---@field Minute integer
---@field Month integer
---@field Now Quill.DateTime
---@field Second integer
---@field SecondsSince fun(self, arg1: Quill.DateTime): number
---@field Ticks integer
---@field ToLocalTime fun(self): Quill.DateTime
---@field ToString fun(self): string
---@field UtcNow Quill.DateTime
---@field Year integer
---@overload fun(): Quill.DateTime
---@overload fun(arg1: integer): Quill.DateTime
---@overload fun(arg1: integer, arg2: integer, arg3: integer): Quill.DateTime
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer, arg5: integer, arg6: integer): Quill.DateTime
Quill.DateTime = {}
Quill.Engine = {}

---@class Quill.Engine.CAnimationRef : Quill.Engine.CComponentRef
---@field m_AniName string[]
---@field m_AniPath string[]
---@field m_Animation Plinth.Animation|nil
---@field m_DefaultAniName string
Quill.Engine.CAnimationRef = {}

---@class Quill.Engine.CAnimatorRef : Quill.Engine.CComponentRef
---@field m_Animator Plinth.Animator|nil
---@field m_AvatarPath string
---@field m_ControllerPath string
Quill.Engine.CAnimatorRef = {}

---@class Quill.Engine.CAppClient
---@field CurrentLevelName string|nil
---@field GetPingValue fun(): integer
---@field IsFocus boolean
---@field IsPCClient fun(): boolean
---@field ServerTime integer
Quill.Engine.CAppClient = {}

---@class Quill.Engine.CBundleMgr
---@field Inst Quill.Engine.CBundleMgr
---@field Load fun(self, arg1: string, arg2: boolean): Quill.Engine.WaitForBundleLoad|nil
---@field MAX_BUNDLE_IN_USE_COUNT integer
---@field RegisterLoader fun(self, arg1: Quill.Engine.IBundleLoader)
---@field Release fun(self, arg1: Quill.Engine.WaitForBundleLoad)
---@field SyncLoad fun(self, arg1: string): Plinth.Bundle|nil
Quill.Engine.CBundleMgr = {}

---@class Quill.Engine.CBundleResourceLoader : Quill.Engine.IResourceLoader
---@field BUNDLE_FILE_EXT string
---@field Inst Quill.Engine.CBundleResourceLoader
---@field s_AsyncLoadResource boolean
Quill.Engine.CBundleResourceLoader = {}

---@class Quill.Engine.CComponentRef : Plinth.Behaviour
---@field RebuildRef fun(self): Quill.Engine.CCoroutine|nil
Quill.Engine.CComponentRef = {}

---@class Quill.Engine.CCoroutine : Quill.Engine.IWaitable
---@field Cancelled boolean
Quill.Engine.CCoroutine = {}

---@class Quill.Engine.CCoroutineMgr
---@field CancelCoroutine fun(self, arg1: Quill.Engine.CCoroutine|nil)
---@field Inst Quill.Engine.CCoroutineMgr
---@field StartCoroutine fun(self, arg1: function|nil): Quill.Engine.CCoroutine|nil
---@field Update fun(self)
Quill.Engine.CCoroutineMgr = {}

---@class Quill.Engine.CGrassFast : Plinth.Behaviour
Quill.Engine.CGrassFast = {}

---@class Quill.Engine.CLocalBundleLoader : Quill.Engine.IBundleLoader
---@field AssetBundleFromWWW fun(self, arg1: Plinth.WebRequest): Plinth.Bundle|nil
---@field GC_BUNDLE_COUNT integer
---@field Inst Quill.Engine.CLocalBundleLoader
---@field s_DestroyWWW boolean
---@field s_USEGC boolean
Quill.Engine.CLocalBundleLoader = {}

---@class Quill.Engine.CLocalFileResourceLoader : Quill.Engine.IResourceLoader
---@field Inst Quill.Engine.CLocalFileResourceLoader
Quill.Engine.CLocalFileResourceLoader = {}

---@class Quill.Engine.CMainCamera : Plinth.Behaviour
---@field CameraEnable boolean
---@field ClearRenderTarget fun(self)
---@field CreateHelpCamera fun(self)
---@field CreateRenderTarget fun(self)
---@field CullingMask integer
---@field DisableMainCamera fun(self)
---@field EnableMainCamera fun(self)
---@field Init fun(self)
---@field Inst Quill.Engine.CMainCamera|nil
---@field Main Plinth.Camera|nil
---@field SetMainCameraYPos fun(self, arg1: number)
---@field SetResolution fun(self, arg1: integer, arg2: boolean)
---@field m_CurrentScreenHeight integer
---@field m_CurrentScreenWidth integer
---@field m_HelpCamera Plinth.Camera|nil
---@field m_RenderTarget Plinth.RenderTexture|nil
---@field m_UseHelpCamera boolean
---@field s_CameraFarClip number
---@field s_fixMaliGPU boolean
Quill.Engine.CMainCamera = {}

---@class Quill.Engine.CMeshFilterRef : Quill.Engine.CComponentRef
---@field m_MeshFilter Plinth.MeshRenderer|nil
---@field m_Path string
Quill.Engine.CMeshFilterRef = {}

---@class Quill.Engine.CMeshRendererRef : Quill.Engine.CComponentRef
---@field m_MatPath string[]
---@field m_MeshRenderer Plinth.MeshRenderer|nil
Quill.Engine.CMeshRendererRef = {}

---@class Quill.Engine.CParticleSystemRef : Quill.Engine.CComponentRef
---@field m_MatPath string
---@field m_Renderer Plinth.ParticleSystemRenderer|nil
---@field m_TrailMatPath string
Quill.Engine.CParticleSystemRef = {}

---@class Quill.Engine.CPos
---@field Distance fun(arg1: Quill.Engine.CPos, arg2: Quill.Engine.CPos): number
---@field Equals (fun(self, arg1: any): boolean|fun(self, arg1: Quill.Engine.CPos): boolean)
---@field GetHashCode fun(self): integer
---@field InValidPos Quill.Engine.CPos
---@field Magnitude fun(self): number
---@field ToString fun(self): string
---@field Zero Quill.Engine.CPos
---@field x integer
---@field y integer
---@overload fun(): Quill.Engine.CPos
---@overload fun(arg1: integer, arg2: integer): Quill.Engine.CPos
Quill.Engine.CPos = {}

---@class Quill.Engine.CPreDrawMgr : Plinth.Behaviour
---@field AdaptScreenRatio fun(arg1: Quill.Engine.PreDrawDef): Quill.Engine.PreDrawDef
---@field FillVbIbBuffer fun(self, arg1: Quill.Engine.PreDrawDef, arg2: integer, arg3: integer): Plinth.Vector3[], integer[]
---@field GenerateStagel fun(self, arg1: string, arg2: string, arg3: number, arg4: number, arg5: number, arg6: number): Plinth.SceneObject|nil
---@field Init fun(self)
---@field Inst Quill.Engine.CPreDrawMgr|nil
---@field MainCameraGO Plinth.SceneObject|nil
---@field NormalizedViewportToWorldPoint fun(arg1: Plinth.Camera, arg2: Plinth.Vector3): Plinth.Vector3
---@field UpdateRect fun(arg1: string, arg2: number, arg3: number, arg4: number, arg5: number)
---@field UpdateRectPreDrawMesh fun(self)
---@field WorldToNormalizedViewportPoint fun(arg1: Plinth.Camera, arg2: Plinth.Vector3): Plinth.Vector3
---@field camera Plinth.Camera|nil
---@field dynWindows string[]
---@field m_bEnableRectPreDraw boolean
---@field onRenderSceneInit fun(self)
---@field onShowUIPreDraw fun(self, arg1: boolean, arg2: string)
---@field rectPreDrawDefList table<string, Quill.Engine.PreDrawDef>
---@field rectPreDrawGO Plinth.SceneObject|nil
---@field s_PreDrawMaterial Plinth.Material|nil
---@field screenHeight integer
---@field screenWidth integer
Quill.Engine.CPreDrawMgr = {}

---@class Quill.Engine.CRenderObject : Plinth.Behaviour
---@field AddChild fun(self, arg1: string, arg2: string, arg3: string|nil)
---@field AddLoadAllFinishedListener fun(self, arg1: (fun(arg1: Quill.Engine.CRenderObject|nil))|nil)
---@field AddSlot fun(self, arg1: string, arg2: string, arg3: Plinth.Vector3, arg4: Plinth.Vector3)
---@field AttackWeaponMountName string|nil
---@field CreateRenderObject fun(arg1: string|nil, arg2: Plinth.SceneObject|nil, arg3: string): Quill.Engine.CRenderObject|nil
---@field DefaultWeaponMountName string|nil
---@field Destroy fun(self)
---@field EnableDelayLoad boolean
---@field GetSlotTransform fun(self, arg1: string|nil): Plinth.SceneObject|nil
---@field HideChild fun(self, arg1: string)
---@field IsAllFinished fun(self): boolean
---@field IsHideWeapon boolean
---@field Layer integer
---@field LoadMain fun(self, arg1: boolean)
---@field LocalRotation Plinth.Vector3
---@field LocalScale number
---@field MainModelPath string|nil
---@field MainObject Plinth.SceneObject|nil
---@field ModelAnimator Quill.Game.ModelAnimator|nil
---@field RemoveChild fun(self, arg1: string)
---@field SetController fun(self, arg1: string|nil, arg2: table)
---@field SetWeaponVisible fun(self, arg1: boolean)
---@field ShowChild fun(self, arg1: string)
---@field TopAnchorPos Plinth.Vector3
---@field Visible boolean
---@field WeaponObject Plinth.SceneObject|nil
---@field WeaponPath string|nil
---@field onMainLoaded (fun(arg1: Quill.Engine.CRenderObject|nil))|nil
Quill.Engine.CRenderObject = {}

---@class Quill.Engine.CRenderObjectResource : Quill.Engine.WaitForResourceLoad
---@field Inst Quill.Engine.CRenderObjectResource
Quill.Engine.CRenderObjectResource = {}

---@class Quill.Engine.CResourceCache
---@field Add fun(self, arg1: Quill.Engine.WaitForResourceLoad, arg2: boolean, arg3: boolean)
---@field AddResource fun(self, arg1: string, arg2: Plinth.Entity)
---@field Clear fun(self)
---@field Debug fun(self)
---@field Fetch fun(self, arg1: string, arg2: boolean, arg3: boolean): Quill.Engine.WaitForResourceLoad|nil
---@field FetchResource fun(self, arg1: string): Plinth.Entity|nil
---@field Release fun(self, arg1: string)
---@field ResourceCacheCount integer
---@field TryFree fun(self)
---@field TryFreeWeakCache fun(self)
---@field s_UseImportantCache boolean
---@overload fun(arg1: integer): Quill.Engine.CResourceCache
Quill.Engine.CResourceCache = {}

---@class Quill.Engine.CResourceMgr
---@field ClearCache fun(self)
---@field DEFAULT_MAX_POOL_SIZE integer
---@field Debug fun(self)
---@field Destroy fun(self, arg1: Plinth.SceneObject|nil)
---@field EXPAND_THRESHOLD integer
---@field GetCoroutineInst fun(self): Plinth.Behaviour|nil
---@field GetSyncLoadPath fun(self, arg1: string): string
---@field Inst Quill.Engine.CResourceMgr
---@field Instantiate fun(self, arg1: Quill.Engine.WaitForResourceLoad, arg2: boolean, arg3: integer): Plinth.SceneObject|nil
---@field IsUnloading boolean
---@field LOW_MEMORY_MIN_RESCACHE integer
---@field LOW_MEMORY_RESCACHE integer
---@field Load fun(self, arg1: table, arg2: string|nil, arg3: boolean, arg4: boolean): Quill.Engine.WaitForResourceLoad|nil
---@field LoadScene fun(self, arg1: string): Quill.Engine.WaitForSceneLoad|nil
---@field LoadStagel fun(arg1: (fun(arg1: Plinth.SceneObject|nil))|nil, arg2: string, arg3: boolean, arg4: boolean): function|nil
---@field ModifyMaxPoolSize fun(arg1: string, arg2: integer)
---@field RegisterLoader fun(self, arg1: Quill.Engine.IResourceLoader)
---@field Release fun(self, arg1: Quill.Engine.WaitForResourceLoad)
---@field SHRINK_THRESHOLD integer
---@field SHRINK_TIME integer
---@field StartUp fun(self)
---@field SyncLoad fun(self, arg1: table, arg2: string): userdata|nil
---@field UnloadUnusedResource fun(self, arg1: boolean)
---@field UseBundle boolean
---@field s_EnableShrinkPool boolean
Quill.Engine.CResourceMgr = {}

---@class Quill.Engine.CSimpleRandom
---@field Random (fun(self): integer|fun(self, arg1: integer, arg2: integer): integer)
---@field Randomf (fun(self): number|fun(self, arg1: number, arg2: number): number)
---@field Reset (fun(self)|fun(self, arg1: integer))
---@overload fun(): Quill.Engine.CSimpleRandom
---@overload fun(arg1: integer): Quill.Engine.CSimpleRandom
Quill.Engine.CSimpleRandom = {}

---@class Quill.Engine.CSkinnedMeshRendererRef : Quill.Engine.CComponentRef
---@field Clear fun()
---@field Revert fun()
---@field m_KeyTextureMap table<string, table<string, string>>
---@field m_MatPath string[]
---@field m_MaterialMap table<string, string>
---@field m_MaterialTextruePaths Quill.Engine.CSkinnedMeshRendererRef.MaterialTextruePaths[]
---@field m_MeshPath string
---@field m_SkinnedMeshRenderer Plinth.SkinnedMeshRenderer|nil
---@field m_TempMaterialList string[]
Quill.Engine.CSkinnedMeshRendererRef = {}

---@class Quill.Engine.CSkinnedMeshRendererRef.MaterialTextruePaths
---@field pathPropertyNameList Quill.Engine.CSkinnedMeshRendererRef.PathPropertyName[]
---@overload fun(): Quill.Engine.CSkinnedMeshRendererRef.MaterialTextruePaths
Quill.Engine.CSkinnedMeshRendererRef.MaterialTextruePaths = {}

---@class Quill.Engine.CSkinnedMeshRendererRef.PathPropertyName
---@field path string
---@field propertyNameList string[]
---@overload fun(): Quill.Engine.CSkinnedMeshRendererRef.PathPropertyName
Quill.Engine.CSkinnedMeshRendererRef.PathPropertyName = {}

---@class Quill.Engine.CSpriteRendererRef : Quill.Engine.CComponentRef
---@field _pixelsPerUnit number
---@field _spriteRenderer Plinth.SpriteRenderer|nil
---@field _textureName string
---@field _texturePath string
---@field _texturePivot Plinth.Vector2
---@field _textureRect Plinth.Rect
Quill.Engine.CSpriteRendererRef = {}

---@class Quill.Engine.CSwitchMgr
---@field AllyVoiceInThumbnailChatViewEnabled boolean
---@field AppStoreCurrencyLimit boolean
---@field BlackListEnabled boolean
---@field CanUseSavePowerMode boolean
---@field CombineMeshEnabled boolean
---@field DebugToolsEnabled boolean
---@field DeleteCharacterEnabled boolean
---@field EnableAnnounceMail boolean
---@field EnableBiwuGuanzhanBars boolean
---@field EnableCloseDisabledUIsAtCrossServer boolean
---@field EnableCloseDisabledUIsAtDeath boolean
---@field EnableDouHunGuanzhanBars boolean
---@field EnableExpression boolean
---@field EnableGiftExchange boolean
---@field EnableHTTPS boolean
---@field EnableLinkJump boolean
---@field EnableMinusJade boolean
---@field EnableMinusSilverFreeSilver boolean
---@field EnablePcLogin boolean
---@field EnableQieCuoGuanzhanBars boolean
---@field EnableSendReport boolean
---@field EnableShare boolean
---@field FastLoadSceneEnabled boolean
---@field ForceSwitchAccount boolean
---@field HmtEnableGiftExchange boolean
---@field HmtEnableShare boolean
---@field HmtIOSEnableGiftExchange boolean
---@field HmtIOSEnableShare boolean
---@field HmtPCEnableShare boolean
---@field IsOpenHouse boolean
---@field JingLingEnabled boolean
---@field MaintenanceZoneEnabled boolean
---@field MaxUnimportantEffectCount integer
---@field OpenGroupIMLevel integer
---@field OpenGuildLeague boolean
---@field OpenTessik boolean
---@field PlayerShopEnabled boolean
---@field SafeBundleLoadEnabled boolean
---@field SafeWWWEnabled boolean
---@field SetExceptionCountLimit fun(arg1: integer)
---@field SetGuildRenameDuration fun(arg1: integer)
---@field SetParticleEffectShrinkThreshold fun(arg1: integer)
---@field SetSecondChargeAmount fun(arg1: number)
---@field SetSwitch fun(arg1: string, arg2: integer)
---@field ShanHeTuOpenByLingYuEnabled boolean
---@field SufferFxMode integer
---@field TouchHistoryCount integer
---@field UC_WDJ_Default0_ServerId boolean
---@field UC_WDJ_Use_ServerId boolean
---@field Use_ServerId boolean
---@field VideoMakeHelper boolean
---@field s_EnableGiftExchange boolean
---@field s_EnableGiftExchangeAndroid boolean
---@field s_EnableGiftExchangeIOS boolean
---@field s_EnableGiftExchangePC boolean
---@field s_EnableGroupIM boolean
---@field s_EnableHTTTPS boolean
---@field s_EnableLinkJump boolean
---@field s_EnableLinkJumpAndroid boolean
---@field s_EnableLinkJumpIOS boolean
---@field s_EnableLinkJumpPC boolean
---@field s_EnableShare boolean
---@field s_EnableShareAndroid boolean
---@field s_EnableShareIOS boolean
---@field s_EnableSharePC boolean
---@field s_HmtEnableGiftExchange boolean
---@field s_HmtEnableShare boolean
---@field s_JingLingEnabled boolean
---@field s_JingLingEnabledAndroid boolean
---@field s_JingLingEnabledIOS boolean
---@field s_JingLingEnabledPC boolean
---@field s_MaxUnimportantEffectCountHigh integer
---@field s_MaxUnimportantEffectCountLow integer
---@field s_MaxUnimportantEffectCountNormal integer
Quill.Engine.CSwitchMgr = {}

---@class Quill.Engine.CTerrainFast : Plinth.Behaviour
Quill.Engine.CTerrainFast = {}

---@class Quill.Engine.CTickMgr
---@field Init fun(arg1: integer)
---@field Interval integer
---@field Now integer
---@field OnTick fun(arg1: integer)
---@field Register (fun(arg1: (fun())|nil, arg2: Quill.Engine.ETickType): table|fun(arg1: (fun())|nil, arg2: integer, arg3: Quill.Engine.ETickType): table)
---@field RegisterTickWithDuration fun(arg1: (fun())|nil, arg2: integer, arg3: integer, arg4: Quill.Engine.ETickType): table
---@field RegisterUpdate fun(arg1: (fun(arg1: integer))|nil, arg2: Quill.Engine.ETickType): (fun())|nil
---@field TVN_BITS integer
---@field TVN_MASK integer
---@field TVN_SIZE integer
---@field TVR_BITS integer
---@field TVR_MASK integer
---@field TVR_SIZE integer
---@field UnRegisterTick fun(arg1: (fun())|nil)
Quill.Engine.CTickMgr = {}

---@class Quill.Engine.CUILabelRef : Quill.Engine.CComponentRef
---@field m_IsTrueTypeFont boolean
---@field m_Path string
---@field m_UILabel ToolkitLabel|nil
Quill.Engine.CUILabelRef = {}

---@class Quill.Engine.CUIPopupListRef : Quill.Engine.CComponentRef
---@field m_AtlasPath string
---@field m_FontPath string
---@field m_IsTrueTypeFont boolean
---@field m_UIPopupList ToolkitPopupList|nil
Quill.Engine.CUIPopupListRef = {}

---@class Quill.Engine.CUISpriteRef : Quill.Engine.CComponentRef
---@field m_Path string
---@field m_UISprite ToolkitSprite|nil
Quill.Engine.CUISpriteRef = {}

---@class Quill.Engine.CUITextureRef : Quill.Engine.CComponentRef
---@field m_MaterialPath string
---@field m_TextruePath string
---@field m_UITexture ToolkitTexture|nil
Quill.Engine.CUITextureRef = {}
Quill.Engine.CameraControl = {}

---@class Quill.Engine.CameraControl.CameraFilterDistortionShockWave : Plinth.Behaviour
---@field PosX number
---@field PosY number
---@field RemoveSelfScript fun(self)
---@field SCMaterial Plinth.Material|nil
---@field SCShader Plinth.Shader|nil
---@field Size number
---@field Speed number
---@field TimeX number
---@field _tickAction (fun())|nil
Quill.Engine.CameraControl.CameraFilterDistortionShockWave = {}

---@class Quill.Engine.CameraControl.CameraFollow : Plinth.Behaviour
---@field Destroy fun(self)
---@field FollowObj Plinth.SceneObject|nil
---@field GetCameraTargetPos fun(self, arg1: Plinth.Vector3): Plinth.Vector3
---@field GetFogFactor fun(self): number
---@field GetFontFactor fun(self): number
---@field Inst Quill.Engine.CameraControl.CameraFollow|nil
---@field IsAllowZoom fun(self): boolean
---@field OnPinchIn fun(self, arg1: Quill.Engine.GenericGesture|nil)
---@field OnPinchOut fun(self, arg1: Quill.Engine.GenericGesture|nil)
---@field RZY Plinth.Vector3
---@field ResetToDefault fun(self)
---@field SetCurrentRZY fun(self)
---@field SetFollowObj fun(self, arg1: Plinth.SceneObject|nil, arg2: number)
---@field SetMaximumPinchIn fun(self, arg1: boolean, arg2: boolean)
---@field StopFollow fun(self)
---@field isShowUI boolean
---@field mAffectUI boolean
---@field mDefaultRZY Plinth.Vector3
---@field mShowWnd boolean
---@field mTransform Plinth.SceneObject|nil
---@field m_FarFogFactor number
---@field m_FarFontFactor number
---@field m_Farthest Plinth.Vector3
---@field m_HideExcept string[]
---@field m_NearFogFactor number
---@field m_NearFontFactor number
---@field m_Nearest Plinth.Vector3
---@field m_T number
---@field rotateObj Plinth.SceneObject|nil
---@field s_HideUINearBar number
---@field targetRZY Plinth.Vector3
Quill.Engine.CameraControl.CameraFollow = {}

---@class Quill.Engine.CameraControl.CameraRotate : Plinth.Behaviour
---@field Angle360Y fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): number
---@field BeginRotate fun(self, arg1: Plinth.SceneObject|nil)
---@field enableRotate boolean
---@field isRotate boolean
Quill.Engine.CameraControl.CameraRotate = {}

---@class Quill.Engine.CameraControl.WaterWaveFilter : Plinth.Behaviour
---@field GenerateMaterial fun(arg1: Plinth.Shader|nil): Plinth.Material|nil
---@field RemoveSelfScript fun(self)
---@field _Material Plinth.Material|nil
---@field _material Plinth.Material|nil
---@field _tickAction (fun())|nil
---@field distanceFactor number
---@field shader Plinth.Shader|nil
---@field timeFactor number
---@field totalFactor number
---@field waveSpeed number
---@field waveStartTime number
---@field waveWidth number
Quill.Engine.CameraControl.WaterWaveFilter = {}

---@class Quill.Engine.CodePatchMgr
---@field ApplyPatch fun(arg1: integer, arg2: integer, arg3: string)
---@field CurrenServerGroupId integer
---@field CurrentPatchId integer
---@field Decoder fun(arg1: string): string
---@field Inst Quill.Engine.CodePatchMgr
---@field RetryList string[]
---@field RetryPatch fun()
Quill.Engine.CodePatchMgr = {}

---@class Quill.Engine.ColliderTypes
---@field Ground string
Quill.Engine.ColliderTypes = {}
Quill.Engine.Common = {}

---@class Quill.Engine.Common.CBuffer
---@field CanWrite fun(self, arg1: integer): boolean
---@field CleanUp fun(self)
---@field DEFAULT_BUFFER_SIZE integer
---@field Data string
---@field DataLength integer
---@field Decrypt fun(self, arg1: integer, arg2: integer): integer
---@field Encrypt fun(self, arg1: integer): integer
---@field MAX_BUFFER_SIZE integer
---@field Offset integer
---@field Peek (fun(self, arg1: integer): boolean|fun(self, arg1: Quill.ByteBuffer, arg2: integer): boolean)
---@field Skip fun(self, arg1: integer): boolean
---@field TryGet fun(self, arg1: integer, arg2: integer): boolean, string|nil, integer
---@field TryGetBool fun(self, arg1: integer): boolean, boolean, integer
---@field TryGetByte fun(self, arg1: integer): boolean, integer, integer
---@field TryGetDouble fun(self, arg1: integer): boolean, number, integer
---@field TryGetFloat fun(self, arg1: integer): boolean, number, integer
---@field TryGetInt16 fun(self, arg1: integer): boolean, integer, integer
---@field TryGetInt32 fun(self, arg1: integer): boolean, integer, integer
---@field TryGetInt64 fun(self, arg1: integer): boolean, integer, integer
---@field TryGetSByte fun(self, arg1: integer): boolean, integer, integer
---@field TryGetText fun(self, arg1: integer, arg2: integer): boolean, string, integer
---@field TryGetUInt16 fun(self, arg1: integer): boolean, integer, integer
---@field TryGetUInt32 fun(self, arg1: integer): boolean, integer, integer
---@field TryGetUInt64 fun(self, arg1: integer): boolean, integer, integer
---@field Write (fun(self, arg1: string): integer|fun(self, arg1: string, arg2: integer): integer)
---@field WriteBool fun(self, arg1: boolean): integer
---@field WriteByte fun(self, arg1: integer): integer
---@field WriteDouble fun(self, arg1: number): integer
---@field WriteFloat fun(self, arg1: number): integer
---@field WriteInt16 fun(self, arg1: integer): integer
---@field WriteInt32 fun(self, arg1: integer): integer
---@field WriteInt64 fun(self, arg1: integer): integer
---@field WriteSByte fun(self, arg1: integer): integer
---@field WriteUInt16 fun(self, arg1: integer): integer
---@field WriteUInt32 fun(self, arg1: integer): integer
---@field WriteUInt64 fun(self, arg1: integer): integer
---@field moveWriteIndex fun(self, arg1: integer)
---@field optimizeAndResize fun(self, arg1: integer): boolean
---@field printdata fun(self): string
---@field writeIndex fun(self): integer
---@field writeableBytes fun(self): integer
---@overload fun(arg1: integer, arg2: integer): Quill.Engine.Common.CBuffer
---@overload fun(arg1: string): Quill.Engine.Common.CBuffer
Quill.Engine.Common.CBuffer = {}

---@class Quill.Engine.Common.CBufferMgr
---@field CreateBuffer fun(self): Quill.Engine.Common.CBuffer|nil
---@field Inst Quill.Engine.Common.CBufferMgr
---@field ReleaseBuffer fun(self, arg1: Quill.Engine.Common.CBuffer)
Quill.Engine.Common.CBufferMgr = {}

---@class Quill.Engine.CommonInfo
---@field WWW_LOCAL_PREFIX string
---@field WWW_PREFIX string
---@overload fun(): Quill.Engine.CommonInfo
Quill.Engine.CommonInfo = {}

---@class Quill.Engine.ETickType
---@field Loop integer
---@field Once integer
Quill.Engine.ETickType = {}

---@class Quill.Engine.EffectColorGradient
---@field Evaluate fun(self, arg1: number): Plinth.Color
---@field keys Quill.Engine.EffectColorGradient.Key[]
---@overload fun(): Quill.Engine.EffectColorGradient
Quill.Engine.EffectColorGradient = {}

---@class Quill.Engine.EffectColorGradient.Key
---@field color Plinth.Color
---@field time number
---@overload fun(): Quill.Engine.EffectColorGradient.Key
Quill.Engine.EffectColorGradient.Key = {}

---@class Quill.Engine.EnumCopySyncLoadFileResult
---@field Succeeded integer
---@field Failed integer
Quill.Engine.EnumCopySyncLoadFileResult = {}

---@class Quill.Engine.EnumCopySyncLoadFileStatus
---@field CopyFile integer
---@field Done integer
Quill.Engine.EnumCopySyncLoadFileStatus = {}

---@class Quill.Engine.EnumFilePatchStatus
---@field NotPatched integer
---@field Patched integer
---@field Deleted integer
Quill.Engine.EnumFilePatchStatus = {}

---@class Quill.Engine.EnumPatchResult
---@field Succeeded integer
---@field FailedDownloadRemoteVersion integer
---@field FailedNeedReinstall integer
---@field FailedDownloadPatchList integer
---@field FailedParsePatchList integer
---@field FailedDownloadPatch integer
---@field FailedUnknown integer
Quill.Engine.EnumPatchResult = {}

---@class Quill.Engine.EnumPatchStatus
---@field CheckVersion integer
---@field CheckPatchList integer
---@field ConfirmDownloadPatch integer
---@field DownloadPatch integer
---@field Done integer
Quill.Engine.EnumPatchStatus = {}

---@class Quill.Engine.FMODMgr
---@field Banks (FMOD_BankRef|nil)[]
---@field CacheAssetName string
---@field CheckBankPatch fun(self): function|nil
---@field EventFromGUID fun(self, arg1: Plinth.SoundGuid): FMOD_EventRef|nil
---@field EventFromPath fun(self, arg1: string|nil): FMOD_EventRef|nil
---@field Events (FMOD_EventRef|nil)[]
---@field GetBankForEvent fun(self, arg1: string|nil): string[]
---@field Inst Quill.Engine.FMODMgr
---@field LoadBanks fun(self, arg1: string[])
---@field Reload fun(self)
---@field ReloadIfPatched fun(self)
---@field StartUp fun(self): function|nil
---@field checkBanks string[]
---@field m_CacheData FMOD_EventCache|nil
---@field m_PrewarmBanks string[]
Quill.Engine.FMODMgr = {}

---@class Quill.Engine.GenericGesture
---@field deltaPinch number
---@field gesture Plinth.Gesture|nil
---@field pickedObject Plinth.SceneObject|nil
---@field swipeVector Plinth.Vector2
---@overload fun(): Quill.Engine.GenericGesture
Quill.Engine.GenericGesture = {}

---@class Quill.Engine.GestureRecognizer
---@field AddGestureListener fun(arg1: Quill.Engine.GestureType, arg2: (fun(arg1: Quill.Engine.GenericGesture|nil))|nil)
---@field IsPinchValid fun(): boolean
---@field ListenerCount fun(self, arg1: Quill.Engine.GestureType): integer
---@field RemoveGestureListener fun(arg1: Quill.Engine.GestureType, arg2: (fun(arg1: Quill.Engine.GenericGesture|nil))|nil)
---@field _OnDrag Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field _OnLongTapStart Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field _OnPinchEnd Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field _OnPinchIn Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field _OnPinchOut Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field _OnSimpleTap Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field _OnSwipe Quill.Event<fun(arg1: Quill.Engine.GenericGesture|nil)>
---@field inited boolean
---@field instance Quill.Engine.GestureRecognizer|nil
---@field m_IsDoingPinch boolean
Quill.Engine.GestureRecognizer = {}

---@class Quill.Engine.GestureType
---@field SimpleTap integer
---@field LongTapStart integer
---@field Swipe integer
---@field OnPinchIn integer
---@field OnPinchOut integer
---@field OnDrag integer
---@field OnPinchEnd integer
Quill.Engine.GestureType = {}

---@class Quill.Engine.IBundleLoader
---@field LoadBundle fun(self, arg1: string, arg2: Quill.Engine.WaitForBundleLoad|nil): function|nil
---@field SyncLoadBundle fun(self, arg1: string): Plinth.Bundle|nil
Quill.Engine.IBundleLoader = {}

---@class Quill.Engine.IResourceLoader
---@field GetSyncLoadPath fun(self, arg1: string): string
---@field LoadResource fun(self, arg1: table, arg2: string, arg3: Quill.Engine.WaitForResourceLoad|nil): function|nil
---@field LoadScene fun(self, arg1: string, arg2: Quill.Engine.WaitForSceneLoad|nil): function|nil
---@field SyncLoadResource fun(self, arg1: string): userdata|nil
Quill.Engine.IResourceLoader = {}

---@class Quill.Engine.IWaitable
---@field IsReady fun(self): boolean
Quill.Engine.IWaitable = {}

---@class Quill.Engine.LayerDefine
---@field Character_3D integer
---@field CutScene integer
---@field CutSceneUI integer
---@field Default integer
---@field Effect_3D integer
---@field Flag integer
---@field IgnoreRaycast integer
---@field Item integer
---@field LingShou integer
---@field MainPlayer integer
---@field ModelForVellum_3D integer
---@field Model_3D integer
---@field Monster integer
---@field NPC integer
---@field OtherPlayer integer
---@field Pet integer
---@field Pick integer
---@field Temple integer
---@field Terrain integer
---@field Text_3D integer
---@field TransparentFX integer
---@field UI integer
---@field UIHide integer
---@field Water integer
---@field WaterReflection integer
Quill.Engine.LayerDefine = {}

---@class Quill.Engine.Lua
---@field AddLoader fun(self)
---@field CheckTaskFinish fun(arg1: integer): boolean
---@field DoFile fun(arg1: string, arg2: string, arg3: table|nil): any
---@field EmptyTable table|nil
---@field GetFormulaFunc fun(self, arg1: string, arg2: any, arg3: string): function|nil
---@field GetFuncByName fun(self, arg1: string): function|nil
---@field GetPlotTable fun(self, arg1: integer): BddValue|nil
---@field GetSkillBook fun(arg1: integer): string|nil
---@field GetTblByName fun(self, arg1: string): table|nil
---@field Inst Quill.Engine.Lua
---@field LoadAllScripts fun(self)
---@field LoadBundleData fun(self)
---@field LoadBundleDataAsync fun(self): Quill.Engine.WaitForBundleLoad|nil
---@field Loader fun(arg1: string): string|nil
---@field LookupGrow3 fun(arg1: integer, arg2: string): number
---@field LuaEnv Quill.Script.Machine
---@field LuaGetFormulaFunc function|nil
---@field LuaLoadString fun(arg1: string): function|nil
---@field RegisterFunc fun(arg1: Quill.Script.Machine, arg2: string, arg3: function|nil)
---@field RegisterGlobalBool fun(arg1: Quill.Script.Machine, arg2: string, arg3: boolean)
---@field VynDoFile fun(self, arg1: string)
---@field _G BddTable|nil
---@field lookupTabl3 table|nil
---@field paths string[]
Quill.Engine.Lua = {}

---@class Quill.Engine.Lua.WaitForCodeLoad : Quill.Engine.WaitForBundleLoad
---@field Ready boolean
Quill.Engine.Lua.WaitForCodeLoad = {}

---@class Quill.Engine.LuaBehaviour : Plinth.Behaviour
---@field AnimationAction1 fun(self)
---@field AnimationAction2 fun(self)
---@field CreateLuaEnv fun(self)
---@field GCInterval number
---@field GetAnimationState fun(arg1: Plinth.Animation|nil, arg2: string): Plinth.AnimationState|nil
---@field GetLuaObj fun(self): table|nil
---@field NewLuaClassFormat string
---@field gestureLua table|nil
---@field injections Injection[]
---@field luaClassName string
---@field luaFuncName2luaGestureCallback table<string, (fun(arg1: table|nil, arg2: table|nil))|nil>
Quill.Engine.LuaBehaviour = {}

---@class Quill.Engine.Main : Plinth.Behaviour
---@field BeginBulletTime fun(self, arg1: number)
---@field DestroyVibrateTick fun(self)
---@field EndBulletTime fun(self)
---@field EngineVersion integer
---@field GameVersion integer
---@field Inst Quill.Engine.Main|nil
---@field IsRunning boolean
---@field Message fun(self, arg1: string)
---@field OnQRReadFinish fun(self, arg1: string|nil)
---@field PatchVersion integer
---@field ServerDebug fun(self, arg1: string|nil, arg2: string|nil)
---@field TryExit fun(self)
---@field UpdateClearLuaRef fun(self)
---@field Vibrate fun(self, arg1: integer, arg2: integer)
---@field callBackFunc (fun())|nil
---@field currentActivity Plinth.JavaObject|nil
---@field ignoreWndList string[]
---@field m_bEnableFPSLimit boolean
---@field m_nFPSInDark integer
---@field m_nFPSTarget integer
---@field s_EnableClearRefList boolean
---@field s_EnableFastClearRefList boolean
Quill.Engine.Main = {}

---@class Quill.Engine.NetSendRecvFlag
---@field nsrfSend integer
---@field nsrfRecv integer
---@field nsrfMax integer
Quill.Engine.NetSendRecvFlag = {}
Quill.Engine.Network = {}

---@class Quill.Engine.Network.CSRpcInfo
---@field define string
---@field id integer
---@field name string
---@overload fun(arg1: integer, arg2: string, arg3: string): Quill.Engine.Network.CSRpcInfo
Quill.Engine.Network.CSRpcInfo = {}

---@class Quill.Engine.Network.ILuaCallbackHandler
Quill.Engine.Network.ILuaCallbackHandler = {}

---@class Quill.Engine.Network.NetworkMgr
---@field CreateENetClient fun(self)
---@field CreateHttpRequest fun(self)
---@field CreateSSLClient (fun(self, arg1: integer, arg2: any, arg3: string, arg4: Quill.Engine.Network.NetworkMgr.RpcProtocolHandler, arg5: table|nil): integer|fun(self, arg1: integer, arg2: integer, arg3: string, arg4: integer, arg5: integer))
---@field CreateTCPClient fun(self, arg1: integer, arg2: string, arg3: Quill.Engine.Network.NetworkMgr.RpcProtocolHandler, arg4: table|nil): integer
---@field Gac2Gas_CS_RPC_MAP table<string, Quill.Engine.Network.CSRpcInfo>
---@field Gas2Gac_CS_RPC_List Quill.Engine.Network.CSRpcInfo[]
---@field GetClientRemoteAddress fun(self, arg1: integer): string
---@field GetLoastCommandRecvTime fun(self)
---@field Inst Quill.Engine.Network.NetworkMgr
---@field Instance Quill.Engine.Network.NetworkMgr
---@field KickoffConnectingClient fun(self, arg1: integer)
---@field SendRpc fun(self, arg1: integer, arg2: integer, arg3: string, arg4: table[])
---@field SetOpt_ENetTimeout fun(self)
---@field SetOpt_TCPNoDelay fun(self)
---@field SetRecvEncryptCipher fun(self, arg1: integer, arg2: integer)
---@field SetSendEncryptCipher fun(self, arg1: integer, arg2: integer)
---@field ShutdownClient fun(self, arg1: integer)
---@field StartRecvDecrypt fun(self, arg1: integer)
---@field StartSendEncrypt fun(self, arg1: integer)
Quill.Engine.Network.NetworkMgr = {}

---@class Quill.Engine.Network.NetworkMgr.RpcProtocolHandler
---@field Conn Quill.Engine.RPC.RPCConnection|nil
---@field RegisterApplyPatchRpc fun(self, arg1: integer): boolean
---@field RegisterCppRpcAsGac2Gateway fun(self): boolean
---@field RegisterLoginTicketRpc fun(self, arg1: integer): boolean
---@field RegisterLuaRpc fun(self, arg1: integer, arg2: string, arg3: string, arg4: (fun(arg1: integer, arg2: table[]))|nil): boolean
---@overload fun(): Quill.Engine.Network.NetworkMgr.RpcProtocolHandler
Quill.Engine.Network.NetworkMgr.RpcProtocolHandler = {}

---@class Quill.Engine.Network.NetworkMgr_MainThread
---@field AddStream fun(self, arg1: Quill.Engine.Network.NetworkStream_MainThread)
---@field GenerateStreamId fun(self): integer
---@field GetNetworkStreamByStreamId fun(self, arg1: integer): Quill.Engine.Network.NetworkStream_MainThread|nil
---@field Inst Quill.Engine.Network.NetworkMgr_MainThread
---@field IsBusy fun(self, arg1: boolean): boolean
---@field IsBusyOld fun(self, arg1: boolean): boolean
---@field IsMainPlayerCreated fun(self, arg1: boolean): boolean
---@field Loop fun(self)
---@field OnLoadSceneFinished fun(self)
---@field OnStartLoadScene fun(self, arg1: string)
---@field RemoveStream fun(self, arg1: Quill.Engine.Network.NetworkStream_MainThread)
---@field client_crt string
---@field client_pfx string
---@field m_IsLoadingScene boolean
---@field s_OptimizeSceneLoad boolean
Quill.Engine.Network.NetworkMgr_MainThread = {}

---@class Quill.Engine.Network.NetworkStream_MainThread
---@field CloseRecv fun(self)
---@field DropSend fun(self, arg1: boolean)
---@field GetStreamId fun(self): integer
---@field Send fun(self, arg1: Quill.Engine.Common.CBuffer)
---@field SetNetworkEncryptCipher fun(self, arg1: Quill.Engine.NetSendRecvFlag, arg2: integer)
---@field Shutdown fun(self)
---@field StartDecrypt fun(self)
---@field StartEncrypt fun(self)
Quill.Engine.Network.NetworkStream_MainThread = {}

---@class Quill.Engine.PatchMgr
---@field AddFile fun(self, arg1: string, arg2: string)
---@field AssetBundleFromWWW fun(arg1: Plinth.WebRequest): Plinth.Bundle|nil
---@field AssetBundleFromWWWAsync fun(arg1: Plinth.WebRequest|nil, arg2: Quill.Engine.WaitForBundleLoadPatch|nil): function|nil
---@field BACKUP_REMOTE_VERSION_URL string
---@field BuildPackageInfo fun(self, arg1: table<string, CheckSumData>, arg2: PackageMetaInfo, arg3: boolean, arg4: Quill.Engine.PatchMgr.PackageLayout)
---@field CHECKSUM_BUNDLE_NAME string
---@field CHECKSUM_FILENAME string
---@field CODE_BUNDLE_PATH string
---@field CalculateChecksum (fun(arg1: string): integer, integer|fun(arg1: string, arg2: integer, arg3: integer): integer, integer)
---@field CheckVersion fun(self): boolean
---@field ConfirmDownloadPatch fun(self)
---@field CopySyncLoadFileProgress number
---@field CopySyncLoadFileResult Quill.Engine.EnumCopySyncLoadFileResult
---@field CopySyncLoadFileStatus Quill.Engine.EnumCopySyncLoadFileStatus
---@field CopySyncLoadNoSpace boolean
---@field CopySyncLoadResource fun(self, arg1: Plinth.Behaviour|nil): function|nil
---@field CreateDirIfNotExist fun(self, arg1: string)
---@field DevPatchTest boolean
---@field DownloadFile fun(self, arg1: string[]): function|nil
---@field DownloadPatchCoroutine fun(self, arg1: Plinth.Behaviour|nil): function|nil
---@field DownloadRemoteChecksumFileCoroutine fun(self, arg1: Plinth.Behaviour|nil): function|nil
---@field DownloadRemoteVersionCoroutine fun(self): function|nil
---@field DownloadedSize integer
---@field EndUpdateTime Quill.DateTime
---@field EngineVersion integer
---@field GAME_CACHE_PATH string
---@field GameVersion string
---@field GenPatchList fun(self)
---@field GetBuildConfig fun(self, arg1: string): string
---@field GetFilePatchStatus fun(self, arg1: string): Quill.Engine.EnumFilePatchStatus
---@field GetRemoteVersionURL fun(self, arg1: boolean): string
---@field Inst Quill.Engine.PatchMgr
---@field IsUpdateSucceeded boolean
---@field LOCALDATA_PATH string
---@field LOCAL_PATCH_DIR string
---@field LoadABFromMemory fun(arg1: string, arg2: string): Plinth.Bundle|nil
---@field LoadABFromMemoryAsync fun(arg1: string, arg2: string, arg3: Quill.Engine.WaitForBundleLoadPatch|nil): function|nil
---@field LoadBuildConfig fun(self): function|nil
---@field LoadChecksumAssetFromURL fun(self, arg1: string, arg2: (fun(arg1: table<string, CheckSumData>, arg2: PackageMetaInfo))|nil, arg3: (fun())|nil): function|nil
---@field LoadLocalChecksumFile fun(self, arg1: Plinth.Behaviour|nil): function|nil
---@field LoadLocalVersion fun(self)
---@field MEDIA_PATH string
---@field MediaPath string
---@field MergeChecksumInfo fun(self, arg1: table<string, CheckSumData>, arg2: table<string, CheckSumData>): table<string, CheckSumData>
---@field NeedCopySyncLoadResource fun(self): boolean
---@field NeedDownloadSize integer
---@field NoSpaceLeft boolean
---@field PACKAGE_HEADER string
---@field ParseChecksumAsset fun(self, arg1: CResourceCheckSumData|nil): table<string, CheckSumData>
---@field ParseChecksumFile fun(self, arg1: string): table<string, CheckSumData>
---@field ParseVersion fun(self, arg1: string): boolean, integer, integer, integer
---@field PatchPath string
---@field PatchVersion integer
---@field QAFlag boolean
---@field REMOTE_VERSION_URL string
---@field REMOTE_VERSION_URL_INNER string
---@field ReadFileLines fun(self, arg1: string): string[]|nil
---@field RemoveDir fun(self, arg1: string)
---@field RemoveFile fun(self, arg1: string)
---@field RemoveGameCacheIfNeeded fun(self)
---@field Result Quill.Engine.EnumPatchResult
---@field SYNCLOAD_PATH string
---@field SetFileNoBackup fun(self, arg1: string)
---@field Skip fun(self)
---@field StartGameTime Quill.DateTime
---@field StartUp fun(self, arg1: Plinth.Behaviour|nil): function|nil
---@field StartUpdateTime Quill.DateTime
---@field Status Quill.Engine.EnumPatchStatus
---@field SyncLoadPath string
---@field UpdateLocalChecksumInfo fun(self)
---@field UpdateVersion fun(self, arg1: Plinth.Behaviour|nil): function|nil
---@field VERSION_FILENAME string
---@field WriteAllBytes fun(self, arg1: string, arg2: string, arg3: integer, arg4: integer)
---@field region string
Quill.Engine.PatchMgr = {}

---@class Quill.Engine.PatchMgr.DownloadFileInfo
---@field fileinfo CheckSumData
---@field offset integer
---@overload fun(arg1: CheckSumData, arg2: integer): Quill.Engine.PatchMgr.DownloadFileInfo
Quill.Engine.PatchMgr.DownloadFileInfo = {}

---@class Quill.Engine.PatchMgr.FilePackageInfo
---@field offset integer
---@field package string
---@overload fun(): Quill.Engine.PatchMgr.FilePackageInfo
Quill.Engine.PatchMgr.FilePackageInfo = {}

---@class Quill.Engine.PatchMgr.PackageBuilder
---@field Append fun(self, arg1: integer): integer, Quill.Engine.PatchMgr.FilePackageInfo
---@field Close fun(self): integer, string
---@field Flush fun(self): integer
---@field UpdatePackageName fun(self)
---@field basePath string
---@field fileIndex integer
---@field filecount integer
---@field fileheadersize integer
---@field filesize integer
---@field maxfile integer
---@field maxsize integer
---@field packageName string
---@overload fun(arg1: string, arg2: integer, arg3: integer): Quill.Engine.PatchMgr.PackageBuilder
Quill.Engine.PatchMgr.PackageBuilder = {}

---@class Quill.Engine.PatchMgr.PackageLayout
---@field filePackages table<string, Quill.Engine.PatchMgr.FilePackageInfo>
---@field markerCounts table<string, integer>
---@field packageSizes table<string, integer>
---@overload fun(): Quill.Engine.PatchMgr.PackageLayout
Quill.Engine.PatchMgr.PackageLayout = {}

---@class Quill.Engine.PluginCommonDefs
---@field DecryptBytes (fun(arg1: string): string|fun(arg1: Quill.ByteBuffer): string)
---@field EncryptBytes fun(arg1: string): string
---@field GetSecretKey fun(arg1: integer, arg2: integer): string
---@field IsEncryptBytes fun(arg1: string|nil): boolean
---@field joke string
Quill.Engine.PluginCommonDefs = {}

---@class Quill.Engine.PluginCommonInfo
---@field WWW_LOCAL_PREFIX string
---@field WWW_PREFIX string
Quill.Engine.PluginCommonInfo = {}

---@class Quill.Engine.PreDrawDef
---@field height number
---@field left number
---@field name string
---@field top number
---@field width number
---@overload fun(arg1: string, arg2: number, arg3: number, arg4: number, arg5: number): Quill.Engine.PreDrawDef
Quill.Engine.PreDrawDef = {}

---@class Quill.Engine.RC4_KEY_FORK
---@field data integer[]
---@field x integer
---@field y integer
---@overload fun(): Quill.Engine.RC4_KEY_FORK
Quill.Engine.RC4_KEY_FORK = {}
Quill.Engine.RPC = {}

---@class Quill.Engine.RPC.ConnectionType
---@field TCP integer
---@field SSL integer
Quill.Engine.RPC.ConnectionType = {}

---@class Quill.Engine.RPC.FOO_RPCDefine : Quill.Engine.RPC.IRPCDefine
---@overload fun(arg1: integer, arg2: integer): Quill.Engine.RPC.FOO_RPCDefine
Quill.Engine.RPC.FOO_RPCDefine = {}

---@class Quill.Engine.RPC.IRPCDefine
---@field GetParamTypeArray fun(self): Quill.Engine.RPC.ParamType[]
---@field Unpack fun(self, arg1: Quill.Engine.Common.CBuffer, arg2: integer): Quill.Engine.RPC.LuaRPC
Quill.Engine.RPC.IRPCDefine = {}

---@class Quill.Engine.RPC.LuaRPC
---@field datas table[]|nil
---@field id integer
---@field len integer
Quill.Engine.RPC.LuaRPC = {}

---@class Quill.Engine.RPC.LuaRPCDefine : Quill.Engine.RPC.IRPCDefine
---@field CreateLuaRPCDefine fun(arg1: string): Quill.Engine.RPC.LuaRPCDefine|nil
---@field Pack fun(self, arg1: Quill.Engine.Common.CBuffer, arg2: table[])
Quill.Engine.RPC.LuaRPCDefine = {}

---@class Quill.Engine.RPC.ParamType
---@field Bool integer
---@field Int8 integer
---@field Int16 integer
---@field Int32 integer
---@field Int64 integer
---@field UInt8 integer
---@field UInt16 integer
---@field UInt32 integer
---@field UInt64 integer
---@field Float integer
---@field Double integer
---@field Text integer
---@field ByteString integer
Quill.Engine.RPC.ParamType = {}

---@class Quill.Engine.RPC.Ping_RPCDefine : Quill.Engine.RPC.IRPCDefine
---@field PAYLOAD_LENGTH_SIZE integer
---@field PRIMITIVE_SIZE integer
---@overload fun(): Quill.Engine.RPC.Ping_RPCDefine
Quill.Engine.RPC.Ping_RPCDefine = {}

---@class Quill.Engine.RPC.RPCConnection
---@field ApplyPatchEx fun(self, arg1: integer, arg2: integer, arg3: string)
---@field CloseRecv fun(self)
---@field Connect fun(self, arg1: string, arg2: integer, arg3: Quill.Engine.RPC.ConnectionType): integer
---@field CreateStillObject fun(self)
---@field DropSend fun(self, arg1: boolean)
---@field GetLastIP fun(self): string|nil
---@field GetRemoteAddressString fun(self): string
---@field IsAlive fun(self): boolean
---@field MAX_RPCID integer
---@field Parse fun(self, arg1: Quill.Engine.Common.CBuffer, arg2: boolean): Quill.Engine.RPC.LuaRPC[]|nil
---@field Ping fun(self, arg1: integer, arg2: integer, arg3: integer)
---@field ReConnect fun(self)
---@field RegisterCSRPC fun(self, arg1: integer, arg2: string, arg3: userdata, arg4: string)
---@field RegisterLuaRPC fun(self, arg1: integer, arg2: string, arg3: string, arg4: (fun(arg1: integer, arg2: table[]))|nil)
---@field SendCSRPC (fun(self, arg1: integer, arg2: integer, arg3: string|nil)|fun(self, arg1: string, arg2: table[]))
---@field SendData fun(self, arg1: Quill.Engine.Common.CBuffer, arg2: integer, arg3: integer, arg4: string|nil)
---@field SendLoginTicket fun(self, arg1: string, arg2: string, arg3: string)
---@field SendLuaRPC fun(self, arg1: integer, arg2: integer, arg3: string|nil, arg4: Quill.Engine.RPC.LuaRPCDefine, arg5: table[])
---@field SetMainScene fun(self)
---@field SetNetworkEncryptCipher fun(self, arg1: Quill.Engine.NetSendRecvFlag, arg2: integer)
---@field SetRecvEncryptCipher fun(self, arg1: integer)
---@field SetSendEncryptCipher fun(self, arg1: integer)
---@field Shutdown fun(self)
---@field StartDecrypt fun(self)
---@field StartEncrypt fun(self)
---@field StartSendEncrypt fun(self)
---@field onConnectFailed Quill.Event<fun(arg1: Quill.Engine.RPC.RPCConnection)>
---@field onConnected Quill.Event<fun(arg1: Quill.Engine.RPC.RPCConnection)>
---@field onDisconnected Quill.Event<fun(arg1: Quill.Engine.RPC.RPCConnection)>
---@overload fun(): Quill.Engine.RPC.RPCConnection
Quill.Engine.RPC.RPCConnection = {}

---@class Quill.Engine.RPC.RPCUtil
---@field CreateRPCDefine fun(arg1: string, arg2: string): Quill.Engine.RPC.IRPCDefine|nil
Quill.Engine.RPC.RPCUtil = {}
Quill.Engine.Scene = {}

---@class Quill.Engine.Scene.CRenderScene : Plinth.Behaviour
---@field Enable_SceneSpotLight boolean
---@field GrassFast Quill.Engine.CGrassFast|nil
---@field Inst Quill.Engine.Scene.CRenderScene|nil
---@field MapHeight integer
---@field MapWidth integer
---@field SceneSpotInnerRadius number
---@field SceneSpotLightColor Plinth.Color
---@field SceneSpotLightHeight number
---@field SceneSpotOuterRadius number
---@field TerrainFast Quill.Engine.CTerrainFast|nil
---@field m_FX Plinth.SceneObject|nil
---@field m_Model Plinth.SceneObject|nil
---@field m_bEnableOptimize boolean
Quill.Engine.Scene.CRenderScene = {}

---@class Quill.Engine.Setting
---@field DestroyObject fun(arg1: Plinth.Entity|nil, arg2: boolean)
---@field eDefaultFPS integer
---@field eDefaultMoveDelay integer
---@field eGridSpan integer
---@field eLowFPS integer
---@field eMaxLocalDistLagTime number
---@field eMoveCycle integer
---@field eRegexFlag integer
---@field eRegionSpan integer
---@field eTickInterval integer
---@field sDengLu_Level string
---@field sGarden string
---@field sMain_Scene_Level string
---@field sPinch_Face string
---@field sYuanQi_Scene_Level string
---@field s_HarmfulWarnColor Plinth.Color
---@field s_HelpfulWarnColor Plinth.Color
---@field s_UseDestroyMethod boolean
---@field s_WarnFxName string
Quill.Engine.Setting = {}

---@class Quill.Engine.SlotInfo
---@field locPos Plinth.Vector3
---@field locRoate Plinth.Vector3
---@field parentName string
---@field slotName string
---@overload fun(arg1: string, arg2: string, arg3: Plinth.Vector3, arg4: Plinth.Vector3): Quill.Engine.SlotInfo
Quill.Engine.SlotInfo = {}

---@class Quill.Engine.Utility
---@field AssetBundleFromWWW fun(arg1: Plinth.WebRequest): Plinth.Bundle|nil
---@field AssetBundleFromWWWAsync fun(arg1: Plinth.WebRequest|nil, arg2: Quill.Engine.WaitForBundleLoadUtility|nil): function|nil
---@field AsyncLoad boolean
---@field BreakString fun(arg1: string, arg2: integer, arg3: integer, arg4: string|nil): string[]
---@field ByteArray2Color32Array fun(arg1: string): Plinth.Pixel[]
---@field CSObjToLuaTable fun(arg1: any): any
---@field CSObjToString fun(arg1: any): string
---@field CalcCDTimeLeft fun(arg1: number): string
---@field Color32Array2ByteArray fun(arg1: Plinth.Pixel[]): string
---@field DecryptAssetBundleFromWWW fun(arg1: Plinth.WebRequest): Plinth.Bundle|nil
---@field FindTransformFromAllSub fun(arg1: Plinth.SceneObject, arg2: string): Plinth.SceneObject|nil
---@field FloatArray2RectArray fun(arg1: number[]): Plinth.Rect[]
---@field FloatArray2Vector2Array fun(arg1: number[]): Plinth.Vector2[]
---@field FloatArray2Vector3Array fun(arg1: number[]): Plinth.Vector3[]
---@field Gesture2LuaTable fun(arg1: Plinth.Gesture|nil, arg2: table|nil)
---@field GetBuildConfigWithDefaultValue fun(arg1: string, arg2: string): string
---@field GetDirsInDirRec (fun(arg1: string): string[]|fun(arg1: string, arg2: table|nil))
---@field GetGridByPixel fun(arg1: integer): integer
---@field GetOfsInGrid fun(arg1: integer): integer
---@field GetPixelOfGrid fun(arg1: integer, arg2: integer): integer
---@field GetPixelOffset fun(arg1: integer): integer
---@field GetRandomURLParam fun(): string
---@field GetScreenStagels fun(arg1: Plinth.Vector2): (Plinth.SceneObject|nil)[]|nil
---@field Grid2Pixel (fun(arg1: integer): integer|fun(arg1: number): number)
---@field GridPos2PixelPos fun(arg1: Quill.Engine.CPos): Quill.Engine.CPos
---@field GridPos2WorldPos fun(arg1: integer, arg2: integer): Plinth.Vector3
---@field INTSTRING fun(arg1: string): integer
---@field IsDictionary fun(arg1: any): boolean
---@field IsList fun(arg1: any): boolean
---@field IsStagelDestroyed fun(arg1: any): boolean
---@field LoadABFromMemory fun(arg1: string, arg2: string): Plinth.Bundle|nil
---@field LoadABFromMemoryAsync fun(arg1: string, arg2: string, arg3: Quill.Engine.WaitForBundleLoadUtility|nil): function|nil
---@field Md5Sum fun(arg1: string): string
---@field Pixel2Grid (fun(arg1: integer): integer|fun(arg1: number): number)
---@field PixelPos2GridPos fun(arg1: Quill.Engine.CPos): Quill.Engine.CPos
---@field PixelPos2Vector3 (fun(arg1: Quill.Engine.CPos): Plinth.Vector3|fun(arg1: integer, arg2: integer): Plinth.Vector3)
---@field PixelPos2WorldPos (fun(arg1: Quill.Engine.CPos): Plinth.Vector3|fun(arg1: integer, arg2: integer): Plinth.Vector3)
---@field RealStreamingAssetsPath fun(): string
---@field RectArray2FloatArray fun(arg1: Plinth.Rect[]): number[]
---@field STRINGINT fun(arg1: integer): string
---@field TransformUrl fun(arg1: string, arg2: string): string
---@field Vector2Array2FloatArray fun(arg1: Plinth.Vector2[]): number[]
---@field Vector3Array2FloatArray fun(arg1: Plinth.Vector3[]): number[]
---@field WorldPos2PixelPos fun(arg1: Plinth.Vector3): Quill.Engine.CPos
---@field XOR fun(arg1: integer, arg2: string, arg3: integer, arg4: boolean): string, integer
---@field XOR4Utf8 fun(arg1: integer, arg2: string, arg3: integer, arg4: boolean): string, integer
Quill.Engine.Utility = {}

---@class Quill.Engine.VynEncryptionAlgo
---@field DoVynSetRC4Key fun(arg1: Quill.Engine.RC4_KEY_FORK, arg2: integer, arg3: string)
---@field GEN_CIPHER_LEN integer
---@field LuaMd5Sum fun(arg1: string): string
---@field Md5Sum fun(arg1: string, arg2: integer, arg3: integer): string
---@field OnGotLoginTicket fun(arg1: string)
---@field RC4_fork (fun(arg1: Quill.Engine.RC4_KEY_FORK, arg2: integer, arg3: string, arg4: Quill.ByteBuffer)|fun(arg1: Quill.Engine.RC4_KEY_FORK, arg2: integer, arg3: Quill.ByteBuffer, arg4: Quill.ByteBuffer))
---@field s_Secret integer
Quill.Engine.VynEncryptionAlgo = {}

---@class Quill.Engine.WaitForBundleLoad : Quill.Engine.IWaitable
---@field Bundle Plinth.Bundle|nil
---@field Path string
Quill.Engine.WaitForBundleLoad = {}

---@class Quill.Engine.WaitForBundleLoadPatch : Plinth.AsyncOperation
---@field Done boolean
---@field bundle Plinth.Bundle|nil
---@overload fun(): Quill.Engine.WaitForBundleLoadPatch
Quill.Engine.WaitForBundleLoadPatch = {}

---@class Quill.Engine.WaitForBundleLoadUtility : Quill.Engine.WaitForBundleLoad
---@field Done boolean
---@overload fun(arg1: string): Quill.Engine.WaitForBundleLoadUtility
Quill.Engine.WaitForBundleLoadUtility = {}

---@class Quill.Engine.WaitForNextUpdate : Quill.Engine.IWaitable
---@field Reset fun(self)
---@overload fun(): Quill.Engine.WaitForNextUpdate
Quill.Engine.WaitForNextUpdate = {}

---@class Quill.Engine.WaitForResourceLoad : Quill.Engine.IWaitable
---@field Path string
---@field Resource Plinth.Entity|nil
Quill.Engine.WaitForResourceLoad = {}

---@class Quill.Engine.WaitForSceneLoad : Quill.Engine.IWaitable
---@field Progress number
---@field SceneName string
Quill.Engine.WaitForSceneLoad = {}

---@class Quill.Engine.WaitForSceneLoadFake : Quill.Engine.WaitForSceneLoad
---@overload fun(arg1: string): Quill.Engine.WaitForSceneLoadFake
Quill.Engine.WaitForSceneLoadFake = {}

---@class Quill.Engine.WaitableAnd : Quill.Engine.IWaitable
---@overload fun(arg1: Quill.Engine.IWaitable, arg2: Quill.Engine.IWaitable): Quill.Engine.WaitableAnd
Quill.Engine.WaitableAnd = {}

---@class Quill.Engine.WaitableOr : Quill.Engine.IWaitable
---@overload fun(arg1: Quill.Engine.IWaitable, arg2: Quill.Engine.IWaitable): Quill.Engine.WaitableOr
Quill.Engine.WaitableOr = {}

---@class Quill.Event<F>
---@field Add fun(self, arg1: F)
---@field Clear fun(self)
---@field Remove fun(self, arg1: F)
---@field Set fun(self, arg1: F)
Quill.Event = {}

---@class Quill.Game
---@field CAIGCMapBasicProp table
---@field CAIGCMapData table
---@field CAIGCMapUnitProp table
---@field CAchieveInfo table
---@field CAdvanceGuildInfo table
---@field CAllianceExtraInfo table
---@field CAllianceInfo table
---@field CAllianceInviteList table
---@field CAppBuild table
---@field CAppGarden table
---@field CAppYqContext table
---@field CAppYqData table
---@field CAppYqEvent table
---@field CAppYqPlayerBasicProp table
---@field CAppYqPlayerFightProp table
---@field CAppearanceData table
---@field CApplyGuildInfo table
---@field CApplyJoinClubInfo table
---@field CApplyMergeGuildInfo table
---@field CApplyShiTuInfo table
---@field CAssassinApplyInfo table
---@field CAssassinCandidateInfo table
---@field CAssassinPlayerInfo table
---@field CAssassinPublishInfo table
---@field CAsyncPlayData table
---@field CAsyncPlayerData table
---@field CBWDHPlayWinnerData table
---@field CBWDHPlayWinnerIdolData table
---@field CBWDHPlayWinnerNameData table
---@field CBWDHPlayWinnerNameDataContainer table
---@field CBWMapMark table
---@field CBWMapPos table
---@field CBWMapPosList table
---@field CBWSCMXBanquetData table
---@field CBWSCMXEventData table
---@field CBWSCMXSafeHouseData table
---@field CBWSCMXSeasonData table
---@field CBWSCMXTreasureBoxData table
---@field CBWSCMXWeatherData table
---@field CBattlePassData table
---@field CBattlePassTask table
---@field CBillInfo table
---@field CBillItem table
---@field CBonusHTSH table
---@field CBorrowMoneyInfo table
---@field CBuyingCounterInfo table
---@field CCelebrationTowerArea table
---@field CCelebrationTowerMap table
---@field CCelebrationTowerPos table
---@field CCelebrationTowerResult table
---@field CChangeGForceInfo table
---@field CChessDataInfo table
---@field CChuJiaInfo table
---@field CChuangGongObject table
---@field CClubApplicantInfo table
---@field CClubBasicProp table
---@field CClubInfo table
---@field CClubMainInfo table
---@field CClubMemberExtraInfo table
---@field CClubMemberGPLSInfo table
---@field CClubMemberInfo table
---@field CClubMemberMatchInfo table
---@field CClubMemberSingleMatchInfo table
---@field CClubPracticeGPLSData table
---@field CClubPracticeGPLSMatchData table
---@field CCollectedShops table
---@field CCompensation table
---@field CCompensationPlayer table
---@field CCookInfo table
---@field CCooldownGroup table
---@field CCounterInfo table
---@field CCppAura table
---@field CCppBingHunSlot table
---@field CCppBodyPaint table
---@field CCppBuff table
---@field CCppCombineCardSlot table
---@field CCppExpression table
---@field CCppFashionClothesData table
---@field CCppFashionClothesData_InV table
---@field CCppFashionClothesSuit table
---@field CCppFashionClothesSuit_InV table
---@field CCppGodArtifactWeapon table
---@field CCppHeadIcon table
---@field CCppHeadPaint table
---@field CCppIMNpcDaily table
---@field CCppIMNpcItem table
---@field CCppIMPlayerDaily table
---@field CCppIMPlayerItem table
---@field CCppIMPlayerItemFake table
---@field CCppInterestingEvent table
---@field CCppInterestingStep table
---@field CCppJiangHuNotes table
---@field CCppJingMaiData table
---@field CCppMonitorData table
---@field CCppPiaoLiuPingItem table
---@field CCppRaiseFashionClothesData table
---@field CCppTaYinData table
---@field CCppTitle table
---@field CCppYinYou table
---@field CCppYingYuanRankList table
---@field CCppYingYuanSource table
---@field CCppYingYuanSourceBrief table
---@field CCppYingYuanTarget table
---@field CCppYingYuanTargetMember table
---@field CCppYingYuanTarget_TopSource table
---@field CCrossExchangeOnSaleItemInfo table
---@field CCrossExchangePlayerData table
---@field CCrossExchangePlayerWallet table
---@field CCrossExchangeTradeRecord table
---@field CCrossForceBattleTourData table
---@field CCurrentSealInfo table
---@field CCurrentTaskInfo table
---@field CDyeingDataContainer table
---@field CEquipContainer table
---@field CEquipment table
---@field CEquipmentData table
---@field CExtraBuyingCounterInfo table
---@field CFashionClothesAdvance table
---@field CFashionClothesAdvance_InV table
---@field CFashionClothesDyeing table
---@field CFashionClothesDyeingNew table
---@field CFashionClothesHSV table
---@field CFashionClothesPart table
---@field CFashionClothesPattern table
---@field CFashionDyeing table
---@field CFashionTattoo table
---@field CFeatData table
---@field CForceBattleScoreInfo table
---@field CForceCommanderPlayerData table
---@field CGForceInfo table
---@field CGameManager table
---@field CGarden table
---@field CGardenBasePos table
---@field CGardenBasicProp table
---@field CGardenCellar table
---@field CGardenCommunity_Member table
---@field CGardenDepotProp table
---@field CGardenGameProp table
---@field CGardenLevelEditor table
---@field CGardenProductionProp table
---@field CGardenSendBackTempData table
---@field CGardenSurfaceData table
---@field CGardenTmpProp table
---@field CGardenUnitProp table
---@field CGardenUnit_Building table
---@field CGardenUnit_ChildrenList table
---@field CGardenUnit_DIY table
---@field CGardenUnit_Decoration table
---@field CGardenUnit_Farm table
---@field CGardenUnit_FloatIsland table
---@field CGardenUnit_Furniture table
---@field CGardenUnit_Grass table
---@field CGardenUnit_Ground table
---@field CGardenUnit_LevelLego table
---@field CGardenUnit_Road table
---@field CGardenYuanZhengProp table
---@field CGarden_Animal table
---@field CGarden_AnimalPick table
---@field CGarden_AreaDesignDrawing table
---@field CGarden_AreaDrawing table
---@field CGarden_AutoSleeper table
---@field CGarden_Builder table
---@field CGarden_ExchangeTaskPick table
---@field CGarden_GiftBox table
---@field CGarden_Guest table
---@field CGarden_Hongbao table
---@field CGarden_HongbaoPick table
---@field CGarden_Npc table
---@field CGarden_NpcPos table
---@field CGarden_PatternPick table
---@field CGarden_PlayerBlackList table
---@field CGarden_PlayerVisitorRecord table
---@field CGarden_RWSNpc table
---@field CGarden_RewardPoolItem table
---@field CGarden_SendFlowerRecord table
---@field CGarden_Sleeper table
---@field CGarden_StatueData table
---@field CGarden_Vehicle table
---@field CGarden_Worker table
---@field CGodArtifactWordsMap table
---@field CGuildBuildInfo table
---@field CGuildCelebrationData table
---@field CGuildCelebrationQueue table
---@field CGuildCelebrationRecord table
---@field CGuildCreate table
---@field CGuildCustomScene table
---@field CGuildCustomSceneExtraInfo table
---@field CGuildDMDMRecord table
---@field CGuildExtraInfo table
---@field CGuildHistoryContainner table
---@field CGuildHistoryInfo table
---@field CGuildHistoryName table
---@field CGuildIdToRank table
---@field CGuildInfo table
---@field CGuildMainInfo table
---@field CGuildMemberAdvanceInfo table
---@field CGuildMemberCelebrationData table
---@field CGuildMemberDyeingData table
---@field CGuildMemberGForceInfo table
---@field CGuildMemberGetEquipInfo table
---@field CGuildMemberInfo table
---@field CGuildMemberMainInfo table
---@field CGuildMemberTattooData table
---@field CGuildMemeberExtraInfo table
---@field CGuildMirraCBData table
---@field CGuildPracticeInfo table
---@field CGuildProductionInfo table
---@field CGuildRQInfo table
---@field CGuildRank table
---@field CGuildRelation table
---@field CGuildRelationExtraInfo table
---@field CGuildSceneBasicProp table
---@field CGuildSceneDepotProp table
---@field CGuildSceneTmpProp table
---@field CGuildSceneUnitProp table
---@field CGuildScene_Building table
---@field CGuildScene_Decoration table
---@field CGuildSoloInfo table
---@field CGuildStrongholdScoreData table
---@field CGuildTangInfo table
---@field CGuildTattooInfo table
---@field CGuildUnit_ChildrenList table
---@field CGuildWarBuildInfo table
---@field CGuildWarExtraInfo table
---@field CGuildWarFlagInfo table
---@field CGuildWarHistoryContainer table
---@field CGuildWarHistoryInfo table
---@field CGuildWarInfo table
---@field CGuildWarYZLInfo table
---@field CGuildWareHouseHistory table
---@field CGuildWoodInfo table
---@field CHJHHistoryInfo table
---@field CHashMonitorData table
---@field CIMChatGroupBasic table
---@field CIMChatGroupItem table
---@field CIMChatGroupMember table
---@field CIMPlayerBasic table
---@field CIntelBeast table
---@field CIntelBeastApLibProp table
---@field CIntelBeastApList table
---@field CIntelBeastAppearanceProp table
---@field CIntelBeastBasicProp table
---@field CIntelBeastPlayProp table
---@field CIntelBeastSkill table
---@field CItem table
---@field CItemData table
---@field CJBActiveData table
---@field CJiangHuRoleAdv table
---@field CJiangHuSanRen table
---@field CJiebaiRecruitData table
---@field CLPTZAllRankMapping table
---@field CLPTZFightHistory table
---@field CLPTZFightHistoryAllPlayer table
---@field CLPTZFightHistoryList table
---@field CLPTZPlayerAdvInfo table
---@field CLPTZPlayerAllData table
---@field CLPTZPlayerFightData table
---@field CLPTZPlayerInfo table
---@field CLPTZPlayerPool table
---@field CLPTZPlayerPoolData table
---@field CLPTZRankMapping table
---@field CLPTZShadowData table
---@field CLPTZWuChiStatus table
---@field CLaoYeHongBaoSingleData table
---@field CLegoTmpInfo table
---@field CLiangShanVoteInfo table
---@field CLivingSkill table
---@field CLivingSkillRecipeData table
---@field CMailBasic table
---@field CMailText table
---@field CMarriageAchieve table
---@field CMarriageComment table
---@field CMarriageInfo table
---@field CMarriageMemory table
---@field CMemberPermission table
---@field CMemberWoodInfo table
---@field CMirraCBNode table
---@field CMultiBasicProp table
---@field CMultiExtraProp table
---@field CMultiGarden table
---@field CMultiGardenFishRecord table
---@field CMultiGardenHideGift table
---@field CMultiGardenMember table
---@field CMultiGardenPersonDepotData table
---@field CMultiGardenPet table
---@field CMultiGardenPublicDepotData table
---@field CMultiGardenRewardPoolData table
---@field CMultiGardenShop table
---@field CMultiGardenShopGood table
---@field CNPCShopGoodBuyData table
---@field CNewBorrowMoneyInfo table
---@field CNewGForceDailyAllData table
---@field CNewGForceDailyGuildData table
---@field CNewGForceDailyHistroyData table
---@field CNewGForceDailyNodeData table
---@field CNewGForceDailySceneData table
---@field CNewRaiseMoneyInfo table
---@field CNewVehicleDyeRegion table
---@field CNieLian table
---@field CNieLianArchive table
---@field CNpcShopGlobalLimitFlag table
---@field COperationRecordData table
---@field COperationRecordQueue table
---@field CPDHBContentData table
---@field CPDHBOriginalRecord table
---@field CPDHBPlayerData table
---@field CPDHBRecord table
---@field CPark table
---@field CParkBasicProp table
---@field CParkBlockData table
---@field CParkBlockProp table
---@field CParkEnvironmentProp table
---@field CParkNotebook table
---@field CParkTreeBuffList table
---@field CParkUnitProp table
---@field CParkUnit_Tree table
---@field CParkUnit_Wall table
---@field CParkWeather table
---@field CPet table
---@field CPetData table
---@field CPhysicsObjectStatus table
---@field CPiaoLiuPing table
---@field CPlayFieldAutoChess table
---@field CPlayFieldGuoKu table
---@field CPlayFieldQiYu table
---@field CPlayFieldTask table
---@field CPlayRefineField table
---@field CPlayerClubData table
---@field CPlayerIdToRank table
---@field CPlayerRank table
---@field CPlayerRankWithBase table
---@field CPlayerRankWithDetail table
---@field CPlayerScoreContainer table
---@field CPlayerScoreInfo table
---@field CPlayerShopCreditInfo table
---@field CPlayerShopInfo table
---@field CPlayerShopInfoAdvance table
---@field CPlayerShopInfoBasic table
---@field CPlayerShopTradeRecord table
---@field CPlayerShopTradeStat table
---@field CPlayerSpeVendInfo table
---@field CPlayerStatueData table
---@field CPracticeData table
---@field CProduction table
---@field CPropertyAccountShareData table
---@field CPropertyAchieve table
---@field CPropertyAdjustableAttachment table
---@field CPropertyAppearance_NonPlayer table
---@field CPropertyAppearance_Player table
---@field CPropertyBasic_NonPlayer table
---@field CPropertyBasic_Player table
---@field CPropertyBasictest table
---@field CPropertyBasictestNest table
---@field CPropertyBasictestNestTestSync table
---@field CPropertyBasictestNest_Deleted table
---@field CPropertyBasictestNest_New table
---@field CPropertyBasictest_Deleted table
---@field CPropertyCooldown table
---@field CPropertyFashionClothes table
---@field CPropertyFashionParams table
---@field CPropertyFight table
---@field CPropertyFightSaveValue table
---@field CPropertyGameTime table
---@field CPropertyGuild table
---@field CPropertyGuildWareHouse table
---@field CPropertyIM table
---@field CPropertyIMFake table
---@field CPropertyItem table
---@field CPropertyJiangHuRole table
---@field CPropertyMail table
---@field CPropertyMemVar table
---@field CPropertyNieTouFa table
---@field CPropertyPK table
---@field CPropertyPlay table
---@field CPropertyProduction table
---@field CPropertyRaiseFashionClothes table
---@field CPropertyRefineExtra table
---@field CPropertyServant table
---@field CPropertySetting table
---@field CPropertySkill table
---@field CPropertyStatus table
---@field CPropertySubpartStyle table
---@field CPropertySync_NonPlayer table
---@field CPropertySync_Player table
---@field CPropertyTemp table
---@field CPropertyVend table
---@field CPropertyWareHouse table
---@field CPropertyXiaZhong table
---@field CPropertyZhuiHun table
---@field CQiXiGiftInfo table
---@field CQiXiGiftScoreInfo table
---@field CQiuGouBillInfo table
---@field CQiuGouBillItem table
---@field CQiuGouVendGood table
---@field CQuerySyncHpDataStruct table
---@field CRREvent table
---@field CRREventTable table
---@field CRRObjData table
---@field CRRParabolicCompressData table
---@field CRRStatusChange table
---@field CRRStatusTable table
---@field CRRTimeLine table
---@field CRRTrack table
---@field CRaise table
---@field CRaiseBaby table
---@field CRaiseBabyBasicProp table
---@field CRaiseBabyRelation table
---@field CRaiseMoneyInfo table
---@field CRaiseParent table
---@field CRaisePlayer table
---@field CRankEquipment table
---@field CRankGulidBase table
---@field CRankPlayerBase table
---@field CRankRewardInfo table
---@field CReferralBasicData table
---@field CReferralData table
---@field CRefiningTargetInfo table
---@field CRelaxAutoChatInfo table
---@field CRepeatTaskInfo table
---@field CRewardTbl table
---@field CRougeLikeCell table
---@field CRougeLikeCellGame table
---@field CSJDR_OffLineData table
---@field CSavedFashionDye table
---@field CSavedNieLian table
---@field CSavedNieTouFa table
---@field CSeaWorldSYW table
---@field CSeasonData table
---@field CSeasonJourneyData table
---@field CSecretLoveData table
---@field CServantData table
---@field CServantZiZhiData table
---@field CServerSealData table
---@field CSettingContainer table
---@field CShareDataContainer table
---@field CSheepTilesTeamData table
---@field CShiTuChuShiData table
---@field CShiTuTuiJianData table
---@field CShouYeShuData table
---@field CSpeVendAdvInfo table
---@field CSpeVendBasicInfo table
---@field CSpeVendGoodSell table
---@field CStPlayerBasicData table
---@field CStatueDataContainer table
---@field CStatueDataGroup table
---@field CStatus table
---@field CStrUniqueIdRank table
---@field CStrUniqueIdToRank table
---@field CSwitchField table
---@field CTagInfo table
---@field CTalent table
---@field CTalent2 table
---@field CTalent2LegendSlot table
---@field CTalent2Slot table
---@field CTalentPage table
---@field CTalentSlot table
---@field CTattooDataContainer table
---@field CTeamActivityMember table
---@field CTeamActivityTeam table
---@field CTempFeatData table
---@field CTextIdsInfo table
---@field CThemeServer table
---@field CThemeServerTask table
---@field CThrowMoneyBucket table
---@field CThrowMoneyBucketList table
---@field CThrowMoneyPlayer table
---@field CTransSexInfo table
---@field CTransferServerRelationInfo table
---@field CTrieNode table
---@field CVehicle table
---@field CVehicleData table
---@field CVehicleDyeCase table
---@field CVehicleDyeData table
---@field CVehicleDyeGradColor table
---@field CVehicleDyeHSV table
---@field CVehicleDyeRegion table
---@field CVehiclePinch table
---@field CVehicleShareData table
---@field CVendGood table
---@field CVipScenePublicVideoContainer table
---@field CVipScenePublicVideoData table
---@field CVotePlayer table
---@field CVoteRound table
---@field CWorldBossPlay table
---@field CWuXiaQiYuData table
---@field CXZWAMPlayerDailyData table
---@field CXZWAMPlayerDailyRetData table
---@field CXZWAMPlayerData table
---@field CYuanZhengTaskInfo table
---@field CZhanGongData table
---@field CZhaoHuaXiShiInfo table
---@field CZhuXianTaskDelayRewardData table
---@field CZhuiHunPlayer table
---@field CZhuiHunRecord table
---@field CZhuiHunShowRecord table
---@field Ctest table
---@field Ctest1 table
---@field Ctest2 table
---@field Ctest3 table
Quill.Game = {}

---@class Quill.Game.BinaryFormDataField
---@field Data string|nil
---@field FieldName string
---@field FileName string
---@field FromFile fun(arg1: string, arg2: string, arg3: string|nil): Quill.Game.BinaryFormDataField|nil
---@field GetFileContent fun(arg1: string): string|nil
---@field IsDataPrepared boolean
---@overload fun(arg1: string, arg2: string, arg3: string): Quill.Game.BinaryFormDataField
Quill.Game.BinaryFormDataField = {}

---@class Quill.Game.BossAnimator : Quill.Game.ModelAnimator
---@field Attack1 fun(self)
---@field Attack1State integer
---@field Attack2 fun(self)
---@field Attack2State integer
---@field BornState integer
---@field Die fun(self)
---@field DieState integer
---@field Stand fun(self)
---@field StandState integer
---@overload fun(): Quill.Game.BossAnimator
Quill.Game.BossAnimator = {}

---@class Quill.Game.BrowserWebView : Quill.Game.WebView
---@field s_Opener (fun(arg1: string): boolean)|nil
Quill.Game.BrowserWebView = {}

---@class Quill.Game.CAudioPlayMgr
---@overload fun(): Quill.Game.CAudioPlayMgr
Quill.Game.CAudioPlayMgr = {}

---@class Quill.Game.CChatMgr
---@overload fun(): Quill.Game.CChatMgr
Quill.Game.CChatMgr = {}

---@class Quill.Game.CClientMainPlayer : Quill.Game.CClientObject
---@field Inst Quill.Game.CClientMainPlayer
Quill.Game.CClientMainPlayer = {}

---@class Quill.Game.CClientObject
---@field BottomName string
---@field Hp number
---@field HpFull number
---@field Level integer
---@field Mp number
---@field MpFull number
---@field Name string
---@field ObjectType Quill.Game.EnumObjectType
---@field PortraitName string
---@field Target Quill.Game.CClientObject|nil
Quill.Game.CClientObject = {}

---@class Quill.Game.CClientObjectMgr
---@overload fun(): Quill.Game.CClientObjectMgr
Quill.Game.CClientObjectMgr = {}

---@class Quill.Game.CClientObjectRoot : Plinth.Behaviour
---@field ArRoot Plinth.SceneObject|nil
---@field GetParent fun(self, arg1: string): Plinth.SceneObject|nil
---@field HideLingshou fun(self, arg1: boolean)
---@field HideMainPlayer fun(self, arg1: boolean)
---@field HideNpc fun(self, arg1: boolean)
---@field HidePet fun(self, arg1: boolean)
---@field HouseRoot Plinth.SceneObject|nil
---@field Inst Quill.Game.CClientObjectRoot|nil
---@field IsHideMainPlayer boolean
---@field IsLayerVisible fun(self, arg1: integer): boolean
---@field ItemRoot Plinth.SceneObject|nil
---@field LingShouRoot Plinth.SceneObject|nil
---@field MainPlayerRoot Plinth.SceneObject|nil
---@field MonsterRoot Plinth.SceneObject|nil
---@field NpcRoot Plinth.SceneObject|nil
---@field OtherPlayerRoot Plinth.SceneObject|nil
---@field PetRoot Plinth.SceneObject|nil
---@field PickRoot Plinth.SceneObject|nil
---@field RefreshPlayerVisibleStatus fun(self, arg1: integer)
---@field SetLayerVisible fun(self, arg1: boolean, arg2: integer)
---@field TeleportRoot Plinth.SceneObject|nil
---@field TempleRoot Plinth.SceneObject|nil
---@field s_UseNewHideMode boolean
Quill.Game.CClientObjectRoot = {}

---@class Quill.Game.CControllerManager
---@field BossAnimatorType table
---@field BossControllerPath string
---@field GetAllControllerPath fun(self): string[]
---@field GetAnimatorByClass fun(self, arg1: table, arg2: table): table
---@field GetControllerPath fun(self, arg1: table, arg2: table): string
---@field Inst Quill.Game.CControllerManager
---@field RobberAnimatorType table
---@field RobberControllerPath string
Quill.Game.CControllerManager = {}

---@class Quill.Game.CCurrentChannelMsgDisplayMgr
---@overload fun(): Quill.Game.CCurrentChannelMsgDisplayMgr
Quill.Game.CCurrentChannelMsgDisplayMgr = {}

---@class Quill.Game.CEquipHelperMgr
---@overload fun(): Quill.Game.CEquipHelperMgr
Quill.Game.CEquipHelperMgr = {}

---@class Quill.Game.CEquipmentProcessMgr
---@overload fun(): Quill.Game.CEquipmentProcessMgr
Quill.Game.CEquipmentProcessMgr = {}

---@class Quill.Game.CExploreMgr
---@overload fun(): Quill.Game.CExploreMgr
Quill.Game.CExploreMgr = {}

---@class Quill.Game.CFFMgr
---@overload fun(): Quill.Game.CFFMgr
Quill.Game.CFFMgr = {}

---@class Quill.Game.CFightChannelMsgDisplayMgr
---@overload fun(): Quill.Game.CFightChannelMsgDisplayMgr
Quill.Game.CFightChannelMsgDisplayMgr = {}

---@class Quill.Game.CFightStatisticsMgr
---@overload fun(): Quill.Game.CFightStatisticsMgr
Quill.Game.CFightStatisticsMgr = {}

---@class Quill.Game.CFightingMgr
---@overload fun(): Quill.Game.CFightingMgr
Quill.Game.CFightingMgr = {}

---@class Quill.Game.CGuildChannelMsgDisplayMgr
---@overload fun(): Quill.Game.CGuildChannelMsgDisplayMgr
Quill.Game.CGuildChannelMsgDisplayMgr = {}

---@class Quill.Game.CGuildMgr
---@overload fun(): Quill.Game.CGuildMgr
Quill.Game.CGuildMgr = {}

---@class Quill.Game.CHTTPForm
---@field AddBinaryData (fun(self, arg1: string|nil, arg2: string, arg3: string|nil)|fun(self, arg1: string, arg2: Quill.ByteBuffer, arg3: string))
---@field AddBinaryFile fun(self, arg1: string|nil, arg2: string|nil, arg3: string|nil)
---@field AddField fun(self, arg1: string|nil, arg2: string)
---@field BinaryDataFields table<string, Quill.Game.BinaryFormDataField|nil>
---@field DataFields table<string, string>
---@field PostBody string|nil
---@overload fun(): Quill.Game.CHTTPForm
Quill.Game.CHTTPForm = {}

---@class Quill.Game.CItemMgr
---@overload fun(): Quill.Game.CItemMgr
Quill.Game.CItemMgr = {}

---@class Quill.Game.CLabaMgr
---@overload fun(): Quill.Game.CLabaMgr
Quill.Game.CLabaMgr = {}

---@class Quill.Game.CLoginMgr
---@overload fun(): Quill.Game.CLoginMgr
Quill.Game.CLoginMgr = {}

---@class Quill.Game.CMailMgr
---@overload fun(): Quill.Game.CMailMgr
Quill.Game.CMailMgr = {}

---@class Quill.Game.CMajorMgr
---@overload fun(): Quill.Game.CMajorMgr
Quill.Game.CMajorMgr = {}

---@class Quill.Game.CMirraSystemMgr
---@overload fun(): Quill.Game.CMirraSystemMgr
Quill.Game.CMirraSystemMgr = {}

---@class Quill.Game.CMiscSettingMgr
---@overload fun(): Quill.Game.CMiscSettingMgr
Quill.Game.CMiscSettingMgr = {}

---@class Quill.Game.CModelManager
---@field CreateBossModel fun(self, arg1: Plinth.SceneObject|nil): Quill.Engine.CRenderObject|nil
---@field CreateGeneralModel fun(self, arg1: string, arg2: Plinth.SceneObject|nil): Quill.Engine.CRenderObject|nil
---@field CreateModel (fun(self, arg1: table, arg2: table, arg3: Plinth.SceneObject|nil): Quill.Engine.CRenderObject|nil|fun(arg1: string, arg2: Plinth.SceneObject|nil): Quill.Engine.CRenderObject|nil)
---@field CreateRobberModel fun(self, arg1: Plinth.SceneObject|nil): Quill.Engine.CRenderObject|nil
---@field DestroyModel fun(arg1: Quill.Engine.CRenderObject|nil)
---@field GetAllModelPrefabPath fun(self): string[]
---@field GetModelPath fun(self, arg1: table, arg2: table): string
---@field Inst Quill.Game.CModelManager
---@field PathPrefix string
---@field bossModelPath string
---@field robberModelPath string
Quill.Game.CModelManager = {}

---@class Quill.Game.CNoticeWndMgr
---@overload fun(): Quill.Game.CNoticeWndMgr
Quill.Game.CNoticeWndMgr = {}

---@class Quill.Game.CPersonalSpaceMgr
---@field AndroidSetPortraitEnable boolean
---@field AndroidSetPortraitNotSupportMaxVersion integer
---@field AndroidSpeSetPortraitEnable boolean
---@field AutoGetPositionSign boolean
---@field BASE_URL string
---@field BuildJsonStruct (fun(self, arg1: Quill.Game.CPersonalSpace_BaseRet, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_PicToken, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetFileTokenRet, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_AdvRet_Data, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_LBSRet|nil, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_LBS_Data|nil, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_AdvRet, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Guild, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Title, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Privacy, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_BasicRoleInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_RoleInfo|nil, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_WeddingInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_ExpressionBase, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_ExpressionExtra, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Equip, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_RoleEquip, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_FriendItem, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_SyncFriend, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Tag, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_SignatureVoice, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_UserProfile|nil, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_UserProfile_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Location, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetLocation_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Image, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Video, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Zan, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_ReplyInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Comment, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetMomentItem, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetMoments, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetMoments_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetComments_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_Answer, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetMessageItem, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetMessages, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetMessages_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_SimpleRoleInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetEvent, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetEvents_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_AddEvent_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_NewInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_NewInfo_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_ObjectInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_RecordInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_RecordInfo_R, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_RecordInfo_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_GetSingleMoment_Ret, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_LocationInfo, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_LocationsRet, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_SpaceEnableRetData, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_SpaceEnableRet, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_PhotoData, arg2: integer): any|fun(self, arg1: Quill.Game.CPersonalSpace_PhotoRet, arg2: integer): any)
---@field ClearCacheData fun(self)
---@field ClearShareContent fun(self)
---@field CompressContent boolean
---@field CompressLZMA fun(arg1: string|nil): string|nil
---@field DecompressLZMA fun(arg1: string|nil): string|nil
---@field DoPost (fun(arg1: string, arg2: Quill.Game.CHTTPForm|nil, arg3: (fun(arg1: boolean, arg2: string))|nil, arg4: integer): function|nil|fun(arg1: string, arg2: Quill.Game.CHTTPForm|nil, arg3: string|nil, arg4: (fun(arg1: boolean, arg2: string))|nil, arg5: integer): function|nil)
---@field DoReport fun(self, arg1: string|nil)
---@field DoWWWPost fun(arg1: string, arg2: Quill.Game.CHTTPForm|nil, arg3: (fun(arg1: boolean, arg2: string))|nil, arg4: integer): function|nil
---@field DownLoadPic fun(arg1: string, arg2: ToolkitTexture|nil, arg3: (fun(arg1: Plinth.Texture|nil))|nil)
---@field DownLoadPortraitPic fun(self, arg1: string, arg2: ToolkitTexture|nil, arg3: (fun(arg1: Plinth.Texture|nil))|nil)
---@field DownLoadTexture fun(arg1: string, arg2: (fun(arg1: Plinth.Texture|nil))|nil)
---@field EnableGMSpace boolean
---@field EnableHideUsedName boolean
---@field EnterPersonalSpaceMiniLevel integer
---@field GM_ID integer
---@field GM_Name string|nil
---@field GetFileUploadToken fun(self, arg1: string|nil, arg2: (fun(arg1: Quill.Game.CPersonalSpace_GetFileTokenRet))|nil, arg3: (fun())|nil)
---@field GetHexMd5_Internal fun(arg1: string|nil): string|nil
---@field GetPhotoTokenBack fun(self, arg1: Quill.Game.CPersonalSpace_GetFileTokenRet, arg2: Plinth.Texture|nil, arg3: (fun(arg1: string))|nil)
---@field GetRoleEquip fun(self): Quill.Game.CPersonalSpace_RoleEquip
---@field GetRoleInfo fun(self): Quill.Game.CPersonalSpace_RoleInfo|nil
---@field GetTimeString fun(arg1: number): string
---@field GetUploadPic fun(self, arg1: integer, arg2: (fun(arg1: Quill.Game.CPersonalSpace_PhotoRet))|nil, arg3: (fun())|nil)
---@field GetVioceTokenBack fun(self, arg1: Quill.Game.CPersonalSpace_GetFileTokenRet, arg2: string, arg3: number)
---@field Inst Quill.Game.CPersonalSpaceMgr|nil
---@field Json2Object fun(self, arg1: table, arg2: any, arg3: integer): any
---@field LBSEnable boolean
---@field LBSWINEnable boolean
---@field MD5_SALT string
---@field MakeToken fun(arg1: integer, arg2: integer, arg3: string|nil): string|nil
---@field MaxPicCacheNum integer
---@field MaxPicHeight integer
---@field MaxSmallPicCacheNum integer
---@field MinPicWidth integer
---@field MomentAddPicEnable boolean
---@field MonthNameArray string[]
---@field Object2Json (fun(self, arg1: Quill.Game.CPersonalSpace_BaseRet): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_PicToken): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetFileTokenRet): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_AdvRet_Data): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_LBSRet|nil): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_LBS_Data|nil): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_AdvRet): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Guild): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Title): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Privacy): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_BasicRoleInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_RoleInfo|nil): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_WeddingInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_ExpressionBase): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_ExpressionExtra): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Equip): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_RoleEquip): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_FriendItem): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_SyncFriend): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Tag): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_SignatureVoice): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_UserProfile|nil): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_UserProfile_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Location): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetLocation_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Image): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Video): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Zan): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_ReplyInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Comment): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetMomentItem): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetMoments): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetMoments_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetComments_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_Answer): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetMessageItem): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetMessages): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetMessages_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_SimpleRoleInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetEvent): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetEvents_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_AddEvent_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_NewInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_NewInfo_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_ObjectInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_RecordInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_RecordInfo_R): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_RecordInfo_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_GetSingleMoment_Ret): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_LocationInfo): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_LocationsRet): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_SpaceEnableRetData): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_SpaceEnableRet): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_PhotoData): string|nil|fun(self, arg1: Quill.Game.CPersonalSpace_PhotoRet): string|nil)
---@field OnShareTextComplete (fun())|nil
---@field OpenPersonalSpace boolean
---@field OpenPersonalSpaceCheck fun(self): boolean
---@field OpenPersonalSpaceEntrance boolean
---@field PlaySpaceVoice fun(self, arg1: string)
---@field PushData (fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_BaseRet, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_PicToken, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetFileTokenRet, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_AdvRet_Data, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_LBSRet|nil, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_LBS_Data|nil, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_AdvRet, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Guild, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Title, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Privacy, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_BasicRoleInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_RoleInfo|nil, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_WeddingInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_ExpressionBase, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_ExpressionExtra, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Equip, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_RoleEquip, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_FriendItem, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_SyncFriend, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Tag, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_SignatureVoice, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_UserProfile|nil, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_UserProfile_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Location, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetLocation_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Image, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Video, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Zan, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_ReplyInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Comment, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetMomentItem, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetMoments, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetMoments_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetComments_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_Answer, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetMessageItem, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetMessages, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetMessages_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_SimpleRoleInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetEvent, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetEvents_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_AddEvent_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_NewInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_NewInfo_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_ObjectInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_RecordInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_RecordInfo_R, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_RecordInfo_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_GetSingleMoment_Ret, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_LocationInfo, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_LocationsRet, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_SpaceEnableRetData, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_SpaceEnableRet, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_PhotoData, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: integer, arg5: Quill.Game.CPersonalSpace_PhotoRet, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>)|fun(self, arg1: string, arg2: table, arg3: function|nil, arg4: function|nil, arg5: table<string, string>)|fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: string|nil, arg5: integer, arg6: table, arg7: function|nil, arg8: function|nil, arg9: table<string, string>))
---@field PushDataRaw fun(self, arg1: string, arg2: integer, arg3: string|nil, arg4: string|nil, arg5: integer, arg6: (fun(arg1: boolean, arg2: string))|nil, arg7: table<string, string>)
---@field PushRoleSaveTime Quill.DateTime
---@field PushRoleTimeDisMinutes number
---@field Reset fun()
---@field SaveUploadPic fun(self, arg1: string|nil, arg2: string|nil, arg3: (fun(arg1: Quill.Game.CPersonalSpace_BaseRet))|nil, arg4: (fun())|nil)
---@field ServerSplitChar string
---@field SetNodeDragScroll fun(self, arg1: Plinth.SceneObject, arg2: ToolkitScrollView|nil)
---@field SetPhoto fun(self, arg1: string|nil, arg2: (fun(arg1: Quill.Game.CPersonalSpace_BaseRet))|nil, arg3: (fun())|nil)
---@field SetPrivacy fun(self, arg1: Quill.Game.CPersonalSpace_Privacy, arg2: (fun(arg1: Quill.Game.CPersonalSpace_BaseRet))|nil, arg3: (fun())|nil)
---@field SetSignatureVoice fun(self, arg1: string|nil, arg2: number, arg3: (fun(arg1: Quill.Game.CPersonalSpace_BaseRet))|nil, arg4: (fun())|nil)
---@field SignatureVoice boolean
---@field StartUp fun(self, arg1: string|nil)
---@field SyncData fun(self)
---@field Token string|nil
---@field TotalSetPortraitEnable boolean
---@field UploadEventPic (fun(self, arg1: string|nil, arg2: (fun(arg1: string))|nil)|fun(self, arg1: Plinth.Texture|nil, arg2: (fun(arg1: string))|nil))
---@field UploadPic (fun(self, arg1: string, arg2: string|nil, arg3: (fun(arg1: string))|nil)|fun(self, arg1: string, arg2: Plinth.Texture|nil, arg3: (fun(arg1: string))|nil))
---@field UploadSpaceVoice fun(self, arg1: string, arg2: number)
---@field Upload_CJBPicType string
---@field Upload_CJBSharePicType string
---@field Upload_EventPhotoType string
---@field Upload_MomentPhotoType string
---@field Upload_PortraitPhotoType string
---@field Upload_VoiceMessageType string
---@field allhotMomentDic table<integer, Quill.Game.CPersonalSpace_MomentCacheData>
---@field allhotMomentList Quill.Game.CPersonalSpace_MomentCacheData[]
---@field firstSpacePersonId integer
---@field hotMomentDic table<integer, Quill.Game.CPersonalSpace_MomentCacheData>
---@field hotMomentList Quill.Game.CPersonalSpace_MomentCacheData[]
---@field hotMomentSaveNodeInfo Quill.Game.CPersonalSpace_SaveNodeInfo
---@field leaveMessageCacheDic table<integer, Quill.Game.CPersonalSpace_LeaveMessageCacheData>
---@field leaveMessageCacheList Quill.Game.CPersonalSpace_LeaveMessageCacheData[]
---@field m_LogineMsgRegistered boolean
---@field momentCacheDic table<integer, Quill.Game.CPersonalSpace_MomentCacheData>
---@field momentCacheList Quill.Game.CPersonalSpace_MomentCacheData[]
---@field openCount integer
---@field openDefaultTab integer
---@field openSpacePersonId integer
---@field picCacheDic table<string, Quill.Game.CPersonalSpace_PicCacheData>
---@field picCacheList Quill.Game.CPersonalSpace_PicCacheData[]
---@field playerCapacity_detailData table<integer, integer>
---@field playerCapacity_playerid integer
---@field playerCapacity_playername string|nil
---@field playerCapacity_totalZhanli integer
---@field s_DisablePushDataByWWW boolean
---@field s_PlaySpaceVoice (fun(arg1: string))|nil
---@field s_UseNewDeserializeJson boolean
---@field shareImg string|nil
---@field shareText string|nil
---@field smallPicCacheDic table<string, Quill.Game.CPersonalSpace_PicCacheData>
---@field smallPicCacheList Quill.Game.CPersonalSpace_PicCacheData[]
---@field updateMomentCacheList fun(self, arg1: table<integer, Quill.Game.CPersonalSpace_MomentCacheData>, arg2: Plinth.SceneObject|nil): Quill.Game.CPersonalSpace_MomentCacheData[]
Quill.Game.CPersonalSpaceMgr = {}

---@class Quill.Game.CPersonalSpace_Action
---@field ADD_COMMENT string
---@field ADD_MESSAGE string
---@field ADD_MOMENT string
---@field ADD_PLAYER_LOCATION string
---@field ANSWER_MESSAGE string
---@field CHANGE_LOC string
---@field CHANGE_SIGN string
---@field CHECK_ENABLE string
---@field DELETE_PLAYER_LOCATION string
---@field DEL_COMMENT string
---@field DEL_MESSAGE string
---@field DEL_MOMENT string
---@field FOLLOW_ADD string
---@field FOLLOW_CANCEL string
---@field GET_ALL_HOT_MOMENTS string
---@field GET_CLOSE_PLAYER string
---@field GET_COMMENTS string
---@field GET_EVENT string
---@field GET_HIS_INFO string
---@field GET_HOT_MOMENTS string
---@field GET_LOCATION string
---@field GET_LOCATIONS string
---@field GET_MESSAGES string
---@field GET_MOMENT string
---@field GET_MOMENTS string
---@field GET_MOMENT_BYID string
---@field GET_NEW_INFO string
---@field GET_PHOTO_TOKEN string
---@field GET_PIC string
---@field GET_PLAYER_CAPACITY string
---@field GET_UNREAD_INFO string
---@field GET_USER_PROFILE string
---@field LIKE_MOMENT string
---@field PUSH string
---@field SAVE_PIC string
---@field SET_EXPRESSION string
---@field SET_PHOTO string
---@field SET_PLAYER_CAPACITY string
---@field SET_PRIVACY string
---@field SET_SIGNATUREVOICE string
Quill.Game.CPersonalSpace_Action = {}

---@class Quill.Game.CPersonalSpace_AddEvent_Ret
---@field flower integer
---@field flowerrenqi integer
---@field gift integer
---@field renqi integer
---@field targetid integer
---@overload fun(): Quill.Game.CPersonalSpace_AddEvent_Ret
Quill.Game.CPersonalSpace_AddEvent_Ret = {}

---@class Quill.Game.CPersonalSpace_AdvRet
---@field code integer
---@field data Quill.Game.CPersonalSpace_AdvRet_Data
---@field msg string|nil
---@overload fun(): Quill.Game.CPersonalSpace_AdvRet
Quill.Game.CPersonalSpace_AdvRet = {}

---@class Quill.Game.CPersonalSpace_AdvRet_Data
---@field id string|nil
---@field imglist Quill.Game.CPersonalSpace_Image[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_AdvRet_Data
Quill.Game.CPersonalSpace_AdvRet_Data = {}

---@class Quill.Game.CPersonalSpace_Answer
---@field id integer
---@field replyinfo Quill.Game.CPersonalSpace_ReplyInfo
---@field roleid integer
---@field rolename string|nil
---@field targetid integer
---@field text string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Answer
Quill.Game.CPersonalSpace_Answer = {}

---@class Quill.Game.CPersonalSpace_BaseRet
---@field code integer
---@field msg string|nil
---@overload fun(): Quill.Game.CPersonalSpace_BaseRet
Quill.Game.CPersonalSpace_BaseRet = {}

---@class Quill.Game.CPersonalSpace_BasicRoleInfo
---@field clazz string|nil
---@field gender string|nil
---@field grade string|nil
---@field id integer
---@field name string|nil
---@overload fun(): Quill.Game.CPersonalSpace_BasicRoleInfo
Quill.Game.CPersonalSpace_BasicRoleInfo = {}

---@class Quill.Game.CPersonalSpace_CircleGenerateType
---@field FriendCircle integer
---@field SelfCircle integer
---@field OtherSelfCircle integer
---@field HotMoments integer
---@field AllHotMoments integer
Quill.Game.CPersonalSpace_CircleGenerateType = {}

---@class Quill.Game.CPersonalSpace_Comment
---@field id integer
---@field replyinfo Quill.Game.CPersonalSpace_ReplyInfo
---@field roleid integer
---@field rolename string|nil
---@field server_id integer
---@field server_name string|nil
---@field targetid integer
---@field text string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Comment
Quill.Game.CPersonalSpace_Comment = {}

---@class Quill.Game.CPersonalSpace_EnumEventType
---@field ePopularity integer
---@field ePresent integer
---@field eFlower integer
---@field eAttention integer
Quill.Game.CPersonalSpace_EnumEventType = {}

---@class Quill.Game.CPersonalSpace_Equip
---@field color integer
---@field duration string|nil
---@field equipname string|nil
---@field gemgroup string|nil
---@field gemwords (string|nil)[]|nil
---@field holenum integer
---@field intensifylevel integer
---@field jewelids integer[]|nil
---@field jewelwords (string|nil)[]|nil
---@field levellimit integer
---@field perfection integer
---@field pos integer
---@field props (string|nil)[]|nil
---@field score integer
---@field templateid integer
---@field type string|nil
---@field words (string|nil)[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_Equip
Quill.Game.CPersonalSpace_Equip = {}

---@class Quill.Game.CPersonalSpace_ExpressionBase
---@field expression integer
---@field expression_txt integer
---@field sticker integer
---@overload fun(): Quill.Game.CPersonalSpace_ExpressionBase
Quill.Game.CPersonalSpace_ExpressionBase = {}

---@class Quill.Game.CPersonalSpace_ExpressionExtra
---@field expression_txt_offset_x integer
---@field expression_txt_offset_y integer
---@field expression_txt_rotation integer
---@field expression_txt_scale_x integer
---@field expression_txt_scale_y integer
---@field sticker_offset_x integer
---@field sticker_offset_y integer
---@field sticker_rotation integer
---@field sticker_scale_x integer
---@field sticker_scale_y integer
---@overload fun(): Quill.Game.CPersonalSpace_ExpressionExtra
Quill.Game.CPersonalSpace_ExpressionExtra = {}

---@class Quill.Game.CPersonalSpace_FriendItem
---@field roleid string|nil
---@overload fun(): Quill.Game.CPersonalSpace_FriendItem
Quill.Game.CPersonalSpace_FriendItem = {}

---@class Quill.Game.CPersonalSpace_GetComments_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_Comment[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetComments_Ret
Quill.Game.CPersonalSpace_GetComments_Ret = {}

---@class Quill.Game.CPersonalSpace_GetEvent
---@field followingeach boolean
---@field id integer
---@field parameter string|nil
---@field publishtime integer
---@field roleid integer
---@field roleinfo Quill.Game.CPersonalSpace_SimpleRoleInfo
---@field rolename string|nil
---@field targetid integer
---@field targetname string|nil
---@field type integer
---@overload fun(): Quill.Game.CPersonalSpace_GetEvent
Quill.Game.CPersonalSpace_GetEvent = {}

---@class Quill.Game.CPersonalSpace_GetEvents_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_GetEvent[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetEvents_Ret
Quill.Game.CPersonalSpace_GetEvents_Ret = {}

---@class Quill.Game.CPersonalSpace_GetFileTokenRet
---@field code integer
---@field data Quill.Game.CPersonalSpace_PicToken
---@field msg string|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetFileTokenRet
Quill.Game.CPersonalSpace_GetFileTokenRet = {}

---@class Quill.Game.CPersonalSpace_GetLocation_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_Location
---@overload fun(): Quill.Game.CPersonalSpace_GetLocation_Ret
Quill.Game.CPersonalSpace_GetLocation_Ret = {}

---@class Quill.Game.CPersonalSpace_GetMessageItem
---@field answerlist Quill.Game.CPersonalSpace_Answer[]|nil
---@field clazz string|nil
---@field createtime integer
---@field gender string|nil
---@field grade string|nil
---@field id integer
---@field isnew boolean
---@field jobid integer
---@field ownerinfo Quill.Game.CPersonalSpace_SimpleRoleInfo
---@field photo string|nil
---@field replyinfo Quill.Game.CPersonalSpace_ReplyInfo
---@field roleid integer
---@field rolename string|nil
---@field text string|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetMessageItem
Quill.Game.CPersonalSpace_GetMessageItem = {}

---@class Quill.Game.CPersonalSpace_GetMessages
---@field commentable boolean
---@field list Quill.Game.CPersonalSpace_GetMessageItem[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetMessages
Quill.Game.CPersonalSpace_GetMessages = {}

---@class Quill.Game.CPersonalSpace_GetMessages_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_GetMessages
---@overload fun(): Quill.Game.CPersonalSpace_GetMessages_Ret
Quill.Game.CPersonalSpace_GetMessages_Ret = {}

---@class Quill.Game.CPersonalSpace_GetMomentItem
---@field clazz string|nil
---@field commentable boolean
---@field commentcount integer
---@field commentlist Quill.Game.CPersonalSpace_Comment[]|nil
---@field createtime integer
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field gender string|nil
---@field grade string|nil
---@field hot_index integer
---@field id integer
---@field imglist Quill.Game.CPersonalSpace_Image[]|nil
---@field is_user_liked boolean
---@field jobid integer
---@field photo string|nil
---@field roleid integer
---@field rolename string|nil
---@field server_id integer
---@field server_name string|nil
---@field showFavorSign boolean
---@field text string|nil
---@field type Quill.Game.CPersonalSpace_CircleGenerateType
---@field videolist Quill.Game.CPersonalSpace_Video[]|nil
---@field zancount integer
---@field zanlist Quill.Game.CPersonalSpace_Zan[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetMomentItem
Quill.Game.CPersonalSpace_GetMomentItem = {}

---@class Quill.Game.CPersonalSpace_GetMoments
---@field list Quill.Game.CPersonalSpace_GetMomentItem[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_GetMoments
Quill.Game.CPersonalSpace_GetMoments = {}

---@class Quill.Game.CPersonalSpace_GetMoments_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_GetMoments
---@overload fun(): Quill.Game.CPersonalSpace_GetMoments_Ret
Quill.Game.CPersonalSpace_GetMoments_Ret = {}

---@class Quill.Game.CPersonalSpace_GetSingleMoment_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_GetMomentItem
---@overload fun(): Quill.Game.CPersonalSpace_GetSingleMoment_Ret
Quill.Game.CPersonalSpace_GetSingleMoment_Ret = {}

---@class Quill.Game.CPersonalSpace_Guild
---@field id string|nil
---@field name string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Guild
Quill.Game.CPersonalSpace_Guild = {}

---@class Quill.Game.CPersonalSpace_Image
---@field pic string|nil
---@field thumb string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Image
Quill.Game.CPersonalSpace_Image = {}

---@class Quill.Game.CPersonalSpace_LBSRet
---@field code integer
---@field data (Quill.Game.CPersonalSpace_LBS_Data|nil)[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_LBSRet
Quill.Game.CPersonalSpace_LBSRet = {}

---@class Quill.Game.CPersonalSpace_LBS_Data
---@field canacess integer
---@field clazz integer
---@field gender integer
---@field latitude number
---@field longitude number
---@field roleid integer
---@field serverid integer
---@overload fun(): Quill.Game.CPersonalSpace_LBS_Data
Quill.Game.CPersonalSpace_LBS_Data = {}

---@class Quill.Game.CPersonalSpace_LeaveMessageCacheData
---@field data Quill.Game.CPersonalSpace_GetMessageItem
---@field node Plinth.SceneObject|nil
---@overload fun(): Quill.Game.CPersonalSpace_LeaveMessageCacheData
Quill.Game.CPersonalSpace_LeaveMessageCacheData = {}

---@class Quill.Game.CPersonalSpace_Location
---@field city string|nil
---@field country string|nil
---@field province string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Location
Quill.Game.CPersonalSpace_Location = {}

---@class Quill.Game.CPersonalSpace_LocationInfo
---@field Location string|nil
---@field RoleId integer
---@overload fun(): Quill.Game.CPersonalSpace_LocationInfo
Quill.Game.CPersonalSpace_LocationInfo = {}

---@class Quill.Game.CPersonalSpace_LocationsRet
---@field code integer
---@field data Quill.Game.CPersonalSpace_LocationInfo[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_LocationsRet
Quill.Game.CPersonalSpace_LocationsRet = {}

---@class Quill.Game.CPersonalSpace_MomentCacheData
---@field data Quill.Game.CPersonalSpace_GetMomentItem
---@field node Plinth.SceneObject|nil
---@overload fun(): Quill.Game.CPersonalSpace_MomentCacheData
Quill.Game.CPersonalSpace_MomentCacheData = {}

---@class Quill.Game.CPersonalSpace_Name
---@field ADD_FRIEND string
---@field DEL_FRIEND string
---@field ROLE_EQUIP string
---@field ROLE_INFO string
---@field SYNC_FRIEND string
Quill.Game.CPersonalSpace_Name = {}

---@class Quill.Game.CPersonalSpace_NewInfo
---@field inform integer
---@field message integer
---@overload fun(): Quill.Game.CPersonalSpace_NewInfo
Quill.Game.CPersonalSpace_NewInfo = {}

---@class Quill.Game.CPersonalSpace_NewInfo_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_NewInfo
---@overload fun(): Quill.Game.CPersonalSpace_NewInfo_Ret
Quill.Game.CPersonalSpace_NewInfo_Ret = {}

---@class Quill.Game.CPersonalSpace_ObjectInfo
---@field id integer
---@field imglist Quill.Game.CPersonalSpace_Image[]|nil
---@field text string|nil
---@overload fun(): Quill.Game.CPersonalSpace_ObjectInfo
Quill.Game.CPersonalSpace_ObjectInfo = {}

---@class Quill.Game.CPersonalSpace_PhotoData
---@field createtime integer
---@field id integer
---@field pictype string|nil
---@field url string|nil
---@overload fun(): Quill.Game.CPersonalSpace_PhotoData
Quill.Game.CPersonalSpace_PhotoData = {}

---@class Quill.Game.CPersonalSpace_PhotoRet
---@field code integer
---@field data Quill.Game.CPersonalSpace_PhotoData
---@overload fun(): Quill.Game.CPersonalSpace_PhotoRet
Quill.Game.CPersonalSpace_PhotoRet = {}

---@class Quill.Game.CPersonalSpace_PicCacheData
---@field path string|nil
---@field pic Plinth.Texture|nil
---@overload fun(): Quill.Game.CPersonalSpace_PicCacheData
Quill.Game.CPersonalSpace_PicCacheData = {}

---@class Quill.Game.CPersonalSpace_PicToken
---@field bucketname string|nil
---@field objectname string|nil
---@field token string|nil
---@overload fun(): Quill.Game.CPersonalSpace_PicToken
Quill.Game.CPersonalSpace_PicToken = {}

---@class Quill.Game.CPersonalSpace_Privacy
---@field hide_lbs boolean
---@field location boolean
---@field msg_for_following boolean
---@field name boolean
---@field space boolean
---@overload fun(): Quill.Game.CPersonalSpace_Privacy
Quill.Game.CPersonalSpace_Privacy = {}

---@class Quill.Game.CPersonalSpace_RecordInfo
---@field clazz string|nil
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field gender string|nil
---@field grade string|nil
---@field id integer
---@field objectinfo Quill.Game.CPersonalSpace_ObjectInfo
---@field roleid integer
---@field rolename string|nil
---@field text string|nil
---@field type integer
---@overload fun(): Quill.Game.CPersonalSpace_RecordInfo
Quill.Game.CPersonalSpace_RecordInfo = {}

---@class Quill.Game.CPersonalSpace_RecordInfo_R
---@field list Quill.Game.CPersonalSpace_RecordInfo[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_RecordInfo_R
Quill.Game.CPersonalSpace_RecordInfo_R = {}

---@class Quill.Game.CPersonalSpace_RecordInfo_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_RecordInfo_R
---@overload fun(): Quill.Game.CPersonalSpace_RecordInfo_Ret
Quill.Game.CPersonalSpace_RecordInfo_Ret = {}

---@class Quill.Game.CPersonalSpace_ReplyInfo
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field photo string|nil
---@field roleid integer
---@field rolename string|nil
---@field server_id integer
---@field server_name string|nil
---@field showphoto string|nil
---@overload fun(): Quill.Game.CPersonalSpace_ReplyInfo
Quill.Game.CPersonalSpace_ReplyInfo = {}

---@class Quill.Game.CPersonalSpace_RoleEquip
---@field equips Quill.Game.CPersonalSpace_Equip[]|nil
---@field equipscore string|nil
---@overload fun(): Quill.Game.CPersonalSpace_RoleEquip
Quill.Game.CPersonalSpace_RoleEquip = {}

---@class Quill.Game.CPersonalSpace_RoleInfo
---@field AGI string|nil
---@field AntiBianHu string|nil
---@field AntiBind string|nil
---@field AntiDizzy string|nil
---@field AntiFire string|nil
---@field AntiFreeze string|nil
---@field AntiIce string|nil
---@field AntiIllusion string|nil
---@field AntiLight string|nil
---@field AntiMass string|nil
---@field AntiPetrify string|nil
---@field AntiPoison string|nil
---@field AntiSilence string|nil
---@field AntiSleep string|nil
---@field AntiThunder string|nil
---@field AntiTie string|nil
---@field AntiWater string|nil
---@field AntiWind string|nil
---@field AntimFatal string|nil
---@field AntipFatal string|nil
---@field COR string|nil
---@field HP string|nil
---@field INT string|nil
---@field MF string|nil
---@field MP string|nil
---@field STA string|nil
---@field STR string|nil
---@field anger string|nil
---@field block string|nil
---@field clazz string|nil
---@field equipscore string|nil
---@field exp string|nil
---@field expfull string|nil
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field fightingcapacity string|nil
---@field gender string|nil
---@field grade string|nil
---@field guild Quill.Game.CPersonalSpace_Guild
---@field id integer
---@field ignoreblock string|nil
---@field kdv string|nil
---@field matt string|nil
---@field mdef string|nil
---@field mfatal string|nil
---@field mhit string|nil
---@field mmiss string|nil
---@field name string|nil
---@field patt string|nil
---@field pdef string|nil
---@field pfatal string|nil
---@field phit string|nil
---@field pmiss string|nil
---@field server_id integer
---@field server_name string|nil
---@field shifu Quill.Game.CPersonalSpace_BasicRoleInfo[]|nil
---@field silver string|nil
---@field title Quill.Game.CPersonalSpace_Title
---@field tudi Quill.Game.CPersonalSpace_BasicRoleInfo[]|nil
---@field used_name (string|nil)[]|nil
---@field vip integer
---@field wedding Quill.Game.CPersonalSpace_WeddingInfo
---@field xiulian string|nil
---@field xiuwei string|nil
---@overload fun(): Quill.Game.CPersonalSpace_RoleInfo
Quill.Game.CPersonalSpace_RoleInfo = {}

---@class Quill.Game.CPersonalSpace_SaveNodeInfo
---@field emptyNode Plinth.SceneObject|nil
---@field formerNode Plinth.SceneObject|nil
---@field scrollView ToolkitScrollView|nil
---@overload fun(): Quill.Game.CPersonalSpace_SaveNodeInfo
Quill.Game.CPersonalSpace_SaveNodeInfo = {}

---@class Quill.Game.CPersonalSpace_SignatureVoice
---@field time number
---@field url string|nil
---@overload fun(): Quill.Game.CPersonalSpace_SignatureVoice
Quill.Game.CPersonalSpace_SignatureVoice = {}

---@class Quill.Game.CPersonalSpace_SimpleRoleInfo
---@field clazz string|nil
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field gender string|nil
---@field grade string|nil
---@field roleid integer
---@field rolename string|nil
---@field server_id integer
---@field server_name string|nil
---@overload fun(): Quill.Game.CPersonalSpace_SimpleRoleInfo
Quill.Game.CPersonalSpace_SimpleRoleInfo = {}

---@class Quill.Game.CPersonalSpace_SpaceEnableRet
---@field code integer
---@field data Quill.Game.CPersonalSpace_SpaceEnableRetData
---@overload fun(): Quill.Game.CPersonalSpace_SpaceEnableRet
Quill.Game.CPersonalSpace_SpaceEnableRet = {}

---@class Quill.Game.CPersonalSpace_SpaceEnableRetData
---@field msg boolean
---@overload fun(): Quill.Game.CPersonalSpace_SpaceEnableRetData
Quill.Game.CPersonalSpace_SpaceEnableRetData = {}

---@class Quill.Game.CPersonalSpace_SyncFriend
---@field friends Quill.Game.CPersonalSpace_FriendItem[]|nil
---@overload fun(): Quill.Game.CPersonalSpace_SyncFriend
Quill.Game.CPersonalSpace_SyncFriend = {}

---@class Quill.Game.CPersonalSpace_Tag
---@field tagid string|nil
---@field tagname string|nil
---@field zan integer
---@overload fun(): Quill.Game.CPersonalSpace_Tag
Quill.Game.CPersonalSpace_Tag = {}

---@class Quill.Game.CPersonalSpace_Title
---@field id string|nil
---@field name string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Title
Quill.Game.CPersonalSpace_Title = {}

---@class Quill.Game.CPersonalSpace_UserProfile
---@field clazz integer
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field expression_extra Quill.Game.CPersonalSpace_ExpressionExtra
---@field fightingcapacity string|nil
---@field flower integer
---@field flowerrenqi integer
---@field gender integer
---@field gift integer
---@field grade integer
---@field guild Quill.Game.CPersonalSpace_Guild
---@field hideusedname boolean
---@field isfollowing boolean
---@field location string|nil
---@field photo string|nil
---@field privacy Quill.Game.CPersonalSpace_Privacy
---@field renqi integer
---@field roleid integer
---@field rolename string|nil
---@field server_id integer
---@field server_name string|nil
---@field serverid integer
---@field shifu Quill.Game.CPersonalSpace_BasicRoleInfo[]|nil
---@field signature string|nil
---@field signaturevoice Quill.Game.CPersonalSpace_SignatureVoice
---@field title Quill.Game.CPersonalSpace_Title
---@field tudi Quill.Game.CPersonalSpace_BasicRoleInfo[]|nil
---@field used_name (string|nil)[]|nil
---@field wedding Quill.Game.CPersonalSpace_WeddingInfo
---@overload fun(): Quill.Game.CPersonalSpace_UserProfile
Quill.Game.CPersonalSpace_UserProfile = {}

---@class Quill.Game.CPersonalSpace_UserProfile_Ret
---@field code integer
---@field data Quill.Game.CPersonalSpace_UserProfile|nil
---@overload fun(): Quill.Game.CPersonalSpace_UserProfile_Ret
Quill.Game.CPersonalSpace_UserProfile_Ret = {}

---@class Quill.Game.CPersonalSpace_Video
---@field snapshot string|nil
---@field url string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Video
Quill.Game.CPersonalSpace_Video = {}

---@class Quill.Game.CPersonalSpace_WeddingInfo
---@field partner Quill.Game.CPersonalSpace_BasicRoleInfo
---@field self Quill.Game.CPersonalSpace_BasicRoleInfo
---@field weddingindex integer
---@field weddingservername string|nil
---@field weddingtime number
---@overload fun(): Quill.Game.CPersonalSpace_WeddingInfo
Quill.Game.CPersonalSpace_WeddingInfo = {}

---@class Quill.Game.CPersonalSpace_Zan
---@field expression_base Quill.Game.CPersonalSpace_ExpressionBase
---@field jobid integer
---@field photo string|nil
---@field roleid integer
---@field rolename string|nil
---@field server_id integer
---@field server_name string|nil
---@field showphoto string|nil
---@overload fun(): Quill.Game.CPersonalSpace_Zan
Quill.Game.CPersonalSpace_Zan = {}

---@class Quill.Game.CPinchFaceMgr
---@overload fun(): Quill.Game.CPinchFaceMgr
Quill.Game.CPinchFaceMgr = {}

---@class Quill.Game.CPlayerDataMgr
---@overload fun(): Quill.Game.CPlayerDataMgr
Quill.Game.CPlayerDataMgr = {}

---@class Quill.Game.CPlayerReportMgr
---@overload fun(): Quill.Game.CPlayerReportMgr
Quill.Game.CPlayerReportMgr = {}

---@class Quill.Game.CRelaxModelMgr
---@overload fun(): Quill.Game.CRelaxModelMgr
Quill.Game.CRelaxModelMgr = {}

---@class Quill.Game.CRunTimeMgr
---@overload fun(): Quill.Game.CRunTimeMgr
Quill.Game.CRunTimeMgr = {}

---@class Quill.Game.CServerConnMgr
---@field CloseRecv fun(self, arg1: Quill.Game.SER)
---@field ConnectTo fun(self, arg1: Quill.Game.SER, arg2: string, arg3: integer)
---@field DetachFromServer fun(self, arg1: Quill.Game.SER)
---@field Inst Quill.Game.CServerConnMgr
---@field IsAlive fun(self, arg1: Quill.Game.SER): boolean
---@field IsAppFocus fun(self): boolean
---@field MirraLoginDisconnectReason2Message table<Quill.Game.CServerConnMgr.EnumMirraDisconnectReason, string>
---@field OnClientMirraPlayerCreated fun(self)
---@field OnFocusChange fun(self, arg1: boolean)
---@field ResetHeartBeat fun(arg1: Quill.Game.SER)
---@field SLoginDisconnectReason2Message table<Quill.Game.CServerConnMgr.EnumDisconnectReason, string>
---@field SendDisconnectReason fun(self, arg1: Quill.Game.SER, arg2: integer)
---@field SendLuaRPC (fun(arg1: Quill.Game.SER, arg2: integer)|fun(arg1: Quill.Game.SER, arg2: integer, arg3: Quill.Engine.RPC.LuaRPCDefine, arg4: table[]))
---@field SendLuaRPCWithIntervalCheck (fun(arg1: Quill.Game.SER, arg2: integer, arg3: integer, arg4: string|nil)|fun(arg1: Quill.Game.SER, arg2: integer, arg3: integer, arg4: string|nil, arg5: Quill.Engine.RPC.LuaRPCDefine, arg6: table[]))
---@field SetGasNetworkEncryptCipher fun(self, arg1: string, arg2: string)
---@field SetLastReachability fun(self)
---@field ShutDown fun(self, arg1: Quill.Game.SER)
---@field StartDecrypt fun(self)
---@field m_Conns table<Quill.Game.SER, Quill.Game.CommonConn|nil>
---@field m_LastAvailableNetworkType Plinth.NetworkReachability
---@field m_bAppFocus boolean
Quill.Game.CServerConnMgr = {}

---@class Quill.Game.CServerConnMgr.EnumDisconnectReason
---@field ACCOUNT_CHECK_FAILED integer
---@field ACCOUNT_IS_LOCKED integer
---@field ACCOUNT_NOT_ACTIVATED integer
---@field BACK_TO_SELECTCHARACTER integer
---@field CHARACTER_DATA_ERROR integer
---@field CHEATED integer
---@field ENTER_GAS_FAILED integer
---@field GAS_DISCONNECTED integer
---@field IP_IS_BANNED integer
---@field NETWORK_ERROR integer
---@field NOT_QUERYABLE_FOR_WRONG_STATE integer
---@field PLAYER_DESTROYED integer
---@field PLAYER_EXISTS_ON_GATEWAY integer
---@field REPACED_BY_ANOTHER integer
---@field REPLACE_FAILED integer
---@field SERVER_SHUTDOWN integer
---@field SLOGIN_CAPCHARING_FAILED_TOO_MUCH_TIMES integer
---@field SLOGIN_CONNECTION_TIMEOUT integer
---@field SLOGIN_FAILED integer
---@field SLOGIN_REPLACING_FAIL_COPYMAP integer
---@field SLOGIN_REPLACING_FAIL_FIGHTING integer
---@field SLOGIN_STATE_ERROR integer
---@field SLOGIN_STATE_ERROR_REPLACING integer
---@field SLOGIN_TELEPORT_ERROR integer
---@field SLOGIN_WRONG_STATE integer
---@field VERIFITY_TICKET_FAILED integer
---@field WRONG_STATE_RELOGIN integer
---@field TICKET_SEND integer
---@field GLOBALTICKET_SEND integer
---@field LOGIN_TICKET_SEND integer
---@field MASTER_KICKED_ACCOUNT integer
---@field SERVER_IS_NOT_AVAILIABLE integer
---@field ACCOUNT_AUTHORIZED_STATUS_ERROR integer
---@field ACCOUNT_AUTHORIZED_FAILED_TOO_MUCH_TIMES integer
---@field SERVER_INTERNAL_ERROR integer
---@field TOTAL_GLOBAL_LOGIN_TIME_EXCEED integer
---@field CLIENT_TRIGGERED_WITHOUT_HINT integer
---@field KDV_MIBAOKA_EXPIRED integer
---@field PLAYER_CROSS_TELEPORT integer
---@field REPLACED_FAILED_FOR_FIGHTING integer
---@field PLAYER_RESELECT_CHARACTER integer
---@field RELOGIN integer
---@field SERVER_MAINTAIN integer
---@field VERSION_NOT_MATCH integer
---@field KICKOFF_DUMMY_PLAYER integer
---@field REPLACED_FAILED_ERROR_STATE integer
---@field ENTER_GAME_TICKET_SEND integer
---@field HARDWARE_NOT_ALLOWED integer
---@field ENTER_PING_EXCEPTION integer
---@field SERVER_IS_CLOSED_AT_NIGHT integer
---@field REPLACE_FAILED_FOR_SCENARIO_GAMEPLAY integer
---@field REPLACE_FAILED_FOR_GAMEPLAY_FORBIT integer
---@field PC_RESELECTROLE integer
---@field WAIT_OTHER_CLIENT_LOGIN integer
---@field REPLACED_BY_APP integer
Quill.Game.CServerConnMgr.EnumDisconnectReason = {}

---@class Quill.Game.CServerConnMgr.EnumMirraDisconnectReason
---@field PLAYER_DESTROYED integer
---@field SLOGIN_STATE_ERROR integer
---@field SERVER_MAINTAIN integer
---@field DB_LOGIN_STATE_ERR integer
---@field SERVER_GROUP_NOT_FOUND integer
---@field PLAYERID_NOT_FOUND integer
---@field ACCOUNT_IS_REPLACING integer
---@field REPLACE integer
---@field GAS_ARRD_NOT_MATCH integer
---@field CAN_NOT_LOGIN integer
---@field CLIENT_CHANNEL_OR_PLATFORM_NOT_ALLOWED integer
---@field SARVO_SERVER_AUTH_ERROR integer
---@field SERVER_IS_CLOSED integer
---@field LOGIN_FAIL integer
---@field BAN_ACCOUNT integer
---@field VERSION_NOT_MATCH integer
---@field FULL_GAS integer
---@field LOCK_GM integer
Quill.Game.CServerConnMgr.EnumMirraDisconnectReason = {}

---@class Quill.Game.CSkillMgr
---@overload fun(): Quill.Game.CSkillMgr
Quill.Game.CSkillMgr = {}

---@class Quill.Game.CSystemChannelMsgDisplayMgr
---@overload fun(): Quill.Game.CSystemChannelMsgDisplayMgr
Quill.Game.CSystemChannelMsgDisplayMgr = {}

---@class Quill.Game.CTaskMgr
---@overload fun(): Quill.Game.CTaskMgr
Quill.Game.CTaskMgr = {}

---@class Quill.Game.CTeamChannelMsgDisplayMgr
---@overload fun(): Quill.Game.CTeamChannelMsgDisplayMgr
Quill.Game.CTeamChannelMsgDisplayMgr = {}

---@class Quill.Game.CTeamMgr
---@overload fun(): Quill.Game.CTeamMgr
Quill.Game.CTeamMgr = {}

---@class Quill.Game.CTessikChatMgr
---@overload fun(): Quill.Game.CTessikChatMgr
Quill.Game.CTessikChatMgr = {}

---@class Quill.Game.CTravelDataMgr
---@overload fun(): Quill.Game.CTravelDataMgr
Quill.Game.CTravelDataMgr = {}

---@class Quill.Game.CWeaponManager
---@field GetWeaponInfo fun(self, arg1: table, arg2: table): (string|nil)[]
---@field Inst Quill.Game.CWeaponManager
Quill.Game.CWeaponManager = {}

---@class Quill.Game.CWorldChannelMsgDisplayMgr
---@overload fun(): Quill.Game.CWorldChannelMsgDisplayMgr
Quill.Game.CWorldChannelMsgDisplayMgr = {}

---@class Quill.Game.CYuanQiEventMgr
---@overload fun(): Quill.Game.CYuanQiEventMgr
Quill.Game.CYuanQiEventMgr = {}

---@class Quill.Game.CardManager
---@overload fun(): Quill.Game.CardManager
Quill.Game.CardManager = {}

---@class Quill.Game.ChaLouMgr
---@overload fun(): Quill.Game.ChaLouMgr
Quill.Game.ChaLouMgr = {}

---@class Quill.Game.ChannelChatMgr
---@overload fun(): Quill.Game.ChannelChatMgr
Quill.Game.ChannelChatMgr = {}

---@class Quill.Game.ChannelMsgMgr
---@overload fun(): Quill.Game.ChannelMsgMgr
Quill.Game.ChannelMsgMgr = {}

---@class Quill.Game.ChatConfigMgr
---@overload fun(): Quill.Game.ChatConfigMgr
Quill.Game.ChatConfigMgr = {}

---@class Quill.Game.ChooseServerMgr
---@overload fun(): Quill.Game.ChooseServerMgr
Quill.Game.ChooseServerMgr = {}

---@class Quill.Game.Class1MAnimator : Quill.Game.LeadingModelAnimator
---@field MainAce_R_Wuqi Plinth.SceneObject|nil
---@field _animator WeaponAnimator|nil
---@field weaponBone1Pos Plinth.Vector3
---@field weaponBone1Rotate Plinth.Quaternion
---@overload fun(): Quill.Game.Class1MAnimator
Quill.Game.Class1MAnimator = {}

---@class Quill.Game.ClientHttp
---@field Bytes string|nil
---@field ContentType string|nil
---@field Dispose fun(self)
---@field DoRequest fun(self): function|nil
---@field Error string|nil
---@field ForcePost boolean
---@field StatusCode integer
---@field StatusOfLine fun(arg1: string): integer
---@field Text string|nil
---@field UsePlinthWebRequest boolean
---@field UserAgent string|nil
---@overload fun(arg1: boolean, arg2: string, arg3: Quill.Game.CHTTPForm|nil, arg4: integer): Quill.Game.ClientHttp
Quill.Game.ClientHttp = {}

---@class Quill.Game.CommonConn
---@field CloseRecv fun(self)
---@field Connect fun(self, arg1: string, arg2: integer)
---@field DestroyHeartBeatTick fun(self)
---@field DoHeatBeat fun(self)
---@field DropSend fun(self, arg1: boolean)
---@field OnConnectFail fun(self, arg1: Quill.Engine.RPC.RPCConnection)
---@field OnConnected fun(self, arg1: Quill.Engine.RPC.RPCConnection)
---@field OnDisconnected fun(self, arg1: Quill.Engine.RPC.RPCConnection)
---@field RPC Quill.Engine.RPC.RPCConnection
---@field RegisterLuaRPC fun(self, arg1: Quill.Engine.RPC.RPCConnection)
---@field ResetHeartBeat fun(self)
---@field SendLuaRPC (fun(self, arg1: integer, arg2: integer, arg3: string|nil)|fun(self, arg1: integer, arg2: integer, arg3: string|nil, arg4: Quill.Engine.RPC.LuaRPCDefine, arg5: table[]))
---@field SetNetworkEncryptCipher fun(self, arg1: Quill.Engine.NetSendRecvFlag, arg2: integer)
---@field Shutdown fun(self)
---@field StartRecvDecrypt fun(self)
---@field StartSendEncrypt fun(self)
Quill.Game.CommonConn = {}

---@class Quill.Game.CreateRoleMgr
---@overload fun(): Quill.Game.CreateRoleMgr
Quill.Game.CreateRoleMgr = {}

---@class Quill.Game.EBelongToPanel
---@field Im integer
---@field GroupIm integer
---@field World integer
---@field Guild integer
---@field Team integer
---@field Current integer
---@field SameLevel integer
---@field PersonalSpace integer
---@field EventChat integer
---@field SystemRecord integer
---@field Undefined integer
Quill.Game.EBelongToPanel = {}

---@class Quill.Game.EEquipBasicProp : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EEquipBasicProp = {}

---@class Quill.Game.EEquipColorType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EEquipColorType = {}

---@class Quill.Game.EEquipHoleType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EEquipHoleType = {}

---@class Quill.Game.EPropertyType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EPropertyType = {}

---@class Quill.Game.EnumAdventurePlayDataKey : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumAdventurePlayDataKey = {}

---@class Quill.Game.EnumAdventurePropKey : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumAdventurePropKey = {}

---@class Quill.Game.EnumAppYqEventState : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumAppYqEventState = {}

---@class Quill.Game.EnumChangeNpcFDegreeReason : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumChangeNpcFDegreeReason = {}

---@class Quill.Game.EnumColor : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumColor = {}

---@class Quill.Game.EnumDailyPlayDataKey : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumDailyPlayDataKey = {}

---@class Quill.Game.EnumGameplayTaskStatus : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumGameplayTaskStatus = {}

---@class Quill.Game.EnumGender : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumGender = {}

---@class Quill.Game.EnumGetCardType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumGetCardType = {}

---@class Quill.Game.EnumHongchenChangedReason : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumHongchenChangedReason = {}

---@class Quill.Game.EnumHpHurtFlagBit : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumHpHurtFlagBit = {}

---@class Quill.Game.EnumIMRelationshipType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumIMRelationshipType = {}

---@class Quill.Game.EnumIMSubRelationshipType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumIMSubRelationshipType = {}

---@class Quill.Game.EnumIMSubRelationshipTypeDetail : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumIMSubRelationshipTypeDetail = {}

---@class Quill.Game.EnumIMSyncField : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumIMSyncField = {}

---@class Quill.Game.EnumItemFlag : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumItemFlag = {}

---@class Quill.Game.EnumItemPageBeginIndex
---@field GetPlaceIndex fun(arg1: table, arg2: integer): integer
Quill.Game.EnumItemPageBeginIndex = {}

---@class Quill.Game.EnumItemPlace : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumItemPlace = {}

---@class Quill.Game.EnumItemPlaceSize
---@field m_Place2Size table<integer, integer>
Quill.Game.EnumItemPlaceSize = {}

---@class Quill.Game.EnumItemType
---@field eUnknow integer
---@field eMoney integer
---@field eBook integer
---@field eTalis integer
---@field eSlot integer
---@field eEquipUpdate integer
---@field eFood integer
---@field eMap integer
---@field eTask integer
---@field eFunc integer
---@field eMoneyPackage integer
---@field eSpecial integer
---@field eXiSuiDan integer
---@field eFashion integer
---@field eRMBProp integer
---@field eUnit1 integer
---@field eUnit2 integer
---@field eUnit3 integer
Quill.Game.EnumItemType = {}

---@class Quill.Game.EnumLinkGardenInfo : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumLinkGardenInfo = {}

---@class Quill.Game.EnumLoginQueueType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumLoginQueueType = {}

---@class Quill.Game.EnumNeedHongchenReason : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumNeedHongchenReason = {}

---@class Quill.Game.EnumNewGuide : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumNewGuide = {}

---@class Quill.Game.EnumObjectType
---@field Unknown integer
---@field Player integer
---@field Monster integer
---@field NPC integer
---@field Item integer
---@field Pet integer
---@field LingShou integer
---@field Pick integer
---@field Temple integer
---@field Trap integer
---@field Flag integer
---@field Virtual integer
---@field FakePlayer integer
---@field LingShouBaby integer
Quill.Game.EnumObjectType = {}

---@class Quill.Game.EnumOrgMsgType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumOrgMsgType = {}

---@class Quill.Game.EnumPickCardEffect : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumPickCardEffect = {}

---@class Quill.Game.EnumPlayData : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumPlayData = {}

---@class Quill.Game.EnumPlayerClass : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumPlayerClass = {}

---@class Quill.Game.EnumQualityType
---@field White integer
---@field Yellow integer
---@field Green integer
---@field Blue integer
---@field Red integer
---@field Purple integer
---@field Orange integer
---@field Dark integer
Quill.Game.EnumQualityType = {}

---@class Quill.Game.EnumRebornType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumRebornType = {}

---@class Quill.Game.EnumSignInData : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumSignInData = {}

---@class Quill.Game.EnumSyncPropReason : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumSyncPropReason = {}

---@class Quill.Game.EnumSystemSwitch : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumSystemSwitch = {}

---@class Quill.Game.EnumTeamSyncField : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumTeamSyncField = {}

---@class Quill.Game.EnumYunshiType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.EnumYunshiType = {}

---@class Quill.Game.GasConn : Quill.Game.CommonConn
---@overload fun(arg1: Quill.Game.SER): Quill.Game.GasConn
Quill.Game.GasConn = {}

---@class Quill.Game.GroupImMgr
---@overload fun(): Quill.Game.GroupImMgr
Quill.Game.GroupImMgr = {}

---@class Quill.Game.GroupImMsgMgr
---@overload fun(): Quill.Game.GroupImMsgMgr
Quill.Game.GroupImMsgMgr = {}

---@class Quill.Game.HTTPHelper
---@field CACHE_DIR string
---@field DownloadFile fun(arg1: string, arg2: string, arg3: (fun(arg1: boolean, arg2: string))|nil, arg4: (fun(arg1: integer, arg2: integer))|nil): function|nil
---@field DownloadFileData fun(arg1: string|nil, arg2: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil
---@field DownloadImage fun(arg1: string|nil, arg2: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil
---@field DownloadVoiceText fun(arg1: string, arg2: (fun(arg1: boolean, arg2: string|nil))|nil)
---@field FaceScore fun(arg1: string|nil): string|nil
---@field KestorUploadFileData (fun(arg1: string|nil, arg2: string, arg3: string, arg4: string, arg5: (fun(arg1: string|nil, arg2: boolean, arg3: string|nil))|nil): function|nil|fun(arg1: Quill.ByteBuffer, arg2: string, arg3: string, arg4: string, arg5: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil)
---@field KestorUploadFileDataByByte fun(arg1: string|nil, arg2: string, arg3: string, arg4: string, arg5: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil
---@field PROGRESS_STEP integer
---@field RecognisedText fun(arg1: string|nil): string|nil
---@field ReplaceNumberSigns fun(arg1: string): string
---@field RequireToken fun(arg1: string, arg2: (fun(arg1: string, arg2: string, arg3: string))|nil)
---@field ResponseToken fun(arg1: string, arg2: string, arg3: string)
---@field SaveDataToLocal fun(arg1: string, arg2: string): boolean
---@field Translate fun(arg1: string, arg2: (fun(arg1: boolean, arg2: string|nil))|nil, arg3: string, arg4: string): function|nil
---@field TranslatedText fun(arg1: string|nil): string|nil
---@field TranslationUrl fun(arg1: string, arg2: string, arg3: string, arg4: integer): string
---@field UpdatePinchFaceScoreByData fun(arg1: number[], arg2: integer, arg3: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil
---@field UrlOfReply fun(arg1: string|nil): string|nil
---@field UseWWW boolean
---@field VoiceRecognize fun(arg1: string, arg2: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil
---@field _KestorUploadFileDataByByte fun(arg1: string|nil, arg2: string, arg3: string, arg4: string, arg5: (fun(arg1: boolean, arg2: string|nil))|nil): function|nil
---@field s_RepaceJinHao boolean
Quill.Game.HTTPHelper = {}

---@class Quill.Game.HttpTools
---@field Inst Quill.Game.HttpTools
---@field LHttpGet fun(self, arg1: string, arg2: (fun(arg1: integer, arg2: string))|nil)
---@field LHttpPost (fun(self, arg1: string, arg2: Quill.Game.CHTTPForm, arg3: (fun(arg1: integer, arg2: string))|nil)|fun(self, arg1: string, arg2: string, arg3: table<string, string>, arg4: (fun(arg1: integer, arg2: string))|nil))
---@field OpenURLOrg fun(self, arg1: string)
---@field RateToOther fun(arg1: string, arg2: string)
Quill.Game.HttpTools = {}

---@class Quill.Game.ImMgr
---@overload fun(): Quill.Game.ImMgr
Quill.Game.ImMgr = {}

---@class Quill.Game.ImMsgMgr
---@overload fun(): Quill.Game.ImMsgMgr
Quill.Game.ImMsgMgr = {}

---@class Quill.Game.LeadingModelAnimator : Quill.Game.ModelAnimator
---@field Attack1 fun(self)
---@field Attack1State integer
---@field Attack2 fun(self)
---@field Attack2State integer
---@field AttackShakeAfter fun(self)
---@field AttackShakeBefore fun(self)
---@field Carry fun(self)
---@field CarryWalk fun(self)
---@field Jump fun(self)
---@field JumpState integer
---@field PackUpWeapon fun(self)
---@field Run fun(self)
---@field RunState integer
---@field Stand fun(self)
---@field StandState integer
---@field TakeUpWeapon fun(self)
---@overload fun(): Quill.Game.LeadingModelAnimator
Quill.Game.LeadingModelAnimator = {}

---@class Quill.Game.LoginConn : Quill.Game.CommonConn
---@overload fun(arg1: Quill.Game.SER): Quill.Game.LoginConn
Quill.Game.LoginConn = {}

---@class Quill.Game.MirraLoginMgr
---@overload fun(): Quill.Game.MirraLoginMgr
Quill.Game.MirraLoginMgr = {}

---@class Quill.Game.ModelAnimator : Plinth.Behaviour
---@field AttackWeaponMountTransform Plinth.SceneObject|nil
---@field CheckAnimatorMounted fun(self): boolean
---@field ComponentAnimator Plinth.Animator|nil
---@field DefaultWeaponMountTransform Plinth.SceneObject|nil
---@field FindAnimator fun(self): Plinth.Animator|nil
---@field GetCurrentState fun(self): integer
---@field Init fun(self)
---@field IsReady boolean
---@field MountWeaponTo fun(self, arg1: Plinth.SceneObject|nil)
---@field MoveWeaponNode fun(self, arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil, arg3: Plinth.Vector3, arg4: Plinth.Quaternion)
---@field PutWeaponBonesBack fun(self)
---@field SetRuntimeAnimatorController fun(self, arg1: Plinth.RuntimeAnimatorController|nil)
---@field StartUp fun(self)
---@field WeaponTransform Plinth.SceneObject|nil
---@field _runtimeAnimatorController Plinth.RuntimeAnimatorController|nil
---@overload fun(): Quill.Game.ModelAnimator
Quill.Game.ModelAnimator = {}

---@class Quill.Game.PlotReviewMgr
---@overload fun(): Quill.Game.PlotReviewMgr
Quill.Game.PlotReviewMgr = {}
Quill.Game.Properties = {}

---@class Quill.Game.Properties.BITSET
---@field BITSET_PER_SLOT_SIZE integer
---@field GetBit fun(self, arg1: integer): boolean
---@field GetBitSet fun(self): Quill.List|nil
---@field GetBitSize fun(self): integer
---@field GetByteLength fun(self): integer
---@field GetBytes fun(self): string
---@field GetSlotOffSet fun(self, arg1: integer): integer
---@field GetSlotPos fun(self, arg1: integer): integer
---@field LoadFromBytes fun(self, arg1: table, arg2: integer, arg3: integer, arg4: integer): integer, table, table
---@field SetBit fun(self, arg1: integer, arg2: boolean)
---@field SlotNum integer
---@field bitset Quill.List|nil
---@field bitset_slot_num integer
---@field bitsize integer
---@overload fun(arg1: integer): Quill.Game.Properties.BITSET
Quill.Game.Properties.BITSET = {}

---@class Quill.Game.Properties.CAIGCMapBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAIGCMapBasicProp
Quill.Game.Properties.CAIGCMapBasicProp = {}

---@class Quill.Game.Properties.CAIGCMapData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAIGCMapData
Quill.Game.Properties.CAIGCMapData = {}

---@class Quill.Game.Properties.CAIGCMapUnitProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAIGCMapUnitProp
Quill.Game.Properties.CAIGCMapUnitProp = {}

---@class Quill.Game.Properties.CAchieveInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAchieveInfo
Quill.Game.Properties.CAchieveInfo = {}

---@class Quill.Game.Properties.CAdvanceGuildInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAdvanceGuildInfo
Quill.Game.Properties.CAdvanceGuildInfo = {}

---@class Quill.Game.Properties.CAllianceExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAllianceExtraInfo
Quill.Game.Properties.CAllianceExtraInfo = {}

---@class Quill.Game.Properties.CAllianceInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAllianceInfo
Quill.Game.Properties.CAllianceInfo = {}

---@class Quill.Game.Properties.CAllianceInviteList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAllianceInviteList
Quill.Game.Properties.CAllianceInviteList = {}

---@class Quill.Game.Properties.CAppBuild : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppBuild
Quill.Game.Properties.CAppBuild = {}

---@class Quill.Game.Properties.CAppGarden : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppGarden
Quill.Game.Properties.CAppGarden = {}

---@class Quill.Game.Properties.CAppYqContext : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppYqContext
Quill.Game.Properties.CAppYqContext = {}

---@class Quill.Game.Properties.CAppYqData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppYqData
Quill.Game.Properties.CAppYqData = {}

---@class Quill.Game.Properties.CAppYqEvent : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppYqEvent
Quill.Game.Properties.CAppYqEvent = {}

---@class Quill.Game.Properties.CAppYqPlayerBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppYqPlayerBasicProp
Quill.Game.Properties.CAppYqPlayerBasicProp = {}

---@class Quill.Game.Properties.CAppYqPlayerFightProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppYqPlayerFightProp
Quill.Game.Properties.CAppYqPlayerFightProp = {}

---@class Quill.Game.Properties.CAppearanceData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAppearanceData
Quill.Game.Properties.CAppearanceData = {}

---@class Quill.Game.Properties.CApplyGuildInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CApplyGuildInfo
Quill.Game.Properties.CApplyGuildInfo = {}

---@class Quill.Game.Properties.CApplyJoinClubInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CApplyJoinClubInfo
Quill.Game.Properties.CApplyJoinClubInfo = {}

---@class Quill.Game.Properties.CApplyMergeGuildInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CApplyMergeGuildInfo
Quill.Game.Properties.CApplyMergeGuildInfo = {}

---@class Quill.Game.Properties.CApplyShiTuInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CApplyShiTuInfo
Quill.Game.Properties.CApplyShiTuInfo = {}

---@class Quill.Game.Properties.CAssassinApplyInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAssassinApplyInfo
Quill.Game.Properties.CAssassinApplyInfo = {}

---@class Quill.Game.Properties.CAssassinCandidateInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAssassinCandidateInfo
Quill.Game.Properties.CAssassinCandidateInfo = {}

---@class Quill.Game.Properties.CAssassinPlayerInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAssassinPlayerInfo
Quill.Game.Properties.CAssassinPlayerInfo = {}

---@class Quill.Game.Properties.CAssassinPublishInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAssassinPublishInfo
Quill.Game.Properties.CAssassinPublishInfo = {}

---@class Quill.Game.Properties.CAsyncPlayData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CAsyncPlayData
Quill.Game.Properties.CAsyncPlayData = {}

---@class Quill.Game.Properties.CAsyncPlayerData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@field LoadFriendTagFromString fun(self, arg1: string): integer
---@overload fun(): Quill.Game.Properties.CAsyncPlayerData
Quill.Game.Properties.CAsyncPlayerData = {}

---@class Quill.Game.Properties.CBWDHPlayWinnerData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWDHPlayWinnerData
Quill.Game.Properties.CBWDHPlayWinnerData = {}

---@class Quill.Game.Properties.CBWDHPlayWinnerIdolData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWDHPlayWinnerIdolData
Quill.Game.Properties.CBWDHPlayWinnerIdolData = {}

---@class Quill.Game.Properties.CBWDHPlayWinnerNameData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWDHPlayWinnerNameData
Quill.Game.Properties.CBWDHPlayWinnerNameData = {}

---@class Quill.Game.Properties.CBWDHPlayWinnerNameDataContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWDHPlayWinnerNameDataContainer
Quill.Game.Properties.CBWDHPlayWinnerNameDataContainer = {}

---@class Quill.Game.Properties.CBWMapMark : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWMapMark
Quill.Game.Properties.CBWMapMark = {}

---@class Quill.Game.Properties.CBWMapPos : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWMapPos
Quill.Game.Properties.CBWMapPos = {}

---@class Quill.Game.Properties.CBWMapPosList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWMapPosList
Quill.Game.Properties.CBWMapPosList = {}

---@class Quill.Game.Properties.CBWSCMXBanquetData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWSCMXBanquetData
Quill.Game.Properties.CBWSCMXBanquetData = {}

---@class Quill.Game.Properties.CBWSCMXEventData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWSCMXEventData
Quill.Game.Properties.CBWSCMXEventData = {}

---@class Quill.Game.Properties.CBWSCMXSafeHouseData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWSCMXSafeHouseData
Quill.Game.Properties.CBWSCMXSafeHouseData = {}

---@class Quill.Game.Properties.CBWSCMXSeasonData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWSCMXSeasonData
Quill.Game.Properties.CBWSCMXSeasonData = {}

---@class Quill.Game.Properties.CBWSCMXTreasureBoxData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWSCMXTreasureBoxData
Quill.Game.Properties.CBWSCMXTreasureBoxData = {}

---@class Quill.Game.Properties.CBWSCMXWeatherData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBWSCMXWeatherData
Quill.Game.Properties.CBWSCMXWeatherData = {}

---@class Quill.Game.Properties.CBattlePassData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBattlePassData
Quill.Game.Properties.CBattlePassData = {}

---@class Quill.Game.Properties.CBattlePassTask : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBattlePassTask
Quill.Game.Properties.CBattlePassTask = {}

---@class Quill.Game.Properties.CBillInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBillInfo
Quill.Game.Properties.CBillInfo = {}

---@class Quill.Game.Properties.CBillItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBillItem
Quill.Game.Properties.CBillItem = {}

---@class Quill.Game.Properties.CBonusHTSH : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBonusHTSH
Quill.Game.Properties.CBonusHTSH = {}

---@class Quill.Game.Properties.CBorrowMoneyInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBorrowMoneyInfo
Quill.Game.Properties.CBorrowMoneyInfo = {}

---@class Quill.Game.Properties.CBuyingCounterInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CBuyingCounterInfo
Quill.Game.Properties.CBuyingCounterInfo = {}

---@class Quill.Game.Properties.CCelebrationTowerArea : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCelebrationTowerArea
Quill.Game.Properties.CCelebrationTowerArea = {}

---@class Quill.Game.Properties.CCelebrationTowerMap : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCelebrationTowerMap
Quill.Game.Properties.CCelebrationTowerMap = {}

---@class Quill.Game.Properties.CCelebrationTowerPos : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCelebrationTowerPos
Quill.Game.Properties.CCelebrationTowerPos = {}

---@class Quill.Game.Properties.CCelebrationTowerResult : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCelebrationTowerResult
Quill.Game.Properties.CCelebrationTowerResult = {}

---@class Quill.Game.Properties.CChangeGForceInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CChangeGForceInfo
Quill.Game.Properties.CChangeGForceInfo = {}

---@class Quill.Game.Properties.CChessDataInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CChessDataInfo
Quill.Game.Properties.CChessDataInfo = {}

---@class Quill.Game.Properties.CChuJiaInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CChuJiaInfo
Quill.Game.Properties.CChuJiaInfo = {}

---@class Quill.Game.Properties.CChuangGongObject : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CChuangGongObject
Quill.Game.Properties.CChuangGongObject = {}

---@class Quill.Game.Properties.CClubApplicantInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubApplicantInfo
Quill.Game.Properties.CClubApplicantInfo = {}

---@class Quill.Game.Properties.CClubBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubBasicProp
Quill.Game.Properties.CClubBasicProp = {}

---@class Quill.Game.Properties.CClubInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubInfo
Quill.Game.Properties.CClubInfo = {}

---@class Quill.Game.Properties.CClubMainInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubMainInfo
Quill.Game.Properties.CClubMainInfo = {}

---@class Quill.Game.Properties.CClubMemberExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubMemberExtraInfo
Quill.Game.Properties.CClubMemberExtraInfo = {}

---@class Quill.Game.Properties.CClubMemberGPLSInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubMemberGPLSInfo
Quill.Game.Properties.CClubMemberGPLSInfo = {}

---@class Quill.Game.Properties.CClubMemberInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubMemberInfo
Quill.Game.Properties.CClubMemberInfo = {}

---@class Quill.Game.Properties.CClubMemberMatchInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubMemberMatchInfo
Quill.Game.Properties.CClubMemberMatchInfo = {}

---@class Quill.Game.Properties.CClubMemberSingleMatchInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubMemberSingleMatchInfo
Quill.Game.Properties.CClubMemberSingleMatchInfo = {}

---@class Quill.Game.Properties.CClubPracticeGPLSData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubPracticeGPLSData
Quill.Game.Properties.CClubPracticeGPLSData = {}

---@class Quill.Game.Properties.CClubPracticeGPLSMatchData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CClubPracticeGPLSMatchData
Quill.Game.Properties.CClubPracticeGPLSMatchData = {}

---@class Quill.Game.Properties.CCollectedShops : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCollectedShops
Quill.Game.Properties.CCollectedShops = {}

---@class Quill.Game.Properties.CCompensation : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCompensation
Quill.Game.Properties.CCompensation = {}

---@class Quill.Game.Properties.CCompensationPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCompensationPlayer
Quill.Game.Properties.CCompensationPlayer = {}

---@class Quill.Game.Properties.CCookInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCookInfo
Quill.Game.Properties.CCookInfo = {}

---@class Quill.Game.Properties.CCooldownGroup : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCooldownGroup
Quill.Game.Properties.CCooldownGroup = {}

---@class Quill.Game.Properties.CCounterInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCounterInfo
Quill.Game.Properties.CCounterInfo = {}

---@class Quill.Game.Properties.CCppAura : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppAura
Quill.Game.Properties.CCppAura = {}

---@class Quill.Game.Properties.CCppBingHunSlot : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppBingHunSlot
Quill.Game.Properties.CCppBingHunSlot = {}

---@class Quill.Game.Properties.CCppBodyPaint : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppBodyPaint
Quill.Game.Properties.CCppBodyPaint = {}

---@class Quill.Game.Properties.CCppBuff : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppBuff
Quill.Game.Properties.CCppBuff = {}

---@class Quill.Game.Properties.CCppCombineCardSlot : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppCombineCardSlot
Quill.Game.Properties.CCppCombineCardSlot = {}

---@class Quill.Game.Properties.CCppExpression : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppExpression
Quill.Game.Properties.CCppExpression = {}

---@class Quill.Game.Properties.CCppFashionClothesData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppFashionClothesData
Quill.Game.Properties.CCppFashionClothesData = {}

---@class Quill.Game.Properties.CCppFashionClothesData_InV : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppFashionClothesData_InV
Quill.Game.Properties.CCppFashionClothesData_InV = {}

---@class Quill.Game.Properties.CCppFashionClothesSuit : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppFashionClothesSuit
Quill.Game.Properties.CCppFashionClothesSuit = {}

---@class Quill.Game.Properties.CCppFashionClothesSuit_InV : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppFashionClothesSuit_InV
Quill.Game.Properties.CCppFashionClothesSuit_InV = {}

---@class Quill.Game.Properties.CCppGodArtifactWeapon : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppGodArtifactWeapon
Quill.Game.Properties.CCppGodArtifactWeapon = {}

---@class Quill.Game.Properties.CCppHeadIcon : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppHeadIcon
Quill.Game.Properties.CCppHeadIcon = {}

---@class Quill.Game.Properties.CCppHeadPaint : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppHeadPaint
Quill.Game.Properties.CCppHeadPaint = {}

---@class Quill.Game.Properties.CCppIMNpcDaily : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppIMNpcDaily
Quill.Game.Properties.CCppIMNpcDaily = {}

---@class Quill.Game.Properties.CCppIMNpcItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppIMNpcItem
Quill.Game.Properties.CCppIMNpcItem = {}

---@class Quill.Game.Properties.CCppIMPlayerDaily : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppIMPlayerDaily
Quill.Game.Properties.CCppIMPlayerDaily = {}

---@class Quill.Game.Properties.CCppIMPlayerItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppIMPlayerItem
Quill.Game.Properties.CCppIMPlayerItem = {}

---@class Quill.Game.Properties.CCppIMPlayerItemFake : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppIMPlayerItemFake
Quill.Game.Properties.CCppIMPlayerItemFake = {}

---@class Quill.Game.Properties.CCppInterestingEvent : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppInterestingEvent
Quill.Game.Properties.CCppInterestingEvent = {}

---@class Quill.Game.Properties.CCppInterestingStep : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppInterestingStep
Quill.Game.Properties.CCppInterestingStep = {}

---@class Quill.Game.Properties.CCppJiangHuNotes : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppJiangHuNotes
Quill.Game.Properties.CCppJiangHuNotes = {}

---@class Quill.Game.Properties.CCppJingMaiData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppJingMaiData
Quill.Game.Properties.CCppJingMaiData = {}

---@class Quill.Game.Properties.CCppMonitorData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppMonitorData
Quill.Game.Properties.CCppMonitorData = {}

---@class Quill.Game.Properties.CCppPiaoLiuPingItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppPiaoLiuPingItem
Quill.Game.Properties.CCppPiaoLiuPingItem = {}

---@class Quill.Game.Properties.CCppRaiseFashionClothesData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppRaiseFashionClothesData
Quill.Game.Properties.CCppRaiseFashionClothesData = {}

---@class Quill.Game.Properties.CCppTaYinData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppTaYinData
Quill.Game.Properties.CCppTaYinData = {}

---@class Quill.Game.Properties.CCppTitle : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppTitle
Quill.Game.Properties.CCppTitle = {}

---@class Quill.Game.Properties.CCppYinYou : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYinYou
Quill.Game.Properties.CCppYinYou = {}

---@class Quill.Game.Properties.CCppYingYuanRankList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYingYuanRankList
Quill.Game.Properties.CCppYingYuanRankList = {}

---@class Quill.Game.Properties.CCppYingYuanSource : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYingYuanSource
Quill.Game.Properties.CCppYingYuanSource = {}

---@class Quill.Game.Properties.CCppYingYuanSourceBrief : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYingYuanSourceBrief
Quill.Game.Properties.CCppYingYuanSourceBrief = {}

---@class Quill.Game.Properties.CCppYingYuanTarget : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYingYuanTarget
Quill.Game.Properties.CCppYingYuanTarget = {}

---@class Quill.Game.Properties.CCppYingYuanTargetMember : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYingYuanTargetMember
Quill.Game.Properties.CCppYingYuanTargetMember = {}

---@class Quill.Game.Properties.CCppYingYuanTarget_TopSource : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCppYingYuanTarget_TopSource
Quill.Game.Properties.CCppYingYuanTarget_TopSource = {}

---@class Quill.Game.Properties.CCrossExchangeOnSaleItemInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCrossExchangeOnSaleItemInfo
Quill.Game.Properties.CCrossExchangeOnSaleItemInfo = {}

---@class Quill.Game.Properties.CCrossExchangePlayerData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCrossExchangePlayerData
Quill.Game.Properties.CCrossExchangePlayerData = {}

---@class Quill.Game.Properties.CCrossExchangePlayerWallet : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCrossExchangePlayerWallet
Quill.Game.Properties.CCrossExchangePlayerWallet = {}

---@class Quill.Game.Properties.CCrossExchangeTradeRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCrossExchangeTradeRecord
Quill.Game.Properties.CCrossExchangeTradeRecord = {}

---@class Quill.Game.Properties.CCrossForceBattleTourData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCrossForceBattleTourData
Quill.Game.Properties.CCrossForceBattleTourData = {}

---@class Quill.Game.Properties.CCurrentSealInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCurrentSealInfo
Quill.Game.Properties.CCurrentSealInfo = {}

---@class Quill.Game.Properties.CCurrentTaskInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CCurrentTaskInfo
Quill.Game.Properties.CCurrentTaskInfo = {}

---@class Quill.Game.Properties.CDyeingDataContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CDyeingDataContainer
Quill.Game.Properties.CDyeingDataContainer = {}

---@class Quill.Game.Properties.CEquipContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CEquipContainer
Quill.Game.Properties.CEquipContainer = {}

---@class Quill.Game.Properties.CEquipment : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CEquipment
Quill.Game.Properties.CEquipment = {}

---@class Quill.Game.Properties.CEquipmentData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CEquipmentData
Quill.Game.Properties.CEquipmentData = {}

---@class Quill.Game.Properties.CExtraBuyingCounterInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CExtraBuyingCounterInfo
Quill.Game.Properties.CExtraBuyingCounterInfo = {}

---@class Quill.Game.Properties.CFashionClothesAdvance : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesAdvance
Quill.Game.Properties.CFashionClothesAdvance = {}

---@class Quill.Game.Properties.CFashionClothesAdvance_InV : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesAdvance_InV
Quill.Game.Properties.CFashionClothesAdvance_InV = {}

---@class Quill.Game.Properties.CFashionClothesDyeing : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesDyeing
Quill.Game.Properties.CFashionClothesDyeing = {}

---@class Quill.Game.Properties.CFashionClothesDyeingNew : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesDyeingNew
Quill.Game.Properties.CFashionClothesDyeingNew = {}

---@class Quill.Game.Properties.CFashionClothesHSV : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesHSV
Quill.Game.Properties.CFashionClothesHSV = {}

---@class Quill.Game.Properties.CFashionClothesPart : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesPart
Quill.Game.Properties.CFashionClothesPart = {}

---@class Quill.Game.Properties.CFashionClothesPattern : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionClothesPattern
Quill.Game.Properties.CFashionClothesPattern = {}

---@class Quill.Game.Properties.CFashionDyeing : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionDyeing
Quill.Game.Properties.CFashionDyeing = {}

---@class Quill.Game.Properties.CFashionTattoo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFashionTattoo
Quill.Game.Properties.CFashionTattoo = {}

---@class Quill.Game.Properties.CFeatData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CFeatData
Quill.Game.Properties.CFeatData = {}

---@class Quill.Game.Properties.CForceBattleScoreInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CForceBattleScoreInfo
Quill.Game.Properties.CForceBattleScoreInfo = {}

---@class Quill.Game.Properties.CForceCommanderPlayerData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CForceCommanderPlayerData
Quill.Game.Properties.CForceCommanderPlayerData = {}

---@class Quill.Game.Properties.CGForceInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGForceInfo
Quill.Game.Properties.CGForceInfo = {}

---@class Quill.Game.Properties.CGameManager : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGameManager
Quill.Game.Properties.CGameManager = {}

---@class Quill.Game.Properties.CGarden : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden
Quill.Game.Properties.CGarden = {}

---@class Quill.Game.Properties.CGardenBasePos : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenBasePos
Quill.Game.Properties.CGardenBasePos = {}

---@class Quill.Game.Properties.CGardenBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenBasicProp
Quill.Game.Properties.CGardenBasicProp = {}

---@class Quill.Game.Properties.CGardenCellar : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenCellar
Quill.Game.Properties.CGardenCellar = {}

---@class Quill.Game.Properties.CGardenCommunity_Member : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenCommunity_Member
Quill.Game.Properties.CGardenCommunity_Member = {}

---@class Quill.Game.Properties.CGardenDepotProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenDepotProp
Quill.Game.Properties.CGardenDepotProp = {}

---@class Quill.Game.Properties.CGardenGameProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenGameProp
Quill.Game.Properties.CGardenGameProp = {}

---@class Quill.Game.Properties.CGardenLevelEditor : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenLevelEditor
Quill.Game.Properties.CGardenLevelEditor = {}

---@class Quill.Game.Properties.CGardenProductionProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenProductionProp
Quill.Game.Properties.CGardenProductionProp = {}

---@class Quill.Game.Properties.CGardenSendBackTempData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenSendBackTempData
Quill.Game.Properties.CGardenSendBackTempData = {}

---@class Quill.Game.Properties.CGardenSurfaceData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenSurfaceData
Quill.Game.Properties.CGardenSurfaceData = {}

---@class Quill.Game.Properties.CGardenTmpProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenTmpProp
Quill.Game.Properties.CGardenTmpProp = {}

---@class Quill.Game.Properties.CGardenUnitProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnitProp
Quill.Game.Properties.CGardenUnitProp = {}

---@class Quill.Game.Properties.CGardenUnit_Building : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Building
Quill.Game.Properties.CGardenUnit_Building = {}

---@class Quill.Game.Properties.CGardenUnit_ChildrenList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_ChildrenList
Quill.Game.Properties.CGardenUnit_ChildrenList = {}

---@class Quill.Game.Properties.CGardenUnit_DIY : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_DIY
Quill.Game.Properties.CGardenUnit_DIY = {}

---@class Quill.Game.Properties.CGardenUnit_Decoration : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Decoration
Quill.Game.Properties.CGardenUnit_Decoration = {}

---@class Quill.Game.Properties.CGardenUnit_Farm : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Farm
Quill.Game.Properties.CGardenUnit_Farm = {}

---@class Quill.Game.Properties.CGardenUnit_FloatIsland : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_FloatIsland
Quill.Game.Properties.CGardenUnit_FloatIsland = {}

---@class Quill.Game.Properties.CGardenUnit_Furniture : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Furniture
Quill.Game.Properties.CGardenUnit_Furniture = {}

---@class Quill.Game.Properties.CGardenUnit_Grass : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Grass
Quill.Game.Properties.CGardenUnit_Grass = {}

---@class Quill.Game.Properties.CGardenUnit_Ground : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Ground
Quill.Game.Properties.CGardenUnit_Ground = {}

---@class Quill.Game.Properties.CGardenUnit_LevelLego : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_LevelLego
Quill.Game.Properties.CGardenUnit_LevelLego = {}

---@class Quill.Game.Properties.CGardenUnit_Road : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenUnit_Road
Quill.Game.Properties.CGardenUnit_Road = {}

---@class Quill.Game.Properties.CGardenYuanZhengProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGardenYuanZhengProp
Quill.Game.Properties.CGardenYuanZhengProp = {}

---@class Quill.Game.Properties.CGarden_Animal : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Animal
Quill.Game.Properties.CGarden_Animal = {}

---@class Quill.Game.Properties.CGarden_AnimalPick : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_AnimalPick
Quill.Game.Properties.CGarden_AnimalPick = {}

---@class Quill.Game.Properties.CGarden_AreaDesignDrawing : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_AreaDesignDrawing
Quill.Game.Properties.CGarden_AreaDesignDrawing = {}

---@class Quill.Game.Properties.CGarden_AreaDrawing : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_AreaDrawing
Quill.Game.Properties.CGarden_AreaDrawing = {}

---@class Quill.Game.Properties.CGarden_AutoSleeper : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_AutoSleeper
Quill.Game.Properties.CGarden_AutoSleeper = {}

---@class Quill.Game.Properties.CGarden_Builder : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Builder
Quill.Game.Properties.CGarden_Builder = {}

---@class Quill.Game.Properties.CGarden_ExchangeTaskPick : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_ExchangeTaskPick
Quill.Game.Properties.CGarden_ExchangeTaskPick = {}

---@class Quill.Game.Properties.CGarden_GiftBox : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_GiftBox
Quill.Game.Properties.CGarden_GiftBox = {}

---@class Quill.Game.Properties.CGarden_Guest : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Guest
Quill.Game.Properties.CGarden_Guest = {}

---@class Quill.Game.Properties.CGarden_Hongbao : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Hongbao
Quill.Game.Properties.CGarden_Hongbao = {}

---@class Quill.Game.Properties.CGarden_HongbaoPick : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_HongbaoPick
Quill.Game.Properties.CGarden_HongbaoPick = {}

---@class Quill.Game.Properties.CGarden_Npc : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Npc
Quill.Game.Properties.CGarden_Npc = {}

---@class Quill.Game.Properties.CGarden_NpcPos : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_NpcPos
Quill.Game.Properties.CGarden_NpcPos = {}

---@class Quill.Game.Properties.CGarden_PatternPick : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_PatternPick
Quill.Game.Properties.CGarden_PatternPick = {}

---@class Quill.Game.Properties.CGarden_PlayerBlackList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_PlayerBlackList
Quill.Game.Properties.CGarden_PlayerBlackList = {}

---@class Quill.Game.Properties.CGarden_PlayerVisitorRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_PlayerVisitorRecord
Quill.Game.Properties.CGarden_PlayerVisitorRecord = {}

---@class Quill.Game.Properties.CGarden_RWSNpc : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_RWSNpc
Quill.Game.Properties.CGarden_RWSNpc = {}

---@class Quill.Game.Properties.CGarden_RewardPoolItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_RewardPoolItem
Quill.Game.Properties.CGarden_RewardPoolItem = {}

---@class Quill.Game.Properties.CGarden_SendFlowerRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_SendFlowerRecord
Quill.Game.Properties.CGarden_SendFlowerRecord = {}

---@class Quill.Game.Properties.CGarden_Sleeper : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Sleeper
Quill.Game.Properties.CGarden_Sleeper = {}

---@class Quill.Game.Properties.CGarden_StatueData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_StatueData
Quill.Game.Properties.CGarden_StatueData = {}

---@class Quill.Game.Properties.CGarden_Vehicle : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Vehicle
Quill.Game.Properties.CGarden_Vehicle = {}

---@class Quill.Game.Properties.CGarden_Worker : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGarden_Worker
Quill.Game.Properties.CGarden_Worker = {}

---@class Quill.Game.Properties.CGodArtifactWordsMap : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGodArtifactWordsMap
Quill.Game.Properties.CGodArtifactWordsMap = {}

---@class Quill.Game.Properties.CGuildBuildInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildBuildInfo
Quill.Game.Properties.CGuildBuildInfo = {}

---@class Quill.Game.Properties.CGuildCelebrationData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildCelebrationData
Quill.Game.Properties.CGuildCelebrationData = {}

---@class Quill.Game.Properties.CGuildCelebrationQueue : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildCelebrationQueue
Quill.Game.Properties.CGuildCelebrationQueue = {}

---@class Quill.Game.Properties.CGuildCelebrationRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildCelebrationRecord
Quill.Game.Properties.CGuildCelebrationRecord = {}

---@class Quill.Game.Properties.CGuildCreate : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildCreate
Quill.Game.Properties.CGuildCreate = {}

---@class Quill.Game.Properties.CGuildCustomScene : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildCustomScene
Quill.Game.Properties.CGuildCustomScene = {}

---@class Quill.Game.Properties.CGuildCustomSceneExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildCustomSceneExtraInfo
Quill.Game.Properties.CGuildCustomSceneExtraInfo = {}

---@class Quill.Game.Properties.CGuildDMDMRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildDMDMRecord
Quill.Game.Properties.CGuildDMDMRecord = {}

---@class Quill.Game.Properties.CGuildExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildExtraInfo
Quill.Game.Properties.CGuildExtraInfo = {}

---@class Quill.Game.Properties.CGuildHistoryContainner : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildHistoryContainner
Quill.Game.Properties.CGuildHistoryContainner = {}

---@class Quill.Game.Properties.CGuildHistoryInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildHistoryInfo
Quill.Game.Properties.CGuildHistoryInfo = {}

---@class Quill.Game.Properties.CGuildHistoryName : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildHistoryName
Quill.Game.Properties.CGuildHistoryName = {}

---@class Quill.Game.Properties.CGuildIdToRank : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildIdToRank
Quill.Game.Properties.CGuildIdToRank = {}

---@class Quill.Game.Properties.CGuildInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildInfo
Quill.Game.Properties.CGuildInfo = {}

---@class Quill.Game.Properties.CGuildMainInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMainInfo
Quill.Game.Properties.CGuildMainInfo = {}

---@class Quill.Game.Properties.CGuildMemberAdvanceInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberAdvanceInfo
Quill.Game.Properties.CGuildMemberAdvanceInfo = {}

---@class Quill.Game.Properties.CGuildMemberCelebrationData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberCelebrationData
Quill.Game.Properties.CGuildMemberCelebrationData = {}

---@class Quill.Game.Properties.CGuildMemberDyeingData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberDyeingData
Quill.Game.Properties.CGuildMemberDyeingData = {}

---@class Quill.Game.Properties.CGuildMemberGForceInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberGForceInfo
Quill.Game.Properties.CGuildMemberGForceInfo = {}

---@class Quill.Game.Properties.CGuildMemberGetEquipInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberGetEquipInfo
Quill.Game.Properties.CGuildMemberGetEquipInfo = {}

---@class Quill.Game.Properties.CGuildMemberInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberInfo
Quill.Game.Properties.CGuildMemberInfo = {}

---@class Quill.Game.Properties.CGuildMemberMainInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberMainInfo
Quill.Game.Properties.CGuildMemberMainInfo = {}

---@class Quill.Game.Properties.CGuildMemberTattooData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemberTattooData
Quill.Game.Properties.CGuildMemberTattooData = {}

---@class Quill.Game.Properties.CGuildMemeberExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMemeberExtraInfo
Quill.Game.Properties.CGuildMemeberExtraInfo = {}

---@class Quill.Game.Properties.CGuildMirraCBData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildMirraCBData
Quill.Game.Properties.CGuildMirraCBData = {}

---@class Quill.Game.Properties.CGuildPracticeInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildPracticeInfo
Quill.Game.Properties.CGuildPracticeInfo = {}

---@class Quill.Game.Properties.CGuildProductionInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildProductionInfo
Quill.Game.Properties.CGuildProductionInfo = {}

---@class Quill.Game.Properties.CGuildRQInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildRQInfo
Quill.Game.Properties.CGuildRQInfo = {}

---@class Quill.Game.Properties.CGuildRank : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildRank
Quill.Game.Properties.CGuildRank = {}

---@class Quill.Game.Properties.CGuildRelation : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildRelation
Quill.Game.Properties.CGuildRelation = {}

---@class Quill.Game.Properties.CGuildRelationExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildRelationExtraInfo
Quill.Game.Properties.CGuildRelationExtraInfo = {}

---@class Quill.Game.Properties.CGuildSceneBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildSceneBasicProp
Quill.Game.Properties.CGuildSceneBasicProp = {}

---@class Quill.Game.Properties.CGuildSceneDepotProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildSceneDepotProp
Quill.Game.Properties.CGuildSceneDepotProp = {}

---@class Quill.Game.Properties.CGuildSceneTmpProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildSceneTmpProp
Quill.Game.Properties.CGuildSceneTmpProp = {}

---@class Quill.Game.Properties.CGuildSceneUnitProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildSceneUnitProp
Quill.Game.Properties.CGuildSceneUnitProp = {}

---@class Quill.Game.Properties.CGuildScene_Building : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildScene_Building
Quill.Game.Properties.CGuildScene_Building = {}

---@class Quill.Game.Properties.CGuildScene_Decoration : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildScene_Decoration
Quill.Game.Properties.CGuildScene_Decoration = {}

---@class Quill.Game.Properties.CGuildSoloInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildSoloInfo
Quill.Game.Properties.CGuildSoloInfo = {}

---@class Quill.Game.Properties.CGuildStrongholdScoreData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildStrongholdScoreData
Quill.Game.Properties.CGuildStrongholdScoreData = {}

---@class Quill.Game.Properties.CGuildTangInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildTangInfo
Quill.Game.Properties.CGuildTangInfo = {}

---@class Quill.Game.Properties.CGuildTattooInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildTattooInfo
Quill.Game.Properties.CGuildTattooInfo = {}

---@class Quill.Game.Properties.CGuildUnit_ChildrenList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildUnit_ChildrenList
Quill.Game.Properties.CGuildUnit_ChildrenList = {}

---@class Quill.Game.Properties.CGuildWarBuildInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarBuildInfo
Quill.Game.Properties.CGuildWarBuildInfo = {}

---@class Quill.Game.Properties.CGuildWarExtraInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarExtraInfo
Quill.Game.Properties.CGuildWarExtraInfo = {}

---@class Quill.Game.Properties.CGuildWarFlagInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarFlagInfo
Quill.Game.Properties.CGuildWarFlagInfo = {}

---@class Quill.Game.Properties.CGuildWarHistoryContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarHistoryContainer
Quill.Game.Properties.CGuildWarHistoryContainer = {}

---@class Quill.Game.Properties.CGuildWarHistoryInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarHistoryInfo
Quill.Game.Properties.CGuildWarHistoryInfo = {}

---@class Quill.Game.Properties.CGuildWarInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarInfo
Quill.Game.Properties.CGuildWarInfo = {}

---@class Quill.Game.Properties.CGuildWarYZLInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWarYZLInfo
Quill.Game.Properties.CGuildWarYZLInfo = {}

---@class Quill.Game.Properties.CGuildWareHouseHistory : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWareHouseHistory
Quill.Game.Properties.CGuildWareHouseHistory = {}

---@class Quill.Game.Properties.CGuildWoodInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CGuildWoodInfo
Quill.Game.Properties.CGuildWoodInfo = {}

---@class Quill.Game.Properties.CHJHHistoryInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CHJHHistoryInfo
Quill.Game.Properties.CHJHHistoryInfo = {}

---@class Quill.Game.Properties.CHashMonitorData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CHashMonitorData
Quill.Game.Properties.CHashMonitorData = {}

---@class Quill.Game.Properties.CIMChatGroupBasic : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIMChatGroupBasic
Quill.Game.Properties.CIMChatGroupBasic = {}

---@class Quill.Game.Properties.CIMChatGroupItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIMChatGroupItem
Quill.Game.Properties.CIMChatGroupItem = {}

---@class Quill.Game.Properties.CIMChatGroupMember : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIMChatGroupMember
Quill.Game.Properties.CIMChatGroupMember = {}

---@class Quill.Game.Properties.CIMPlayerBasic : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIMPlayerBasic
Quill.Game.Properties.CIMPlayerBasic = {}

---@class Quill.Game.Properties.CIntelBeast : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeast
Quill.Game.Properties.CIntelBeast = {}

---@class Quill.Game.Properties.CIntelBeastApLibProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeastApLibProp
Quill.Game.Properties.CIntelBeastApLibProp = {}

---@class Quill.Game.Properties.CIntelBeastApList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeastApList
Quill.Game.Properties.CIntelBeastApList = {}

---@class Quill.Game.Properties.CIntelBeastAppearanceProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeastAppearanceProp
Quill.Game.Properties.CIntelBeastAppearanceProp = {}

---@class Quill.Game.Properties.CIntelBeastBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeastBasicProp
Quill.Game.Properties.CIntelBeastBasicProp = {}

---@class Quill.Game.Properties.CIntelBeastPlayProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeastPlayProp
Quill.Game.Properties.CIntelBeastPlayProp = {}

---@class Quill.Game.Properties.CIntelBeastSkill : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CIntelBeastSkill
Quill.Game.Properties.CIntelBeastSkill = {}

---@class Quill.Game.Properties.CItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CItem
Quill.Game.Properties.CItem = {}

---@class Quill.Game.Properties.CItemData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CItemData
Quill.Game.Properties.CItemData = {}

---@class Quill.Game.Properties.CJBActiveData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CJBActiveData
Quill.Game.Properties.CJBActiveData = {}

---@class Quill.Game.Properties.CJiangHuRoleAdv : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CJiangHuRoleAdv
Quill.Game.Properties.CJiangHuRoleAdv = {}

---@class Quill.Game.Properties.CJiangHuSanRen : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CJiangHuSanRen
Quill.Game.Properties.CJiangHuSanRen = {}

---@class Quill.Game.Properties.CJiebaiRecruitData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CJiebaiRecruitData
Quill.Game.Properties.CJiebaiRecruitData = {}

---@class Quill.Game.Properties.CLPTZAllRankMapping : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZAllRankMapping
Quill.Game.Properties.CLPTZAllRankMapping = {}

---@class Quill.Game.Properties.CLPTZFightHistory : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZFightHistory
Quill.Game.Properties.CLPTZFightHistory = {}

---@class Quill.Game.Properties.CLPTZFightHistoryAllPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZFightHistoryAllPlayer
Quill.Game.Properties.CLPTZFightHistoryAllPlayer = {}

---@class Quill.Game.Properties.CLPTZFightHistoryList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZFightHistoryList
Quill.Game.Properties.CLPTZFightHistoryList = {}

---@class Quill.Game.Properties.CLPTZPlayerAdvInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZPlayerAdvInfo
Quill.Game.Properties.CLPTZPlayerAdvInfo = {}

---@class Quill.Game.Properties.CLPTZPlayerAllData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZPlayerAllData
Quill.Game.Properties.CLPTZPlayerAllData = {}

---@class Quill.Game.Properties.CLPTZPlayerFightData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZPlayerFightData
Quill.Game.Properties.CLPTZPlayerFightData = {}

---@class Quill.Game.Properties.CLPTZPlayerInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZPlayerInfo
Quill.Game.Properties.CLPTZPlayerInfo = {}

---@class Quill.Game.Properties.CLPTZPlayerPool : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZPlayerPool
Quill.Game.Properties.CLPTZPlayerPool = {}

---@class Quill.Game.Properties.CLPTZPlayerPoolData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZPlayerPoolData
Quill.Game.Properties.CLPTZPlayerPoolData = {}

---@class Quill.Game.Properties.CLPTZRankMapping : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZRankMapping
Quill.Game.Properties.CLPTZRankMapping = {}

---@class Quill.Game.Properties.CLPTZShadowData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZShadowData
Quill.Game.Properties.CLPTZShadowData = {}

---@class Quill.Game.Properties.CLPTZWuChiStatus : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLPTZWuChiStatus
Quill.Game.Properties.CLPTZWuChiStatus = {}

---@class Quill.Game.Properties.CLaoYeHongBaoSingleData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLaoYeHongBaoSingleData
Quill.Game.Properties.CLaoYeHongBaoSingleData = {}

---@class Quill.Game.Properties.CLegoTmpInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLegoTmpInfo
Quill.Game.Properties.CLegoTmpInfo = {}

---@class Quill.Game.Properties.CLiangShanVoteInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLiangShanVoteInfo
Quill.Game.Properties.CLiangShanVoteInfo = {}

---@class Quill.Game.Properties.CLivingSkill : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLivingSkill
Quill.Game.Properties.CLivingSkill = {}

---@class Quill.Game.Properties.CLivingSkillRecipeData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CLivingSkillRecipeData
Quill.Game.Properties.CLivingSkillRecipeData = {}

---@class Quill.Game.Properties.CMailBasic : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMailBasic
Quill.Game.Properties.CMailBasic = {}

---@class Quill.Game.Properties.CMailText : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMailText
Quill.Game.Properties.CMailText = {}

---@class Quill.Game.Properties.CMarriageAchieve : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMarriageAchieve
Quill.Game.Properties.CMarriageAchieve = {}

---@class Quill.Game.Properties.CMarriageComment : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMarriageComment
Quill.Game.Properties.CMarriageComment = {}

---@class Quill.Game.Properties.CMarriageInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMarriageInfo
Quill.Game.Properties.CMarriageInfo = {}

---@class Quill.Game.Properties.CMarriageMemory : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMarriageMemory
Quill.Game.Properties.CMarriageMemory = {}

---@class Quill.Game.Properties.CMemberPermission : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMemberPermission
Quill.Game.Properties.CMemberPermission = {}

---@class Quill.Game.Properties.CMemberWoodInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMemberWoodInfo
Quill.Game.Properties.CMemberWoodInfo = {}

---@class Quill.Game.Properties.CMirraCBNode : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMirraCBNode
Quill.Game.Properties.CMirraCBNode = {}

---@class Quill.Game.Properties.CMultiBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiBasicProp
Quill.Game.Properties.CMultiBasicProp = {}

---@class Quill.Game.Properties.CMultiExtraProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiExtraProp
Quill.Game.Properties.CMultiExtraProp = {}

---@class Quill.Game.Properties.CMultiGarden : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGarden
Quill.Game.Properties.CMultiGarden = {}

---@class Quill.Game.Properties.CMultiGardenFishRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenFishRecord
Quill.Game.Properties.CMultiGardenFishRecord = {}

---@class Quill.Game.Properties.CMultiGardenHideGift : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenHideGift
Quill.Game.Properties.CMultiGardenHideGift = {}

---@class Quill.Game.Properties.CMultiGardenMember : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenMember
Quill.Game.Properties.CMultiGardenMember = {}

---@class Quill.Game.Properties.CMultiGardenPersonDepotData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenPersonDepotData
Quill.Game.Properties.CMultiGardenPersonDepotData = {}

---@class Quill.Game.Properties.CMultiGardenPet : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenPet
Quill.Game.Properties.CMultiGardenPet = {}

---@class Quill.Game.Properties.CMultiGardenPublicDepotData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenPublicDepotData
Quill.Game.Properties.CMultiGardenPublicDepotData = {}

---@class Quill.Game.Properties.CMultiGardenRewardPoolData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenRewardPoolData
Quill.Game.Properties.CMultiGardenRewardPoolData = {}

---@class Quill.Game.Properties.CMultiGardenShop : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenShop
Quill.Game.Properties.CMultiGardenShop = {}

---@class Quill.Game.Properties.CMultiGardenShopGood : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CMultiGardenShopGood
Quill.Game.Properties.CMultiGardenShopGood = {}

---@class Quill.Game.Properties.CNPCShopGoodBuyData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNPCShopGoodBuyData
Quill.Game.Properties.CNPCShopGoodBuyData = {}

---@class Quill.Game.Properties.CNewBorrowMoneyInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewBorrowMoneyInfo
Quill.Game.Properties.CNewBorrowMoneyInfo = {}

---@class Quill.Game.Properties.CNewGForceDailyAllData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewGForceDailyAllData
Quill.Game.Properties.CNewGForceDailyAllData = {}

---@class Quill.Game.Properties.CNewGForceDailyGuildData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewGForceDailyGuildData
Quill.Game.Properties.CNewGForceDailyGuildData = {}

---@class Quill.Game.Properties.CNewGForceDailyHistroyData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewGForceDailyHistroyData
Quill.Game.Properties.CNewGForceDailyHistroyData = {}

---@class Quill.Game.Properties.CNewGForceDailyNodeData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewGForceDailyNodeData
Quill.Game.Properties.CNewGForceDailyNodeData = {}

---@class Quill.Game.Properties.CNewGForceDailySceneData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewGForceDailySceneData
Quill.Game.Properties.CNewGForceDailySceneData = {}

---@class Quill.Game.Properties.CNewRaiseMoneyInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewRaiseMoneyInfo
Quill.Game.Properties.CNewRaiseMoneyInfo = {}

---@class Quill.Game.Properties.CNewVehicleDyeRegion : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNewVehicleDyeRegion
Quill.Game.Properties.CNewVehicleDyeRegion = {}

---@class Quill.Game.Properties.CNieLian : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNieLian
Quill.Game.Properties.CNieLian = {}

---@class Quill.Game.Properties.CNieLianArchive : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNieLianArchive
Quill.Game.Properties.CNieLianArchive = {}

---@class Quill.Game.Properties.CNpcShopGlobalLimitFlag : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CNpcShopGlobalLimitFlag
Quill.Game.Properties.CNpcShopGlobalLimitFlag = {}

---@class Quill.Game.Properties.COperationRecordData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.COperationRecordData
Quill.Game.Properties.COperationRecordData = {}

---@class Quill.Game.Properties.COperationRecordQueue : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.COperationRecordQueue
Quill.Game.Properties.COperationRecordQueue = {}

---@class Quill.Game.Properties.CPDHBContentData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPDHBContentData
Quill.Game.Properties.CPDHBContentData = {}

---@class Quill.Game.Properties.CPDHBOriginalRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPDHBOriginalRecord
Quill.Game.Properties.CPDHBOriginalRecord = {}

---@class Quill.Game.Properties.CPDHBPlayerData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPDHBPlayerData
Quill.Game.Properties.CPDHBPlayerData = {}

---@class Quill.Game.Properties.CPDHBRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPDHBRecord
Quill.Game.Properties.CPDHBRecord = {}

---@class Quill.Game.Properties.CPark : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPark
Quill.Game.Properties.CPark = {}

---@class Quill.Game.Properties.CParkBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkBasicProp
Quill.Game.Properties.CParkBasicProp = {}

---@class Quill.Game.Properties.CParkBlockData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkBlockData
Quill.Game.Properties.CParkBlockData = {}

---@class Quill.Game.Properties.CParkBlockProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkBlockProp
Quill.Game.Properties.CParkBlockProp = {}

---@class Quill.Game.Properties.CParkEnvironmentProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkEnvironmentProp
Quill.Game.Properties.CParkEnvironmentProp = {}

---@class Quill.Game.Properties.CParkNotebook : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkNotebook
Quill.Game.Properties.CParkNotebook = {}

---@class Quill.Game.Properties.CParkTreeBuffList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkTreeBuffList
Quill.Game.Properties.CParkTreeBuffList = {}

---@class Quill.Game.Properties.CParkUnitProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkUnitProp
Quill.Game.Properties.CParkUnitProp = {}

---@class Quill.Game.Properties.CParkUnit_Tree : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkUnit_Tree
Quill.Game.Properties.CParkUnit_Tree = {}

---@class Quill.Game.Properties.CParkUnit_Wall : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkUnit_Wall
Quill.Game.Properties.CParkUnit_Wall = {}

---@class Quill.Game.Properties.CParkWeather : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CParkWeather
Quill.Game.Properties.CParkWeather = {}

---@class Quill.Game.Properties.CPet : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPet
Quill.Game.Properties.CPet = {}

---@class Quill.Game.Properties.CPetData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPetData
Quill.Game.Properties.CPetData = {}

---@class Quill.Game.Properties.CPhysicsObjectStatus : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPhysicsObjectStatus
Quill.Game.Properties.CPhysicsObjectStatus = {}

---@class Quill.Game.Properties.CPiaoLiuPing : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPiaoLiuPing
Quill.Game.Properties.CPiaoLiuPing = {}

---@class Quill.Game.Properties.CPlayFieldAutoChess : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayFieldAutoChess
Quill.Game.Properties.CPlayFieldAutoChess = {}

---@class Quill.Game.Properties.CPlayFieldGuoKu : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayFieldGuoKu
Quill.Game.Properties.CPlayFieldGuoKu = {}

---@class Quill.Game.Properties.CPlayFieldQiYu : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayFieldQiYu
Quill.Game.Properties.CPlayFieldQiYu = {}

---@class Quill.Game.Properties.CPlayFieldTask : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayFieldTask
Quill.Game.Properties.CPlayFieldTask = {}

---@class Quill.Game.Properties.CPlayRefineField : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayRefineField
Quill.Game.Properties.CPlayRefineField = {}

---@class Quill.Game.Properties.CPlayerClubData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerClubData
Quill.Game.Properties.CPlayerClubData = {}

---@class Quill.Game.Properties.CPlayerIdToRank : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerIdToRank
Quill.Game.Properties.CPlayerIdToRank = {}

---@class Quill.Game.Properties.CPlayerRank : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerRank
Quill.Game.Properties.CPlayerRank = {}

---@class Quill.Game.Properties.CPlayerRankWithBase : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerRankWithBase
Quill.Game.Properties.CPlayerRankWithBase = {}

---@class Quill.Game.Properties.CPlayerRankWithDetail : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerRankWithDetail
Quill.Game.Properties.CPlayerRankWithDetail = {}

---@class Quill.Game.Properties.CPlayerScoreContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerScoreContainer
Quill.Game.Properties.CPlayerScoreContainer = {}

---@class Quill.Game.Properties.CPlayerScoreInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerScoreInfo
Quill.Game.Properties.CPlayerScoreInfo = {}

---@class Quill.Game.Properties.CPlayerShopCreditInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerShopCreditInfo
Quill.Game.Properties.CPlayerShopCreditInfo = {}

---@class Quill.Game.Properties.CPlayerShopInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerShopInfo
Quill.Game.Properties.CPlayerShopInfo = {}

---@class Quill.Game.Properties.CPlayerShopInfoAdvance : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerShopInfoAdvance
Quill.Game.Properties.CPlayerShopInfoAdvance = {}

---@class Quill.Game.Properties.CPlayerShopInfoBasic : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerShopInfoBasic
Quill.Game.Properties.CPlayerShopInfoBasic = {}

---@class Quill.Game.Properties.CPlayerShopTradeRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerShopTradeRecord
Quill.Game.Properties.CPlayerShopTradeRecord = {}

---@class Quill.Game.Properties.CPlayerShopTradeStat : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerShopTradeStat
Quill.Game.Properties.CPlayerShopTradeStat = {}

---@class Quill.Game.Properties.CPlayerSpeVendInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerSpeVendInfo
Quill.Game.Properties.CPlayerSpeVendInfo = {}

---@class Quill.Game.Properties.CPlayerStatueData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPlayerStatueData
Quill.Game.Properties.CPlayerStatueData = {}

---@class Quill.Game.Properties.CPracticeData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPracticeData
Quill.Game.Properties.CPracticeData = {}

---@class Quill.Game.Properties.CProduction : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CProduction
Quill.Game.Properties.CProduction = {}

---@class Quill.Game.Properties.CPropertyAccountShareData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyAccountShareData
Quill.Game.Properties.CPropertyAccountShareData = {}

---@class Quill.Game.Properties.CPropertyAchieve : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyAchieve
Quill.Game.Properties.CPropertyAchieve = {}

---@class Quill.Game.Properties.CPropertyAdjustableAttachment : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyAdjustableAttachment
Quill.Game.Properties.CPropertyAdjustableAttachment = {}

---@class Quill.Game.Properties.CPropertyAppearance_NonPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyAppearance_NonPlayer
Quill.Game.Properties.CPropertyAppearance_NonPlayer = {}

---@class Quill.Game.Properties.CPropertyAppearance_Player : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyAppearance_Player
Quill.Game.Properties.CPropertyAppearance_Player = {}

---@class Quill.Game.Properties.CPropertyBasic_NonPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasic_NonPlayer
Quill.Game.Properties.CPropertyBasic_NonPlayer = {}

---@class Quill.Game.Properties.CPropertyBasic_Player : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasic_Player
Quill.Game.Properties.CPropertyBasic_Player = {}

---@class Quill.Game.Properties.CPropertyBasictest : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasictest
Quill.Game.Properties.CPropertyBasictest = {}

---@class Quill.Game.Properties.CPropertyBasictestNest : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasictestNest
Quill.Game.Properties.CPropertyBasictestNest = {}

---@class Quill.Game.Properties.CPropertyBasictestNestTestSync : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasictestNestTestSync
Quill.Game.Properties.CPropertyBasictestNestTestSync = {}

---@class Quill.Game.Properties.CPropertyBasictestNest_Deleted : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasictestNest_Deleted
Quill.Game.Properties.CPropertyBasictestNest_Deleted = {}

---@class Quill.Game.Properties.CPropertyBasictestNest_New : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasictestNest_New
Quill.Game.Properties.CPropertyBasictestNest_New = {}

---@class Quill.Game.Properties.CPropertyBasictest_Deleted : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyBasictest_Deleted
Quill.Game.Properties.CPropertyBasictest_Deleted = {}

---@class Quill.Game.Properties.CPropertyCooldown : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyCooldown
Quill.Game.Properties.CPropertyCooldown = {}

---@class Quill.Game.Properties.CPropertyFashionClothes : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyFashionClothes
Quill.Game.Properties.CPropertyFashionClothes = {}

---@class Quill.Game.Properties.CPropertyFashionParams : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyFashionParams
Quill.Game.Properties.CPropertyFashionParams = {}

---@class Quill.Game.Properties.CPropertyFight : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyFight
Quill.Game.Properties.CPropertyFight = {}

---@class Quill.Game.Properties.CPropertyFightSaveValue : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyFightSaveValue
Quill.Game.Properties.CPropertyFightSaveValue = {}

---@class Quill.Game.Properties.CPropertyGameTime : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyGameTime
Quill.Game.Properties.CPropertyGameTime = {}

---@class Quill.Game.Properties.CPropertyGuild : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyGuild
Quill.Game.Properties.CPropertyGuild = {}

---@class Quill.Game.Properties.CPropertyGuildWareHouse : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyGuildWareHouse
Quill.Game.Properties.CPropertyGuildWareHouse = {}

---@class Quill.Game.Properties.CPropertyIM : Quill.Game.Properties.PropertySerializable
---@field GetChatGroupItem (fun(self, arg1: Quill.Game.Properties.VARBINARY): Quill.Game.Properties.CIMChatGroupItem|nil|fun(self, arg1: string): Quill.Game.Properties.CIMChatGroupItem|nil)
---@field GetIMPlayerItem (fun(self, arg1: integer): Quill.Game.Properties.CCppIMPlayerItem|nil|fun(self, arg1: number): Quill.Game.Properties.CCppIMPlayerItem|nil)
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyIM
Quill.Game.Properties.CPropertyIM = {}

---@class Quill.Game.Properties.CPropertyIMFake : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyIMFake
Quill.Game.Properties.CPropertyIMFake = {}

---@class Quill.Game.Properties.CPropertyItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyItem
Quill.Game.Properties.CPropertyItem = {}

---@class Quill.Game.Properties.CPropertyJiangHuRole : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyJiangHuRole
Quill.Game.Properties.CPropertyJiangHuRole = {}

---@class Quill.Game.Properties.CPropertyMail : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyMail
Quill.Game.Properties.CPropertyMail = {}

---@class Quill.Game.Properties.CPropertyMemVar : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyMemVar
Quill.Game.Properties.CPropertyMemVar = {}

---@class Quill.Game.Properties.CPropertyNieTouFa : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyNieTouFa
Quill.Game.Properties.CPropertyNieTouFa = {}

---@class Quill.Game.Properties.CPropertyPK : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyPK
Quill.Game.Properties.CPropertyPK = {}

---@class Quill.Game.Properties.CPropertyPlay : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyPlay
Quill.Game.Properties.CPropertyPlay = {}

---@class Quill.Game.Properties.CPropertyProduction : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyProduction
Quill.Game.Properties.CPropertyProduction = {}

---@class Quill.Game.Properties.CPropertyRaiseFashionClothes : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyRaiseFashionClothes
Quill.Game.Properties.CPropertyRaiseFashionClothes = {}

---@class Quill.Game.Properties.CPropertyRefineExtra : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyRefineExtra
Quill.Game.Properties.CPropertyRefineExtra = {}

---@class Quill.Game.Properties.CPropertyServant : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyServant
Quill.Game.Properties.CPropertyServant = {}

---@class Quill.Game.Properties.CPropertySetting : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertySetting
Quill.Game.Properties.CPropertySetting = {}

---@class Quill.Game.Properties.CPropertySkill : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertySkill
Quill.Game.Properties.CPropertySkill = {}

---@class Quill.Game.Properties.CPropertyStatus : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyStatus
Quill.Game.Properties.CPropertyStatus = {}

---@class Quill.Game.Properties.CPropertySubpartStyle : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertySubpartStyle
Quill.Game.Properties.CPropertySubpartStyle = {}

---@class Quill.Game.Properties.CPropertySync_NonPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertySync_NonPlayer
Quill.Game.Properties.CPropertySync_NonPlayer = {}

---@class Quill.Game.Properties.CPropertySync_Player : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertySync_Player
Quill.Game.Properties.CPropertySync_Player = {}

---@class Quill.Game.Properties.CPropertyTemp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyTemp
Quill.Game.Properties.CPropertyTemp = {}

---@class Quill.Game.Properties.CPropertyVend : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyVend
Quill.Game.Properties.CPropertyVend = {}

---@class Quill.Game.Properties.CPropertyWareHouse : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyWareHouse
Quill.Game.Properties.CPropertyWareHouse = {}

---@class Quill.Game.Properties.CPropertyXiaZhong : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyXiaZhong
Quill.Game.Properties.CPropertyXiaZhong = {}

---@class Quill.Game.Properties.CPropertyZhuiHun : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CPropertyZhuiHun
Quill.Game.Properties.CPropertyZhuiHun = {}

---@class Quill.Game.Properties.CQiXiGiftInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CQiXiGiftInfo
Quill.Game.Properties.CQiXiGiftInfo = {}

---@class Quill.Game.Properties.CQiXiGiftScoreInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CQiXiGiftScoreInfo
Quill.Game.Properties.CQiXiGiftScoreInfo = {}

---@class Quill.Game.Properties.CQiuGouBillInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CQiuGouBillInfo
Quill.Game.Properties.CQiuGouBillInfo = {}

---@class Quill.Game.Properties.CQiuGouBillItem : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CQiuGouBillItem
Quill.Game.Properties.CQiuGouBillItem = {}

---@class Quill.Game.Properties.CQiuGouVendGood : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CQiuGouVendGood
Quill.Game.Properties.CQiuGouVendGood = {}

---@class Quill.Game.Properties.CQuerySyncHpDataStruct : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CQuerySyncHpDataStruct
Quill.Game.Properties.CQuerySyncHpDataStruct = {}

---@class Quill.Game.Properties.CRREvent : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRREvent
Quill.Game.Properties.CRREvent = {}

---@class Quill.Game.Properties.CRREventTable : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRREventTable
Quill.Game.Properties.CRREventTable = {}

---@class Quill.Game.Properties.CRRObjData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRRObjData
Quill.Game.Properties.CRRObjData = {}

---@class Quill.Game.Properties.CRRParabolicCompressData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRRParabolicCompressData
Quill.Game.Properties.CRRParabolicCompressData = {}

---@class Quill.Game.Properties.CRRStatusChange : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRRStatusChange
Quill.Game.Properties.CRRStatusChange = {}

---@class Quill.Game.Properties.CRRStatusTable : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRRStatusTable
Quill.Game.Properties.CRRStatusTable = {}

---@class Quill.Game.Properties.CRRTimeLine : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRRTimeLine
Quill.Game.Properties.CRRTimeLine = {}

---@class Quill.Game.Properties.CRRTrack : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRRTrack
Quill.Game.Properties.CRRTrack = {}

---@class Quill.Game.Properties.CRaise : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaise
Quill.Game.Properties.CRaise = {}

---@class Quill.Game.Properties.CRaiseBaby : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaiseBaby
Quill.Game.Properties.CRaiseBaby = {}

---@class Quill.Game.Properties.CRaiseBabyBasicProp : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaiseBabyBasicProp
Quill.Game.Properties.CRaiseBabyBasicProp = {}

---@class Quill.Game.Properties.CRaiseBabyRelation : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaiseBabyRelation
Quill.Game.Properties.CRaiseBabyRelation = {}

---@class Quill.Game.Properties.CRaiseMoneyInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaiseMoneyInfo
Quill.Game.Properties.CRaiseMoneyInfo = {}

---@class Quill.Game.Properties.CRaiseParent : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaiseParent
Quill.Game.Properties.CRaiseParent = {}

---@class Quill.Game.Properties.CRaisePlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRaisePlayer
Quill.Game.Properties.CRaisePlayer = {}

---@class Quill.Game.Properties.CRankEquipment : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRankEquipment
Quill.Game.Properties.CRankEquipment = {}

---@class Quill.Game.Properties.CRankGulidBase : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRankGulidBase
Quill.Game.Properties.CRankGulidBase = {}

---@class Quill.Game.Properties.CRankPlayerBase : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRankPlayerBase
Quill.Game.Properties.CRankPlayerBase = {}

---@class Quill.Game.Properties.CRankRewardInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRankRewardInfo
Quill.Game.Properties.CRankRewardInfo = {}

---@class Quill.Game.Properties.CReferralBasicData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CReferralBasicData
Quill.Game.Properties.CReferralBasicData = {}

---@class Quill.Game.Properties.CReferralData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CReferralData
Quill.Game.Properties.CReferralData = {}

---@class Quill.Game.Properties.CRefiningTargetInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRefiningTargetInfo
Quill.Game.Properties.CRefiningTargetInfo = {}

---@class Quill.Game.Properties.CRelaxAutoChatInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRelaxAutoChatInfo
Quill.Game.Properties.CRelaxAutoChatInfo = {}

---@class Quill.Game.Properties.CRepeatTaskInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRepeatTaskInfo
Quill.Game.Properties.CRepeatTaskInfo = {}

---@class Quill.Game.Properties.CRewardTbl : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRewardTbl
Quill.Game.Properties.CRewardTbl = {}

---@class Quill.Game.Properties.CRougeLikeCell : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRougeLikeCell
Quill.Game.Properties.CRougeLikeCell = {}

---@class Quill.Game.Properties.CRougeLikeCellGame : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CRougeLikeCellGame
Quill.Game.Properties.CRougeLikeCellGame = {}

---@class Quill.Game.Properties.CSJDR_OffLineData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSJDR_OffLineData
Quill.Game.Properties.CSJDR_OffLineData = {}

---@class Quill.Game.Properties.CSavedFashionDye : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSavedFashionDye
Quill.Game.Properties.CSavedFashionDye = {}

---@class Quill.Game.Properties.CSavedNieLian : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSavedNieLian
Quill.Game.Properties.CSavedNieLian = {}

---@class Quill.Game.Properties.CSavedNieTouFa : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSavedNieTouFa
Quill.Game.Properties.CSavedNieTouFa = {}

---@class Quill.Game.Properties.CSeaWorldSYW : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSeaWorldSYW
Quill.Game.Properties.CSeaWorldSYW = {}

---@class Quill.Game.Properties.CSeasonData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSeasonData
Quill.Game.Properties.CSeasonData = {}

---@class Quill.Game.Properties.CSeasonJourneyData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSeasonJourneyData
Quill.Game.Properties.CSeasonJourneyData = {}

---@class Quill.Game.Properties.CSecretLoveData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSecretLoveData
Quill.Game.Properties.CSecretLoveData = {}

---@class Quill.Game.Properties.CServantData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CServantData
Quill.Game.Properties.CServantData = {}

---@class Quill.Game.Properties.CServantZiZhiData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CServantZiZhiData
Quill.Game.Properties.CServantZiZhiData = {}

---@class Quill.Game.Properties.CServerSealData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CServerSealData
Quill.Game.Properties.CServerSealData = {}

---@class Quill.Game.Properties.CSettingContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSettingContainer
Quill.Game.Properties.CSettingContainer = {}

---@class Quill.Game.Properties.CShareDataContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CShareDataContainer
Quill.Game.Properties.CShareDataContainer = {}

---@class Quill.Game.Properties.CSheepTilesTeamData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSheepTilesTeamData
Quill.Game.Properties.CSheepTilesTeamData = {}

---@class Quill.Game.Properties.CShiTuChuShiData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CShiTuChuShiData
Quill.Game.Properties.CShiTuChuShiData = {}

---@class Quill.Game.Properties.CShiTuTuiJianData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CShiTuTuiJianData
Quill.Game.Properties.CShiTuTuiJianData = {}

---@class Quill.Game.Properties.CShouYeShuData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CShouYeShuData
Quill.Game.Properties.CShouYeShuData = {}

---@class Quill.Game.Properties.CSpeVendAdvInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSpeVendAdvInfo
Quill.Game.Properties.CSpeVendAdvInfo = {}

---@class Quill.Game.Properties.CSpeVendBasicInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSpeVendBasicInfo
Quill.Game.Properties.CSpeVendBasicInfo = {}

---@class Quill.Game.Properties.CSpeVendGoodSell : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSpeVendGoodSell
Quill.Game.Properties.CSpeVendGoodSell = {}

---@class Quill.Game.Properties.CStPlayerBasicData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CStPlayerBasicData
Quill.Game.Properties.CStPlayerBasicData = {}

---@class Quill.Game.Properties.CStatueDataContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CStatueDataContainer
Quill.Game.Properties.CStatueDataContainer = {}

---@class Quill.Game.Properties.CStatueDataGroup : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CStatueDataGroup
Quill.Game.Properties.CStatueDataGroup = {}

---@class Quill.Game.Properties.CStatus : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CStatus
Quill.Game.Properties.CStatus = {}

---@class Quill.Game.Properties.CStrUniqueIdRank : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CStrUniqueIdRank
Quill.Game.Properties.CStrUniqueIdRank = {}

---@class Quill.Game.Properties.CStrUniqueIdToRank : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CStrUniqueIdToRank
Quill.Game.Properties.CStrUniqueIdToRank = {}

---@class Quill.Game.Properties.CSwitchField : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CSwitchField
Quill.Game.Properties.CSwitchField = {}

---@class Quill.Game.Properties.CTagInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTagInfo
Quill.Game.Properties.CTagInfo = {}

---@class Quill.Game.Properties.CTalent : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTalent
Quill.Game.Properties.CTalent = {}

---@class Quill.Game.Properties.CTalent2 : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTalent2
Quill.Game.Properties.CTalent2 = {}

---@class Quill.Game.Properties.CTalent2LegendSlot : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTalent2LegendSlot
Quill.Game.Properties.CTalent2LegendSlot = {}

---@class Quill.Game.Properties.CTalent2Slot : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTalent2Slot
Quill.Game.Properties.CTalent2Slot = {}

---@class Quill.Game.Properties.CTalentPage : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTalentPage
Quill.Game.Properties.CTalentPage = {}

---@class Quill.Game.Properties.CTalentSlot : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTalentSlot
Quill.Game.Properties.CTalentSlot = {}

---@class Quill.Game.Properties.CTattooDataContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTattooDataContainer
Quill.Game.Properties.CTattooDataContainer = {}

---@class Quill.Game.Properties.CTeamActivityMember : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTeamActivityMember
Quill.Game.Properties.CTeamActivityMember = {}

---@class Quill.Game.Properties.CTeamActivityTeam : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTeamActivityTeam
Quill.Game.Properties.CTeamActivityTeam = {}

---@class Quill.Game.Properties.CTempFeatData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTempFeatData
Quill.Game.Properties.CTempFeatData = {}

---@class Quill.Game.Properties.CTextIdsInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTextIdsInfo
Quill.Game.Properties.CTextIdsInfo = {}

---@class Quill.Game.Properties.CThemeServer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CThemeServer
Quill.Game.Properties.CThemeServer = {}

---@class Quill.Game.Properties.CThemeServerTask : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CThemeServerTask
Quill.Game.Properties.CThemeServerTask = {}

---@class Quill.Game.Properties.CThrowMoneyBucket : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CThrowMoneyBucket
Quill.Game.Properties.CThrowMoneyBucket = {}

---@class Quill.Game.Properties.CThrowMoneyBucketList : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CThrowMoneyBucketList
Quill.Game.Properties.CThrowMoneyBucketList = {}

---@class Quill.Game.Properties.CThrowMoneyPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CThrowMoneyPlayer
Quill.Game.Properties.CThrowMoneyPlayer = {}

---@class Quill.Game.Properties.CTransSexInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTransSexInfo
Quill.Game.Properties.CTransSexInfo = {}

---@class Quill.Game.Properties.CTransferServerRelationInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTransferServerRelationInfo
Quill.Game.Properties.CTransferServerRelationInfo = {}

---@class Quill.Game.Properties.CTrieNode : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CTrieNode
Quill.Game.Properties.CTrieNode = {}

---@class Quill.Game.Properties.CVehicle : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicle
Quill.Game.Properties.CVehicle = {}

---@class Quill.Game.Properties.CVehicleData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleData
Quill.Game.Properties.CVehicleData = {}

---@class Quill.Game.Properties.CVehicleDyeCase : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleDyeCase
Quill.Game.Properties.CVehicleDyeCase = {}

---@class Quill.Game.Properties.CVehicleDyeData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleDyeData
Quill.Game.Properties.CVehicleDyeData = {}

---@class Quill.Game.Properties.CVehicleDyeGradColor : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleDyeGradColor
Quill.Game.Properties.CVehicleDyeGradColor = {}

---@class Quill.Game.Properties.CVehicleDyeHSV : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleDyeHSV
Quill.Game.Properties.CVehicleDyeHSV = {}

---@class Quill.Game.Properties.CVehicleDyeRegion : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleDyeRegion
Quill.Game.Properties.CVehicleDyeRegion = {}

---@class Quill.Game.Properties.CVehiclePinch : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehiclePinch
Quill.Game.Properties.CVehiclePinch = {}

---@class Quill.Game.Properties.CVehicleShareData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVehicleShareData
Quill.Game.Properties.CVehicleShareData = {}

---@class Quill.Game.Properties.CVendGood : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVendGood
Quill.Game.Properties.CVendGood = {}

---@class Quill.Game.Properties.CVipScenePublicVideoContainer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVipScenePublicVideoContainer
Quill.Game.Properties.CVipScenePublicVideoContainer = {}

---@class Quill.Game.Properties.CVipScenePublicVideoData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVipScenePublicVideoData
Quill.Game.Properties.CVipScenePublicVideoData = {}

---@class Quill.Game.Properties.CVotePlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVotePlayer
Quill.Game.Properties.CVotePlayer = {}

---@class Quill.Game.Properties.CVoteRound : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CVoteRound
Quill.Game.Properties.CVoteRound = {}

---@class Quill.Game.Properties.CWorldBossPlay : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CWorldBossPlay
Quill.Game.Properties.CWorldBossPlay = {}

---@class Quill.Game.Properties.CWuXiaQiYuData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CWuXiaQiYuData
Quill.Game.Properties.CWuXiaQiYuData = {}

---@class Quill.Game.Properties.CXZWAMPlayerDailyData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CXZWAMPlayerDailyData
Quill.Game.Properties.CXZWAMPlayerDailyData = {}

---@class Quill.Game.Properties.CXZWAMPlayerDailyRetData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CXZWAMPlayerDailyRetData
Quill.Game.Properties.CXZWAMPlayerDailyRetData = {}

---@class Quill.Game.Properties.CXZWAMPlayerData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CXZWAMPlayerData
Quill.Game.Properties.CXZWAMPlayerData = {}

---@class Quill.Game.Properties.CYuanZhengTaskInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CYuanZhengTaskInfo
Quill.Game.Properties.CYuanZhengTaskInfo = {}

---@class Quill.Game.Properties.CZhanGongData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CZhanGongData
Quill.Game.Properties.CZhanGongData = {}

---@class Quill.Game.Properties.CZhaoHuaXiShiInfo : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CZhaoHuaXiShiInfo
Quill.Game.Properties.CZhaoHuaXiShiInfo = {}

---@class Quill.Game.Properties.CZhuXianTaskDelayRewardData : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CZhuXianTaskDelayRewardData
Quill.Game.Properties.CZhuXianTaskDelayRewardData = {}

---@class Quill.Game.Properties.CZhuiHunPlayer : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CZhuiHunPlayer
Quill.Game.Properties.CZhuiHunPlayer = {}

---@class Quill.Game.Properties.CZhuiHunRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CZhuiHunRecord
Quill.Game.Properties.CZhuiHunRecord = {}

---@class Quill.Game.Properties.CZhuiHunShowRecord : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.CZhuiHunShowRecord
Quill.Game.Properties.CZhuiHunShowRecord = {}

---@class Quill.Game.Properties.Ctest : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.Ctest
Quill.Game.Properties.Ctest = {}

---@class Quill.Game.Properties.Ctest1 : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.Ctest1
Quill.Game.Properties.Ctest1 = {}

---@class Quill.Game.Properties.Ctest2 : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.Ctest2
Quill.Game.Properties.Ctest2 = {}

---@class Quill.Game.Properties.Ctest3 : Quill.Game.Properties.PropertySerializable
---@field GetPropertyFieldInfos fun(): Quill.Game.Properties.PropertyFieldInfo[]
---@overload fun(): Quill.Game.Properties.Ctest3
Quill.Game.Properties.Ctest3 = {}

---@class Quill.Game.Properties.EnumVarType
---@field VAR_TYPE_NIL integer
---@field VAR_TYPE_DOUBLE integer
---@field VAR_TYPE_VARBINARY integer
---@field VAR_TYPE_MAP integer
---@field VAR_TYPE_OPT_ZERO integer
---@field VAR_TYPE_OPT_INT64 integer
---@field VAR_TYPE_USERDATA integer
Quill.Game.Properties.EnumVarType = {}

---@class Quill.Game.Properties.EnumVarTypeMapKeyType
---@field VAR_TYPE_MAP_KEY_INT64 integer
---@field VAR_TYPE_MAP_KEY_DOUBLE integer
---@field VAR_TYPE_MAP_KEY_STRING integer
---@field VAR_TYPE_MAP_KEY_VARTYPE integer
Quill.Game.Properties.EnumVarTypeMapKeyType = {}

---@class Quill.Game.Properties.FieldAccessor
---@field Name string
Quill.Game.Properties.FieldAccessor = {}

---@class Quill.Game.Properties.IUnserializable
---@field LoadFromString fun(self, arg1: table): boolean
Quill.Game.Properties.IUnserializable = {}

---@class Quill.Game.Properties.PropertiesRegister
---@field RegisterProperties fun()
Quill.Game.Properties.PropertiesRegister = {}

---@class Quill.Game.Properties.PropertiesSerializeUtil
---@field ConsumeArray fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field ConsumeBytes fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field ConsumeFixed64 fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field ConsumeMap fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field ConsumeObject fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field ConsumeOneData fun(arg1: integer, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field ConsumeVarint fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field DoubleToInt64 fun(arg1: number): integer
---@field ERR_BUFFER_OVERRUN integer
---@field ERR_FIELD_TYPE_MISMATCH integer
---@field ERR_INPUTBUFFER_OVERRUN integer
---@field ERR_MALFORMED_DATA integer
---@field ERR_TOOMANY_FIELDS integer
---@field Int64ToDouble fun(arg1: integer): number
---@field PROPERTIES_SERIALIZABLE_EXTEND_TYPE_MASK integer
---@field PROPERTIES_SERIALIZABLE_EXTEND_TYPE_NBITS integer
---@field PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE integer
---@field PROPERTIES_SERIALIZABLE_OBJECT_LEN_MASK integer
---@field PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE integer
---@field PROPERTIES_SERIALIZABLE_OBJECT_MAX_LEN integer
---@field PROPERTIES_SERIALIZABLE_TYPE_ARRAY integer
---@field PROPERTIES_SERIALIZABLE_TYPE_BYTES integer
---@field PROPERTIES_SERIALIZABLE_TYPE_EMPTY integer
---@field PROPERTIES_SERIALIZABLE_TYPE_EXTEND integer
---@field PROPERTIES_SERIALIZABLE_TYPE_FIXED64 integer
---@field PROPERTIES_SERIALIZABLE_TYPE_MAP integer
---@field PROPERTIES_SERIALIZABLE_TYPE_MASK integer
---@field PROPERTIES_SERIALIZABLE_TYPE_NBITS integer
---@field PROPERTIES_SERIALIZABLE_TYPE_OBJECT integer
---@field PROPERTIES_SERIALIZABLE_TYPE_VARINT integer
---@field READ_ARRAY_META fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field READ_BYTES_CHAR fun(arg1: Quill.ByteBuffer, arg2: integer, arg3: table, arg4: integer, arg5: integer): integer, table, table
---@field READ_BYTES_LENGTH fun(arg1: table, arg2: integer, arg3: integer): integer, integer, table
---@field READ_EXTEND_ID fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field READ_ID fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field READ_MAP_META fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field ReadBITSET fun(arg1: Quill.Game.Properties.BITSET, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field ReadBytes fun(arg1: Quill.ByteBuffer, arg2: integer, arg3: table, arg4: integer, arg5: integer): integer, integer, table
---@field ReadDouble fun(arg1: table, arg2: integer, arg3: integer): integer, number, table
---@field ReadObjectSize fun(arg1: table, arg2: integer, arg3: integer): integer, integer, table
---@field ReadS32 fun(arg1: table, arg2: integer, arg3: integer): integer, integer, table
---@field ReadS64 fun(arg1: table, arg2: integer, arg3: integer): integer, integer, table
---@field ReadString fun(arg1: table, arg2: integer, arg3: integer): integer, string|nil, table
---@field ReadU32 fun(arg1: table, arg2: integer, arg3: integer): integer, integer, table
---@field ReadU64 fun(arg1: table, arg2: integer, arg3: integer): integer, integer, table
---@field ReadVARBINARY fun(arg1: Quill.Game.Properties.VARBINARY, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field ReadVarint32Fallback fun(arg1: table, arg2: integer, arg3: integer): integer, integer
---@field ReadVarint64Fallback fun(arg1: table, arg2: integer, arg3: integer): integer, integer
---@field ReadVarint64Slow fun(arg1: table, arg2: integer, arg3: integer): integer, integer
---@field WRITE_ARRAY_META fun(arg1: integer, arg2: integer, arg3: Quill.ByteBuffer, arg4: integer, arg5: integer): integer, table
---@field WRITE_ID fun(arg1: integer, arg2: integer, arg3: Quill.ByteBuffer, arg4: integer, arg5: integer): integer, table
---@field WRITE_MAP_META fun(arg1: integer, arg2: integer, arg3: integer, arg4: Quill.ByteBuffer, arg5: integer, arg6: integer): integer, table
---@field WriteBITSET fun(arg1: Quill.Game.Properties.BITSET, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field WriteBytes (fun(arg1: string, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table|fun(arg1: table, arg2: integer, arg3: Quill.ByteBuffer, arg4: integer, arg5: integer): integer, table|fun(arg1: Quill.Game.Properties.VARBINARY, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table)
---@field WriteDouble fun(arg1: number, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field WriteObjectSize fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer): integer, integer
---@field WriteS32 fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field WriteS64 fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field WriteU32 fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field WriteU64 fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
Quill.Game.Properties.PropertiesSerializeUtil = {}

---@class Quill.Game.Properties.PropertiesSerializer
---@field LoadFromString fun(arg1: Quill.Game.Properties.PropertySerializable, arg2: table): integer
---@field LoadFromStringInternal fun(arg1: Quill.Game.Properties.PropertySerializable, arg2: table, arg3: integer, arg4: integer): integer
---@field ReadField fun(arg1: table, arg2: table, arg3: integer, arg4: integer): integer, any, table
---@field ReadMap (fun(arg1: Quill.Game.Properties.PropertySerializable, arg2: integer, arg3: table): integer|fun(arg1: table, arg2: table, arg3: table): userdata|nil)
---@field RegisterProperty fun(arg1: any, arg2: Quill.Game.Properties.PropertyFieldInfo[])
---@field SaveToString fun(arg1: Quill.Game.Properties.PropertySerializable, arg2: Quill.ByteBuffer): integer
---@field SaveToStringInternal fun(arg1: Quill.Game.Properties.PropertySerializable, arg2: Quill.ByteBuffer, arg3: integer): integer, integer
---@field SerializableDefine table<any, Quill.Game.Properties.PropertyDefine|nil>
---@field WriteField fun(arg1: any, arg2: table, arg3: Quill.ByteBuffer, arg4: integer, arg5: integer): integer, table
Quill.Game.Properties.PropertiesSerializer = {}

---@class Quill.Game.Properties.PropertyDefine
---@field GetFieldInfo fun(self, arg1: integer): Quill.Game.Properties.PropertyFieldInfo|nil
---@field MaxIndex integer
---@field fieldDic table<integer, Quill.Game.Properties.PropertyFieldInfo>
---@field maxIndex integer
---@field propertyType any
---@overload fun(arg1: any, arg2: Quill.Game.Properties.PropertyFieldInfo[]): Quill.Game.Properties.PropertyDefine
Quill.Game.Properties.PropertyDefine = {}

---@class Quill.Game.Properties.PropertyFieldInfo
---@field elementCount integer
---@field elementDeclaredType table[]|nil
---@field elementType integer[]|nil
---@field fieldInfo Quill.Game.Properties.FieldAccessor|nil
---@field fieldName string
---@field index integer
---@field type integer
---@overload fun(arg1: string, arg2: integer, arg3: integer, arg4: table[]|nil, arg5: integer[]|nil, arg6: integer|nil): Quill.Game.Properties.PropertyFieldInfo
Quill.Game.Properties.PropertyFieldInfo = {}

---@class Quill.Game.Properties.PropertySerializable : Quill.Game.Properties.IUnserializable
---@field SaveToString fun(self): string
Quill.Game.Properties.PropertySerializable = {}

---@class Quill.Game.Properties.PropertySerializedData
---@field data string
---@field len integer
---@overload fun(): Quill.Game.Properties.PropertySerializedData
Quill.Game.Properties.PropertySerializedData = {}

---@class Quill.Game.Properties.SerializableVarType : Quill.Game.Properties.IUnserializable
---@field CompareTo fun(self, arg1: number): integer
---@field Data Quill.Game.Properties.VarTypeData|nil
---@field DataType Quill.Game.Properties.EnumVarType
---@field GetAt fun(...): any
---@field HelpItr integer
---@field PROPERTIES_VARTYPE_MAP_KEY_MASK integer
---@field PROPERTIES_VARTYPE_MAP_KEY_NBITS integer
---@field Pairs fun(...): any
---@field SetAt fun(...): any
---@field Size fun(self): integer
---@field ToInt32 fun(self): integer
---@field ToInt64 fun(self): integer
---@field ToNumber fun(self): number
---@field isNull fun(self): boolean
---@overload fun(): Quill.Game.Properties.SerializableVarType
---@overload fun(arg1: number): Quill.Game.Properties.SerializableVarType
Quill.Game.Properties.SerializableVarType = {}

---@class Quill.Game.Properties.SerializableVarTypeUtil
---@field CSVarType_LoadFromString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: table): integer
---@field CSVarType_SaveToString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field Map_Double_VarType_Consume fun(arg1: integer, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field Map_Double_VarType_LoadFromString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: integer, arg3: table, arg4: integer, arg5: integer): integer, table, table
---@field Map_Double_VarType_SaveToString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field Map_Int64_VarType_Consume fun(arg1: integer, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field Map_Int64_VarType_LoadFromString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: integer, arg3: table, arg4: integer, arg5: integer): integer, table, table
---@field Map_Int64_VarType_SaveToString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field Map_String_VarType_Consume fun(arg1: integer, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field Map_String_VarType_LoadFromString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: integer, arg3: table, arg4: integer, arg5: integer): integer, table, table
---@field Map_String_VarType_SaveToString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field Map_VarType_VarType_Consume fun(arg1: integer, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field Map_VarType_VarType_LoadFromString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: integer, arg3: table, arg4: integer, arg5: integer): integer, table, table
---@field Map_VarType_VarType_SaveToString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field READ_VARTYPE_MAP_META fun(arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field VarType_Consume fun(arg1: Quill.Game.Properties.EnumVarType, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field VarType_LoadFromString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: table, arg3: integer, arg4: integer): integer, table, table
---@field VarType_SaveToString fun(arg1: Quill.Game.Properties.SerializableVarType, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer, table
---@field WRITE_VARTYPE_MAP_META fun(arg1: integer, arg2: integer, arg3: Quill.ByteBuffer, arg4: integer, arg5: integer): integer, table
Quill.Game.Properties.SerializableVarTypeUtil = {}

---@class Quill.Game.Properties.VARBINARY
---@field Data string|nil
---@field Equals (fun(self, arg1: userdata|nil): boolean|fun(self, arg1: any): boolean)
---@field GetHashCode fun(self): integer
---@field ItemIdLoadFromBtyes fun(self, arg1: table, arg2: integer, arg3: integer): integer, table, table
---@field LoadFromBytes fun(self, arg1: table, arg2: integer, arg3: integer, arg4: integer): integer, table, table
---@field StringData string|nil
---@field m_data string|nil
---@field m_max_len integer
---@field m_string string|nil
---@overload fun(): Quill.Game.Properties.VARBINARY
---@overload fun(arg1: integer): Quill.Game.Properties.VARBINARY
---@overload fun(arg1: string): Quill.Game.Properties.VARBINARY
Quill.Game.Properties.VARBINARY = {}

---@class Quill.Game.Properties.VarTypeData
---@field doubleData number
---@field mapData Quill.Game.Properties.VarTypeMap|nil
---@field varbinary Quill.Game.Properties.VARBINARY|nil
---@overload fun(): Quill.Game.Properties.VarTypeData
Quill.Game.Properties.VarTypeData = {}

---@class Quill.Game.Properties.VarTypeMap
---@field Data Quill.Map|nil
---@field GetAt fun(self, arg1: integer): number|nil
---@field keyType Quill.Game.Properties.EnumVarTypeMapKeyType
---@overload fun(): Quill.Game.Properties.VarTypeMap
Quill.Game.Properties.VarTypeMap = {}

---@class Quill.Game.RecentMgr
---@overload fun(): Quill.Game.RecentMgr
Quill.Game.RecentMgr = {}

---@class Quill.Game.RobberAnimator : Quill.Game.ModelAnimator
---@field Die fun(self)
---@field DieState integer
---@field FrontHit fun(self)
---@field FrontHitState integer
---@field StandState integer
---@overload fun(): Quill.Game.RobberAnimator
Quill.Game.RobberAnimator = {}

---@class Quill.Game.SER
---@field App2Login integer
---@field App2Gas integer
---@field App2AppServer integer
Quill.Game.SER = {}

---@class Quill.Game.ScriptEnum
---@field Equals (fun(self, arg1: userdata|nil): boolean|fun(self, arg1: any): boolean)
---@field GetHashCode fun(self): integer
---@field op_Equality fun(arg1: Quill.Game.ScriptEnum, arg2: Quill.Game.ScriptEnum): boolean
---@field op_Inequality fun(arg1: Quill.Game.ScriptEnum, arg2: Quill.Game.ScriptEnum): boolean
Quill.Game.ScriptEnum = {}

---@class Quill.Game.Server2App
---@field Inst Quill.Game.Server2App
---@field Ping fun(self)
---@field SendLoginTicket fun(self, arg1: string, arg2: string, arg3: string)
Quill.Game.Server2App = {}

---@class Quill.Game.SettlementMgr
---@overload fun(): Quill.Game.SettlementMgr
Quill.Game.SettlementMgr = {}

---@class Quill.Game.ShareMgr
---@field CurrentChannelForReport integer
---@field CurrentEntryForReport string
---@field GenWithRandomString fun(arg1: string, arg2: integer): string
---@field GetChannelName fun(arg1: integer): string
---@field GetChannelPlatformName fun(arg1: integer): string
---@field GetShareId fun(arg1: string): integer
---@field GuildName string
---@field IsPlatformInstalled fun(arg1: string): boolean
---@field OXLO_SHARE_TYPE_DOVRA_FRIEND integer
---@field OXLO_SHARE_TYPE_DOVRA_TIMELINE integer
---@field OXLO_SHARE_TYPE_FACEBOOK integer
---@field OXLO_SHARE_TYPE_FACEBOOK_MESSENGER integer
---@field OXLO_SHARE_TYPE_TWITTER integer
---@field OXLO_SHARE_TYPE_WEIBO integer
---@field OXLO_SHARE_TYPE_WEIXIN_FRIEND integer
---@field OXLO_SHARE_TYPE_WEIXIN_TIMELINE integer
---@field Platform_Dovra string
---@field Platform_Facebook string
---@field Platform_FacebookMessenger string
---@field Platform_Twitter string
---@field Platform_Weibo string
---@field Platform_Weixin string
---@field Platform_Weixin_Pengyouquan string
---@field ShareCard fun(arg1: integer, arg2: string)
---@field ShareChallenge fun(arg1: integer, arg2: string)
---@field ShareCommonUrl fun(arg1: integer, arg2: string, arg3: string, arg4: string, arg5: string|nil)
---@field ShareCommonUrlByWeb fun(arg1: integer, arg2: string, arg3: string, arg4: string, arg5: string)
---@field ShareHJH fun(arg1: integer, arg2: string)
---@field ShareImage fun(arg1: integer, arg2: string)
---@field ShareImageWithEntry fun(arg1: integer, arg2: string, arg3: string)
---@field ShareImage_PC fun(arg1: integer, arg2: string)
---@field ShareNielian fun(arg1: integer, arg2: string)
---@field ShareOK fun()
---@field ShareScenic fun(arg1: integer, arg2: string, arg3: boolean)
---@field ShareUrlImage fun(arg1: integer, arg2: string)
---@field ShareVideoUrl fun(arg1: integer, arg2: string, arg3: string, arg4: string, arg5: string|nil)
---@field ShareYourStory fun(arg1: integer, arg2: string)
---@field checkInstalled fun(arg1: integer): boolean
---@field m_PicCoroutine Plinth.RunningRoutine|nil
---@field shareTick (fun())|nil
---@overload fun(): Quill.Game.ShareMgr
Quill.Game.ShareMgr = {}

---@class Quill.Game.ShareMgr.ShareEntry
---@field CARD string
---@field CHALLENGE string
---@field HJH string
---@field NIELIAN string
---@field NianHua string
---@field None string
---@field SCENIC string
---@field VIDEO string
---@field YOURSTORY string
Quill.Game.ShareMgr.ShareEntry = {}

---@class Quill.Game.SkillLearnInfoMgr
---@overload fun(): Quill.Game.SkillLearnInfoMgr
Quill.Game.SkillLearnInfoMgr = {}

---@class Quill.Game.TeamMsgType : Quill.Game.ScriptEnum
---@field Inst Quill.Game.ScriptEnum|nil
---@field op_Implicit (fun(arg1: integer): Quill.Game.ScriptEnum|nil|fun(self): integer)
Quill.Game.TeamMsgType = {}
Quill.Game.Utils = {}

---@class Quill.Game.Utils.ZigZagEncoding
---@field WriteVarint32 fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer
---@field WriteVarint64 fun(arg1: integer, arg2: Quill.ByteBuffer, arg3: integer, arg4: integer): integer
---@field ZigZagDecode32 fun(arg1: integer): integer
---@field ZigZagDecode64 fun(arg1: integer): integer
---@field ZigZagEncode32 fun(arg1: integer): integer
---@field ZigZagEncode64 fun(arg1: integer): integer
Quill.Game.Utils.ZigZagEncoding = {}

---@class Quill.Game.VoiceMgr
---@field AddToVoiceRecordUploatList fun(self, arg1: Quill.Game.VoiceRecordInfo|nil)
---@field ClearAutoPlayVoice fun(self, arg1: integer)
---@field FindVoidRecordFromUploatList fun(self, arg1: string|nil): Quill.Game.VoiceRecordInfo|nil
---@field GetDownloadFilePath fun(arg1: string|nil): string|nil
---@field Inst Quill.Game.VoiceMgr
---@field IsAlreadyBeenPlayed fun(self, arg1: string): boolean
---@field OnUploadVoiceFinishCallBack fun(arg1: boolean, arg2: Quill.Game.VoiceRecordInfo|nil)
---@field ResponseRecordKestorToken fun(self, arg1: string, arg2: string, arg3: string)
---@field SetAlreadyBeenPlayed fun(self, arg1: string)
---@field UploadVoice fun(arg1: Quill.Game.VoiceRecordInfo|nil)
Quill.Game.VoiceMgr = {}

---@class Quill.Game.VoiceMsg
---@field Duration number
---@field DurationDisplayValue integer
---@field EncapsulateToMsg fun(self): string
---@field GetVoicePlayInfo fun(self, arg1: Quill.Game.EBelongToPanel): Quill.Game.VoicePlayInfo|nil
---@field LocalPath string|nil
---@field Parse fun(arg1: string|nil): Quill.Game.VoiceMsg|nil
---@field Text string|nil
---@field UrlPath string|nil
---@field VoicePrefix string
---@overload fun(): Quill.Game.VoiceMsg
Quill.Game.VoiceMsg = {}

---@class Quill.Game.VoicePlayAndRecordMgr
---@field GetCurrentPlayingVoice fun(): Quill.Game.VoicePlayInfo|nil
---@field Inst Quill.Game.VoicePlayAndRecordMgr
---@field IsRecordingOrSpeaking boolean
---@field PlayVoice fun(arg1: Quill.Game.VoicePlayInfo|nil)
---@field SetVoiceListeners fun(self)
---@field StartRecord fun(arg1: Quill.Game.VoiceRecordInfo|nil)
---@field StopPlay fun()
---@field StopRecord fun(arg1: boolean)
Quill.Game.VoicePlayAndRecordMgr = {}

---@class Quill.Game.VoicePlayInfo
---@field BelongToPanel Quill.Game.EBelongToPanel
---@field LocalPath string|nil
---@field PasueOtherSound boolean
---@field UrlPath string|nil
---@overload fun(): Quill.Game.VoicePlayInfo
---@overload fun(arg1: string|nil, arg2: Quill.Game.EBelongToPanel, arg3: boolean): Quill.Game.VoicePlayInfo
Quill.Game.VoicePlayInfo = {}

---@class Quill.Game.VoicePlayMgr
---@field GetPlayingVoide fun(self): Quill.Game.VoicePlayInfo|nil
---@field OnForceCompletion fun(self)
---@field OnPlayCompletion fun(self, arg1: string)
---@field OnPlayError fun(self, arg1: string)
---@field OnPlayInterrupt fun(self, arg1: string)
---@field PlayVoice fun(self, arg1: Quill.Game.VoicePlayInfo|nil)
---@field StopPlay fun(self)
---@overload fun(): Quill.Game.VoicePlayMgr
Quill.Game.VoicePlayMgr = {}

---@class Quill.Game.VoiceRecordInfo
---@field BelongToPanel Quill.Game.EBelongToPanel
---@field CancelRecordingText string|nil
---@field ChannelId integer
---@field FinishCallback (fun(arg1: Quill.Game.VoiceRecordInfo|nil))|nil
---@field GetVoiceMsgString fun(self): string
---@field GroupImId Quill.Game.Properties.VARBINARY|nil
---@field LocalFilePath string|nil
---@field MaxRecordTime integer
---@field NeedLoadingWnd boolean
---@field PlayerId integer
---@field ReceiverId integer
---@field RecordingText string|nil
---@field Text string|nil
---@field TimeDuration number
---@field UploadBucketName string|nil
---@field UploadFileName string|nil
---@field UploadToken string|nil
---@field UrlPath string|nil
---@field needTranslate boolean
---@overload fun(): Quill.Game.VoiceRecordInfo
---@overload fun(arg1: integer): Quill.Game.VoiceRecordInfo
---@overload fun(arg1: Quill.Game.Properties.VARBINARY|nil): Quill.Game.VoiceRecordInfo
---@overload fun(arg1: integer): Quill.Game.VoiceRecordInfo
Quill.Game.VoiceRecordInfo = {}

---@class Quill.Game.VoiceRecordMgr
---@field OnRecordFailed fun(self, arg1: string)
---@field OnRecordSuccess fun(self, arg1: string)
---@field StartRecord fun(self, arg1: Quill.Game.VoiceRecordInfo|nil)
---@field StopRecord fun(self, arg1: boolean)
---@overload fun(): Quill.Game.VoiceRecordMgr
Quill.Game.VoiceRecordMgr = {}

---@class Quill.Game.WebMgr
---@field Inst Quill.Game.WebMgr
---@field IsWebPage fun(arg1: string): boolean
---@field OpenURL fun(self, arg1: string, arg2: string, arg3: string, arg4: string|nil)
---@field ToShareURL fun(self, arg1: string)
---@field WebCallToShareURL fun(self, arg1: string)
---@field currentText string
---@field currentTitle string
---@field defaultThumb string
---@field shareThumb string
---@field uaStr string
---@field webView Quill.Game.WebView|nil
Quill.Game.WebMgr = {}

---@class Quill.Game.WebView : Plinth.Behaviour
---@field AddShouldClose fun(self, arg1: (fun(arg1: Quill.Game.WebView): boolean)|nil)
---@field AddUserAgentSuffix fun(self, arg1: string)
---@field Hide fun(self, arg1: boolean, arg2: Quill.Game.WebView.Edge, arg3: number, arg4: (fun())|nil)
---@field HideToolBar fun(self, arg1: boolean)
---@field Load fun(self, arg1: string)
---@field OnMessageReceived Quill.Event<fun(arg1: Quill.Game.WebView, arg2: string)>
---@field OnShareButtonClicked Quill.Event<fun(arg1: Quill.Game.WebView)>
---@field Show fun(self, arg1: boolean, arg2: Quill.Game.WebView.Edge, arg3: number, arg4: (fun())|nil)
---@field ShowToolBar fun(self, arg1: boolean)
---@field Title string
---@field Url string
Quill.Game.WebView = {}

---@class Quill.Game.WebView.Edge
---@field None integer
---@field Bottom integer
Quill.Game.WebView.Edge = {}

---@class Quill.Game.WordFilterMgr
---@field ApplyRefuseFilter fun(self, arg1: string|nil): boolean
---@field ApplyReplaceFilter fun(self, arg1: string|nil): string|nil
---@field Inst Quill.Game.WordFilterMgr
---@field ReloadWords fun(self)
---@field ReplaceString string
Quill.Game.WordFilterMgr = {}

---@class Quill.LineReader
---@field Close fun(self)
---@field EndOfStream boolean
---@field Open fun(arg1: string): Quill.LineReader|nil
---@field ReadLine fun(self): string|nil
---@overload fun(arg1: string): Quill.LineReader
Quill.LineReader = {}

---@class Quill.List
---@field Add fun(...): any
---@field Clear fun(self)
---@field Contains fun(...): any
---@field Count integer
---@field IndexOf fun(...): any
---@field Insert fun(...): any
---@field Remove fun(...): any
---@field RemoveAt fun(...): any
Quill.List = {}

---@class Quill.Map
Quill.Map = {}

---@class Quill.Pattern
---@field IsMatch fun(self, arg1: string): boolean
---@field Replace fun(self, arg1: string, arg2: string): string
Quill.Pattern = {}
Quill.Script = {}

---@class Quill.Script.Machine
---@field CollectGarbage fun(self)
---@field Globals table|nil
---@field Tick fun(self)
Quill.Script.Machine = {}
Quill.UI = {}

---@class Quill.UI.AddFriendWnd
---@overload fun(): Quill.UI.AddFriendWnd
Quill.UI.AddFriendWnd = {}

---@class Quill.UI.AllMailListWnd
---@overload fun(): Quill.UI.AllMailListWnd
Quill.UI.AllMailListWnd = {}

---@class Quill.UI.BexaButton : Quill.UI.CBaseWidget
---@field Awake fun(self)
---@field CustomPressEvent string
---@field Enabled boolean
---@field OnClick Quill.Event<fun(arg1: Quill.UI.BexaButton|nil)>
---@field On_Click fun(self, arg1: Plinth.SceneObject|nil)
---@field On_Press fun(self, arg1: Plinth.SceneObject|nil, arg2: boolean)
---@field SetAnimation fun(self, arg1: boolean)
---@field SetBackgroundColor fun(self, arg1: Plinth.Color)
---@field SetBackgroundTexture fun(self, arg1: string)
---@field SetFontColor fun(self, arg1: Plinth.Color)
---@field SetFontSize fun(self, arg1: integer)
---@field SetOutlineColor fun(self, arg1: Plinth.Color)
---@field SetSprite fun(self, arg1: string)
---@field SetSpriteColor fun(self, arg1: Plinth.Color)
---@field SetState fun(self, arg1: Quill.UI.BexaButtonState)
---@field SetText fun(self, arg1: string|nil)
---@field Text string|nil
---@field ani Plinth.Animation|nil
---@field animationName string
---@field enableAnimation boolean
---@field enableHighlightedBackGroundColor boolean
---@field enableHighlightedFontColor boolean
---@field enableHighlightedFontSize boolean
---@field enableHighlightedOutlineColor boolean
---@field enableHighlightedSprite boolean
---@field enableHighlightedText boolean
---@field m_BackGround ToolkitSprite|nil
---@field m_DisableSprite string
---@field m_HighLightBackGroundColor Plinth.Color
---@field m_HighLightFontColor Plinth.Color
---@field m_HighLightOutlineColor Plinth.Color
---@field m_HighLightSprite string
---@field m_HighLightedText string
---@field m_HightLighFontSize integer
---@field m_Label ToolkitLabel|nil
---@field m_NormalBackGroundColor Plinth.Color
---@field m_NormalFontColor Plinth.Color
---@field m_NormalFontSize integer
---@field m_NormalOutlineColor Plinth.Color
---@field m_NormalSpirte string
---@field m_NormalText string
---@field m_PressEnabled boolean
---@overload fun(): Quill.UI.BexaButton
Quill.UI.BexaButton = {}

---@class Quill.UI.BexaButtonState
---@field Normal integer
---@field Highlighted integer
---@field Disabled integer
Quill.UI.BexaButtonState = {}

---@class Quill.UI.BexaCheckBox : Quill.UI.BexaButton
---@field OnValueChanged (fun(arg1: boolean))|nil
---@field On_Click fun(self, arg1: Plinth.SceneObject|nil)
---@field Selected boolean
---@field SetSelected fun(self, arg1: boolean, arg2: boolean)
---@field m_CheckMark Plinth.SceneObject|nil
---@field m_IsChecked boolean
---@overload fun(): Quill.UI.BexaCheckBox
Quill.UI.BexaCheckBox = {}

---@class Quill.UI.BexaCheckBoxGroup : Quill.UI.CBaseWidget
---@field AllowMultiSelected boolean
---@field AllowNoneSelected boolean
---@field Count integer
---@field CurrentIndex integer
---@field Init fun(self)
---@field InitWithOptions fun(self, arg1: string[], arg2: boolean, arg3: boolean)
---@field OnSelect (fun(arg1: Quill.UI.BexaCheckBox|nil, arg2: integer))|nil
---@field SetSelect fun(self, arg1: integer, arg2: boolean)
---@field m_CheckBoxes (Quill.UI.BexaCheckBox|nil)[]
---@field m_Table ToolkitTable|nil
---@field m_Template Quill.UI.BexaCheckBox|nil
---@overload fun(): Quill.UI.BexaCheckBoxGroup
Quill.UI.BexaCheckBoxGroup = {}

---@class Quill.UI.BexaInput : Quill.UI.CBaseWidget
---@field Editable boolean
---@field OnValueChanged (fun(arg1: string))|nil
---@field OnValueChanged2 (fun(arg1: table|nil, arg2: string))|nil
---@field Reset fun(self)
---@field SetLuaValueChangeCallBack fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: string))|nil)
---@field Text string
---@field isSelected boolean
---@field m_Input ToolkitInput|nil
---@field m_Label ToolkitLabel|nil
---@field m_LuaObj table|nil
---@overload fun(): Quill.UI.BexaInput
Quill.UI.BexaInput = {}

---@class Quill.UI.BexaRadioBtn : Quill.UI.BexaCheckBox
---@field On_Click fun(self, arg1: Plinth.SceneObject|nil)
---@overload fun(): Quill.UI.BexaRadioBtn
Quill.UI.BexaRadioBtn = {}

---@class Quill.UI.BexaSelectableButton : Quill.UI.BexaButton
---@field Awake fun(self)
---@field Group Quill.UI.BexaSelectableGroup|nil
---@field OnButtonSelected (fun(arg1: boolean))|nil
---@field OnButtonSelected_02 (fun(arg1: Quill.UI.BexaSelectableButton|nil, arg2: boolean))|nil
---@field OnButtonSelected_03 (fun(arg1: table|nil, arg2: boolean))|nil
---@field On_Click fun(self, arg1: Plinth.SceneObject|nil)
---@field Selectable boolean
---@field SetLuaSelectedCallBack fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: boolean))|nil)
---@field SetSelected fun(self, arg1: boolean, arg2: boolean)
---@field isSeleted fun(self): boolean
---@field m_IsSelected boolean
---@field m_LuaObj table|nil
---@overload fun(): Quill.UI.BexaSelectableButton
Quill.UI.BexaSelectableButton = {}

---@class Quill.UI.BexaSelectableGroup : Plinth.Behaviour
---@field Current Quill.UI.BexaSelectableButton|nil
---@field MustSelectOne boolean
---@field OnSelected (fun(arg1: table|nil, arg2: integer))|nil
---@field SetLuaSelectedCallBack fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: integer))|nil)
---@field SetSelected fun(self, arg1: integer)
---@field UpdateSelect fun(self, arg1: Quill.UI.BexaSelectableButton|nil)
---@field m_LuaObj table|nil
---@overload fun(): Quill.UI.BexaSelectableGroup
Quill.UI.BexaSelectableGroup = {}

---@class Quill.UI.BexaTabButton : Quill.UI.CBaseWidget
---@field Enabled boolean
---@field Init fun(self)
---@field Selected boolean
---@field SetAnimation fun(self, arg1: boolean)
---@field SetBgDepth fun(self, arg1: integer)
---@field SetFontColor fun(self, arg1: Plinth.Color)
---@field SetFontSize fun(self, arg1: integer)
---@field SetOutlineColor fun(self, arg1: Plinth.Color)
---@field SetSprite fun(self, arg1: string)
---@field SetState fun(self, arg1: Quill.UI.CButton.State)
---@field Text string|nil
---@field animationScale number
---@field background ToolkitSprite|nil
---@field col Plinth.BoxCollider|nil
---@field disabledSprite string
---@field enableAnimation boolean
---@field enableHighlightedBgDepth boolean
---@field enableHighlightedFontColor boolean
---@field enableHighlightedFontSize boolean
---@field enableHighlightedOutlineColor boolean
---@field enableHighlightedSprite boolean
---@field foreground ToolkitSprite|nil
---@field height number
---@field highlightedBgDepth integer
---@field highlightedFontColor Plinth.Color
---@field highlightedFontSize integer
---@field highlightedOutlineColor Plinth.Color
---@field highlightedSprite string
---@field inited boolean
---@field label ToolkitLabel|nil
---@field normalBgDepth integer
---@field normalFontColor Plinth.Color
---@field normalFontSize integer
---@field normalOutlineColor Plinth.Color
---@field normalSprite string
---@field onClick Quill.Event<fun(arg1: Quill.UI.BexaTabButton|nil)>
---@field selected boolean
---@field width number
---@overload fun(): Quill.UI.BexaTabButton
Quill.UI.BexaTabButton = {}

---@class Quill.UI.BexaTabView : Quill.UI.CBaseWidget
---@field ChangeTo fun(self, arg1: integer)
---@field CurrentIndex integer
---@field CurrentSelectTab integer
---@field GetTabStagel fun(self, arg1: integer): Plinth.SceneObject|nil
---@field IsFunctionNotOpen fun(self, arg1: integer): boolean
---@field OnSelect (fun(arg1: Quill.UI.BexaTabButton|nil, arg2: integer))|nil
---@field SetTabsNotOpen fun(self, arg1: integer[])
---@field m_FunctionNotOpen integer[]
---@field m_TabButtons (Quill.UI.BexaTabButton|nil)[]
---@field m_TabWindows (Plinth.SceneObject|nil)[]
---@overload fun(): Quill.UI.BexaTabView
Quill.UI.BexaTabView = {}

---@class Quill.UI.BexaTableItem : Quill.UI.BexaSelectableButton
---@field Awake fun(self)
---@field IsInPool boolean
---@field OnItemSelected (fun(arg1: Quill.UI.BexaTableItem|nil))|nil
---@field OnRecycle fun(self)
---@field On_Click fun(self, arg1: Plinth.SceneObject|nil)
---@field Row integer
---@field Section integer
---@field SetSelected fun(self, arg1: boolean, arg2: boolean)
---@field m_Widget ToolkitWidget|nil
---@overload fun(): Quill.UI.BexaTableItem
Quill.UI.BexaTableItem = {}

---@class Quill.UI.C3DTouchMgr : Plinth.Behaviour
Quill.UI.C3DTouchMgr = {}

---@class Quill.UI.CActivityWnd
---@overload fun(): Quill.UI.CActivityWnd
Quill.UI.CActivityWnd = {}

---@class Quill.UI.CAnnounceListWnd
---@overload fun(): Quill.UI.CAnnounceListWnd
Quill.UI.CAnnounceListWnd = {}

---@class Quill.UI.CBaseWidget : Plinth.Behaviour
---@field GetGuideGo fun(self, arg1: string): Plinth.SceneObject|nil
---@field Inited boolean
---@field Visible boolean
Quill.UI.CBaseWidget = {}

---@class Quill.UI.CBaseWnd : Quill.UI.CBaseWidget
---@field AddBgMask fun(arg1: Plinth.SceneObject|nil, arg2: boolean, arg3: Quill.UI.WndType): Plinth.SceneObject|nil
---@field Bg1 Plinth.SceneObject|nil
---@field Bg2 Plinth.SceneObject|nil
---@field BgDialog Plinth.SceneObject|nil
---@field BgDialog2 Plinth.SceneObject|nil
---@field ChangeWndTitle fun(self, arg1: string)
---@field ClickThroughToClose fun(self)
---@field Close fun(self)
---@field CloseAction (fun())|nil
---@field CloseMe fun(self)
---@field ConfigWndType fun(self, arg1: boolean)
---@field CustomBackButton Plinth.SceneObject|nil
---@field CustomCloseAnim boolean
---@field CustomCloseAnimName string
---@field CustomOpenAnim boolean
---@field CustomSound boolean
---@field DialogContainer ToolkitWidget|nil
---@field DoAppearAnimation fun(self, arg1: (fun())|nil)
---@field DoDisappearAnimation fun(self, arg1: (fun())|nil)
---@field DoPlayOpenSound fun(self)
---@field EnableSound boolean
---@field GetBackBtn fun(self): Plinth.SceneObject|nil
---@field GetGuideGo fun(self, arg1: string): Plinth.SceneObject|nil
---@field Init fun(self)
---@field OnBackButtonClick fun(self, arg1: Plinth.SceneObject|nil)
---@field OnBgMaskClick fun(self, arg1: Plinth.SceneObject|nil)
---@field OnWillClose fun(self)
---@field PreInit fun(self)
---@field ResetDialogBgSize fun(self)
---@field SetBackButtonShow fun(self, arg1: boolean)
---@field SetTitle fun(self, arg1: string)
---@field SetTitleShow fun(self, arg1: boolean)
---@field ShowBackButton boolean
---@field ShowOKButton boolean
---@field ShowTitle boolean
---@field SoundEvent string
---@field Title string
---@field TryClickBackBtn fun(self): boolean
---@field TypeOfWnd Quill.UI.WndType
---@field WndModule Quill.UI.CUIModule|nil
---@field bForbidExit boolean
---@field bg Plinth.SceneObject|nil
---@field bgMask Plinth.SceneObject|nil
---@field hasCloseBG boolean
---@field maskTexture Plinth.Texture|nil
---@field s_fixBgMaskBug boolean
Quill.UI.CBaseWnd = {}

---@class Quill.UI.CButton : Plinth.Behaviour
---@field CustomSound boolean
---@field EnableSound boolean
---@field Enabled boolean
---@field Init fun(self)
---@field PlaySoundWhenPressed boolean
---@field Selected boolean
---@field SetAnimation fun(self, arg1: boolean)
---@field SetBackgroundSprite fun(self, arg1: string)
---@field SetFontColor fun(self, arg1: Plinth.Color)
---@field SetFontSize fun(self, arg1: integer)
---@field SetForeSprite fun(self, arg1: string)
---@field SetOutlineColor fun(self, arg1: Plinth.Color)
---@field SetSprite fun(self, arg1: string)
---@field SetState fun(self, arg1: Quill.UI.CButton.State)
---@field SoundEvent string
---@field Text string|nil
---@field animationScale number
---@field background ToolkitSprite|nil
---@field col Plinth.BoxCollider|nil
---@field disabledSprite string
---@field enableAnimation boolean
---@field enableHighlightedFontColor boolean
---@field enableHighlightedFontSize boolean
---@field enableHighlightedForeSprite boolean
---@field enableHighlightedOutlineColor boolean
---@field enableHighlightedSprite boolean
---@field foreground ToolkitSprite|nil
---@field height number
---@field highlightedFontColor Plinth.Color
---@field highlightedFontSize integer
---@field highlightedForeSprite string
---@field highlightedOutlineColor Plinth.Color
---@field highlightedSprite string
---@field inited boolean
---@field label ToolkitLabel|nil
---@field normalFontColor Plinth.Color
---@field normalFontSize integer
---@field normalForeSprite string
---@field normalOutlineColor Plinth.Color
---@field normalSprite string
---@field s_EnableResetScaleWhenOnEnable boolean
---@field selected boolean
---@field width number
---@overload fun(): Quill.UI.CButton
Quill.UI.CButton = {}

---@class Quill.UI.CButton.State
---@field Normal integer
---@field Highlighted integer
---@field Disabled integer
Quill.UI.CButton.State = {}

---@class Quill.UI.CButtonAnimation : Plinth.Behaviour
---@field animationScale number
---@field col Plinth.BoxCollider|nil
---@field inited boolean
---@field s_EnableResetScaleWhenOnEnable boolean
---@field x number
---@field y number
---@overload fun(): Quill.UI.CButtonAnimation
Quill.UI.CButtonAnimation = {}

---@class Quill.UI.CChapterGuideWnd
---@overload fun(): Quill.UI.CChapterGuideWnd
Quill.UI.CChapterGuideWnd = {}

---@class Quill.UI.CChapterJuQingWnd
---@overload fun(): Quill.UI.CChapterJuQingWnd
Quill.UI.CChapterJuQingWnd = {}

---@class Quill.UI.CChapterNodeOpenWnd
---@overload fun(): Quill.UI.CChapterNodeOpenWnd
Quill.UI.CChapterNodeOpenWnd = {}

---@class Quill.UI.CChapterNodeReviewWnd
---@overload fun(): Quill.UI.CChapterNodeReviewWnd
Quill.UI.CChapterNodeReviewWnd = {}

---@class Quill.UI.CChapterWnd
---@overload fun(): Quill.UI.CChapterWnd
Quill.UI.CChapterWnd = {}

---@class Quill.UI.CEquipInfoWnd
---@overload fun(): Quill.UI.CEquipInfoWnd
Quill.UI.CEquipInfoWnd = {}

---@class Quill.UI.CFightingWnd
---@overload fun(): Quill.UI.CFightingWnd
Quill.UI.CFightingWnd = {}

---@class Quill.UI.CFriendGroupModifyWndMgr
---@overload fun(): Quill.UI.CFriendGroupModifyWndMgr
Quill.UI.CFriendGroupModifyWndMgr = {}

---@class Quill.UI.CGMTWnd : Quill.UI.CBaseWnd
---@field Key_Gmt_Luacode_Orvalet string
---@field SendBtnClick fun(self, arg1: Plinth.SceneObject|nil)
---@field _cancelBtn Plinth.SceneObject|nil
---@field _sendBtn Plinth.SceneObject|nil
---@field _statusInput ToolkitInput|nil
Quill.UI.CGMTWnd = {}

---@class Quill.UI.CGuildInfoWnd
---@overload fun(): Quill.UI.CGuildInfoWnd
Quill.UI.CGuildInfoWnd = {}

---@class Quill.UI.CGuildMemberWnd
---@overload fun(): Quill.UI.CGuildMemberWnd
Quill.UI.CGuildMemberWnd = {}

---@class Quill.UI.CGuildPowerWnd
---@overload fun(): Quill.UI.CGuildPowerWnd
Quill.UI.CGuildPowerWnd = {}

---@class Quill.UI.CGuildWnd
---@overload fun(): Quill.UI.CGuildWnd
Quill.UI.CGuildWnd = {}

---@class Quill.UI.CHeadIconEditWnd
---@overload fun(): Quill.UI.CHeadIconEditWnd
Quill.UI.CHeadIconEditWnd = {}

---@class Quill.UI.CHeadInfoWnd
---@overload fun(): Quill.UI.CHeadInfoWnd
Quill.UI.CHeadInfoWnd = {}

---@class Quill.UI.CIndirectUIResources
---@field ActionSheetMenu Quill.UI.CUIModule|nil
---@field MessageBox Quill.UI.CUIModule|nil
---@field MessageBoxBgCanClick Quill.UI.CUIModule|nil
---@field MessageBoxSecond Quill.UI.CUIModule|nil
---@field PopupMenu Quill.UI.CUIModule|nil
---@field TipWnd Quill.UI.CUIModule|nil
Quill.UI.CIndirectUIResources = {}

---@class Quill.UI.CInviteTeamWnd
---@overload fun(): Quill.UI.CInviteTeamWnd
Quill.UI.CInviteTeamWnd = {}

---@class Quill.UI.CItemInfoWnd
---@overload fun(): Quill.UI.CItemInfoWnd
Quill.UI.CItemInfoWnd = {}

---@class Quill.UI.CLBSPlayerInfo
---@overload fun(): Quill.UI.CLBSPlayerInfo
Quill.UI.CLBSPlayerInfo = {}

---@class Quill.UI.CLBSRankWnd
---@overload fun(): Quill.UI.CLBSRankWnd
Quill.UI.CLBSRankWnd = {}

---@class Quill.UI.CLBSWnd
---@overload fun(): Quill.UI.CLBSWnd
Quill.UI.CLBSWnd = {}

---@class Quill.UI.CLoadingWnd : Plinth.Behaviour
---@field CanUseFastLoadScene fun(arg1: string): boolean
---@field GlobalLoadingKey integer
---@field HideLoadingView fun(self)
---@field Inst Quill.UI.CLoadingWnd|nil
---@field IsLoadingScene fun(self): boolean
---@field IsLoadingUI fun(self): boolean
---@field LoadLevel fun(self, arg1: string, arg2: Quill.UI.CUIManager.EUIModuleGroup)
---@field LoadSceneFinished fun(self)
---@field LoadUIFinished fun(self)
---@field PushDelayAction fun(self, arg1: (fun())|nil)
---@field Tip string
---@field UpdateProgress fun(self, arg1: number)
---@field bgPictures string[]
---@field bgTexture ToolkitTexture|nil
---@field mLoading Quill.Engine.WaitForSceneLoad|nil
---@field m_CurrentLevelName string
---@field m_LoadingQueue (Quill.UI.LoadingContext|nil)[]
---@field percentageLabel ToolkitLabel|nil
---@field progressBar ToolkitProgressBar|nil
---@field s_FastLoadScene boolean
---@field tipsLabel ToolkitLabel|nil
Quill.UI.CLoadingWnd = {}

---@class Quill.UI.CLoudSpeakerNoticeWnd
---@overload fun(): Quill.UI.CLoudSpeakerNoticeWnd
Quill.UI.CLoudSpeakerNoticeWnd = {}

---@class Quill.UI.CMainPlayerInfoWnd
---@overload fun(): Quill.UI.CMainPlayerInfoWnd
Quill.UI.CMainPlayerInfoWnd = {}

---@class Quill.UI.CMajorWnd
---@overload fun(): Quill.UI.CMajorWnd
Quill.UI.CMajorWnd = {}

---@class Quill.UI.CMessageBox : Quill.UI.CBaseWnd
---@field OnCancelButtonClick fun(self, arg1: Plinth.SceneObject|nil)
---@field OnCloseButtonClick fun(self, arg1: Plinth.SceneObject|nil)
---@field OnNoticeButtonClick fun(self, arg1: Plinth.SceneObject|nil)
---@field OnOkButtonClick fun(self, arg1: Plinth.SceneObject|nil)
---@field OnTextLabelClick fun(self, arg1: Plinth.SceneObject|nil)
---@field aliveDuration number
---@field cancelButton Plinth.SceneObject|nil
---@field closeButton Plinth.SceneObject|nil
---@field grid ToolkitGrid|nil
---@field gridAnchor ToolkitWidget|nil
---@field m_TickAction (fun())|nil
---@field noticeButton Plinth.SceneObject|nil
---@field noticeLabel ToolkitLabel|nil
---@field okBtnDefaultSelected boolean
---@field okButton Plinth.SceneObject|nil
---@field onCancelButtonClick (fun())|nil
---@field onNoticeButtonClick (fun())|nil
---@field onOkButtonClick (fun())|nil
---@field textLabel ToolkitLabel|nil
Quill.UI.CMessageBox = {}

---@class Quill.UI.CMessageBoxInfo
---@field aliveDuration integer
---@field appmessage string
---@field cancelLabel string
---@field isCanceledOnTouchOutside boolean
---@field isCustomColor boolean
---@field noticeLabel string
---@field okBtnDefaultSelected boolean
---@field okLabel string
---@field onCancelButtonClick (fun())|nil
---@field onExtraButtonClick (fun())|nil
---@field onNoticeButtonClick (fun())|nil
---@field onOKButtonClick (fun())|nil
---@field onProcessUpdate (fun(): integer[])|nil
---@field showTitle boolean
---@field text string
---@field title string
---@field type Quill.UI.MessageBoxType
---@overload fun(): Quill.UI.CMessageBoxInfo
Quill.UI.CMessageBoxInfo = {}

---@class Quill.UI.CMiddleNoticeCenterWnd : Quill.UI.CBaseWnd
---@field MaxDisplayNoticeNum integer
---@field aliveDurations number[]
---@field baseRoot Plinth.SceneObject|nil
---@field itemTpl Plinth.SceneObject|nil
---@field items (Quill.UI.CPopupNoticeItem|nil)[]
---@field lastUpdateTime number
---@field noticeInterval number
Quill.UI.CMiddleNoticeCenterWnd = {}

---@class Quill.UI.CMiddleNoticeMgr : MessageComponent
---@field Clear fun()
---@field GetNotice fun(): Quill.UI.CMiddleNoticeMgr.NoticeData|nil
---@field Inst Quill.UI.CMiddleNoticeMgr
---@field ShowMiddleNotice fun(arg1: string, arg2: number, arg3: boolean, arg4: boolean)
---@field ShowMiddleNoticeWithMSgName fun(arg1: string, arg2: number, arg3: boolean, arg4: boolean)
---@field notices Quill.UI.CMiddleNoticeMgr.NoticeData[]
Quill.UI.CMiddleNoticeMgr = {}

---@class Quill.UI.CMiddleNoticeMgr.NoticeData
---@field duration number
---@field reachTime number
---@field text string
---@overload fun(): Quill.UI.CMiddleNoticeMgr.NoticeData
Quill.UI.CMiddleNoticeMgr.NoticeData = {}

---@class Quill.UI.CMinePwdWnd
---@overload fun(): Quill.UI.CMinePwdWnd
Quill.UI.CMinePwdWnd = {}

---@class Quill.UI.CMineWnd
---@overload fun(): Quill.UI.CMineWnd
Quill.UI.CMineWnd = {}

---@class Quill.UI.CMirraChatBindAccountWnd
---@overload fun(): Quill.UI.CMirraChatBindAccountWnd
Quill.UI.CMirraChatBindAccountWnd = {}

---@class Quill.UI.CMirraChatChooseCharWnd
---@overload fun(): Quill.UI.CMirraChatChooseCharWnd
Quill.UI.CMirraChatChooseCharWnd = {}

---@class Quill.UI.CMirraChatDetailWnd
---@overload fun(): Quill.UI.CMirraChatDetailWnd
Quill.UI.CMirraChatDetailWnd = {}

---@class Quill.UI.CMirraChatEntryWnd
---@overload fun(): Quill.UI.CMirraChatEntryWnd
Quill.UI.CMirraChatEntryWnd = {}

---@class Quill.UI.CMirraChatGuideWnd
---@overload fun(): Quill.UI.CMirraChatGuideWnd
Quill.UI.CMirraChatGuideWnd = {}

---@class Quill.UI.CMirraChatListWnd
---@overload fun(): Quill.UI.CMirraChatListWnd
Quill.UI.CMirraChatListWnd = {}

---@class Quill.UI.CMirraChatMessageBoxWnd
---@overload fun(): Quill.UI.CMirraChatMessageBoxWnd
Quill.UI.CMirraChatMessageBoxWnd = {}

---@class Quill.UI.CMirraChatMoneyWnd
---@overload fun(): Quill.UI.CMirraChatMoneyWnd
Quill.UI.CMirraChatMoneyWnd = {}

---@class Quill.UI.CMirraPersonSetWnd
---@overload fun(): Quill.UI.CMirraPersonSetWnd
Quill.UI.CMirraPersonSetWnd = {}

---@class Quill.UI.CMirraPinchFaceImputCloudWnd
---@overload fun(): Quill.UI.CMirraPinchFaceImputCloudWnd
Quill.UI.CMirraPinchFaceImputCloudWnd = {}

---@class Quill.UI.CMirraPinchFaceImputWnd
---@overload fun(): Quill.UI.CMirraPinchFaceImputWnd
Quill.UI.CMirraPinchFaceImputWnd = {}

---@class Quill.UI.CMirraPinchFaceScoreShareWnd
---@overload fun(): Quill.UI.CMirraPinchFaceScoreShareWnd
Quill.UI.CMirraPinchFaceScoreShareWnd = {}

---@class Quill.UI.CMirraSystemWnd
---@overload fun(): Quill.UI.CMirraSystemWnd
Quill.UI.CMirraSystemWnd = {}

---@class Quill.UI.CMirraVoiceSetWnd
---@overload fun(): Quill.UI.CMirraVoiceSetWnd
Quill.UI.CMirraVoiceSetWnd = {}

---@class Quill.UI.CNewPinchWnd
---@overload fun(): Quill.UI.CNewPinchWnd
Quill.UI.CNewPinchWnd = {}

---@class Quill.UI.COneKeyAnnounceWnd
---@overload fun(): Quill.UI.COneKeyAnnounceWnd
Quill.UI.COneKeyAnnounceWnd = {}

---@class Quill.UI.CPackageWnd
---@overload fun(): Quill.UI.CPackageWnd
Quill.UI.CPackageWnd = {}

---@class Quill.UI.CPersonalSpaceSendMomentWnd
---@overload fun(): Quill.UI.CPersonalSpaceSendMomentWnd
Quill.UI.CPersonalSpaceSendMomentWnd = {}

---@class Quill.UI.CPersonalSpaceWnd
---@overload fun(): Quill.UI.CPersonalSpaceWnd
Quill.UI.CPersonalSpaceWnd = {}

---@class Quill.UI.CPinchFaceOutputCloudWnd
---@overload fun(): Quill.UI.CPinchFaceOutputCloudWnd
Quill.UI.CPinchFaceOutputCloudWnd = {}

---@class Quill.UI.CPinchFaceOutputWnd
---@overload fun(): Quill.UI.CPinchFaceOutputWnd
Quill.UI.CPinchFaceOutputWnd = {}

---@class Quill.UI.CPinchFaceWnd
---@overload fun(): Quill.UI.CPinchFaceWnd
Quill.UI.CPinchFaceWnd = {}

---@class Quill.UI.CPlayerInfoWnd
---@overload fun(): Quill.UI.CPlayerInfoWnd
Quill.UI.CPlayerInfoWnd = {}

---@class Quill.UI.CPlayerReportWnd
---@overload fun(): Quill.UI.CPlayerReportWnd
Quill.UI.CPlayerReportWnd = {}

---@class Quill.UI.CPlotListWnd
---@overload fun(): Quill.UI.CPlotListWnd
Quill.UI.CPlotListWnd = {}

---@class Quill.UI.CPlotReviewWnd
---@overload fun(): Quill.UI.CPlotReviewWnd
Quill.UI.CPlotReviewWnd = {}

---@class Quill.UI.CPopupNoticeItem : Plinth.Behaviour
---@field Height number
---@field Init fun(self, arg1: string, arg2: integer)
---@field LocalCenter Plinth.Vector3
---@field MAX_LENGTH integer
---@field bg ToolkitSprite|nil
---@field index integer
---@field lbl ToolkitLabel|nil
---@field onClick (fun(arg1: integer))|nil
Quill.UI.CPopupNoticeItem = {}

---@class Quill.UI.CQuillLBSWndMarker
---@overload fun(): Quill.UI.CQuillLBSWndMarker
Quill.UI.CQuillLBSWndMarker = {}

---@class Quill.UI.CQuillPlayerMarkerData
---@overload fun(): Quill.UI.CQuillPlayerMarkerData
Quill.UI.CQuillPlayerMarkerData = {}

---@class Quill.UI.CRawImage : Plinth.Behaviour
---@field Clear fun(self)
---@field LoadMaterial (fun(self, arg1: string|nil, arg2: boolean, arg3: boolean)|fun(self, arg1: string|nil, arg2: string|nil, arg3: boolean))
---@field LoadMaterialAsync fun(self, arg1: string, arg2: boolean, arg3: boolean): function|nil
---@field LoadingCount integer
---@field SetMaterialToCenter fun(self)
---@field ShowGrey fun(self, arg1: boolean)
---@field Transparent_Colored string
---@field _imageDesignHeight number
---@field _imageDesignWidth number
---@field _textureAlign Quill.UI.TextureAlign
---@field lastPath string|nil
---@field mainTexture Plinth.Texture|nil
---@field material Plinth.Material|nil
---@field texture Plinth.RawImage|nil
---@overload fun(): Quill.UI.CRawImage
Quill.UI.CRawImage = {}

---@class Quill.UI.CRecordingWnd
---@overload fun(): Quill.UI.CRecordingWnd
Quill.UI.CRecordingWnd = {}

---@class Quill.UI.CRewardWnd
---@overload fun(): Quill.UI.CRewardWnd
Quill.UI.CRewardWnd = {}

---@class Quill.UI.CSceneRootMgr : Plinth.Behaviour
---@field CurrentTabIndex integer
---@field Inst Quill.UI.CSceneRootMgr|nil
---@field SetSceneVisible fun(self, arg1: integer, arg2: boolean)
---@field _Scenes (Plinth.SceneObject|nil)[]
Quill.UI.CSceneRootMgr = {}

---@class Quill.UI.CSettingWnd
---@overload fun(): Quill.UI.CSettingWnd
Quill.UI.CSettingWnd = {}

---@class Quill.UI.CSlideArea : Plinth.Behaviour
---@field OnSlide (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil, arg3: boolean))|nil
---@field SetLuaDragCallback fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil, arg3: boolean))|nil)
---@field dict Quill.UI.CSlideArea.Direction
---@field lua table|nil
---@field sensity number
---@overload fun(): Quill.UI.CSlideArea
Quill.UI.CSlideArea = {}

---@class Quill.UI.CSlideArea.Direction
---@field vertical integer
---@field horizontal integer
Quill.UI.CSlideArea.Direction = {}

---@class Quill.UI.CTaskAndTeamWnd
---@overload fun(): Quill.UI.CTaskAndTeamWnd
Quill.UI.CTaskAndTeamWnd = {}

---@class Quill.UI.CTipWnd : Quill.UI.CBaseWnd
---@field aliveDuration number
---@field m_TickAction (fun())|nil
---@field textLabel ToolkitLabel|nil
Quill.UI.CTipWnd = {}

---@class Quill.UI.CTravelWnd
---@overload fun(): Quill.UI.CTravelWnd
Quill.UI.CTravelWnd = {}

---@class Quill.UI.CUICommonDef
---@field AddButtonScale fun(arg1: Plinth.SceneObject|nil)
---@field AddChild fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil): Plinth.SceneObject|nil
---@field ClearTransform fun(arg1: Plinth.SceneObject|nil)
---@field CommonStringBuilder Quill.UI.StringBuilder
---@field ConvertDouble2String fun(arg1: number, arg2: integer): string
---@field ConvertLargeNumber2String fun(arg1: integer): string
---@field FormatTime fun(arg1: integer): string
---@field GetColorIcon fun(arg1: table): string
---@field GetColorRGBValue fun(arg1: table): Plinth.Color
---@field GetItemCellBg fun(arg1: table): string
---@field GetItemCellBorder (fun(arg1: Quill.Game.EnumQualityType): string|fun(): string)
---@field GetItemCellDownBg fun(arg1: table): string
---@field GetItemCellScoreBg fun(arg1: Quill.Game.EnumQualityType): string
---@field GetItemTypeById fun(arg1: integer): Quill.Game.EnumItemType
---@field GetNearestPanelDepth fun(arg1: Plinth.SceneObject|nil): integer
---@field GetRGBValueInWhiteBG fun(arg1: table): Plinth.Color
---@field GetShortExpStr fun(arg1: integer): string
---@field GetStar fun(arg1: integer, arg2: boolean): string
---@field GetStrByteLength fun(arg1: string|nil): integer
---@field GetStrChsLength fun(arg1: string|nil): integer
---@field GetVerticalLayoutText fun(arg1: string, arg2: boolean): string
---@field GetWayPoints fun(arg1: Plinth.Vector4, arg2: number, arg3: boolean): Plinth.Vector3[]
---@field InstantiateUniformItem fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil): Plinth.SceneObject|nil
---@field IsChild fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil): boolean
---@field IsInSameWeek fun(arg1: Quill.DateTime, arg2: Quill.DateTime): boolean
---@field IsOverUI fun(): boolean
---@field NumberToLetter fun(arg1: integer, arg2: boolean): string
---@field SecondsToTimeString fun(arg1: integer, arg2: boolean): string
---@field SelectedUI fun(): Plinth.SceneObject|nil
---@field SelectedUIWithRacast fun(): Plinth.SceneObject|nil
---@field SetActive fun(arg1: Plinth.SceneObject|nil, arg2: boolean, arg3: boolean)
---@field SetClampLabelText fun(arg1: ToolkitLabel|nil, arg2: string|nil)
---@field SetColliderActive fun(arg1: Plinth.SceneObject|nil, arg2: boolean)
---@field SetFullyVisible fun(arg1: Plinth.SceneObject|nil, arg2: ToolkitScrollView|nil)
---@field SetRectAnchors fun(arg1: Plinth.SceneObject|nil, arg2: integer)
---@field TraverseFindChild fun(arg1: string, arg2: Plinth.SceneObject|nil): Plinth.SceneObject|nil
---@field UpdatePerFectionIcons fun(arg1: (ToolkitSprite|nil)[], arg2: integer, arg3: integer)
---@field WorldToViewportPointInOrthographicMode fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3, arg3: Plinth.Vector3, arg4: number): Plinth.Vector3
Quill.UI.CUICommonDef = {}

---@class Quill.UI.CUIDirectories
---@field AchievementDir string
---@field BuiltInLargeCardMaterialDir string
---@field CardClothMaterialDir string
---@field CardSkinBaseMaterialDir string
---@field CardSkinMaterialDir string
---@field ClassIconsMaterialDir string
---@field EquipmentIconsMaterialDir string
---@field FightBackgroundMaterialDir string
---@field HJHPicDir string
---@field HeadFrameMaterialDir string
---@field ItemFashionClothesDir string
---@field ItemIconsMaterialDir string
---@field LargeCardMaterialDir string
---@field LiBaoDir string
---@field MapsMaterialDir string
---@field MenuGuideFxMaterialPath string
---@field NPCPortraitsMaterialDir string
---@field PetHeadIconDir string
---@field PinchIconMaterialDir string
---@field QunXiaDir string
---@field RoleIconsMaterialDir string
---@field ScenesMaterialDir string
---@field SkillIconsMaterialDir string
---@field SmallCardMaterialDir string
---@field StoryPictureMaterialDir string
Quill.UI.CUIDirectories = {}

---@class Quill.UI.CUIFxPaths
---@field BianPaoExplodeFx string
---@field BianPaoFx string
---@field BigFlowerShow string
---@field BigFlowerShowHuang string
---@field CJBMakeBack string
---@field CJBMakeFront string
---@field CJBMakeStar string
---@field ChristmasGiftBack string
---@field ChristmasGiftFront string
---@field ChristmasSnow string
---@field ComebackFxPath string
---@field CommonBlueLineFxPath string
---@field CommonYellowLineFxPath string
---@field EquipmentBaptizeGoalReached string
---@field ExchangePlantSliderFx string
---@field ExchangePlantWordFx string
---@field ExpRainShow string
---@field FreightBangGongFx string
---@field GuildChallengeRefreshOccupyFx string
---@field HpFxPath string
---@field ItemRemindBlueFxPath string
---@field ItemRemindYellowFxPath string
---@field KaiShiZhanDouFxPath string
---@field KaichangBaozhaFxPath string
---@field LoginBackgroundFxPath string
---@field LoginCenterFx string
---@field LoginGenderCellFx string
---@field LoginLogoFxPath string
---@field LoginRadarMapFx string
---@field MailAlertFx string
---@field MpFxPath string
---@field PingjuFxPath string
---@field PlayerLevelUpBoomFxPath string
---@field PlayerLevelUpCharacterFxPath string
---@field PlayerLevelUpFxPath string
---@field PlayerLevelUpLineFxPath string
---@field PlayerMosaicFx string
---@field QingShuFx string
---@field ShenShouSiWang1 string
---@field ShenShouSiWang2 string
---@field ShengliFxPath string
---@field ShibaiFxPath string
---@field SkillAquisitionFxPath string
---@field TaskFinishedFxPath string
---@field VipShengjiFxPath string
---@field YiTiaoLongCompleteFxPath string
---@field YuanDanXinNianYanHuoFx string
Quill.UI.CUIFxPaths = {}

---@class Quill.UI.CUILongPressButton : Quill.UI.CUIVorbel
---@field OnClick fun(self)
---@field OnPress fun(self, arg1: boolean)
---@field callback (fun(arg1: Plinth.SceneObject|nil))|nil
---@field delta number
---@field elapsedTime number
---@field enableLongPressAction boolean
---@field startInvoke boolean
---@overload fun(): Quill.UI.CUILongPressButton
Quill.UI.CUILongPressButton = {}

---@class Quill.UI.CUIManager : Plinth.Behaviour
---@field BaseUIRoot Plinth.SceneObject|nil
---@field BgUIRoot Plinth.SceneObject|nil
---@field BringToTop fun(arg1: Plinth.SceneObject|nil)
---@field COMMON_UI_FX_WND_DEPTH integer
---@field CloseAllPopupViews fun(self)
---@field CloseUI fun(arg1: Quill.UI.CUIModule|nil, arg2: boolean)
---@field CloseUIGroup fun(arg1: Quill.UI.CUIManager.EUIModuleGroup)
---@field CreatePlayerModelTexture fun(arg1: string, arg2: table, arg3: table, arg4: Quill.UI.CUIManager.IModelTextureLoader|nil, arg5: integer, arg6: integer, arg7: number): Plinth.RenderTexture|nil
---@field CutSceneLayer integer
---@field DestroyModelTexture fun(arg1: string)
---@field GUIDE_MASK_DEPTH integer
---@field GetBaseUIRoot fun(self): Plinth.SceneObject|nil
---@field GetBgUIRoot fun(self): Plinth.SceneObject|nil
---@field GetGuideGo fun(self, arg1: string|nil): Plinth.SceneObject|nil
---@field GetPopUIRoot fun(self): Plinth.SceneObject|nil
---@field GetStagel (fun(self, arg1: Quill.UI.CUIModule|nil): Plinth.SceneObject|nil|fun(self, arg1: string): Plinth.SceneObject|nil)
---@field GetTopPopUI fun(self): Quill.UI.CUIModule|nil
---@field GetViewGo fun(self, arg1: string|nil): Plinth.SceneObject|nil
---@field HideOverlayUI fun(self)
---@field HideUI (fun(self, arg1: string[]|nil)|fun(arg1: Quill.UI.CUIModule|nil, arg2: integer))
---@field HideUIByChangeLayer fun(arg1: Quill.UI.CUIModule|nil, arg2: boolean, arg3: boolean)
---@field HideUIExcept fun(self, arg1: string[]|nil)
---@field HideUIGroupByChangeLayer fun(arg1: Quill.UI.CUIManager.EUIModuleGroup, arg2: string[]|nil, arg3: boolean, arg4: boolean)
---@field IsLandscape fun(): boolean
---@field IsLoaded fun(arg1: Quill.UI.CUIModule|nil): boolean
---@field IsLoading (fun(self): boolean|fun(arg1: Quill.UI.CUIModule|nil): boolean)
---@field IsPortrait fun(): boolean
---@field IsRelatedWithGuide fun(self, arg1: Quill.UI.CUIModule|nil): boolean
---@field IsWndLoaded fun(arg1: Quill.UI.CUIModule|nil): boolean
---@field ItemTemplate Plinth.SceneObject|nil
---@field ItemTemplate2 Plinth.SceneObject|nil
---@field MAX_DEPTH integer
---@field MODEL_POSITIONS integer
---@field MainCamera Plinth.Camera|nil
---@field MainRoot ToolkitRoot|nil
---@field ModelLightEnabled boolean
---@field MultiTouchEnabled boolean
---@field PopUIRoot Plinth.SceneObject|nil
---@field QUIT_GAME_MESSAGE_BOX_DEPTH integer
---@field ScreenToLandscape fun()
---@field ScreenToPortrait fun()
---@field SetModelRotation fun(arg1: string, arg2: number)
---@field ShowAll fun(self)
---@field ShowOrCloseUI fun(arg1: Quill.UI.CUIModule|nil)
---@field ShowUI (fun(self, arg1: string[]|nil)|fun(arg1: Quill.UI.CUIModule|nil)|fun(arg1: Quill.UI.CUIModule|nil, arg2: integer))
---@field ShowUIByChangeLayer fun(arg1: Quill.UI.CUIModule|nil, arg2: boolean, arg3: boolean)
---@field ShowUIExcept fun(self, arg1: string[]|nil)
---@field ShowUIGroup fun(arg1: Quill.UI.CUIManager.EUIModuleGroup)
---@field ShowUIGroupByChangeLayer fun(arg1: Quill.UI.CUIManager.EUIModuleGroup, arg2: string[]|nil, arg3: boolean, arg4: boolean)
---@field UIHideLayer integer
---@field UILayer integer
---@field UIMainCamera Plinth.Camera|nil
---@field UseMultiColorShader fun(arg1: Quill.Engine.CRenderObject|nil)
---@field baseDepth integer
---@field blockAllEvent boolean
---@field identifier2posDict table<string, integer>
---@field increment integer
---@field instance Quill.UI.CUIManager|nil
---@field mCurGroup Quill.UI.CUIManager.EUIModuleGroup
---@field modelDirectionalLight Plinth.DirectionalLight|nil
---@field popupUIStack (Quill.UI.CUIModule|nil)[]
---@field posDict table<integer, boolean>
---@field s_Identifier2Ro table<string, Quill.Engine.CRenderObject|nil>
---@field showMode Quill.UI.CUIManager.ShowMode
Quill.UI.CUIManager = {}

---@class Quill.UI.CUIManager.EUIModuleGroup
---@field ENone integer
---@field EServerWndUI integer
---@field ELoginUI integer
---@field EGameUI integer
---@field EAllGameUI integer
---@field EBgGameUI integer
---@field EYuanQiUI integer
---@field EMirraPinchFace integer
---@field EGarden integer
Quill.UI.CUIManager.EUIModuleGroup = {}

---@class Quill.UI.CUIManager.IModelTextureLoader
---@field Load fun(self, arg1: Quill.Engine.CRenderObject|nil)
Quill.UI.CUIManager.IModelTextureLoader = {}

---@class Quill.UI.CUIManager.ShowMode
---@field Normal integer
---@field HideExcept integer
---@field ShowExcept integer
Quill.UI.CUIManager.ShowMode = {}

---@class Quill.UI.CUIMaterialPaths
---@field CircleMaskMat string
---@field EquipSlotBangle006 string
---@field EquipSlotBelt string
---@field EquipSlotBelt006 string
---@field EquipSlotBracelet string
---@field EquipSlotClothes string
---@field EquipSlotClothes006 string
---@field EquipSlotGlove string
---@field EquipSlotGloves006 string
---@field EquipSlotHat006 string
---@field EquipSlotHeadwear string
---@field EquipSlotNecklace string
---@field EquipSlotNecklace006 string
---@field EquipSlotRing string
---@field EquipSlotRing006 string
---@field EquipSlotShield string
---@field EquipSlotShield006 string
---@field EquipSlotShoe string
---@field EquipSlotShoe006 string
---@field EquipSlotWeapon string
---@field EquipSlotWeapon006 string
---@field GuideNewActivityTitle string
---@field GuideNewJueJiTitle string
---@field GuideNewMenuTitle string
---@field ItemSlotFoodAndDrug string
---@field LoginProfessionIconForClass01 string
---@field LoginProfessionIconForClass02 string
---@field LoginProfessionIconForClass03 string
---@field LoginProfessionIconForClass04 string
---@field LoginProfessionIconForClass05 string
---@field LoginProfessionIconForClass06 string
---@field LoginProfessionIconForClass07 string
---@field LoginProfessionIconForClass08 string
---@field LoginProfessionIconForClass09 string
---@field LoginProfessionIconForClass10 string
---@field LoginRadarMapForClass01 string
---@field LoginRadarMapForClass02 string
---@field LoginRadarMapForClass03 string
---@field LoginRadarMapForClass04 string
---@field LoginRadarMapForClass05 string
---@field LoginRadarMapForClass06 string
---@field LoginRadarMapForClass07 string
---@field LoginRadarMapForClass08 string
---@field LoginRadarMapForClass09 string
---@field LoginRadarMapForClass10 string
---@field ShanHeTuWndBoxCloseIcon string
---@field ShanHeTuWndBoxOpenIcon string
Quill.UI.CUIMaterialPaths = {}

---@class Quill.UI.CUIModule
---@field CloseWhenAcrossScene boolean
---@field DontDestroy boolean
---@field DontResetDepth boolean
---@field Name string
---@field Path string
---@field Type Quill.UI.UIParentType
---@overload fun(arg1: string, arg2: string, arg3: Quill.UI.UIParentType, arg4: boolean, arg5: boolean, arg6: boolean): Quill.UI.CUIModule
Quill.UI.CUIModule = {}

---@class Quill.UI.CUIResources
---@field GMTWnd Quill.UI.CUIModule|nil
---@field LoginWnd Quill.UI.CUIModule|nil
---@field MainWnd Quill.UI.CUIModule|nil
---@field MiddleNoticeCenter Quill.UI.CUIModule|nil
Quill.UI.CUIResources = {}

---@class Quill.UI.CUIRestrictScrollView : ToolkitScrollView
---@field AlignToEnd fun(self)
---@field CalculateConstrainOffset fun(self, arg1: Plinth.Vector2, arg2: Plinth.Vector2): Plinth.Vector3
---@field ConstrainRect fun(self, arg1: Plinth.Vector2, arg2: Plinth.Vector2, arg3: Plinth.Vector2, arg4: Plinth.Vector2): Plinth.Vector2
---@field RestrictWithinBounds (fun(self, arg1: boolean): boolean|fun(self, arg1: boolean, arg2: boolean, arg3: boolean): boolean)
---@field restrictDirection Quill.UI.CUIRestrictScrollView.RestrictDirection
---@overload fun(): Quill.UI.CUIRestrictScrollView
Quill.UI.CUIRestrictScrollView = {}

---@class Quill.UI.CUIRestrictScrollView.RestrictDirection
---@field Top integer
---@field Center integer
---@field Left integer
---@field Right integer
Quill.UI.CUIRestrictScrollView.RestrictDirection = {}

---@class Quill.UI.CUITexture : Plinth.Behaviour
---@field Clear fun(self)
---@field DesignHeight number
---@field DesignWidth number
---@field GetEquipmentIconPath fun(arg1: string|nil): string
---@field GetItemIconPath fun(arg1: string|nil): string
---@field GetSkillIconPath fun(arg1: string|nil): string
---@field HideLoadingView fun(self)
---@field IsLastPath fun(self, arg1: string|nil): boolean
---@field LoadAchievementIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadCardClothImage fun(self, arg1: string|nil, arg2: boolean)
---@field LoadCardSkinBaseImage fun(self, arg1: string|nil, arg2: boolean)
---@field LoadCardSkinImage fun(self, arg1: string|nil, arg2: boolean)
---@field LoadEquipmentsIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadFashionClothes fun(self, arg1: string|nil, arg2: boolean)
---@field LoadHeadFrameIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadIconWithCircleClip fun(self, arg1: string|nil, arg2: boolean)
---@field LoadItemsIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadLargeCardImage fun(self, arg1: string|nil, arg2: integer, arg3: boolean)
---@field LoadMapsBG fun(self, arg1: string|nil, arg2: boolean)
---@field LoadMaterial (fun(self, arg1: string|nil, arg2: boolean, arg3: boolean)|fun(self, arg1: string|nil, arg2: string|nil, arg3: boolean))
---@field LoadMaterialAndClip fun(self, arg1: string|nil, arg2: boolean, arg3: string|nil, arg4: string)
---@field LoadNPCPortrait fun(self, arg1: string|nil, arg2: boolean, arg3: boolean)
---@field LoadPetHeadIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadPinchIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadPinchIconForCircle fun(self, arg1: string|nil, arg2: boolean)
---@field LoadPlayerPortrait fun(self, arg1: table, arg2: table, arg3: boolean)
---@field LoadScenesBG fun(self, arg1: string|nil, arg2: boolean, arg3: boolean)
---@field LoadSkillIcon fun(self, arg1: string|nil, arg2: boolean)
---@field LoadSkillIconWithClip fun(self, arg1: string|nil, arg2: boolean)
---@field LoadSmallCardImage fun(self, arg1: string|nil, arg2: boolean)
---@field LoadStoryPicture fun(self, arg1: string|nil)
---@field LoadTexture fun(self, arg1: string|nil, arg2: boolean, arg3: boolean)
---@field LoadTextureFromMaterial fun(self, arg1: string|nil, arg2: boolean, arg3: (fun(arg1: boolean))|nil)
---@field LoadingCount integer
---@field OnDimensionsChanged fun(self)
---@field Quill_Transparent_Colored string
---@field SetMaterialToCenter fun(self)
---@field ShowGrey fun(self, arg1: boolean)
---@field ShowLoadingView fun(self)
---@field SwitchShader fun(self, arg1: string)
---@field Transparent_Colored string
---@field _hasShowLoadingView boolean
---@field _imageDesignHeight number
---@field _imageDesignWidth number
---@field _textureAlign Quill.UI.TextureAlign
---@field clipTexPath string
---@field color Plinth.Color
---@field lastPath string|nil
---@field m_LoadCallback (fun(arg1: Plinth.Texture|nil))|nil
---@field mainTexture Plinth.Texture|nil
---@field material Plinth.Material|nil
---@field texture ToolkitTexture|nil
---@overload fun(): Quill.UI.CUITexture
Quill.UI.CUITexture = {}

---@class Quill.UI.CUIVorbel : Plinth.Behaviour
Quill.UI.CUIVorbel = {}

---@class Quill.UI.CUnlockScreenWnd
---@overload fun(): Quill.UI.CUnlockScreenWnd
Quill.UI.CUnlockScreenWnd = {}

---@class Quill.UI.CVideoPlayer : Plinth.Behaviour
---@field m_skipButton Plinth.SceneObject|nil
---@field player ToolkitTexture|nil
---@field timeout number
---@field url string
---@overload fun(): Quill.UI.CVideoPlayer
Quill.UI.CVideoPlayer = {}

---@class Quill.UI.CWaitingWnd
---@overload fun(): Quill.UI.CWaitingWnd
Quill.UI.CWaitingWnd = {}

---@class Quill.UI.CYuanQiCreateRoleWnd
---@overload fun(): Quill.UI.CYuanQiCreateRoleWnd
Quill.UI.CYuanQiCreateRoleWnd = {}

---@class Quill.UI.CYuanQiTabBar
---@overload fun(): Quill.UI.CYuanQiTabBar
Quill.UI.CYuanQiTabBar = {}

---@class Quill.UI.CaptureCamera : Plinth.Behaviour
---@field GetCameraPhoto fun(self): Plinth.PictureTexture|nil
---@field UseDesignAspectRatio boolean
---@field _camera Plinth.Camera|nil
---@field _computeHeight integer
---@field _computeWidth integer
---@field _designHeight integer
---@field _designWidth integer
---@overload fun(): Quill.UI.CaptureCamera
Quill.UI.CaptureCamera = {}

---@class Quill.UI.CardDetailWnd
---@overload fun(): Quill.UI.CardDetailWnd
Quill.UI.CardDetailWnd = {}

---@class Quill.UI.ChaLouNPCDetailWnd
---@overload fun(): Quill.UI.ChaLouNPCDetailWnd
Quill.UI.ChaLouNPCDetailWnd = {}

---@class Quill.UI.ChaLouWnd
---@overload fun(): Quill.UI.ChaLouWnd
Quill.UI.ChaLouWnd = {}

---@class Quill.UI.ChangeChannelWnd
---@overload fun(): Quill.UI.ChangeChannelWnd
Quill.UI.ChangeChannelWnd = {}

---@class Quill.UI.ChannelChatWnd
---@overload fun(): Quill.UI.ChannelChatWnd
Quill.UI.ChannelChatWnd = {}

---@class Quill.UI.ChannelFilterWnd
---@overload fun(): Quill.UI.ChannelFilterWnd
Quill.UI.ChannelFilterWnd = {}

---@class Quill.UI.CharacterSelectWnd
---@overload fun(): Quill.UI.CharacterSelectWnd
Quill.UI.CharacterSelectWnd = {}

---@class Quill.UI.ChatInputWnd
---@overload fun(): Quill.UI.ChatInputWnd
Quill.UI.ChatInputWnd = {}

---@class Quill.UI.ChatWnd
---@overload fun(): Quill.UI.ChatWnd
Quill.UI.ChatWnd = {}

---@class Quill.UI.ChatWndMgr
---@overload fun(): Quill.UI.ChatWndMgr
Quill.UI.ChatWndMgr = {}

---@class Quill.UI.ChooseServerWnd
---@overload fun(): Quill.UI.ChooseServerWnd
Quill.UI.ChooseServerWnd = {}

---@class Quill.UI.CollectAttachWnd
---@overload fun(): Quill.UI.CollectAttachWnd
Quill.UI.CollectAttachWnd = {}

---@class Quill.UI.EmptyTexture : Plinth.Behaviour
---@field Clear fun(self)
---@field color Plinth.Color
---@field mainTexture Plinth.Texture|nil
---@field material Plinth.Material|nil
---@field texture ToolkitTexture|nil
---@overload fun(): Quill.UI.EmptyTexture
Quill.UI.EmptyTexture = {}

---@class Quill.UI.EnvWordMonitorMgr
---@field EnvMgrInitSDK fun(arg1: string|nil, arg2: string|nil, arg3: string|nil): integer
---@field EnvMgrInitSDK_Android fun(arg1: string|nil, arg2: string|nil, arg3: string|nil): integer
---@field EnvMgrInitSDK_IOS fun(arg1: string|nil, arg2: string|nil, arg3: string|nil): integer
---@field EnvMgrReviewNicknameV2 fun(arg1: string|nil): string|nil
---@field EnvMgrReviewNicknameV2_Android fun(arg1: string|nil): string|nil
---@field EnvMgrReviewNicknameV2_IOS fun(arg1: string|nil): string|nil
---@field EnvMgrReviewWordsV2 fun(arg1: string|nil, arg2: string|nil, arg3: string|nil): string|nil
---@field EnvMgrReviewWordsV2_Android fun(arg1: string|nil, arg2: string|nil, arg3: string|nil): string|nil
---@field EnvMgrReviewWordsV2_IOS fun(arg1: string|nil, arg2: string|nil, arg3: string|nil): string|nil
---@field callRawSdkApi fun(arg1: string, arg2: string, arg3: table[])
---@field callRawSdkApiReturnString fun(arg1: string, arg2: string, arg3: table[]): string|nil
---@field curActivity Plinth.JavaObject|nil
---@overload fun(): Quill.UI.EnvWordMonitorMgr
Quill.UI.EnvWordMonitorMgr = {}

---@class Quill.UI.FloatButton : Plinth.Behaviour
---@field FinalPosition fun(self, arg1: Plinth.Vector3): Plinth.Vector3
---@field guiCamera Plinth.Camera|nil
---@field hasDraged boolean
---@field localContentHalfHeight number
---@field localContentHalfWidth number
---@field localHalfHeight number
---@field localHalfWidth number
---@overload fun(): Quill.UI.FloatButton
Quill.UI.FloatButton = {}

---@class Quill.UI.FriendGroupModifyWnd
---@overload fun(): Quill.UI.FriendGroupModifyWnd
Quill.UI.FriendGroupModifyWnd = {}

---@class Quill.UI.FriendWnd
---@overload fun(): Quill.UI.FriendWnd
Quill.UI.FriendWnd = {}

---@class Quill.UI.GroupSettingWnd
---@overload fun(): Quill.UI.GroupSettingWnd
Quill.UI.GroupSettingWnd = {}

---@class Quill.UI.GroupSettingWndMgr
---@overload fun(): Quill.UI.GroupSettingWndMgr
Quill.UI.GroupSettingWndMgr = {}

---@class Quill.UI.HongChenShopWnd
---@overload fun(): Quill.UI.HongChenShopWnd
Quill.UI.HongChenShopWnd = {}

---@class Quill.UI.ImagePostEffectUtils
---@field ClearLoadData fun()
---@field LoadMaterial fun(): function|nil
---@field UIBlur fun(arg1: Plinth.RenderTexture|nil, arg2: Plinth.RenderTexture|nil, arg3: number, arg4: integer, arg5: integer): function|nil
---@field bloomMaterial Plinth.Material|nil
---@field downSampleMaterial Plinth.Material|nil
Quill.UI.ImagePostEffectUtils = {}

---@class Quill.UI.LoadingContext
---@field m_Group Quill.UI.CUIManager.EUIModuleGroup
---@field m_LoadingKey integer
---@field m_levelName string
---@overload fun(arg1: integer, arg2: string, arg3: Quill.UI.CUIManager.EUIModuleGroup): Quill.UI.LoadingContext
Quill.UI.LoadingContext = {}

---@class Quill.UI.LoginWnd
---@overload fun(): Quill.UI.LoginWnd
Quill.UI.LoginWnd = {}

---@class Quill.UI.Login_AgreementWnd
---@overload fun(): Quill.UI.Login_AgreementWnd
Quill.UI.Login_AgreementWnd = {}

---@class Quill.UI.LuaBaseWnd : Quill.UI.CBaseWnd
---@field AnimationAction1 fun(self)
---@field AnimationAction2 fun(self)
---@field CreateLuaEnv fun(self)
---@field GCInterval number
---@field GetLuaObj fun(self): table|nil
---@field Init fun(self)
---@field NewLuaClassFormat string
---@field gestureLua table|nil
---@field injections Injection[]
---@field lastGCTime number
---@field luaClassName string|nil
---@field luaFuncName2luaGestureCallback table<string, (fun(arg1: table|nil, arg2: table|nil))|nil>
Quill.UI.LuaBaseWnd = {}

---@class Quill.UI.MailDetailWnd
---@overload fun(): Quill.UI.MailDetailWnd
Quill.UI.MailDetailWnd = {}

---@class Quill.UI.MailListWnd
---@overload fun(): Quill.UI.MailListWnd
Quill.UI.MailListWnd = {}

---@class Quill.UI.MeshRenderer3DObjectSortUtil : Plinth.Behaviour
---@field _lastDrawCalls integer
---@field _panel ToolkitPanel|nil
---@field _selfRenerer Plinth.MeshRenderer|nil
Quill.UI.MeshRenderer3DObjectSortUtil = {}

---@class Quill.UI.MessageBoxType
---@field Undefined integer
---@field OK integer
---@field OKCancel integer
---@field Confirm integer
---@field OKCancelNotice integer
---@field DelayEnableOKButton integer
---@field Empty integer
---@field Tip integer
Quill.UI.MessageBoxType = {}

---@class Quill.UI.MessageWndManager : MessageComponent
---@field CloseMessageBox fun(arg1: integer)
---@field GetNextID fun(): integer
---@field Inst Quill.UI.MessageWndManager
---@field MessageBoxInfo Quill.UI.CMessageBoxInfo
---@field ShowConfirmMessage fun(arg1: string, arg2: integer, arg3: boolean, arg4: (fun())|nil, arg5: (fun())|nil): integer
---@field ShowDelayOKCancelMessage fun(arg1: string, arg2: (fun())|nil, arg3: (fun())|nil, arg4: integer): integer
---@field ShowMessageWnd fun(arg1: Quill.UI.CUIModule|nil)
---@field ShowOKCancelMessage fun(arg1: string, arg2: (fun())|nil, arg3: (fun())|nil, arg4: string|nil, arg5: string|nil, arg6: boolean, arg7: boolean): integer
---@field ShowOKCancelMessageBgCanClick fun(arg1: string, arg2: (fun())|nil, arg3: (fun())|nil, arg4: string|nil, arg5: string|nil, arg6: boolean): integer
---@field ShowOKCancelMessageByName fun(arg1: string, arg2: table<string, any>|nil, arg3: (fun())|nil, arg4: (fun())|nil, arg5: string|nil, arg6: string|nil, arg7: boolean, arg8: boolean): integer
---@field ShowOKCancelMessageSecond fun(arg1: string, arg2: (fun())|nil, arg3: (fun())|nil, arg4: string|nil, arg5: string|nil, arg6: boolean): integer
---@field ShowOKCancelMessageWithTitle fun(arg1: string, arg2: string, arg3: (fun())|nil, arg4: (fun())|nil, arg5: string|nil, arg6: string|nil): integer
---@field ShowOKCancelWithNoticeMessage fun(arg1: string, arg2: (fun())|nil, arg3: (fun())|nil, arg4: (fun())|nil, arg5: string|nil, arg6: string|nil, arg7: string): integer
---@field ShowOKMessage fun(arg1: string, arg2: (fun())|nil, arg3: boolean): integer
---@field ShowTip fun(arg1: string): integer
---@field s_CurrentMessageBoxUUID integer
---@field s_NextMessageBoxID integer
Quill.UI.MessageWndManager = {}

---@class Quill.UI.MyCardsWnd
---@overload fun(): Quill.UI.MyCardsWnd
Quill.UI.MyCardsWnd = {}

---@class Quill.UI.MyClickInfoWnd
---@overload fun(): Quill.UI.MyClickInfoWnd
Quill.UI.MyClickInfoWnd = {}

---@class Quill.UI.MyInfoWnd
---@overload fun(): Quill.UI.MyInfoWnd
Quill.UI.MyInfoWnd = {}

---@class Quill.UI.MyPropertyWnd
---@overload fun(): Quill.UI.MyPropertyWnd
Quill.UI.MyPropertyWnd = {}

---@class Quill.UI.NoticeWnd
---@overload fun(): Quill.UI.NoticeWnd
Quill.UI.NoticeWnd = {}

---@class Quill.UI.OtherPlayerBaseInfoWnd
---@overload fun(): Quill.UI.OtherPlayerBaseInfoWnd
Quill.UI.OtherPlayerBaseInfoWnd = {}

---@class Quill.UI.OtherPlayerInfoWnd
---@overload fun(): Quill.UI.OtherPlayerInfoWnd
Quill.UI.OtherPlayerInfoWnd = {}

---@class Quill.UI.PhotoControler : Plinth.Behaviour
---@field FileGetTex fun(self, arg1: string)
---@field GetPhoto fun(self, arg1: string)
---@field IndexFlag integer
---@field PortraitSaveName string
---@field callBackFunc (fun(arg1: string, arg2: integer))|nil
---@field callBackFunc1 (fun(arg1: integer, arg2: string))|nil
---@field indexFlag integer
---@field m_Native NativeHandle|nil
---@field personalInfoCallback (fun(arg1: string, arg2: string))|nil
---@overload fun(): Quill.UI.PhotoControler
Quill.UI.PhotoControler = {}

---@class Quill.UI.PlaySoundWhenEnable : Plinth.Behaviour
---@field disableSoundEvent string
---@field enableSoundEvent string
---@overload fun(): Quill.UI.PlaySoundWhenEnable
Quill.UI.PlaySoundWhenEnable = {}

---@class Quill.UI.PrefabTextSet : Plinth.Behaviour
---@field FoundCount integer
---@overload fun(): Quill.UI.PrefabTextSet
Quill.UI.PrefabTextSet = {}

---@class Quill.UI.PressedBtn : Plinth.Behaviour
---@field HasFinished boolean
---@field HasPressed boolean
---@field Pressed number
---@field PressedFinishTime number
---@field PressedSound string
---@field _finishImage ToolkitSprite|nil
---@field _hasFinished boolean
---@field _hasPressed boolean
---@field _pressedBg ToolkitSprite|nil
---@field _pressedTime number
---@field _progressBar ToolkitSprite|nil
---@field _progressBarBg ToolkitSprite|nil
---@field soundEventInstance Plinth.SoundInstance|nil
---@overload fun(): Quill.UI.PressedBtn
Quill.UI.PressedBtn = {}

---@class Quill.UI.ProgressBar : Plinth.Behaviour
---@field SetCurrentNum fun(self, arg1: integer)
---@field SetNum fun(self, arg1: integer, arg2: integer)
---@field _allNum integer
---@field _currentNum integer
---@field _numLabel ToolkitLabel|nil
---@field _numSprite ToolkitSprite|nil
---@overload fun(): Quill.UI.ProgressBar
Quill.UI.ProgressBar = {}

---@class Quill.UI.SelectMemberWnd
---@overload fun(): Quill.UI.SelectMemberWnd
Quill.UI.SelectMemberWnd = {}

---@class Quill.UI.SettlementWnd
---@overload fun(): Quill.UI.SettlementWnd
Quill.UI.SettlementWnd = {}

---@class Quill.UI.ShareCardWnd
---@overload fun(): Quill.UI.ShareCardWnd
Quill.UI.ShareCardWnd = {}

---@class Quill.UI.SpriteUsageAttribute
---@overload fun(): Quill.UI.SpriteUsageAttribute
Quill.UI.SpriteUsageAttribute = {}

---@class Quill.UI.StringBuilder
---@field Append fun(self, arg1: string): Quill.UI.StringBuilder
---@field AppendLine fun(self, arg1: string): Quill.UI.StringBuilder
---@field Clear fun(self): Quill.UI.StringBuilder
---@field Length integer
---@field ToString fun(self): string
---@overload fun(): Quill.UI.StringBuilder
Quill.UI.StringBuilder = {}

---@class Quill.UI.TWAgreementWnd
---@overload fun(): Quill.UI.TWAgreementWnd
Quill.UI.TWAgreementWnd = {}

---@class Quill.UI.TakeCardWnd
---@overload fun(): Quill.UI.TakeCardWnd
Quill.UI.TakeCardWnd = {}

---@class Quill.UI.TextureAlign
---@field Fill integer
---@field LeftOrTop integer
---@field Center integer
---@field RightOrBottom integer
Quill.UI.TextureAlign = {}

---@class Quill.UI.ThroughFemaleWnd
---@overload fun(): Quill.UI.ThroughFemaleWnd
Quill.UI.ThroughFemaleWnd = {}

---@class Quill.UI.ThroughMaleWnd
---@overload fun(): Quill.UI.ThroughMaleWnd
Quill.UI.ThroughMaleWnd = {}

---@class Quill.UI.ThumbnailChannelWnd
---@overload fun(): Quill.UI.ThumbnailChannelWnd
Quill.UI.ThumbnailChannelWnd = {}

---@class Quill.UI.UIAlertIcon : Plinth.Behaviour
---@field SetVisible fun(self, arg1: boolean, arg2: boolean, arg3: integer)
---@field Visible boolean
---@field label ToolkitLabel|nil
---@field sprite ToolkitSprite|nil
---@overload fun(): Quill.UI.UIAlertIcon
Quill.UI.UIAlertIcon = {}

---@class Quill.UI.UIBackgroundBlur : Plinth.Behaviour
---@field DoBlur fun(self): function|nil
---@field DoBlurNext fun(self): function|nil
---@field ExluceStagel fun(self, arg1: Plinth.SceneObject|nil)
---@field InactivateStagel fun(self)
---@field InitCamera fun(self)
---@field MainCamera Plinth.Camera|nil
---@field ReactivatedStagel fun(self)
---@field SaveRT2PNG fun(self, arg1: Plinth.RenderTexture|nil, arg2: string)
---@field Screenshot fun(self, arg1: Plinth.RenderTexture|nil)
---@field UICamera Plinth.Camera|nil
---@field UndoExluceStagel fun(self, arg1: Plinth.SceneObject|nil)
---@field baseWndBG Plinth.SceneObject|nil
---@field blurSize number
---@field doBlur boolean
---@field doUIBlur boolean
---@field everyFrame boolean
---@field excludeList string[]
---@field excludedStagel (Plinth.SceneObject|nil)[]
---@field image ToolkitTexture|nil
---@field iteration integer
---@field mHeight integer
---@field mRoot ToolkitRoot|nil
---@field mWidth integer
---@field rtTarget Plinth.RenderTexture|nil
---@field s_Blur (fun(arg1: Plinth.RenderTexture|nil, arg2: Plinth.RenderTexture|nil, arg3: number, arg4: integer, arg5: integer): function|nil)|nil
---@overload fun(): Quill.UI.UIBackgroundBlur
Quill.UI.UIBackgroundBlur = {}

---@class Quill.UI.UIBottomBar : Plinth.Behaviour
---@field ChangeTab (fun(self, arg1: integer, arg2: boolean)|fun(self, arg1: any, arg2: boolean))
---@field GetTabGoByIndex fun(self, arg1: integer): Plinth.SceneObject|nil
---@field IgonreRepeatClick boolean
---@field InitWithLabels fun(self, arg1: string[]|nil, arg2: any[]|nil, arg3: integer, arg4: boolean)
---@field OnTabChange (fun(arg1: Plinth.SceneObject|nil, arg2: integer))|nil
---@field SelectedIndex integer
---@field _scrollView ToolkitScrollView|nil
---@field buttonTemplate Plinth.SceneObject|nil
---@field ignoreRepeatClick boolean
---@field selectedIndex integer
---@field tabButtons (Plinth.Behaviour|nil)[]
---@field tabCount integer
---@field tabRoot ToolkitTable|nil
---@overload fun(): Quill.UI.UIBottomBar
Quill.UI.UIBottomBar = {}

---@class Quill.UI.UIGridViewCell : Plinth.Behaviour
---@field SetSelected fun(self, arg1: boolean)
Quill.UI.UIGridViewCell = {}

---@class Quill.UI.UILongPressButton : Plinth.Behaviour
---@field OnClickDelegate (fun())|nil
---@field OnLongPressDelegate (fun())|nil
---@field OnLongPressEndDelegate (fun())|nil
---@field dragged boolean
---@field lastPressStartTime number
---@field longPressDelta number
---@field pressBegan boolean
---@overload fun(): Quill.UI.UILongPressButton
Quill.UI.UILongPressButton = {}

---@class Quill.UI.UIParentType
---@field BG_UI_ROOT integer
---@field BASE_UI_ROOT integer
---@field POP_UI_ROOT integer
---@field DO_NOT_CARE integer
Quill.UI.UIParentType = {}

---@class Quill.UI.UISimpleGridView : Plinth.Behaviour
---@field AllocNewCellWithIdentifier fun(self, arg1: Plinth.SceneObject|nil, arg2: string): Plinth.SceneObject|nil
---@field Clear fun(self)
---@field DataSource Quill.UI.UISimpleGridViewDataSource|nil
---@field DequeueReusableCellWithIdentifier fun(self, arg1: string): Plinth.SceneObject|nil
---@field EventDelegate Quill.UI.UISimpleGridViewDelegate|nil
---@field GetVisibleCell fun(self, arg1: integer): Plinth.SceneObject|nil
---@field IsSelectable boolean
---@field LoadData fun(self)
---@field OnShowingCell (Plinth.SceneObject|nil)[]
---@field RefreshData fun(self)
---@field ScrollView ToolkitScrollView|nil
---@field SelectedIndex integer
---@field _grid ToolkitGrid|nil
---@field _poolRoot Plinth.SceneObject|nil
---@field _scrollView ToolkitScrollView|nil
Quill.UI.UISimpleGridView = {}

---@class Quill.UI.UISimpleGridViewDataSource
---@field CellForItemAtIndex fun(self, arg1: integer): Plinth.SceneObject|nil
---@field NumberOfItems fun(self): integer
Quill.UI.UISimpleGridViewDataSource = {}

---@class Quill.UI.UISimpleGridViewDelegate
---@field OnItemSelected fun(self, arg1: integer)
Quill.UI.UISimpleGridViewDelegate = {}

---@class Quill.UI.UISimpleTableView : Plinth.Behaviour
---@field AllocNewCellWithIdentifier fun(self, arg1: Plinth.SceneObject|nil, arg2: string): Plinth.SceneObject|nil
---@field Clear fun(self)
---@field DequeueReusableCellWithIdentifier fun(self, arg1: string): Plinth.SceneObject|nil
---@field FillFactor number
---@field GetCellByIndex fun(self, arg1: integer): Plinth.SceneObject|nil
---@field GetFirstVisibleIndex fun(self): integer
---@field IsEmpty fun(self): boolean
---@field IsVisible fun(self, arg1: integer): boolean
---@field LoadData fun(self, arg1: integer, arg2: boolean)
---@field LoadDataFromTail fun(self)
---@field NotifyDataRemove fun(self, arg1: integer)
---@field Refresh fun(self)
---@field RefreshData fun(self, arg1: integer, arg2: integer)
---@field SelectedIndex integer
---@field SetFillFactor fun(self, arg1: number)
---@field UpdateIndexes fun(self, arg1: integer)
---@field UpdateLayout fun(self, arg1: Plinth.SceneObject|nil)
---@field _poolRoot Plinth.SceneObject|nil
---@field _scrollView ToolkitScrollView|nil
---@field _table ToolkitTable|nil
---@field dataSource Quill.UI.UISimpleTableViewDataSource|nil
---@field eventDelegate Quill.UI.UISimpleTableViewDelegate|nil
---@field s_EnableSetContentOffset boolean
---@field scrollView ToolkitScrollView|nil
---@field table ToolkitTable|nil
Quill.UI.UISimpleTableView = {}

---@class Quill.UI.UISimpleTableViewDataSource
---@field CellForRowAtIndex fun(self, arg1: integer): Plinth.SceneObject|nil
---@field NumberOfRows fun(self): integer
Quill.UI.UISimpleTableViewDataSource = {}

---@class Quill.UI.UISimpleTableViewDelegate
---@field OnRowSelected fun(self, arg1: integer)
Quill.UI.UISimpleTableViewDelegate = {}

---@class Quill.UI.UITabBar : Plinth.Behaviour
---@field ChangeTab fun(self, arg1: integer, arg2: boolean)
---@field GetTabGoByIndex fun(self, arg1: integer): Plinth.SceneObject|nil
---@field IgonreRepeatClick boolean
---@field Init fun(self)
---@field InitWithLabels fun(self, arg1: string[])
---@field OnPreTabChange (fun(arg1: Plinth.SceneObject|nil, arg2: integer): boolean)|nil
---@field OnTabChange (fun(arg1: Plinth.SceneObject|nil, arg2: integer))|nil
---@field SelectedIndex integer
---@field delayInit boolean
---@field ignoreRepeatClick boolean
---@field inited boolean
---@field selectedIndex integer
---@field tabButtons (Plinth.Behaviour|nil)[]
---@field tabCount integer
---@field tabRoot Plinth.SceneObject|nil
---@field useValidator boolean
---@field validator (fun(arg1: integer): boolean)|nil
---@overload fun(): Quill.UI.UITabBar
Quill.UI.UITabBar = {}

---@class Quill.UI.UITableViewCell : Plinth.Behaviour
---@field Init fun(self)
---@field SetSelected fun(self, arg1: boolean)
Quill.UI.UITableViewCell = {}

---@class Quill.UI.Utils
---@field ConvertSpecialColorString fun(arg1: string): string
---@field GetCameraPhoto fun(arg1: integer, arg2: integer, arg3: Plinth.Camera): Plinth.PictureTexture|nil
---@field GetTime fun(arg1: string|nil): Quill.DateTime|nil
---@field GetTimeByFormat fun(arg1: string|nil): Quill.DateTime|nil
---@field SaveShareImg fun(arg1: string, arg2: string)
---@field TimeRemainingString fun(arg1: Quill.DateTime, arg2: Quill.DateTime): string
---@field TranslateToVellumText fun(arg1: string|nil): string|nil
Quill.UI.Utils = {}

---@class Quill.UI.VellumExtensions
---@field Copy (fun(arg1: ToolkitLabel, arg2: ToolkitLabel)|fun(arg1: ToolkitSprite, arg2: ToolkitSprite)|fun(arg1: ToolkitButton, arg2: ToolkitButton)|fun(arg1: ToolkitButtonColor, arg2: ToolkitButtonColor)|fun(arg1: ToolkitTexture, arg2: ToolkitTexture)|fun(arg1: ToolkitInput, arg2: ToolkitInput))
Quill.UI.VellumExtensions = {}

---@class Quill.UI.VellumUtil
---@field CalculatePrintedSize fun(arg1: ToolkitLabel, arg2: string): Plinth.Vector2
---@field CalculateSinglePosition fun(arg1: ToolkitLabel, arg2: string, arg3: integer): Plinth.Vector2
---@field HasTouchOnUI fun(arg1: Plinth.Vector3): boolean
---@field UILayerMask integer
---@field UpdateCharacterPosition fun(arg1: ToolkitLabel, arg2: string): Plinth.Vector3[], integer[]
Quill.UI.VellumUtil = {}

---@class Quill.UI.WaitingMgr
---@field HideWaiting fun(self)
---@field Inst Quill.UI.WaitingMgr
---@field ShowWaiting fun(self, arg1: boolean)
Quill.UI.WaitingMgr = {}

---@class Quill.UI.WaitingWnd : Plinth.Behaviour
---@field BG Plinth.SceneObject|nil
---@field OnShowWaiting fun(self, arg1: boolean)
---@field OnWaitingEnd fun(self)
Quill.UI.WaitingWnd = {}

---@class Quill.UI.WndType
---@field Normal integer
---@field Modal integer
---@field Tooltip integer
---@field ModalWithBlackBg integer
---@field TooltipWithBlackBg integer
---@field TooltipWithoutMask integer
---@field Primary integer
---@field Secondary integer
---@field GlassBlur integer
---@field WndWithBg1 integer
---@field WndWithBg2 integer
---@field DialogWithBg integer
---@field DialogWithBg2 integer
---@field DialogWithBgModal integer
Quill.UI.WndType = {}

---@class Quill.UI.YinYuanQianShopWnd
---@overload fun(): Quill.UI.YinYuanQianShopWnd
Quill.UI.YinYuanQianShopWnd = {}

---@class Quill.UI.YuanQiEventWnd
---@overload fun(): Quill.UI.YuanQiEventWnd
Quill.UI.YuanQiEventWnd = {}

---@class Quill.UI.YuanQiWnd
---@overload fun(): Quill.UI.YuanQiWnd
Quill.UI.YuanQiWnd = {}

---@class QuillCenterOnChild : Plinth.Behaviour
---@field CenterOnChild fun(self, arg1: Plinth.SceneObject|nil)
---@field m_CenterOnChild ToolkitCenterOnChild|nil
---@field m_Panel ToolkitPanel|nil
---@field m_Root Plinth.SceneObject|nil
---@overload fun(): QuillCenterOnChild
QuillCenterOnChild = {}

---@class RenderQueueManage : Plinth.Behaviour
---@field getAddMaxRenderQueueValue fun(self): integer
---@field getMinRenderQueueValue fun(self): integer
---@field panel ToolkitPanel|nil
---@field setRenderQueueValue fun(self, arg1: integer): boolean
RenderQueueManage = {}

---@class ReplayManager
---@field DiscardRecording fun()
---@field DisplayRecordingContent fun()
---@field IsRecording fun(): boolean
---@field IsSupportReplay fun(): boolean
---@field StartRecording fun()
---@field StopRecording fun(arg1: boolean)
ReplayManager = {}

---@class ResourcedDownloadMgr
---@field AllSubPackageIsOK fun(self): boolean
---@field AssetIsInSubPackage fun(self, arg1: string): boolean
---@field CancelDownload fun(self)
---@field CheckSubPackageDownloadState fun(self, arg1: string)
---@field CurrectPackageParseDone fun(self, arg1: string)
---@field DownloadFail fun(self, arg1: string)
---@field DownloadQueue string[]
---@field FileheaderLength integer
---@field FinalAssetPath string
---@field GetDownloadFinishSize fun(self, arg1: string): integer
---@field GetDownloadTotlaSize fun(self): integer
---@field GetLocalResourcePath fun(self, arg1: string): string
---@field GetSubPackageBaseUrl fun(self): string
---@field GetSubPackageSize fun(self, arg1: string): integer
---@field GetSubPackageSizeString fun(self, arg1: string): string
---@field Inst ResourcedDownloadMgr
---@field IsDownloading fun(self): boolean
---@field LOCAL_SUBPACKAGE_DIR string
---@field LoadBaseJsonEnd fun(self, arg1: boolean, arg2: string)
---@field LocalResourceIsExisted fun(self, arg1: string): boolean
---@field RequestDownloadPackage fun(self, arg1: string, arg2: (fun())|nil)
---@field StartDownLoad fun(self)
---@field StartUp fun(self): function|nil
---@field SubPackageIsOK fun(self, arg1: string): boolean
---@field SubPackageName2Info table<string, SubPackageInfo|nil>
---@field SubPackageNames string[]
---@field SubPackageVersionPath string
---@field SuspendDownload fun(self)
---@field fileheader string
---@field fileheaderLength integer
ResourcedDownloadMgr = {}

---@class RuntimeManager
---@field CreateInstance (fun(arg1: string): Plinth.SoundInstance|nil|fun(arg1: Plinth.SoundGuid): Plinth.SoundInstance|nil)
---@field EVENT_CAPACITY_SIZE integer
---@field GetBankFilePath fun(arg1: string): string
---@field GetBankPath fun(arg1: string): string
---@field HasBankLoaded fun(arg1: string): boolean
---@field Instance RuntimeManager
---@field IsInitialized boolean
---@field IsQuitting boolean
---@field LoadBank fun(arg1: string, arg2: boolean, arg3: boolean)
---@field PREWARM_BANKS string[]
---@field SetEventData fun(arg1: FMOD_EventCache|nil)
---@field StopOrResumeFmod fun(arg1: boolean)
---@field TrimBank fun(self)
---@field TryLoadBankByEvent fun(self, arg1: Plinth.SoundGuid): boolean
---@field UnloadAll fun()
---@field UnloadBank fun(arg1: string)
---@field WaitForAllLoads fun()
---@field event2Instance table<Plinth.SoundGuid, Plinth.SoundInstance|nil>
---@field loadEncryptBankSync fun(self, arg1: string, arg2: string, arg3: boolean, arg4: boolean)
---@field loadedBankRegister fun(self, arg1: RuntimeManager.LoadedBank, arg2: string, arg3: string, arg4: boolean, arg5: Plinth.SoundResult)
---@field loadedBanks table<string, RuntimeManager.LoadedBank>
---@field m_CacheData FMOD_EventCache|nil
RuntimeManager = {}

---@class RuntimeManager.LoadedBank
---@field Bank userdata|nil
---@field RefCount integer
---@overload fun(): RuntimeManager.LoadedBank
RuntimeManager.LoadedBank = {}

---@class SarvoConfig
---@field accountPrefix string
SarvoConfig = {}

---@class ScreenLogHandler : Plinth.Behaviour
---@field FpsVisible boolean
---@field GetTimeStamp fun(self): string
---@field HandleLog fun(self, arg1: string, arg2: string, arg3: Plinth.LogType)
---@field LogVisible boolean
---@field PrintColliderName boolean
---@field _errorMessages (LogMessage|nil)[]
---@field _fontSize integer
---@field _fps integer
---@field _messages (LogMessage|nil)[]
---@field _onlyShowErrorLog boolean
---@field _scaleHeight number
---@field _scaleWidth number
---@field outpath string|nil
ScreenLogHandler = {}

---@class SdkPlinth : Plinth.Behaviour
---@field KRQueryRank fun()
---@field OpenRealNameVerifiedWnd fun()
---@field Report fun(arg1: string|nil): integer
---@field SDKMGR_JAVA_CLASS string
---@field SDKUTIL_JAVA_CLASS string
---@field SDK_INIT_CLASS string
---@field SDK_JAVA_CLASS string
---@field SDK_JAVA_CLASS_ORDERINFO string
---@field ShareToFacebook fun(arg1: ShareInfo|nil)
---@field ShareToKRFriend fun(arg1: string|nil)
---@field exit fun()
---@field getAppChannel fun(): string
---@field getAuthType fun(): integer
---@field getAuthTypeName fun(): string
---@field getChannel fun(): string
---@field getChannelByImsi fun(): string
---@field getChannelByImsiEx fun(): string
---@field getCheckedOrders fun(): (OxloOrderInfo|nil)[]
---@field getFFChannel fun(): string
---@field getFFChannelByPid fun(arg1: string|nil): string
---@field getPlatform fun(): string
---@field getPropInt fun(arg1: string|nil, arg2: integer): integer
---@field getPropStr fun(arg1: string|nil): string
---@field getSDKVersion fun(arg1: string|nil): string
---@field getUdid fun(): string
---@field getUserInfo fun(arg1: string|nil): string
---@field handleOnPause fun()
---@field handleOnResume fun()
---@field hasFeature fun(arg1: string|nil): boolean
---@field hasLogin fun(): boolean
---@field hasPermission fun(arg1: string|nil): boolean
---@field init fun()
---@field isBinded fun(arg1: string|nil): boolean
---@field log fun(arg1: string)
---@field oxloAntiAddiction fun(arg1: string|nil)
---@field oxloApplyFriend fun(arg1: string|nil)
---@field oxloBranvelGmView fun()
---@field oxloCallbackFail fun(arg1: string|nil)
---@field oxloCallbackSuccess fun(arg1: string|nil)
---@field oxloCheckOrder (fun(arg1: OxloOrderInfo|nil)|fun(arg1: string|nil, arg2: string|nil, arg3: string|nil, arg4: string|nil))
---@field oxloCloseFlash fun()
---@field oxloCollectEvent fun(arg1: string|nil)
---@field oxloConsume fun(arg1: OxloOrderInfo|nil)
---@field oxloDisplayAchievement fun()
---@field oxloDisplayLeaderboard fun(arg1: string|nil)
---@field oxloDoSdkRealNameRegister fun()
---@field oxloExtendFunc fun(arg1: string|nil)
---@field oxloFlushCustomEvents fun()
---@field oxloGameLoginSuccess fun()
---@field oxloGetAnnouncementInfo fun()
---@field oxloGetChannelID fun(): string
---@field oxloGetNotice fun(arg1: boolean)
---@field oxloGuestBind fun()
---@field oxloHasNotification fun(): boolean
---@field oxloHasPlatform fun(arg1: string|nil): boolean
---@field oxloHasSharePlatform fun(arg1: string|nil): boolean
---@field oxloInitAppDump fun(arg1: string|nil, arg2: string|nil, arg3: string|nil, arg4: string|nil)
---@field oxloIsDarenUpdated fun()
---@field oxloLogin fun()
---@field oxloLogout fun()
---@field oxloMoreGame fun()
---@field oxloOpenExitView fun()
---@field oxloOpenManager fun()
---@field oxloOpenNearby fun()
---@field oxloOpenPauseView fun()
---@field oxloOpenWebView (fun(arg1: boolean)|fun(arg1: string|nil))
---@field oxloPreFF fun()
---@field oxloPresentQRCodeScanner fun(arg1: string|nil, arg2: integer)
---@field oxloQueryAvailablesInvitees fun()
---@field oxloQueryFriendList fun()
---@field oxloQueryFriendListInGame fun()
---@field oxloQueryMyAccount fun()
---@field oxloQueryRank fun(arg1: QueryRankInfo|nil)
---@field oxloQuerySkuDetails fun(arg1: string|nil, arg2: string|nil)
---@field oxloSendProfile fun(arg1: string|nil, arg2: boolean)
---@field oxloSetFloatBtnVisible fun(arg1: boolean)
---@field oxloSetUserIdentifier fun(arg1: string|nil)
---@field oxloShare fun(arg1: ShareInfo|nil)
---@field oxloShowConversation fun()
---@field oxloShowDaren fun()
---@field oxloShowFAQs fun()
---@field oxloShowWeb fun(arg1: string|nil)
---@field oxloSwitchAccount fun()
---@field oxloTrackCustomEvent fun(arg1: string|nil, arg2: string|nil)
---@field oxloUpLoadUserInfo fun()
---@field oxloUpdateAchievement fun(arg1: string|nil, arg2: integer)
---@field oxloUpdateApi fun(arg1: string|nil, arg2: string|nil)
---@field oxloUpdateEvent fun(arg1: string|nil, arg2: integer)
---@field oxloUpdateRank fun(arg1: string|nil, arg2: number)
---@field oxloVerifyMobile fun(arg1: integer)
---@field oxloVerifyOrder fun()
---@field oxlovGenericFunctionCall fun(arg1: string|nil)
---@field regProduct (fun(arg1: string, arg2: string, arg3: number, arg4: integer)|fun(arg1: string, arg2: string, arg3: number, arg4: integer, arg5: table<string, string>))
---@field removeCheckedOrders fun(arg1: string|nil)
---@field requestPermission fun(arg1: string|nil, arg2: integer)
---@field resetCommonProp fun()
---@field setBillingAuthWithKey fun(arg1: string|nil, arg2: string|nil, arg3: boolean)
---@field setCallbackModule fun(arg1: string|nil)
---@field setDebugMode fun(arg1: boolean)
---@field setPropInt fun(arg1: string|nil, arg2: integer)
---@field setPropStr fun(arg1: string|nil, arg2: string|nil)
---@field setSdk fun(arg1: string|nil)
---@field setUserInfo fun(arg1: string|nil, arg2: string|nil)
---@field showCompactView fun(arg1: boolean)
SdkPlinth = {}

---@class SdkPlinthCallbackInternal : Plinth.Behaviour
---@field AddBasicInfo fun(): table<string, any>
---@field CALLBACKTYPE_OnFinishInit string
---@field ConvertToTimestamp fun(arg1: Quill.DateTime): integer
---@field GetInstance fun(): SdkPlinthCallbackInternal|nil
---@field LastError string
---@field OnSdkCallBack (fun(arg1: string))|nil
---@field OnSdkMsgCallback fun(self, arg1: string)
---@field ProjectName string
---@field SourceName string
---@field StartGame fun()
---@overload fun(): SdkPlinthCallbackInternal
SdkPlinthCallbackInternal = {}

---@class SdkPlinthCallbackMessage : Plinth.Behaviour
---@field BILLING_USERNAME string
---@field GetInstance fun(): SdkPlinthCallbackMessage
---@field OnCodeScannerFinish fun(self, arg1: integer, arg2: string)
---@field OnContinue fun(self, arg1: integer, arg2: string)
---@field OnExitView fun(self, arg1: integer, arg2: string)
---@field OnExitViewFailed fun(self, arg1: integer, arg2: string)
---@field OnExtendFuncCall fun(self, arg1: integer, arg2: string)
---@field OnFailure fun(self, arg1: integer, arg2: string)
---@field OnFinishInit fun(self, arg1: integer, arg2: string)
---@field OnGMTokenExpire fun(self, arg1: integer, arg2: string)
---@field OnIsDarenUpdated fun(self, arg1: integer, arg2: boolean)
---@field OnLeaveSdk fun(self, arg1: integer, arg2: string)
---@field OnLoginDone fun(self, arg1: integer, arg2: string)
---@field OnLogoutDone fun(self, arg1: integer, arg2: string)
---@field OnOrderCheck fun(self, arg1: integer, arg2: string)
---@field OnQuerySkuDetails fun(self, arg1: integer, arg2: string)
---@field OnReceivedNotification fun(self, arg1: integer, arg2: boolean)
---@field OnSdkMsgCallback fun(self, arg1: string)
---@field OnShare fun(self, arg1: integer, arg2: boolean)
---@field OnSuccess fun(self, arg1: integer, arg2: string)
---@field TessikLogKey string
---@field TessikSDK_CanceledRecord fun(self, arg1: integer, arg2: string)
---@field TessikSDK_FinishRecord fun(self, arg1: integer, arg2: string)
---@field TessikSDK_StartRecord fun(self, arg1: integer, arg2: string)
---@field TessikSDK_UIDidHide fun(self, arg1: integer, arg2: string)
---@field TessikSDK_UIDidShowed fun(self, arg1: integer, arg2: string)
---@field log fun(self, arg1: string)
---@overload fun(): SdkPlinthCallbackMessage
SdkPlinthCallbackMessage = {}

---@class SdkPlinthInternal : Plinth.Behaviour
---@field Report fun(arg1: string|nil): integer
---@field SDK_INIT_CLASS string
---@field SDK_JAVA_CLASS string
---@field SDK_JAVA_CLASS_ORDERINFO string
---@field getChannel fun(): string
---@field getPlatform fun(): string
---@field getUdid fun(): string
---@field init fun()
---@field initAppDump fun(arg1: string|nil, arg2: string|nil, arg3: string|nil, arg4: string|nil)
---@field requestPermission fun(arg1: string|nil, arg2: integer)
---@field setAppdumpUrl fun(arg1: string|nil)
---@field setCallbackModule fun(arg1: string|nil)
---@field setPropInt fun(arg1: string|nil, arg2: integer)
---@field setPropStr fun(arg1: string|nil, arg2: string|nil)
SdkPlinthInternal = {}

---@class ShareInfo
---@field SCOPE_CIRCLE string
---@field SCOPE_MULTIUSER string
---@field SCOPE_TOUSER string
---@field TYPE_IMAGE string
---@field TYPE_INVITE string
---@field TYPE_LINK string
---@field TYPE_VIDEO string
---@field ToJsonData fun(self): string
---@field desc string|nil
---@field image string|nil
---@field link string|nil
---@field localImage string|nil
---@field plinthShareBitmap string|nil
---@field plinthshareThumb string|nil
---@field shareChannel integer
---@field shareCommunity string|nil
---@field shareScope string|nil
---@field shareType string|nil
---@field text string|nil
---@field title string|nil
---@field toUser string|nil
---@field toUserList string[]
---@overload fun(): ShareInfo
ShareInfo = {}

---@class SkuDetailsInfo
---@field DESCRIPTION string
---@field FromJsonData fun(arg1: string): SkuDetailsInfo|nil
---@field PRICE string
---@field PRICE_AMOUNT_MICROS string
---@field PRICE_CURRENCY_CODE string
---@field PRODUCT_ID string
---@field TITLE string
---@field TYPE string
---@field addSkuDetail fun(arg1: SkuDetailsInfo|nil)
---@field clearSkuDetails fun()
---@field description string
---@field getSkuDetail fun(arg1: string): SkuDetailsInfo|nil
---@field hasSkuDetail fun(arg1: string): boolean
---@field price string
---@field priceAmountMicros string
---@field priceCurrencyCode string
---@field productId string|nil
---@field skuDetailsInfoList table<string, SkuDetailsInfo|nil>
---@field title string
---@field type string
---@overload fun(): SkuDetailsInfo
SkuDetailsInfo = {}

---@class SoundEventEmitter : Plinth.Behaviour
---@field Event string
---@field _eventInstance Plinth.SoundInstance|nil|nil
---@field startTime EmitterTriggerTime
---@field stopTime EmitterTriggerTime
SoundEventEmitter = {}

---@class SoundManager : Plinth.Behaviour
---@field DialogSound Plinth.SoundInstance|nil
---@field EnableSound boolean
---@field GetEvent fun(self, arg1: string): Plinth.SoundInstance|nil
---@field GetEventOrNull fun(self, arg1: string|nil): Plinth.SoundInstance|nil|nil
---@field GetPlayingMusicPath fun(self): string|nil
---@field Init fun(self): function|nil
---@field Inst SoundManager|nil
---@field IsRecordingOrSpeaking boolean
---@field MAX_PLAYING_EVENT_COUNT integer
---@field MAX_SAME_EVENT_COUNT integer
---@field MuteAllSound fun(self, arg1: boolean)
---@field MuteMusic fun(self, arg1: boolean)
---@field OnEnterScene fun(self)
---@field OnLoadScene fun(self, arg1: string|nil)
---@field OnMainPlayerCreated fun(self)
---@field OnSceneChange fun(self, arg1: integer)
---@field OnSoundSettingChanged fun()
---@field OnUnloadScene fun(self, arg1: string|nil)
---@field OnVolumeSettingChange fun()
---@field PauseMusic fun(self, arg1: boolean)
---@field PlayMusic fun(self, arg1: string|nil, arg2: boolean)
---@field PlayOneShot fun(self, arg1: string|nil, arg2: Plinth.Vector3, arg3: table<string, number>|nil): Plinth.SoundInstance|nil
---@field PlayOneShotWithMaxSameEventLimit fun(self, arg1: string|nil, arg2: integer, arg3: Plinth.Vector3, arg4: table<string, number>|nil): Plinth.SoundInstance|nil
---@field PlaySound fun(self, arg1: string, arg2: Plinth.Vector3, arg3: number, arg4: table<string, number>|nil, arg5: boolean): Plinth.SoundInstance|nil
---@field PlayStoryFxSound fun(self, arg1: string|nil)
---@field RevertMusic fun(self)
---@field RevertToDefaultMusic fun(self)
---@field SaveLastMusic fun(self)
---@field StartBGMusic fun(self)
---@field StartDialogSound (fun(self, arg1: string, arg2: string|nil)|fun(self, arg1: string, arg2: table<string, number>|nil))
---@field StartHeartBeatSound fun(self)
---@field StartProgressSound fun(self)
---@field StopAllEvent fun(self)
---@field StopBGMusic fun(self)
---@field StopDialogSound fun(self)
---@field StopHeartBeatSound fun(self)
---@field StopProgressSound fun(self)
---@field StopSound fun(self, arg1: Plinth.SoundInstance|nil)
---@field StopStoryFxSound fun(self)
---@field StopVoice fun(self)
---@field StoryFxSound Plinth.SoundInstance|nil
---@field UpdateBGMusicVolume fun(self)
---@field UpdateDialogVolume fun(self)
---@field UpdateSoundVolume fun(self)
---@field UpdateVolume fun(self, arg1: Plinth.SoundInstance|nil|nil, arg2: number)
---@field VoiceSound Plinth.SoundInstance|nil
---@field allVolume number
---@field bgMusicVolume number
---@field dialogVolume number
---@field isPlayingMMirra fun(self): boolean
---@field s_LoginMusic string
---@field s_MainMusic string
---@field soundVolume number
SoundManager = {}

---@class SoundManager.EventData
---@field Reset fun(self)
---@field inst Plinth.SoundInstance|nil
---@field name string|nil
---@overload fun(): SoundManager.EventData
SoundManager.EventData = {}

---@class SoundManager.UISoundEvents
---@field ButtonClick string
---@field DisabledButtonClick string
SoundManager.UISoundEvents = {}

---@class StringCipher
---@field Decrypt fun(arg1: string, arg2: string): string
---@field DerivationIterations integer
---@field Encrypt fun(arg1: string, arg2: string): string
---@field Generate256BitsOfRandomEntropy fun(): string
---@field Keysize integer
StringCipher = {}

---@class SubPackageInfo
---@field Cancel fun(self)
---@field ContainAsset fun(self, arg1: string): boolean
---@field DownLoadBaseJson fun(self): function|nil
---@field DownloadDone fun(self)
---@field DownloadFail fun(self)
---@field DownloadFinishSize integer
---@field DownloadJsonDone fun(self, arg1: boolean, arg2: string): boolean
---@field DownloadOne fun(self, arg1: integer): function|nil
---@field ParseIndex integer
---@field SetFileNoBackup fun(self, arg1: string)
---@field Size integer
---@field StartDownload fun(self)
---@field SubPackageState SubPackageState
---@field Suspend fun(self)
---@field UpdateSize fun(self, arg1: integer)
---@field WriteData fun(arg1: string, arg2: string, arg3: integer, arg4: integer): boolean
---@field assetNames table<string, boolean>
---@field downloadFinishSize integer
---@field jsonSourceData string
---@field m_WWW Plinth.WebRequest|nil
---@field name string
---@field packageInfo table[]
---@field size integer
---@field subPackageState SubPackageState
---@overload fun(arg1: string, arg2: integer, arg3: SubPackageState): SubPackageInfo
SubPackageInfo = {}

---@class SubPackageState
---@field None integer
---@field Inited integer
---@field Downloading integer
---@field Downloaded integer
SubPackageState = {}

---@class ToolkitAtlas : Plinth.Behaviour
---@field GetListOfSprites (fun(self): string[]|fun(self, arg1: string): string[])
---@field GetSprite fun(self, arg1: string): ToolkitAtlas.Sprite|nil
---@field MAX_REPLACEMENTS integer
---@field MarkAsChanged fun(self)
---@field changes integer
---@field replacement ToolkitAtlas|nil
---@field spriteList ToolkitAtlas.Sprite[]
---@field spriteMaterial Plinth.Material|nil
---@field texture Plinth.Texture|nil
ToolkitAtlas = {}

---@class ToolkitAtlas.Sprite
---@field borderBottom integer
---@field borderLeft integer
---@field borderRight integer
---@field borderTop integer
---@field hasBorder boolean
---@field hasPadding boolean
---@field height integer
---@field name string
---@field paddingBottom integer
---@field paddingLeft integer
---@field paddingRight integer
---@field paddingTop integer
---@field width integer
---@field x integer
---@field y integer
---@overload fun(): ToolkitAtlas.Sprite
ToolkitAtlas.Sprite = {}

---@class ToolkitBitmapFont : Plinth.Behaviour
---@field defaultSize integer
---@field dynamicReplacement Plinth.Font|nil
---@field font BitmapFont|nil
---@field glyphs ToolkitBitmapFont.Glyph[]
---@field kerning ToolkitBitmapFont.Kerning[]
---@field material Plinth.Material|nil
---@field packedChannels boolean
---@field replacement ToolkitBitmapFont|nil
---@field symbols ToolkitBitmapFont.Symbol[]
---@field texture Plinth.Texture|nil
ToolkitBitmapFont = {}

---@class ToolkitBitmapFont.Glyph
---@field advance integer
---@field channel integer
---@field character integer
---@field height integer
---@field offsetX integer
---@field offsetY integer
---@field width integer
---@field x integer
---@field y integer
---@overload fun(): ToolkitBitmapFont.Glyph
ToolkitBitmapFont.Glyph = {}

---@class ToolkitBitmapFont.Kerning
---@field amount integer
---@field character integer
---@field previous integer
---@overload fun(): ToolkitBitmapFont.Kerning
ToolkitBitmapFont.Kerning = {}

---@class ToolkitBitmapFont.Symbol
---@field advance integer
---@field height integer
---@field offsetX integer
---@field offsetY integer
---@field sequence string
---@field width integer
---@field x integer
---@field y integer
---@overload fun(): ToolkitBitmapFont.Symbol
ToolkitBitmapFont.Symbol = {}

---@class ToolkitButton : ToolkitButtonColor
---@field disabledSprite string
---@field dragHighlight boolean
---@field hoverSprite string
---@field normalSprite string
---@field pixelSnap boolean
---@field pressedSprite string
ToolkitButton = {}

---@class ToolkitButtonColor : Plinth.Behaviour
---@field SetState fun(self, arg1: ToolkitButtonColor.State, arg2: boolean)
---@field defaultColor Plinth.Color
---@field disabledColor Plinth.Color
---@field duration number
---@field hover Plinth.Color
---@field isEnabled boolean
---@field pressed Plinth.Color
---@field state ToolkitButtonColor.State
---@field tweenTarget Plinth.SceneObject|nil
ToolkitButtonColor = {}

---@class ToolkitButtonColor.State
---@field Normal integer
---@field Hover integer
---@field Pressed integer
---@field Disabled integer
ToolkitButtonColor.State = {}

---@class ToolkitButtonScale : Plinth.Behaviour
---@field duration number
---@field hover Plinth.Vector3
---@field pressed Plinth.Vector3
---@field tweenTarget Plinth.SceneObject|nil
ToolkitButtonScale = {}

---@class ToolkitCamera : Plinth.Behaviour
---@field DOUBLE_CLICK_SECONDS number
---@field FindCameraForLayer fun(arg1: integer): ToolkitCamera|nil
---@field Raycast fun(arg1: Plinth.Vector2): boolean
---@field allowMultiTouch boolean
---@field cachedCamera Plinth.Camera|nil
---@field current ToolkitCamera|nil
---@field currentCamera Plinth.Camera|nil
---@field eventReceiverMask integer
---@field lastEventPosition Plinth.Vector2
---@field lastHit ToolkitCamera.RaycastHit
---@field list (ToolkitCamera|nil)[]
---@field mouseDragThreshold number
---@field onlyGuideTag boolean
---@field selectedObject Plinth.SceneObject|nil
---@field tooltipDelay number
---@field touchDragThreshold number
ToolkitCamera = {}

---@class ToolkitCamera.RaycastHit
---@field collider Plinth.BoxCollider|nil
---@field distance number
---@field point Plinth.Vector3
---@overload fun(): ToolkitCamera.RaycastHit
ToolkitCamera.RaycastHit = {}

---@class ToolkitCenterOnChild : Plinth.Behaviour
---@field CenterOn fun(self, arg1: Plinth.SceneObject|nil)
---@field Recenter fun(self)
---@field centeredObject Plinth.SceneObject|nil
---@field nextPageThreshold number
---@field onCenter (fun(arg1: Plinth.SceneObject|nil))|nil
---@field scrollView ToolkitScrollView|nil
---@field springStrength number
---@overload fun(): ToolkitCenterOnChild
ToolkitCenterOnChild = {}

---@class ToolkitDragScrollView : Plinth.Behaviour
---@field OnDrag fun(self, arg1: Plinth.Vector2)
---@field OnPan fun(self, arg1: Plinth.Vector2)
---@field OnPress fun(self, arg1: boolean)
---@field OnScroll fun(self, arg1: number)
---@field scrollView ToolkitScrollView|nil
---@overload fun(): ToolkitDragScrollView
ToolkitDragScrollView = {}

---@class ToolkitGrid : ToolkitLayout
---@field arrangement ToolkitGrid.Arrangement
---@field cellHeight number
---@field cellWidth number
---@field maxPerLine integer
---@field pivot ToolkitWidget.Pivot
---@overload fun(): ToolkitGrid
ToolkitGrid = {}

---@class ToolkitGrid.Arrangement
---@field Horizontal integer
---@field Vertical integer
ToolkitGrid.Arrangement = {}

---@class ToolkitInput : Plinth.Behaviour
---@field RemoveFocus fun(self)
---@field Reset fun(self)
---@field Select fun(self, arg1: boolean)
---@field SetSelection fun(self, arg1: integer, arg2: integer)
---@field Submit fun(self)
---@field caretColor Plinth.Color
---@field characterLimit integer
---@field composing string
---@field current ToolkitInput|nil
---@field cursorPosition integer
---@field defaultText string
---@field inputType ToolkitInput.InputType
---@field isSelected boolean
---@field label ToolkitLabel|nil
---@field onChange Quill.Event<fun()>
---@field onSubmit Quill.Event<fun()>
---@field selection ToolkitInput|nil
---@field selectionColor Plinth.Color
---@field selectionEnd integer
---@field selectionStart integer
---@field validation ToolkitInput.Validation
---@field value string
ToolkitInput = {}

---@class ToolkitInput.InputType
---@field Standard integer
---@field AutoCorrect integer
---@field Password integer
ToolkitInput.InputType = {}

---@class ToolkitInput.Validation
---@field None integer
---@field Integer integer
---@field Float integer
---@field Alphanumeric integer
---@field Username integer
---@field Name integer
ToolkitInput.Validation = {}

---@class ToolkitInputRelay : Plinth.Behaviour
---@field CLICK_INTERVAL_DURATION number
---@field Get fun(arg1: Plinth.SceneObject): ToolkitInputRelay|nil
---@field OnClick fun(self)
---@field OnDoubleClick fun(self)
---@field OnDrag fun(self, arg1: Plinth.Vector2)
---@field OnDragEnd fun(self)
---@field OnDragOut fun(self, arg1: Plinth.SceneObject|nil)
---@field OnDragOver fun(self, arg1: Plinth.SceneObject|nil)
---@field OnDragStart fun(self)
---@field OnDrop fun(self, arg1: Plinth.SceneObject|nil)
---@field OnHover fun(self, arg1: boolean)
---@field OnKey fun(self, arg1: Plinth.Key)
---@field OnPress fun(self, arg1: boolean)
---@field OnScroll fun(self, arg1: number)
---@field OnSelect fun(self, arg1: boolean)
---@field OnSubmit fun(self)
---@field OnTooltip fun(self, arg1: boolean)
---@field SetLuaClick fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil))|nil)
---@field SetLuaDragStart fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil))|nil)
---@field SetLuaPress fun(self, arg1: table|nil, arg2: (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil, arg3: boolean))|nil)
---@field isColliderEnabled boolean
---@field lastClickTime number
---@field luaObj table|nil
---@field onClick Quill.Event<fun(arg1: Plinth.SceneObject|nil)>
---@field onDoubleClick Quill.Event<fun(arg1: Plinth.SceneObject|nil)>
---@field onDrag Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.Vector2)>
---@field onDragEnd Quill.Event<fun(arg1: Plinth.SceneObject|nil)>
---@field onDragOut Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil)>
---@field onDragOver Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil)>
---@field onDragStart Quill.Event<fun(arg1: Plinth.SceneObject|nil)>
---@field onDrop Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil)>
---@field onHover Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: boolean)>
---@field onKey Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.Key)>
---@field onLuaClick (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil))|nil
---@field onLuaDragStart (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil))|nil
---@field onLuaPress (fun(arg1: table|nil, arg2: Plinth.SceneObject|nil, arg3: boolean))|nil
---@field onPress Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: boolean)>
---@field onScroll Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: number)>
---@field onSelect Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: boolean)>
---@field onSubmit Quill.Event<fun(arg1: Plinth.SceneObject|nil)>
---@field onTooltip Quill.Event<fun(arg1: Plinth.SceneObject|nil, arg2: boolean)>
---@field parameter userdata|nil
ToolkitInputRelay = {}

---@class ToolkitInputShape : ToolkitWidget
ToolkitInputShape = {}

---@class ToolkitLabel : ToolkitWidget
---@field ApplyMoneyColorStyle fun(self, arg1: string)
---@field AssumeNaturalSize fun(self)
---@field ChangeToggleColor fun(self, arg1: Plinth.SceneObject|nil)
---@field EmotionInfoList ToolkitLabel.EmotionInfo[]
---@field EnableEmotion boolean
---@field GetCharacterIndexAtPosition fun(self, arg1: Plinth.Vector3, arg2: boolean): integer
---@field GetEmotionSize fun(self, arg1: string): Plinth.Vector2
---@field GetEmotionSprites fun(self, arg1: string): string[]|nil
---@field GetIconId fun(self, arg1: string): integer
---@field GetMoneyColor fun(arg1: integer): Plinth.Color
---@field GetUrlAtCharacterIndex fun(self, arg1: integer): string|nil
---@field GetUrlAtPosition fun(self, arg1: Plinth.Vector3): string|nil
---@field GetWordAtPosition fun(self, arg1: Plinth.Vector3): string|nil
---@field MIN_SHRUNK_FONT_SIZE integer
---@field MakePixelPerfect fun(self)
---@field MarkAsChanged fun(self)
---@field OnProcessEmotion (fun())|nil
---@field PrintCaretAndSelection fun(self, arg1: integer, arg2: integer): Plinth.Vector3[], Plinth.Vector3[]
---@field PrintExactCharacterPositions fun(self): Plinth.Vector3[], integer[]
---@field ProcessEmotion fun(self, arg1: string)
---@field SetText fun(self, arg1: string|nil)
---@field ShouldProcessEmotion boolean
---@field UpdateText fun(self)
---@field Wrap (fun(self, arg1: string): boolean, string|fun(self, arg1: string, arg2: integer): boolean, string)
---@field alignment VellumText.Alignment
---@field applyGradient boolean
---@field bitmapFont BitmapFont|nil
---@field disableDigitsBreak boolean
---@field effectColor Plinth.Color
---@field effectDistance Plinth.Vector2
---@field effectStyle ToolkitLabel.Effect
---@field floatSpacingX number
---@field floatSpacingY number
---@field fontSize integer
---@field fontStyle VellumText.FontStyle
---@field gradientBottom Plinth.Color
---@field gradientTop Plinth.Color
---@field keepCrispWhenShrunk boolean
---@field maxLineCount integer
---@field orgColor Plinth.Color
---@field overflowMethod ToolkitLabel.Overflow
---@field pixelSnap boolean
---@field printedFontSize integer
---@field printedSize Plinth.Vector2
---@field processedText string
---@field regex string
---@field s_EmotionScale number
---@field s_UseEnableEmotion boolean
---@field s_UseProcessedText boolean
---@field spacingX integer
---@field spacingY integer
---@field supportEncoding boolean
---@field symbolStyle VellumText.SymbolStyle
---@field text string
---@field toggleColor Plinth.Color
---@field trueTypeFont Plinth.Font|nil
---@field useFloatSpacing boolean
---@field useMoneyColorStyle boolean
ToolkitLabel = {}

---@class ToolkitLabel.Effect
---@field None integer
---@field Shadow integer
---@field Outline integer
---@field Outline8 integer
ToolkitLabel.Effect = {}

---@class ToolkitLabel.EmotionInfo
---@field imgIndex string
---@field size Plinth.Vector2
---@field vertsIndex integer
---@field vertsIndex2 integer
---@field x integer
---@field y integer
---@overload fun(): ToolkitLabel.EmotionInfo
ToolkitLabel.EmotionInfo = {}

---@class ToolkitLabel.Overflow
---@field ShrinkContent integer
---@field ClampContent integer
---@field ResizeFreely integer
---@field ResizeHeight integer
ToolkitLabel.Overflow = {}

---@class ToolkitLayout : Plinth.Behaviour
---@field GetChildList fun(self): (Plinth.SceneObject|nil)[]
---@field Reposition fun(self)
---@field hideInactive boolean
---@field onReposition (fun())|nil
---@field repositionNow boolean
---@field sorting ToolkitLayout.Sorting
ToolkitLayout = {}

---@class ToolkitLayout.Sorting
---@field None integer
---@field Alphabetic integer
ToolkitLayout.Sorting = {}

---@class ToolkitPanel : ToolkitRect
---@field Find fun(arg1: Plinth.SceneObject): ToolkitPanel|nil
---@field IsVisible fun(self, arg1: ToolkitWidget): boolean
---@field MarkDirty fun(self)
---@field Refresh fun(self)
---@field addRenderQueueManage fun(self, arg1: RenderQueueManage)
---@field alpha number
---@field baseClipRegion Plinth.Vector4
---@field clipOffset Plinth.Vector2
---@field clipSoftness Plinth.Vector2
---@field clipping ToolkitPanel.Clipping
---@field depth integer
---@field drawCallCount integer
---@field finalClipRegion Plinth.Vector4
---@field firstRenderQueue integer
---@field hasClipping boolean
---@field list (ToolkitPanel|nil)[]
---@field onClipMove Quill.Event<fun(arg1: ToolkitPanel)>
---@field removeRenderQueueManage fun(self, arg1: RenderQueueManage)
---@field renderQueue ToolkitPanel.RenderQueue
---@field startingRenderQueue integer
---@field widgets (ToolkitWidget|nil)[]
ToolkitPanel = {}

---@class ToolkitPanel.Clipping
---@field None integer
---@field SoftClip integer
ToolkitPanel.Clipping = {}

---@class ToolkitPanel.RenderQueue
---@field Automatic integer
---@field StartAt integer
---@field Explicit integer
ToolkitPanel.RenderQueue = {}

---@class ToolkitPopupList : Plinth.Behaviour
---@field Close fun(self)
---@field OnClick fun(self)
---@field Show fun(self)
---@field atlas ToolkitAtlas|nil
---@field backgroundSprite string
---@field bitmapFont BitmapFont|nil
---@field current ToolkitPopupList|nil
---@field fontSize integer
---@field highlightSprite string
---@field isOpen boolean
---@field items string[]
---@field onChange Quill.Event<fun()>
---@field padding Plinth.Vector2
---@field textColor Plinth.Color
---@field textLabel ToolkitLabel|nil
---@field trueTypeFont Plinth.Font|nil
---@field value string
ToolkitPopupList = {}

---@class ToolkitPopupOption : Plinth.Behaviour
---@field index integer
---@field popup ToolkitPopupList|nil
ToolkitPopupOption = {}

---@class ToolkitProgressBar : Plinth.Behaviour
---@field ForceUpdate fun(self)
---@field alpha number
---@field backgroundWidget ToolkitWidget|nil
---@field fillDirection ToolkitProgressBar.FillDirection
---@field foregroundWidget ToolkitWidget|nil
---@field numberOfSteps integer
---@field onChange Quill.Event<fun()>
---@field thumb Plinth.SceneObject|nil
---@field value number
---@overload fun(): ToolkitProgressBar
ToolkitProgressBar = {}

---@class ToolkitProgressBar.FillDirection
---@field LeftToRight integer
---@field RightToLeft integer
---@field BottomToTop integer
---@field TopToBottom integer
ToolkitProgressBar.FillDirection = {}

---@class ToolkitRect : Plinth.Behaviour
---@field GetSides fun(self, arg1: Plinth.SceneObject|nil): Plinth.Vector3[]
---@field Invalidate fun(self, arg1: boolean)
---@field ResetAnchors fun(self)
---@field ResetAndUpdateAnchors fun(self)
---@field SetAnchor (fun(self, arg1: Plinth.SceneObject|nil)|fun(self, arg1: Plinth.SceneObject|nil, arg2: integer, arg3: integer, arg4: integer, arg5: integer))
---@field UpdateAnchors fun(self)
---@field alpha number
---@field bottomAnchor ToolkitRect.AnchorPoint
---@field finalAlpha number
---@field isAnchored boolean
---@field leftAnchor ToolkitRect.AnchorPoint
---@field localCorners Plinth.Vector3[]
---@field onAnchor Quill.Event<fun()>
---@field rightAnchor ToolkitRect.AnchorPoint
---@field topAnchor ToolkitRect.AnchorPoint
---@field updateAnchors ToolkitRect.AnchorUpdate
---@field worldCorners Plinth.Vector3[]
ToolkitRect = {}

---@class ToolkitRect.AnchorPoint
---@field Set fun(self, arg1: number, arg2: number)
---@field absolute integer
---@field relative number
---@field target Plinth.SceneObject|nil
---@overload fun(): ToolkitRect.AnchorPoint
ToolkitRect.AnchorPoint = {}

---@class ToolkitRect.AnchorUpdate
---@field OnEnable integer
---@field OnUpdate integer
---@field OnStart integer
ToolkitRect.AnchorUpdate = {}

---@class ToolkitRoot : Plinth.Behaviour
---@field EnableIPhoneXAdaptation boolean
---@field GetPixelSizeAdjustment fun(arg1: Plinth.SceneObject|nil): number
---@field IPhoneXHeightMargin integer
---@field IPhoneXWidthMargin integer
---@field UpdateScale fun(self)
---@field VirtualIPhoneXHeightMargin number
---@field VirtualIPhoneXWidthMargin number
---@field activeHeight integer
---@field designWidth integer
---@field fitHeight boolean
---@field fitWidth boolean
---@field list (ToolkitRoot|nil)[]
---@field manualHeight integer
---@field manualWidth integer
---@field maximumHeight integer
---@field minimumHeight integer
---@field pixelSizeAdjustment number
---@field s_EnableIPhoneXAdaptation boolean
---@field scalingStyle ToolkitRoot.Scaling
---@field shrinkPortraitUI boolean
ToolkitRoot = {}

---@class ToolkitRoot.Scaling
---@field Flexible integer
---@field Constrained integer
---@field ConstrainedOnMobiles integer
ToolkitRoot.Scaling = {}

---@class ToolkitScrollBar : ToolkitProgressBar
---@field Drag fun(self, arg1: Plinth.Vector2)
---@field Press fun(self, arg1: boolean)
---@field barSize number
---@field onDragFinished Quill.Event<fun()>
---@overload fun(): ToolkitScrollBar
ToolkitScrollBar = {}

---@class ToolkitScrollView : Plinth.Behaviour
---@field CalTargetDragAmoutPos fun(self, arg1: number, arg2: number): Plinth.Vector3
---@field DisableSpring fun(self)
---@field Drag fun(self, arg1: Plinth.Vector2)
---@field InvalidateBounds fun(self)
---@field MoveAbsolute fun(self, arg1: Plinth.Vector3)
---@field MoveRelative fun(self, arg1: Plinth.Vector3)
---@field Pan fun(self, arg1: Plinth.Vector2)
---@field Press fun(self, arg1: boolean)
---@field ReachBottom boolean
---@field ResetPosition fun(self)
---@field RestrictWithinBounds (fun(self, arg1: boolean): boolean|fun(self, arg1: boolean, arg2: boolean, arg3: boolean): boolean)
---@field SPRING_STRENGTH number
---@field Scroll fun(self, arg1: number)
---@field SetDragAmount fun(self, arg1: number, arg2: number, arg3: boolean)
---@field UpdatePosition fun(self)
---@field UpdateScrollbars (fun(self)|fun(self, arg1: boolean))
---@field bounds VellumMath.Bounds
---@field canMoveHorizontally boolean
---@field canMoveVertically boolean
---@field contentPivot ToolkitWidget.Pivot
---@field currentMomentum Plinth.Vector3
---@field customMovement Plinth.Vector2
---@field disableDragIfFits boolean
---@field dragEffect ToolkitScrollView.DragEffect
---@field dragTravel Plinth.Vector3
---@field horizontalScrollBar ToolkitScrollBar|nil
---@field isDragStarted boolean
---@field isDragging boolean
---@field isPressed boolean
---@field momentumAmount number
---@field movement ToolkitScrollView.Movement
---@field onDragFinished Quill.Event<fun()>
---@field onDragStarted Quill.Event<fun()>
---@field onMomentumMove Quill.Event<fun()>
---@field onStoppedMoving Quill.Event<fun()>
---@field panel ToolkitPanel|nil
---@field restrictWithinPanel boolean
---@field scrollAmount number
---@field scrollWheelFactor number
---@field shouldMoveHorizontally boolean
---@field shouldMoveVertically boolean
---@field smoothDragStart boolean
---@field verticalScrollBar ToolkitScrollBar|nil
---@overload fun(): ToolkitScrollView
ToolkitScrollView = {}

---@class ToolkitScrollView.DragEffect
---@field None integer
---@field Momentum integer
---@field MomentumAndSpring integer
ToolkitScrollView.DragEffect = {}

---@class ToolkitScrollView.Movement
---@field Horizontal integer
---@field Vertical integer
---@field Unrestricted integer
---@field Custom integer
ToolkitScrollView.Movement = {}

---@class ToolkitSpringPanel : Plinth.Behaviour
---@field Begin fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.Vector3, arg3: number): ToolkitSpringPanel|nil
---@field Stop fun(self)
---@field onFinished (fun())|nil
---@field strength number
---@field target Plinth.Vector3
---@overload fun(): ToolkitSpringPanel
ToolkitSpringPanel = {}

---@class ToolkitSprite : ToolkitWidget
---@field MAX_TILES integer
---@field MakePixelPerfect fun(self)
---@field atlas ToolkitAtlas|nil
---@field atlasSprite ToolkitAtlas.Sprite|nil
---@field border Plinth.Vector4
---@field bottomType ToolkitSprite.AdvancedType
---@field centerType ToolkitSprite.AdvancedType
---@field fillAmount number
---@field fillCenter boolean
---@field fillDirection ToolkitSprite.FillDirection
---@field fillOrigin integer
---@field flip ToolkitSprite.Flip
---@field hasBorder boolean
---@field invert boolean
---@field leftType ToolkitSprite.AdvancedType
---@field rightType ToolkitSprite.AdvancedType
---@field spriteName string
---@field topType ToolkitSprite.AdvancedType
---@field type ToolkitSprite.Type
ToolkitSprite = {}

---@class ToolkitSprite.AdvancedType
---@field Invisible integer
---@field Sliced integer
---@field Tiled integer
ToolkitSprite.AdvancedType = {}

---@class ToolkitSprite.FillDirection
---@field Horizontal integer
---@field Vertical integer
---@field Radial90 integer
---@field Radial180 integer
---@field Radial360 integer
ToolkitSprite.FillDirection = {}

---@class ToolkitSprite.Flip
---@field Nothing integer
---@field Horizontally integer
---@field Vertically integer
---@field Both integer
ToolkitSprite.Flip = {}

---@class ToolkitSprite.Type
---@field Simple integer
---@field Sliced integer
---@field Tiled integer
---@field Filled integer
---@field Advanced integer
ToolkitSprite.Type = {}

---@class ToolkitTable : ToolkitLayout
---@field cellAlignment ToolkitWidget.Pivot
---@field columns integer
---@field direction ToolkitTable.Direction
---@field keepWithinPanel boolean
---@field m_ExcludeGoNameList string[]
---@field padding Plinth.Vector2
---@field pivot ToolkitWidget.Pivot
---@overload fun(): ToolkitTable
ToolkitTable = {}

---@class ToolkitTable.Direction
---@field Down integer
---@field Up integer
ToolkitTable.Direction = {}

---@class ToolkitTexture : ToolkitWidget
---@field AutoRelease boolean
---@field MakePixelPerfect fun(self)
---@field TargetName string|nil
---@field mainTexture Plinth.Texture|nil
---@field shader string
---@field uvRect Plinth.Rect
ToolkitTexture = {}

---@class ToolkitToggle : Plinth.Behaviour
---@field GetActiveToggle fun(arg1: integer): ToolkitToggle|nil
---@field OnClick fun(self)
---@field Set fun(self, arg1: boolean, arg2: boolean)
---@field activeSprite ToolkitWidget|nil
---@field current ToolkitToggle|nil
---@field group integer
---@field onChange Quill.Event<fun()>
---@field optionCanBeNone boolean
---@field startsActive boolean
---@field value boolean
ToolkitToggle = {}

---@class ToolkitTweenAlpha : ToolkitTweener
---@field Begin fun(arg1: Plinth.SceneObject, arg2: number, arg3: number): ToolkitTweenAlpha|nil
---@field from number
---@field to number
---@field value number
ToolkitTweenAlpha = {}

---@class ToolkitTweenColor : ToolkitTweener
---@field Begin fun(arg1: Plinth.SceneObject, arg2: number, arg3: Plinth.Color): ToolkitTweenColor|nil
---@field from Plinth.Color
---@field to Plinth.Color
---@field value Plinth.Color
ToolkitTweenColor = {}

---@class ToolkitTweenPosition : ToolkitTweener
---@field Begin fun(arg1: Plinth.SceneObject, arg2: number, arg3: Plinth.Vector3): ToolkitTweenPosition|nil
---@field from Plinth.Vector3
---@field to Plinth.Vector3
---@field value Plinth.Vector3
ToolkitTweenPosition = {}

---@class ToolkitTweenScale : ToolkitTweener
---@field Begin fun(arg1: Plinth.SceneObject, arg2: number, arg3: Plinth.Vector3): ToolkitTweenScale|nil
---@field from Plinth.Vector3
---@field to Plinth.Vector3
---@field value Plinth.Vector3
ToolkitTweenScale = {}

---@class ToolkitTweener : Plinth.Behaviour
---@field Ease fun(arg1: ToolkitTweener.Method, arg2: number): number
---@field Play fun(self, arg1: boolean)
---@field PlayForward fun(self)
---@field PlayReverse fun(self)
---@field ResetToBeginning fun(self)
---@field Sample fun(self, arg1: number, arg2: boolean)
---@field Toggle fun(self)
---@field delay number
---@field direction ToolkitTweener.Direction
---@field duration number
---@field ignoreTimeScale boolean
---@field method ToolkitTweener.Method
---@field onFinished Quill.Event<fun()>
---@field style ToolkitTweener.Style
---@field tweenFactor number
ToolkitTweener = {}

---@class ToolkitTweener.Direction
---@field Reverse integer
---@field Forward integer
ToolkitTweener.Direction = {}

---@class ToolkitTweener.Method
---@field Linear integer
---@field EaseIn integer
---@field EaseOut integer
---@field EaseInOut integer
ToolkitTweener.Method = {}

---@class ToolkitTweener.Style
---@field Once integer
---@field Loop integer
---@field PingPong integer
ToolkitTweener.Style = {}

---@class ToolkitWidget : ToolkitRect
---@field MarkAsChanged fun(self)
---@field ParentHasChanged fun(self)
---@field PivotOffset fun(arg1: ToolkitWidget.Pivot): Plinth.Vector2
---@field ResizeCollider fun(self)
---@field SetDimensions fun(self, arg1: integer, arg2: integer)
---@field autoResizeBoxCollider boolean
---@field color Plinth.Color
---@field depth integer
---@field drawRegion Plinth.Vector4
---@field drawingDimensions Plinth.Vector4
---@field height integer
---@field isVisible boolean
---@field localSize Plinth.Vector2
---@field mainTexture Plinth.Texture|nil
---@field material Plinth.Material|nil
---@field onChange Quill.Event<fun()>
---@field panel ToolkitPanel|nil
---@field pivot ToolkitWidget.Pivot
---@field pivotOffset Plinth.Vector2
---@field width integer
ToolkitWidget = {}

---@class ToolkitWidget.Pivot
---@field TopLeft integer
---@field Top integer
---@field TopRight integer
---@field Left integer
---@field Center integer
---@field Right integer
---@field BottomLeft integer
---@field Bottom integer
---@field BottomRight integer
ToolkitWidget.Pivot = {}

---@class UIRotTable : Plinth.Behaviour
---@field Radius number
---@field Reposition fun(self)
---@field Rotate boolean
---@overload fun(): UIRotTable
UIRotTable = {}

---@class UIScrollViewIndicator : Plinth.Behaviour
---@field ArrowSpriteAlpha number
---@field ArrowSpritePath string
---@field ArrowSpriteVisible boolean
---@field GradientSpritePath string
---@field Init fun(self)
---@field Layout fun(self)
---@field VerticalScrollBarPath string
---@field inited boolean
---@field mGradientArrowSprite ToolkitSprite|nil
---@field mGradientSprite ToolkitSprite|nil
---@field mScrollView ToolkitScrollView|nil
---@field mVerticalScrollBar ToolkitScrollBar|nil
---@field showVerticalScrollBar boolean
---@overload fun(): UIScrollViewIndicator
UIScrollViewIndicator = {}

---@class UIScrollViewIndicatorCustom : UIScrollViewIndicator
---@field ArrowSpriteAlpha number
---@field ArrowSpritePath string
---@field ArrowSpriteVisible boolean
---@field GradientSpritePath string
---@field Init fun(self)
---@field Layout fun(self)
---@field VerticalScrollBarPath string
---@field enableShowNode boolean
---@field inited boolean
---@field mGradientArrowSprite ToolkitSprite|nil
---@field mGradientSprite ToolkitSprite|nil
---@field mScrollView ToolkitScrollView|nil
---@field mVerticalScrollBar ToolkitScrollBar|nil
---@field showNode Plinth.SceneObject|nil
---@field showVerticalScrollBar boolean
---@overload fun(): UIScrollViewIndicatorCustom
UIScrollViewIndicatorCustom = {}

---@class UIScrollViewLoop : Plinth.Behaviour
---@field Init fun(self, arg1: Plinth.SceneObject|nil, arg2: integer[], arg3: (fun(arg1: Plinth.SceneObject|nil, arg2: integer))|nil)
---@field OnItemInit (fun(arg1: Plinth.SceneObject|nil, arg2: integer))|nil
---@field RefreshPosition fun(self)
---@field arrangement UIScrollViewLoop.ArrangementDir
---@field datasList integer[]
---@field firstItem UIScrollViewLoop.LoopItemInfo|nil
---@field itemGap Plinth.Vector2
---@field itemLoop (UIScrollViewLoop.LoopItemInfo|nil)[]
---@field itemObj Plinth.SceneObject|nil
---@field itemParent Plinth.SceneObject|nil
---@field itemsList (UIScrollViewLoop.LoopItemInfo|nil)[]
---@field lastItem UIScrollViewLoop.LoopItemInfo|nil
---@field maxPerLine integer
---@field scrollView ToolkitScrollView|nil
---@overload fun(): UIScrollViewLoop
UIScrollViewLoop = {}

---@class UIScrollViewLoop.ArrangementDir
---@field Horizontal integer
---@field Vertical integer
UIScrollViewLoop.ArrangementDir = {}

---@class UIScrollViewLoop.LoopItemInfo
---@field dataIndex integer
---@field gridPos Plinth.Vector2
---@field itemObj Plinth.SceneObject|nil
---@field widget ToolkitWidget|nil
---@overload fun(): UIScrollViewLoop.LoopItemInfo
UIScrollViewLoop.LoopItemInfo = {}

---@class UIWidgetFullScreen : Plinth.Behaviour
UIWidgetFullScreen = {}

---@class UIXYTwoDragScrollView : Plinth.Behaviour
---@field OnDrag fun(self, arg1: Plinth.Vector2)
---@field OnPan fun(self, arg1: Plinth.Vector2)
---@field OnPress fun(self, arg1: boolean)
---@field OnScroll fun(self, arg1: number)
---@field XScrollView ToolkitScrollView|nil
---@field YScrollView ToolkitScrollView|nil
---@overload fun(): UIXYTwoDragScrollView
UIXYTwoDragScrollView = {}

---@class VellumMath
---@field CalculateAbsoluteWidgetBounds (fun(arg1: Plinth.SceneObject|nil): VellumMath.Bounds|fun(arg1: Plinth.SceneObject|nil, arg2: string[]|nil): VellumMath.Bounds)
---@field CalculateConstrainOffset fun(arg1: ToolkitPanel, arg2: Plinth.Vector2, arg3: Plinth.Vector2): Plinth.Vector3
---@field CalculateRelativeWidgetBounds (fun(arg1: Plinth.SceneObject|nil): VellumMath.Bounds|fun(arg1: Plinth.SceneObject|nil, arg2: boolean): VellumMath.Bounds|fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil): VellumMath.Bounds|fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil, arg3: boolean): VellumMath.Bounds|fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.SceneObject|nil, arg3: boolean, arg4: boolean, arg5: string[]|nil): VellumMath.Bounds)
---@field ConstrainRect fun(arg1: Plinth.Vector2, arg2: Plinth.Vector2, arg3: Plinth.Vector2, arg4: Plinth.Vector2): Plinth.Vector2
---@field Lerp fun(arg1: number, arg2: number, arg3: number): number
---@field ScreenDeltaToWorld fun(arg1: Plinth.SceneObject|nil, arg2: Plinth.Vector2): Plinth.Vector3
---@field SpringLerp (fun(arg1: number, arg2: number): number|fun(arg1: number, arg2: number, arg3: number, arg4: number): number|fun(arg1: Plinth.Vector2, arg2: Plinth.Vector2, arg3: number, arg4: number): Plinth.Vector2|fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3, arg3: number, arg4: number): Plinth.Vector3)
VellumMath = {}

---@class VellumMath.Bounds
---@field FromMinMax fun(arg1: Plinth.Vector3, arg2: Plinth.Vector3): VellumMath.Bounds
---@field center Plinth.Vector3
---@field max Plinth.Vector3
---@field min Plinth.Vector3
---@field size Plinth.Vector3
---@overload fun(): VellumMath.Bounds
VellumMath.Bounds = {}

---@class VellumText
---@field Align fun(arg1: Plinth.Vector3[], arg2: integer, arg3: number, arg4: integer): Plinth.Vector3[]
---@field AlignFontWithEmotion fun(arg1: ToolkitLabel|nil, arg2: integer, arg3: Plinth.Vector3[], arg4: integer, arg5: integer, arg6: number): Plinth.Vector3[]
---@field AlignFontWithEmotion_ApproximateCharacterIndex fun(arg1: ToolkitLabel|nil, arg2: integer, arg3: Plinth.Vector3[], arg4: integer, arg5: integer, arg6: number): Plinth.Vector3[]
---@field AlignFontWithEmotion_CharacterIndex fun(arg1: ToolkitLabel|nil, arg2: integer, arg3: Plinth.Vector3[], arg4: integer, arg5: integer, arg6: number): Plinth.Vector3[]
---@field CalculateOffsetToFit fun(arg1: string): integer
---@field CalculatePrintedSize fun(arg1: string|nil): Plinth.Vector2
---@field EncodeAlpha fun(arg1: number): string
---@field EncodeColor (fun(arg1: Plinth.Color): string|fun(arg1: string, arg2: Plinth.Color): string)
---@field EncodeColor24 fun(arg1: Plinth.Color): string
---@field EncodeColor32 fun(arg1: Plinth.Color): string
---@field EndLine fun(arg1: string): string
---@field ExtraParseEmotion fun(arg1: string, arg2: integer): integer
---@field GetApproximateCharacterIndex fun(arg1: Plinth.Vector3[], arg2: integer[], arg3: Plinth.Vector2): integer
---@field GetEndOfLineThatFits fun(arg1: string): string
---@field GetExactCharacterIndex fun(arg1: Plinth.Vector3[], arg2: integer[], arg3: Plinth.Vector2): integer
---@field GetGlyph fun(arg1: integer, arg2: integer): VellumText.GlyphInfo|nil
---@field GetGlyphWidth fun(arg1: integer, arg2: integer): number
---@field GetSymbol fun(arg1: string, arg2: integer, arg3: integer): BitmapFont.Symbol|nil
---@field IsHex fun(arg1: integer): boolean
---@field IsSpace fun(arg1: integer): boolean
---@field ParseAlpha fun(arg1: string, arg2: integer): number
---@field ParseColor fun(arg1: string, arg2: integer): Plinth.Color
---@field ParseColor24 fun(arg1: string, arg2: integer): Plinth.Color
---@field ParseColor32 fun(arg1: string, arg2: integer): Plinth.Color
---@field ParseEmotion fun(arg1: string, arg2: integer): integer
---@field ParseSymbol (fun(arg1: string, arg2: integer): boolean, integer|fun(arg1: string, arg2: integer, arg3: boolean, arg4: integer, arg5: boolean, arg6: boolean, arg7: boolean, arg8: boolean, arg9: boolean): boolean, integer, integer, boolean, boolean, boolean, boolean, boolean, Plinth.Color[])
---@field Prepare fun(arg1: string)
---@field Print fun(arg1: string|nil): Plinth.Vector3[], Plinth.Vector2[], Plinth.Pixel[]
---@field PrintApproximateCharacterPositions fun(arg1: string): Plinth.Vector3[], integer[]
---@field PrintApproximateCharacterPositions_WithEmotion fun(arg1: string): Plinth.Vector3[], integer[]
---@field PrintApproximateCharacterPositions_WithNoEmotion fun(arg1: string): Plinth.Vector3[], integer[]
---@field PrintCaretAndSelection fun(arg1: string, arg2: integer, arg3: integer): Plinth.Vector3[], Plinth.Vector3[]
---@field PrintExactCharacterPositions fun(arg1: string): Plinth.Vector3[], integer[]
---@field PrintExactCharacterPositions_WithEmotion fun(arg1: string): Plinth.Vector3[], integer[]
---@field PrintExactCharacterPositions_WithNoEmotion fun(arg1: string): Plinth.Vector3[], integer[]
---@field ReplaceSpaceWithNewline fun(arg1: string): string
---@field StripSymbols fun(arg1: string|nil): string|nil
---@field Update (fun()|fun(arg1: boolean))
---@field WrapText (fun(arg1: string|nil, arg2: boolean): boolean, string|fun(arg1: string|nil, arg2: boolean, arg3: boolean): boolean, string)
---@field WrapText_WithEmotion fun(arg1: string|nil, arg2: boolean, arg3: boolean, arg4: ToolkitLabel.EmotionInfo[]): boolean, string, ToolkitLabel.EmotionInfo[]
---@field WrapText_WithNoEmotion fun(arg1: string|nil, arg2: boolean, arg3: boolean): boolean, string
---@field alignment VellumText.Alignment
---@field baseline number
---@field bitmapFont BitmapFont|nil
---@field disableDigitsBreak boolean
---@field dynamicFont Plinth.Font|nil
---@field encoding boolean
---@field finalLineHeight number
---@field finalSize integer
---@field finalSpacingX number
---@field fontScale number
---@field fontSize integer
---@field fontStyle VellumText.FontStyle
---@field glyph VellumText.GlyphInfo
---@field gradient boolean
---@field gradientBottom Plinth.Color
---@field gradientTop Plinth.Color
---@field layoutLabel userdata|nil
---@field maxLines integer
---@field pixelDensity number
---@field premultiply boolean
---@field rectHeight integer
---@field rectWidth integer
---@field regionHeight integer
---@field regionWidth integer
---@field spacingX number
---@field spacingY number
---@field symbolStyle VellumText.SymbolStyle
---@field tint Plinth.Color
---@field useSymbols boolean
VellumText = {}

---@class VellumText.Alignment
---@field Automatic integer
---@field Left integer
---@field Center integer
---@field Right integer
---@field Justified integer
VellumText.Alignment = {}

---@class VellumText.FontStyle
---@field Normal integer
---@field Bold integer
---@field Italic integer
---@field BoldAndItalic integer
VellumText.FontStyle = {}

---@class VellumText.GlyphInfo
---@field advance number
---@field channel integer
---@field u0 Plinth.Vector2
---@field u1 Plinth.Vector2
---@field u2 Plinth.Vector2
---@field u3 Plinth.Vector2
---@field v0 Plinth.Vector2
---@field v1 Plinth.Vector2
---@overload fun(): VellumText.GlyphInfo
VellumText.GlyphInfo = {}

---@class VellumText.SymbolStyle
---@field None integer
---@field Normal integer
---@field Colored integer
VellumText.SymbolStyle = {}

---@class VoiceListener : Plinth.Behaviour
---@field Instance VoiceListener|nil
---@field LogMsg fun(self, arg1: string)
---@field OnAvaterCallBack fun(self, arg1: string)
---@field OnInviteSuccess fun(self)
---@field OnPlayCompletion fun(self, arg1: string)
---@field OnPlayError fun(self, arg1: string)
---@field OnPlayInterrupt fun(self, arg1: string)
---@field OnPlayPrepare fun(self, arg1: string)
---@field OnRecordCancel fun(self, arg1: string)
---@field OnRecordFailed fun(self, arg1: string)
---@field OnRecordReachedMaxTime fun(self, arg1: string)
---@field OnRecordStart fun(self, arg1: string)
---@field OnRecordSuccess fun(self, arg1: string)
---@field OnResumeFmod fun(self, arg1: string|nil)
---@field OnShareSuccess fun(self)
---@field Win_Can_Record boolean
---@overload fun(): VoiceListener
VoiceListener = {}

---@class VoiceManager
---@field CancelRecord fun()
---@field IsPlaying fun(): boolean
---@field Play fun(arg1: string)
---@field StartRecord (fun()|fun(arg1: integer))
---@field StopPlay fun()
---@field StopRecord fun()
---@field onHmtInviteSuccess (fun())|nil
---@field onHmtShareSuccess (fun())|nil
---@field onLogMsg (fun(arg1: string))|nil
---@field onPicMsg (fun(arg1: string))|nil
---@field onPlayCompletion (fun(arg1: string))|nil
---@field onPlayError (fun(arg1: string))|nil
---@field onPlayInterrupt (fun(arg1: string))|nil
---@field onPlayStart (fun(arg1: string))|nil
---@field onRecordCancel (fun(arg1: string))|nil
---@field onRecordFailed (fun(arg1: string))|nil
---@field onRecordReachedMaxTime (fun(arg1: string))|nil
---@field onRecordStart (fun(arg1: string))|nil
---@field onRecordSuccess (fun(arg1: string))|nil
---@overload fun(): VoiceManager
VoiceManager = {}

---@class WeaponAnimator : Plinth.Behaviour
---@field Item fun(self, arg1: integer): Plinth.SceneObject|nil
---@field _weaponBones (Plinth.SceneObject|nil)[]
---@overload fun(): WeaponAnimator
WeaponAnimator = {}

---@class WebBundleMgr
---@field DownloadBundleFromWeb fun(self, arg1: string): function|nil
---@field DownloadWebBundle fun(self, arg1: string, arg2: (fun(arg1: string, arg2: boolean): boolean)|nil)
---@field GetCorrectPath fun(self, arg1: string): string
---@field GetFileSize fun(self, arg1: string): integer
---@field GetLocalPath fun(self, arg1: string): string
---@field HasDownloaded fun(self, arg1: string): boolean
---@field Inst WebBundleMgr
---@field IsDownloadingInQueue fun(self): boolean
---@field IsWebBundle fun(self, arg1: string): boolean
---@field ItemSeparator string
---@field LineSeparator string
---@field ParseWebBundleInfo fun(self): function|nil
---@field WebBundleInfoFileName string
---@field _webUrlPrefix string
WebBundleMgr = {}

---@class WebCamQuad : Plinth.Behaviour
---@field CamTexture Plinth.DeviceCameraTexture|nil
---@field GetWebCamera fun(self, arg1: boolean): Plinth.DeviceCameraTexture|nil
---@field IsBaseOnScreen boolean
---@field IsFrontCamera boolean
---@field IsInitOnStart boolean
---@field RequestScreenSize fun(self, arg1: boolean)
---@field RequestedFps integer
---@field RequestedHeight integer
---@field RequestedWidth integer
---@field SwitchCamera fun(self, arg1: boolean, arg2: number)
---@field _camera Plinth.Camera|nil
---@overload fun(): WebCamQuad
WebCamQuad = {}

---@class WebMgrInternal
---@field Inst WebMgrInternal
---@field OpenURLForIOS fun(self, arg1: string)
---@field webView Quill.Game.WebView|nil
WebMgrInternal = {}

---@class WindowsAPI
WindowsAPI = {}

---@class ZemblaMgr
---@field CrashHandlerInit fun(self, arg1: string, arg2: string)
---@field HandleLog fun(arg1: string, arg2: string|nil, arg3: Plinth.LogType)
---@field Inst ZemblaMgr
---@field PostToDump fun(self, arg1: string, arg2: string, arg3: string)
---@field SetCharForCrashHandler fun(self, arg1: string, arg2: string, arg3: string)
---@field start fun(self)
---@field stop fun(self)
ZemblaMgr = {}
