/*
 * Checks that packing compiles the scripts: a good pair yields the Lua bundle, and a syntax error
 * throws with its place.
 */
#include "base/bytes.h"
#include "pack/packer.h"

#include <gmock/gmock.h>

namespace Quill::Pack {
namespace {

using testing::HasSubstr;

TEST(Packer, RefusesAScriptThatDoesNotCompileWithItsFileAndLine) {
    const FileTree good = {{"scripts/main.lua", "require 'ui'\n"}, {"scripts/ui.lua", "return {}\n"}};
    EXPECT_TRUE(PackGame(good).contains("assets/res/syncload/lua.assetbundle"));

    FileTree broken = good;
    broken["scripts/ui.lua"] = "local Window = {}\nfunction Window:Open(\n  return self\nend\n";
    try {
        PackGame(broken);
        FAIL() << "a script with a syntax error was packed";
    } catch (const FormatError& error) {
        EXPECT_THAT(error.what(), HasSubstr("scripts/ui.lua:3:"));
    }
}

} // namespace
} // namespace Quill::Pack
