#pragma once

#include <string>
#include <string_view>

namespace Quill::Patch {

// What these servers send will be run, so an address that names no scheme is https, and any scheme but http and
// https gives the empty address, which stands for no server and fails at once.
std::string ServerUrl(std::string_view address);

// The address of `path` on the server that a setting such as "update.cdn" names; empty when it names none.
std::string ServerUrlFromSetting(std::string_view key, std::string_view path);

} // namespace Quill::Patch
