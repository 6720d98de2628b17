#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "script/value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::RichText {

// One link of chat text: the logic tag that stands in stored and sent text, and the toolkit markup that replaces it
// on screen. Only the link kinds fill them.
class BaseLink : public Object {
public:
    static inline std::string DefaultLinkColor = "00C932";
    static inline std::string DefaultNoActionLinkColor = "00C932";
    static inline std::string NpcLinkColor = "fbc701";
    static inline std::string PlayerLinkColor = "80C5FF";
    static inline std::string LuaTableRegex =
        R"((?<key>[^,\s]+?)\s*=\s*([{](?<value>.+?)[}]|["]?(?<value>[^,"\s]+)["]?))";
    static inline std::string UrlFormatString =
        "[url={{\"type\":\"{0}\",\"action\":\"{1}\",\"parameters\":\"{2}\"}}][{3}][\r{4}][-][/url]";
    static inline std::string UrlWithoutColorFormatString =
        "[url={{\"type\":\"{0}\",\"action\":\"{1}\",\"parameters\":\"{2}\"}}]\r{3}[/url]";
    static inline std::string ColorFormatString = "[{0}]\r{1}[-]";

    const std::string& logicTag() const { return m_LogicTag; }
    const std::string& displayTag() const { return m_DisplayTag; }

    // The parameter text is escaped, so that it cannot close the JSON text or the toolkit's tag around it.
    static std::string GenerateDisplayTag(std::string_view type, std::string_view action, std::string_view parameters,
                                          std::string_view color, std::string_view display);
    static std::string GenerateDisplayTag(std::string_view type, std::string_view action, std::string_view parameters,
                                          std::string_view display);
    static std::string GenerateWithoutColorDisplayTag(std::string_view type, std::string_view action,
                                                      std::string_view parameters, std::string_view display);
    static std::string GenerateNoActionTag(std::string_view color, std::string_view display);
    static std::string GenerateNoActionTag(std::string_view display);
    // Every key = value pair, in any order. A key given twice raises `FormatError`.
    static std::map<std::string, std::string> ParseParamsStr(std::string_view paramsStr);

    // The pairs of `ParseParamsStr` as parts of the parameter text, in text order; null when a key is given twice.
    using ParamList = std::vector<std::pair<std::string_view, std::string_view>>;
    static std::optional<ParamList> ReadParams(std::string_view paramsStr);

protected:
    BaseLink(std::string logicTag, std::string displayTag)
        : m_LogicTag(std::move(logicTag)), m_DisplayTag(std::move(displayTag)) {}

private:
    std::string m_LogicTag;
    std::string m_DisplayTag;
};

// Reads a link from its logic tag and parameter text; null when the parameters do not make one.
using LinkParser = Callback<Ref<BaseLink>(const std::string& logicTag, const std::string& paramsStr)>;

// Rewrites chat and game text into the toolkit's markup: colour names, `#` codes, then every link tag by its kind.
// The long-form pattern is made from the registry when the first text is translated and kept, so kinds registered
// later are not read. A tag that no kind reads stays as text. Clicks on the links it writes come back to
// `ProcessLinkClick`. Main thread only.
class ChatLinkMgr {
public:
    using Environment = std::map<std::string, Script::Value>;

    // Keyword to parser, in the order in which the long-form pattern tries them.
    static OrderedMap<std::string, LinkParser> _links;

    static NullableText TranslateToVellumText(const NullableText& text);
    static std::string GeneratePlayerName(std::uint64_t playerId, std::string_view playerName);
    static NullableText TranslateMirraPlotTemplateText(const NullableText& text);

    // True when the payload named an action and it was called, whether or not the action itself succeeded.
    static bool ProcessLinkClick(const NullableText& url, const std::optional<Environment>& env);
    // The payload as a script table, or nil when it is no object with "type", "action" and "parameters".
    static std::optional<Script::Table> ParseLinkParam(const NullableText& url);

    // How colour names of the design data are replaced; the user interface fills it, and without it they stay.
    static inline Callback<std::string(const std::string&)> s_ConvertSpecialColorString;

private:
    struct Found {
        std::size_t position;
        std::size_t length;
        Ref<BaseLink> link;
    };

    static bool CheckValidLink(std::string_view keyword, std::string_view logicTag, std::string_view paramsStr,
                               std::vector<Found>& found, std::size_t position);
    static void CollectShortForms(std::string_view text, std::vector<Found>& found);
    static void CollectLongForms(std::string_view text, std::vector<Found>& found);
};

} // namespace Quill::RichText
