#pragma once

#include <string>

// Makes one of the C library's file operations go wrong, underneath the code that is tested.
namespace Quill::Testing::FileFaults {

// `NoSpace` strikes every write from the given one on, as a full disc would. `SlowFree` makes the call that gives
// back the room of a file below the folder (the removal of its last name, or the closing of its last descriptor once
// it has none) take a millisecond for each megabyte that the file held, as a real disc does once the file is written.
enum class Effect { Fail, EndProcess, NoSpace, SlowFree };

// The exit code of a process that a fault has ended.
inline constexpr int ENDED = 99;

// Strikes this thread's operation of that number, from 1, on anything below `folder`. A write gets half done.
void Arm(std::string folder, int number, Effect effect);
void Disarm();
bool HasStruck();

} // namespace Quill::Testing::FileFaults
