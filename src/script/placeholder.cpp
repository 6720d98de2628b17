#include "script/placeholder.h"

#include "script/bind.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Script {
namespace {

class Placeholder final : public Object {
public:
    explicit Placeholder(const ClassInfo& info) : m_Class(info) {}
    const ClassInfo* ScriptClass() const override { return &m_Class; }

private:
    const ClassInfo& m_Class;
};

} // namespace

void DeclarePlaceholders(std::string_view space, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        Module declared(fmt::format("{}.{}", space, name), &ClassOf<Object>());
        declared.Factory([info = &declared.Info(), slot = new HotfixSlot(declared.Info(), "ctor")]() -> Ref<Object> {
            const Ref<Placeholder> made = New<Placeholder>(*info);
            if (slot->IsSet())
                slot->Call<void>(made);
            return made;
        });
    }
}

} // namespace Quill::Script
