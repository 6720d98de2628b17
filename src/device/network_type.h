/*
 * Numbers the kinds of connection by position, from 0 for `None` to 5 for `Mobile4G`, so inserting
 * one in the middle shifts the rest.
 */
#pragma once

#include <cstdint>

namespace Quill::Device {

enum class EnumNetworkType : std::int32_t { None, Wifi, Mobile, MobileEdge, Mobile3G, Mobile4G };

} // namespace Quill::Device
