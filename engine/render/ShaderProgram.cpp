/*
 * Compiles and links GLSL sources into a GL program and sets its uniforms. Each object keeps its
 * sources and enters a shared list on construction, so rebuildAll() can build them all again in a
 * new context. rebuild() stamps the GL name with the context generation, and the methods that use
 * the name check that stamp through isValid(). After a failed build the object stays usable: its
 * setters and use() do nothing and log() holds the reason.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// The pointers own nothing: the constructor adds an entry and the destructor removes it. Being
// local, the vector is built on first use, even when that comes from another static's initialiser.
std::vector<ShaderProgram*>& livePrograms() {
    static std::vector<ShaderProgram*> programs;
    return programs;
}

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length, so 1 still means an empty log.
    if (length <= 1)
        return {};
    std::string text(static_cast<size_t>(length), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    // Drops the null that GL wrote: a length of 12 leaves 11 characters.
    text.resize(static_cast<size_t>(length - 1));
    return text;
}

// Returns 0 on failure with the reason in `log` and the shader object already deleted, so the
// caller owns only a non-zero result.
GLuint compile(GLenum type, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

const char* ShaderProgram::texturedVertexSource() {
    return R"(attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
uniform vec4 u_color;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
    v_color = a_color * u_color;
    v_texCoord = a_texCoord;
}
)";
}

// GLSL ES 1.00 gives fragment shaders no default float precision, so each varying states its own;
// without the qualifiers the source would not compile.
const char* ShaderProgram::texturedFragmentSource() {
    return R"(varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";
}

const char* ShaderProgram::colorFragmentSource() {
    return R"(varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = v_color;
}
)";
}

ShaderProgram* ShaderProgram::create(std::string vertexSource, std::string fragmentSource) {
    auto* program = new ShaderProgram(std::move(vertexSource), std::move(fragmentSource));
    // A failed or skipped build still returns an object; a later rebuild() can make it valid.
    if (GlContext::isAvailable())
        program->rebuild();
    return adoptCreated(program);
}

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
    livePrograms().push_back(this);
}

ShaderProgram::~ShaderProgram() {
    deleteProgram();
    auto& programs = livePrograms();
    programs.erase(std::remove(programs.begin(), programs.end(), this), programs.end());
}

void ShaderProgram::deleteProgram() {
    // A name from an earlier context is only forgotten: the same number may now belong to another
    // program in the new one.
    if (program_ && GlContext::isCurrentGeneration(generation_))
        glDeleteProgram(program_);
    program_ = 0;
    uMvp_ = uTexture_ = uColor_ = -1;
}

bool ShaderProgram::isValid() const {
    return program_ != 0 && GlContext::isCurrentGeneration(generation_);
}

unsigned ShaderProgram::glName() const {
    return isValid() ? program_ : 0;
}

bool ShaderProgram::rebuild() {
    // The old program goes first, so a failed rebuild leaves this object invalid instead of
    // drawing with stale code.
    deleteProgram();
    log_.clear();
    if (!GlContext::isAvailable()) {
        log_ = "no GL context";
        return false;
    }
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_, log_);
    if (!vs)
        return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource_, log_);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at the next link, so these calls must come before
    // glLinkProgram. The fixed slots let one vertex setup serve different programs.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    // GL only marks an attached shader for deletion; it goes when the program that holds it does.
    // Deleting here covers both the failed and the successful link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log_ = "link: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    generation_ = GlContext::generation();
    uMvp_ = glGetUniformLocation(program, "u_mvp");
    uTexture_ = glGetUniformLocation(program, "u_texture");
    uColor_ = glGetUniformLocation(program, "u_color");
    // glUniform calls write to the current program, so it must be made current first. It stays
    // current when rebuild() returns.
    glUseProgram(program);
    if (uTexture_ >= 0)
        glUniform1i(uTexture_, 0);
    // Uniforms start at zero after a link, which would turn everything transparent black; white
    // leaves the vertex colours unchanged until a tint is set.
    if (uColor_ >= 0)
        glUniform4f(uColor_, 1, 1, 1, 1);
    return true;
}

void ShaderProgram::rebuildAll() {
    // rebuild() neither adds nor removes list entries, so iterating the list itself is sound. One
    // program's failure does not stop the rest.
    for (ShaderProgram* program : livePrograms())
        program->rebuild();
}

int ShaderProgram::uniformLocation(const char* name) const {
    return isValid() ? glGetUniformLocation(program_, name) : -1;
}

void ShaderProgram::use() {
    if (isValid())
        glUseProgram(program_);
}

void ShaderProgram::setUniform(const char* name, int value) {
    const int location = uniformLocation(name);
    if (location < 0)
        return;
    // A location of 0 or more implies a valid program, so no second check is needed before making
    // it current.
    glUseProgram(program_);
    glUniform1i(location, value);
}

void ShaderProgram::setUniform(const char* name, float value) {
    const int location = uniformLocation(name);
    if (location < 0)
        return;
    glUseProgram(program_);
    glUniform1f(location, value);
}

void ShaderProgram::setUniform(const char* name, Color4B c) {
    const int location = uniformLocation(name);
    if (location < 0)
        return;
    glUseProgram(program_);
    // Maps bytes to the 0 to 1 range, so 51 becomes 0.2. The components are passed on as they are,
    // so the caller must have premultiplied them.
    glUniform4f(location, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

void ShaderProgram::setUniform(const char* name, const Mat4& matrix) {
    const int location = uniformLocation(name);
    if (location < 0)
        return;
    glUseProgram(program_);
    // GLES2 accepts only GL_FALSE for the transpose argument, so the matrix has to be stored
    // column by column.
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.m.data());
}

} // namespace eng
