/*
 * Declares each registered record type to scripts from its own field description, then adds by
 * hand the few methods that go beyond fields. A new record without such methods needs no line
 * here.
 */
#include "data/properties/script_access.h"
#include "records/bindings/bindings.h"
#include "records/properties_register.h"
#include "records/records.h"
#include "script/bind.h"

namespace Quill::Records {

using namespace Data;
using namespace Records;
using Script::Class;
using Script::Pick;

void BindRecordClasses() {
    // Scripts know a record both beside the serializer and among the game's own classes.
    Script::Module game("Quill.Game");
    // The class is declared before its `scriptClass` is read and published under the record's
    // name.
    for (RecordType* type : PropertiesRegister::Types()) {
        DeclareRecordClass(*type);
        game.Constant<const Script::ClassInfo*>(type->name, type->scriptClass);
    }

    Class<PropertiesRegister>("Quill.Game.Properties.PropertiesRegister")
        .Static("RegisterProperties", PropertiesRegister::RegisterProperties);

    Class<CAsyncPlayerData>().Method("LoadFriendTagFromString", &CAsyncPlayerData::LoadFriendTagFromString);

    // Each method name is bound twice, once for each C++ overload, and `Pick` selects the overload
    // by its key type. The `f64` form serves keys that arrive as floating-point numbers.
    Class<CPropertyIM>()
        .Method("GetIMPlayerItem", Pick<i64>(&CPropertyIM::GetIMPlayerItem))
        .Method("GetIMPlayerItem", Pick<f64>(&CPropertyIM::GetIMPlayerItem))
        .Method("GetChatGroupItem", Pick<const VARBINARY&>(&CPropertyIM::GetChatGroupItem))
        .Method("GetChatGroupItem", Pick<ByteView>(&CPropertyIM::GetChatGroupItem));
}

} // namespace Quill::Records
