#pragma once

#include <ctime>
#include <string>

namespace Quill::Device {

// Local hours and minutes, on the clock of the user's locale: "17:05" or "5:05 PM".
std::string ShortTimeOfDay(std::time_t time);

} // namespace Quill::Device
