// A GLSL ES 1.00 program. Every program the batcher draws with reads the same attributes
// (a_position vec2 in design points, a_color vec4 premultiplied, a_texCoord vec2) and may use
// the uniforms the renderer sets for each run: u_mvp (mat4, the projection of design points),
// u_texture (sampler2D, unit 0) and u_color (vec4, the draw state's tint). A custom program may
// have uniforms of its own; it keeps its sources so it can be rebuilt after a context loss.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Mat4.h"

#include <cstdint>
#include <string>

namespace eng {

class ShaderProgram : public Ref {
public:
    enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };

    // Compiles and links now when a GL context is available; an invalid program (see log())
    // when the sources do not build.
    static ShaderProgram* create(std::string vertexSource, std::string fragmentSource);
    // The sources of the built-in programs.
    static const char* texturedVertexSource();
    static const char* texturedFragmentSource();
    static const char* colorFragmentSource();

    bool isValid() const;
    const std::string& log() const { return log_; }
    unsigned glName() const;

    // -1 when the program has no such uniform.
    int uniformLocation(const char* name) const;
    // Makes the program current and sets a uniform; names it lacks are ignored.
    void setUniform(const char* name, int value);
    void setUniform(const char* name, float value);
    void setUniform(const char* name, Color4B premultipliedColor);
    void setUniform(const char* name, const Mat4& matrix);
    void use();

    // Locations of the shared uniforms, -1 when absent.
    int mvpLocation() const { return uMvp_; }
    int textureLocation() const { return uTexture_; }
    int colorLocation() const { return uColor_; }

    // Builds the program again in the current context (after a context loss).
    bool rebuild();
    // Rebuilds every live program.
    static void rebuildAll();

private:
    ShaderProgram(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram() override;
    void deleteProgram();

    std::string vertexSource_, fragmentSource_;
    std::string log_;
    unsigned program_ = 0;
    uint64_t generation_ = 0;
    int uMvp_ = -1, uTexture_ = -1, uColor_ = -1;
};

} // namespace eng
