#pragma once

#include "base/function_ref.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/window.h"
#include "engine/screen.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <span>
#include <utility>

namespace Quill::Bench {

// Times frames as the driver finishes them. The first `warm` frames, in which the driver loads and compiles, are not
// counted; a call that the driver refused on the way spoils the row.
inline void MeasureFinishedFrames(benchmark::State& state, int warm, FunctionRef<void()> frame) {
    const auto frameAndWait = [&] {
        frame();
        glFinish();
    };
    for (int i = 0; i < warm; ++i)
        frameAndWait();
    for (auto _ : state)
        frameAndWait();
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("the driver refused a call");
}

// The screen-sized target that both sides of a row draw into, in the one context that opening it made.
inline Plinth::RenderTexture& ScreenTarget() {
    static Plinth::RenderTexture& target = []() -> Plinth::RenderTexture& {
        Plinth::Window::OpenOffScreen();
        return *new Plinth::RenderTexture(Plinth::Screen::width, Plinth::Screen::height, false);
    }();
    return target;
}

// A program linked from its stages' sources, for a yardstick that draws by hand.
inline GLuint LinkProgram(std::span<const std::pair<GLenum, const char*>> stages) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : stages) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

} // namespace Quill::Bench
