// The few records that do more than hold their fields.

#include "data/properties/properties_serializer.h"
#include "records/records.h"

namespace Quill::Records {

// Fills only the map under tag 1 of this record from the buffer, and hands on the serializer's
// result.
int CAsyncPlayerData::LoadFriendTagFromString(ByteView packbuffer) {
    constexpr int FRIEND_TAG = 1;
    return Data::PropertiesSerializer::ReadMap(*this, FRIEND_TAG, packbuffer);
}

CCppIMPlayerItem* CPropertyIM::GetIMPlayerItem(Data::i64 key) const {
    return IMPlayers[key];
}

// Converts the key with the serializer's own function, then takes the same path as an integer key.
CCppIMPlayerItem* CPropertyIM::GetIMPlayerItem(Data::f64 key) const {
    return GetIMPlayerItem(Data::PropertiesSerializeUtil::DoubleToInt64(key));
}

// A key without data gives null before any lookup is made.
CIMChatGroupItem* CPropertyIM::GetChatGroupItem(const Data::VARBINARY& key) const {
    return key.Data() ? GetChatGroupItem(key.View()) : nullptr;
}

CIMChatGroupItem* CPropertyIM::GetChatGroupItem(ByteView key) const {
    return ChatGroups[key];
}

} // namespace Quill::Records
