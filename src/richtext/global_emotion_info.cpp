/*
 * Turns the asset's JSON text into a list of entries and an index by id, then answers lookups from
 * the index. `GetSize` and `GetFrameSprites` both go through `Find`, which calls `Init` when the
 * index does not match the list, so callers need not prepare the asset first.
 */
#include "richtext/global_emotion_info.h"

#include "base/numbers.h"
#include "engine/json.h"
#include "script/hotfix.h"
#include "script/stored.h"

namespace Quill::RichText {
namespace {

using Script::Expect;
using Script::FieldValue;

// The parser keeps whole and decimal numbers apart, and each member must have the expected kind:
// [12, 30.0, 28.0, ["12_00000"]] is read, but a width written as 30 is refused.
Ref<GlobalEmotionInfo::EmotionInfo> ReadEntry(const FieldValue& entry) {
    const auto& members = Expect<FieldValue::List>(entry, "an emoticon");
    if (members.size() != 4)
        throw FormatError("an emoticon has four members");
    const auto id = static_cast<std::int32_t>(Expect<std::int64_t>(members[0], "an id without a decimal point"));
    const auto width = static_cast<float>(Expect<double>(members[1], "a width with a decimal point"));
    const auto height = static_cast<float>(Expect<double>(members[2], "a height with a decimal point"));
    std::vector<std::string> frames;
    for (const FieldValue& frame : Expect<FieldValue::List>(members[3], "a list of frames")) {
        const auto* name = std::get_if<std::string>(&frame.content);
        // A frame that is not a string is kept as its JSON text, so a bare 7 becomes "7".
        frames.push_back(name ? *name : Plinth::ToJson(frame));
    }
    return New<GlobalEmotionInfo::EmotionInfo>(id, Plinth::Vector2{width, height}, std::move(frames));
}

} // namespace

GlobalEmotionInfo::EmotionInfo::EmotionInfo(std::int32_t id, Plinth::Vector2 size,
                                            std::vector<std::string> frameNames) {
    HOTFIX_CTOR(EmotionInfo, id, size, frameNames);
    ImgIndex = id;
    this->size = size;
    this->frameNames = std::move(frameNames);
}

GlobalEmotionInfo::GlobalEmotionInfo() {
    HOTFIX_CTOR(GlobalEmotionInfo);
}

Plinth::Vector2 GlobalEmotionInfo::GetSize(const NullableText& id) {
    HOTFIX(GlobalEmotionInfo, GetSize, id);
    const Ref<EmotionInfo> entry = Find(id);
    return entry ? entry->size : Plinth::Vector2();
}

std::optional<std::vector<std::string>> GlobalEmotionInfo::GetFrameSprites(const NullableText& id) {
    HOTFIX(GlobalEmotionInfo, GetFrameSprites, id);
    const Ref<EmotionInfo> entry = Find(id);
    return entry ? std::optional(entry->frameNames) : std::nullopt;
}

void GlobalEmotionInfo::InitInfos() {
    HOTFIX(GlobalEmotionInfo, InitInfos);
    // Needs a `textAsset`, which `Init` checks before calling. Parsing comes before the clear, so
    // text that is not a list leaves the old entries in place.
    const FieldValue table = Plinth::ParseJson(textAsset->Text());
    const auto& entries = Expect<FieldValue::List>(table, "a list of emoticons");
    mInfos.clear();
    for (const FieldValue& entry : entries)
        mInfos.push_back(ReadEntry(entry));
}

void GlobalEmotionInfo::Init() {
    HOTFIX(GlobalEmotionInfo, Init);
    m_GlobalInfo.clear();
    // Stored entries take precedence, and the text is read only when there are none.
    if (mInfos.empty() && textAsset)
        InitInfos();
    for (const Ref<EmotionInfo>& entry : mInfos)
        m_GlobalInfo.try_emplace(entry->ImgIndex, entry);
}

Ref<GlobalEmotionInfo::EmotionInfo> GlobalEmotionInfo::Find(const NullableText& id) {
    // Null becomes 0 here, so `number` can be empty only for text that failed to parse, and the
    // message below may dereference `id`.
    const std::optional<std::int32_t> number = id ? ParseNumber<std::int32_t>(*id) : 0;
    if (!number)
        throw FormatError("\"" + *id + "\" is not the id of an emoticon");
    // Entries may have been added since the index was made.
    if (m_GlobalInfo.empty() || m_GlobalInfo.size() != mInfos.size())
        Init();
    const auto found = m_GlobalInfo.find(*number);
    // Null means the id is not listed; the callers turn it into a zero size or an empty optional.
    return found != m_GlobalInfo.end() ? found->second : nullptr;
}

} // namespace Quill::RichText
