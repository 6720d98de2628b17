/*
 * Gives the rich text tests a small running engine with a scene root, a font and emoticon data
 * held in plain maps. The constructor sets the content folder first, then ticking and the resource
 * manager, and last the label's static sources, which read the maps of this fixture. Tests add
 * content with Ship and labels with MakeLabel, and the destructor shuts the application down.
 */
#pragma once

#include "base/files.h"
#include "core/tick_mgr.h"
#include "engine/application.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "resources/resource_mgr.h"
#include "richtext/bexa_rich_label.h"
#include "richtext/bexa_rich_label_resource.h"
#include "richtext/bindings/bindings.h"
#include "support/frames.h"
#include "support/temp_dir.h"
#include "toolkit/atlas.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

#include <gtest/gtest.h>

#include <map>

namespace Quill::Testing {

// A content folder, routines stepped each frame, the resource manager, the emoticon template (a sprite of the
// atlas `defaultAtlas` and an animation), and emoticon sizes and frames from tables instead of the catalogue.
class EmoticonStage : public testing::Test {
protected:
    // Members are initialised before this body runs, so the folder, `root` and the tables already
    // exist here.
    EmoticonStage() {
        Plinth::Paths::SetContent(content.Path());
        RichText::BindRichText();
        Core::CTickMgr::Init(33);
        // Each frame ticks by the same fixed amount, not by measured time, so the outcome does not
        // depend on the speed of the machine.
        Plinth::Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(125); });
        root.KeepAcrossScenes();
        // Set before StartUp. The lambda holds a Handle and not a Ref, so this static does not
        // keep the component alive.
        Resources::CResourceMgr::s_FindHost =
            [host = Handle<Plinth::Behaviour>(root.AddComponent<Plinth::Behaviour>().Get())] { return host.Get(); };
        Resources::CResourceMgr::Inst().StartUp();
        Resources::CResourceMgr::ModifyMaxPoolSize(RichText::BexaRichLabelResource::Inst().Path, 20);

        defaultAtlas = Plinth::SceneObject::Create("DefaultAtlas", &root).AddComponent<Vellum::ToolkitAtlas>().Get();
        Plinth::SceneObject& original = Plinth::SceneObject::Create("Emotion", &root);
        original.AddComponent<Vellum::ToolkitSprite>()->SetAtlas(defaultAtlas.Get());
        original.AddComponent<RichText::BexaSpriteAnimation>();
        // Inactive, as it serves only as the template to copy.
        original.SetActive(false);
        RichText::BexaRichLabelResource::Inst().Resource = &original;

        // An id that is not in `sizes` measures zero by zero.
        Vellum::ToolkitLabel::emotionSizeSource = [this](const std::string& id) {
            const auto found = sizes.find(id);
            return found != sizes.end() ? found->second : Plinth::Vector2{};
        };
        Vellum::ToolkitLabel::emotionSpritesSource =
            [this](const std::string& id) -> std::optional<std::vector<std::string>> {
            const auto found = frames.find(id);
            // No value means an unknown id, which differs from a known id with an empty list of
            // frames.
            if (found == frames.end())
                return std::nullopt;
            return found->second;
        };
        // "gold" leads to 300, which both tables below contain; other names give 0, which neither
        // does.
        Vellum::ToolkitLabel::iconIdSource = [](const std::string& name) { return name == "gold" ? 300 : 0; };

        font = New<Vellum::BitmapFont>();
        // Space to tilde, all with equal metrics, so text measures by its number of characters and
        // not by which they are.
        for (char32_t c = U' '; c <= U'~'; ++c)
            font->AddGlyph(c, {{0, 0, 10, 16, 10, 0, 0}, 0});
    }
    // Runs while the members are still alive, so the folder and tables outlast the shutdown.
    ~EmoticonStage() override { Plinth::Application::Shutdown(); }

    // Under "assets/res/", as the bundle of that one asset.
    void Ship(const std::string& path, const std::string& json) const {
        // The name is used twice, for the file and for the entry inside it. "ui/a.asset" becomes
        // the entry "assets/res/ui/a.asset" in a file of that name plus ".assetbundle".
        const std::string name = "assets/res/" + path;
        WriteFileAtomically(content.Path() / (name + ".assetbundle"), Plinth::WriteBundle({{name, json}}));
    }

    Vellum::ToolkitLabel& MakeLabel(Vellum::Pivot pivot, int width = 400, int height = 200) {
        Plinth::SceneObject& object = Plinth::SceneObject::Create("Label", &root);
        Vellum::ToolkitLabel& label = *object.AddComponent<Vellum::ToolkitLabel>();
        label.SetBitmapFont(font.Get());
        label.SetPivot(pivot);
        label.SetDimensions(width, height);
        return label;
    }

    // Declared first and so destroyed last among the members.
    TempDir content;
    Plinth::SceneObject& root = Plinth::SceneObject::Create("UIRoot");
    Handle<Vellum::ToolkitAtlas> defaultAtlas;
    Ref<Vellum::BitmapFont> font;
    std::map<std::string, Plinth::Vector2> sizes{{"1", {24, 24}}, {"2", {37.9F, 24.5F}}, {"300", {20, 20}}};
    // Holds the same ids as `sizes`; add a new id to both, or it will have a size without frames
    // or the reverse.
    std::map<std::string, std::vector<std::string>> frames{
        {"1", {"1_00000", "1_00001", "1_00002"}}, {"2", {"2_00000"}}, {"300", {"300_00000", "300_00001"}}};
};

} // namespace Quill::Testing
