// The least a program can do to show one picture the way the game does headless: SDL2 with its
// offscreen video driver, an OpenGL ES 2.0 context, one texture of the frame's size uploaded,
// one textured quad drawn and presented, glFinish. bench/startup/run starts it beside the game
// to give the floor for the first frame and for peak memory on this machine and driver.
//
//   bench_bare_frame [--window] MARK_FILE
//
// MARK_FILE is written once the frame is drawn; its time stamp marks the first frame, as the
// game's state dump after frame 1 does for the game.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 480;

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
varying vec2 v_uv;
void main() {
    v_uv = vec2(a_position.x * 0.5 + 0.5, 0.5 - a_position.y * 0.5);
    gl_Position = vec4(a_position, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv);
})";

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

int fail(const char* what) {
    std::fprintf(stderr, "bench_bare_frame: %s: %s\n", what, SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool window = argc > 2 && std::strcmp(argv[1], "--window") == 0;
    if (argc < 2 || (window && argc < 3))
        return std::fprintf(stderr, "usage: bench_bare_frame [--window] MARK_FILE\n"), 2;
    const char* mark = argv[argc - 1];
    if (!window)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return fail("SDL_Init");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* sdlWindow = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                             kHeight, SDL_WINDOW_OPENGL);
    if (!sdlWindow)
        return fail("SDL_CreateWindow");
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context)
        return fail("SDL_GL_CreateContext");
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment)
        return fail("shader");
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);
    glUseProgram(program);

    // A picture the size of the frame, as a background is; a checkerboard so it is not blank.
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            const bool light = ((x / 40) + (y / 40)) % 2 == 0;
            p[0] = light ? 220 : 40;
            p[1] = static_cast<unsigned char>(x * 255 / kWidth);
            p[2] = static_cast<unsigned char>(y * 255 / kHeight);
            p[3] = 255;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const GLfloat quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(sdlWindow);
    glFinish();
    unsigned char centre[4] = {};
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);

    std::FILE* out = std::fopen(mark, "w");
    if (!out)
        return std::perror(mark), 1;
    std::fprintf(out, "%s %u %u %u\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), centre[0],
                 centre[1], centre[2]);
    std::fclose(out);

    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(sdlWindow);
    SDL_Quit();
    return 0;
}
