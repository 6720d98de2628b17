// The few records that do more than hold their fields.

#include "data/properties/properties_serializer.h"
#include "records/records.h"

namespace Quill::Game::Properties {

int CAsyncPlayerData::LoadFriendTagFromString(ByteView packbuffer) {
    constexpr int FRIEND_TAG = 1;
    return PropertiesSerializer::ReadMap(*this, FRIEND_TAG, packbuffer);
}

CCppIMPlayerItem* CPropertyIM::GetIMPlayerItem(i64 key) const {
    return IMPlayers[key];
}

CCppIMPlayerItem* CPropertyIM::GetIMPlayerItem(f64 key) const {
    return GetIMPlayerItem(PropertiesSerializeUtil::DoubleToInt64(key));
}

CIMChatGroupItem* CPropertyIM::GetChatGroupItem(const VARBINARY& key) const {
    return key.Data() ? GetChatGroupItem(key.View()) : nullptr;
}

CIMChatGroupItem* CPropertyIM::GetChatGroupItem(ByteView key) const {
    return ChatGroups[key];
}

} // namespace Quill::Game::Properties
