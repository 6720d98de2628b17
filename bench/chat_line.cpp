#include "app/program.h"
#include "app/sample_world.h"
#include "engine/application.h"
#include "measure.h"
#include "script/machine.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Quill::Bench {
namespace {

using Testing::RunScript;

// The sample, offline and headless in this process, with the chat window open over the main window, and two script
// functions: one that adds the next line to the chat, one that shows the next line on a lone label of the chat's
// line template, translated as the window translates it. Every line differs, so no label is ever given the text it
// holds.
struct Sample {
    Sample() {
        Plinth::Clock::StepByHand();
        App::Options options = Testing::OfflineSample(home.Path());
        options.headless = true;
        StartProgram(options);
        Wait("return SampleLogin ~= nil");
        RunScript("SampleLogin:Enter()");
        Wait("return SampleHome ~= nil");
        RunScript("Quill.UI.CUIManager.ShowUI(SampleChatWnd.Module)");
        Wait("return SampleChat ~= nil");
        Testing::StepFrames(30, 1.0 / 30);
        RunScript(R"lua(
            local Chat = require "sample/chat"
            BenchChat = { serial = 0 }
            local SAYINGS = {
                "[gold]掌柜[-]：新到 <link item={Id=000003e900000001,Name=\"青竹笔\"}> 三支，#12 要的从速",
                "[sky]Wanderer[-]：东门外有商队经过，带来了新的纸墨，听说山中寺院的钟声能传到十里之外",
                "<link player={Id=10001,Name=\"Wanderer\"}> 邀你同去 <link url={Id=https://example.com/guide,Display=攻略}>",
                "雨后路滑，出行小心。",
            }
            function BenchChat.Next()
                BenchChat.serial = BenchChat.serial + 1
                local i = BenchChat.serial
                return ("%s（第 %d 条）"):format(SAYINGS[i % #SAYINGS + 1], i)
            end
            function BenchChat.Hold(count)
                Chat.kept = count
                while #Chat.lines < count do
                    Chat.Add(BenchChat.Next())
                end
            end
            function BenchChat.Add()
                Chat.Add(BenchChat.Next())
            end
            local lone = SampleChat.m_LineCell:Instantiate(SampleChat.m_Lines.Parent)
            lone:SetActive(true)
            lone.LocalPosition = Plinth.Vector3(0, 5000, 0)
            local label = lone:GetComponent("ToolkitLabel")
            function BenchChat.LayOut()
                label.text = Quill.UI.Utils.TranslateToVellumText(BenchChat.Next())
            end)lua");
        // The lone label's rich text starts to place emoticons once a frame has passed, as the window's lines do.
        Testing::StepFrames(2, 1.0 / 30);
        add = RunScript<Script::Function>("return BenchChat.Add");
        layOut = RunScript<Script::Function>("return BenchChat.LayOut");
    }

    static void Wait(const char* condition) {
        if (!Testing::StepUntil([&] { return RunScript<bool>(condition); }, 1.0 / 30))
            throw std::runtime_error(std::string("the sample never came to: ") + condition);
    }

    const Testing::TempDir home;
    Script::Function add;
    Script::Function layOut;
};

Sample& TheSample() {
    static Sample sample;
    return sample;
}

template <int Held>
void Arrive(benchmark::State& state) {
    Sample& sample = TheSample();
    RunScript(fmt::format("BenchChat.Hold({})", Held));
    for (auto _ : state)
        sample.add.Call();
}

void LayOutAlone(benchmark::State& state) {
    Sample& sample = TheSample();
    for (auto _ : state)
        sample.layOut.Call();
}

const Measure g_Small("chat.line", "100 lines", Arrive<100>, LayOutAlone);
const Measure g_Large("chat.line", "10000 lines", Arrive<10000>, LayOutAlone);

} // namespace
} // namespace Quill::Bench
