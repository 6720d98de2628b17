/*
 * Wraps script tables so that C++ code can call them as bundle or resource loaders. Each call
 * looks its function up in the table by name, so a script may replace a function after the loader
 * was registered. The asynchronous methods turn that function into a routine, and the synchronous
 * ones return its result directly.
 */
#pragma once

#include "resources/bundle_mgr.h"
#include "resources/resource_loaders.h"
#include "script/convert.h"

// The loader interfaces, implemented by a script's table. Its loading methods run as routines, and may yield.
namespace Quill::Resources {

class ScriptBundleLoader final : public IBundleLoader {
public:
    explicit ScriptBundleLoader(Script::Table table) : m_Table(std::move(table)) {}

    Routine LoadBundle(std::string path, Ref<Core::WaitForBundleLoad> ret) override {
        // AsRoutine works on a bare function, so the table is passed explicitly as its first
        // argument, the script's self.
        return m_Table.Get<Script::Function>("LoadBundle").AsRoutine(m_Table, path, ret);
    }
    Ref<Plinth::Bundle> SyncLoadBundle(const std::string& path) override {
        return m_Table.CallMethod<Ref<Plinth::Bundle>>("SyncLoadBundle", path);
    }

private:
    Script::Table m_Table;
};

class ScriptResourceLoader final : public IResourceLoader {
public:
    explicit ScriptResourceLoader(Script::Table table) : m_Table(std::move(table)) {}

    Routine LoadResource(const Script::ClassInfo* kind, std::string path, Ref<Core::WaitForResourceLoad> ret) override {
        return m_Table.Get<Script::Function>("LoadResource").AsRoutine(m_Table, kind, path, ret);
    }
    Routine LoadScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret) override {
        return m_Table.Get<Script::Function>("LoadScene").AsRoutine(m_Table, sceneName, ret);
    }
    Ref<Object> SyncLoadResource(const std::string& path) override {
        return m_Table.CallMethod<Ref<Object>>("SyncLoadResource", path);
    }
    std::string GetSyncLoadPath(const std::string& path) override {
        // A script that returns nil gives an empty string here, as the interface has no null text.
        return m_Table.CallMethod<NullableText>("GetSyncLoadPath", path).value_or("");
    }

private:
    Script::Table m_Table;
};

} // namespace Quill::Resources
