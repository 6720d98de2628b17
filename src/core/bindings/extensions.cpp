#include "core/extensions.h"

#include "core/bindings/bindings.h"
#include "core/file_tools.h"
#include "core/ip_manager.h"
#include "script/bind.h"
#include "toolkit/grid.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"

namespace Quill::Core {

using namespace Script;

void BindExtensions() {
    Class<Extensions>("Extensions")
        .Static("Truncate", Pick<double, int>(&Extensions::Truncate))
        .Static("SetColorFromRGBA32", &Extensions::SetColorFromRGBA32)
        .Static("StringHexToColor", &Extensions::StringHexToColor)
        .Static("RemoveAllChildren", &Extensions::RemoveAllChildren)
        .Static("RemoveLastChild", &Extensions::RemoveLastChild)
        .Static("SetLayerRecursively", &Extensions::SetLayerRecursively)
        .Static("GetChildren", Pick<const Vellum::ToolkitTable&, std::vector<Ref<Plinth::SceneObject>>&, bool>(
                                   &Extensions::GetChildren))
        .Static("GetChildren", Pick<const Vellum::ToolkitGrid&, std::vector<Ref<Plinth::SceneObject>>&, bool>(
                                   &Extensions::GetChildren))
        .Static("GetTopPos", &Extensions::GetTopPos)
        .Static("GetLeftPos", &Extensions::GetLeftPos)
        .Static("SetLocalPositionX", &Extensions::SetLocalPositionX)
        .Static("SetLocalPositionY", &Extensions::SetLocalPositionY)
        .Static("SetLocalPositionZ", &Extensions::SetLocalPositionZ)
        .Static("SetPositionX", &Extensions::SetPositionX)
        .Static("SetPositionY", &Extensions::SetPositionY)
        .Static("SetPositionZ", &Extensions::SetPositionZ)
        .Static("SetLocalRotationX", &Extensions::SetLocalRotationX)
        .Static("SetLocalRotationY", &Extensions::SetLocalRotationY)
        .Static("SetLocalRotationZ", &Extensions::SetLocalRotationZ)
        .Static("IsNumeric", &Extensions::IsNumeric)
        .Static("NumericString", &Extensions::NumericString)
        .Static("RemoveBlank", &Extensions::RemoveBlank)
        .Static("ToChinese", &Extensions::ToChinese)
        .Static("ConvertToChineseString", &Extensions::ConvertToChineseString)
        .Static("GetLocalIp", &Extensions::GetLocalIp)
        .Static("GetIOSDeviceType", &Extensions::GetIOSDeviceType);
    Class<PlinthEngineObjectExtention>("PlinthEngineObjectExtention").Static("IsNull", [](const Value& object) {
        return PlinthEngineObjectExtention::IsNull(object.AsLive<Object>());
    });

    Class<CFileTools>("CFileTools")
        .Constant("BUFFER_LENGTH", CFileTools::BUFFER_LENGTH)
        .Static("SaveFile", &CFileTools::SaveFile)
        .Static("SaveBinaryFile", &CFileTools::SaveBinaryFile)
        .Static("SaveSerializableObj", &CFileTools::SaveSerializableObj)
        .Static("LoadFile", &CFileTools::LoadFile)
        .Static("LoadBinaryFile", &CFileTools::LoadBinaryFile)
        .Static("LoadSerializableObj", &CFileTools::LoadSerializableObj)
        .Static("AppendByteArrays", &CFileTools::AppendByteArrays)
        .Static("SetFileNoBackup", &CFileTools::SetFileNoBackup);

    Enum<ADDRESSFAM>("ADDRESSFAM", {{"IPv4", ADDRESSFAM::IPv4}, {"IPv6", ADDRESSFAM::IPv6}});
    Class<IPManager>("IPManager").Static("GetIP", &IPManager::GetIP);
}

} // namespace Quill::Core
