#pragma once

#include <string>
#include <string_view>

// Small values that are kept from run to run. A key holds one value of one kind; reading it as another kind gives
// the fallback. They are written, whole or not at all, by `Save`, at the end of the frame of a change (at most a few
// times a second), and at shutdown.
namespace Plinth::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

// Raises when the file cannot be written.
void Save();
// Forgets what is not saved. A damaged file is logged and reads as empty.
void Reload();

} // namespace Plinth::Preferences
