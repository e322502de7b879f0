/*
 * Gives the benchmark its table of renderers, each a name with the factory that makes it. The
 * factories are declared here by hand, so their signatures must match the definitions.
 * SPRITEBENCH_HAVE_SFML guards both the declarations and the entries.
 */
#include "SpriteWorkload.h"

namespace spritebench {

std::unique_ptr<Renderer> makeOursRenderer();
std::unique_ptr<Renderer> makeSdlRenderer();
std::unique_ptr<Renderer> makeSdlGeometry();
std::unique_ptr<Renderer> makeSdlOpenGl();
#ifdef SPRITEBENCH_HAVE_SFML
std::unique_ptr<Renderer> makeSfmlSprites();
std::unique_ptr<Renderer> makeSfmlVertexArray();
std::unique_ptr<Renderer> makeSfmlVertexBuffer();
#endif

const std::vector<RendererKind>& rendererKinds() {
    // Built on the first call and then shared; no renderer exists until a factory is called.
    static const std::vector<RendererKind> kinds = {
        {"ours", makeOursRenderer},
        {"SDL_Renderer", makeSdlRenderer},
        {"SDL_RenderGeometry", makeSdlGeometry},
        {"SDL_Renderer/opengl", makeSdlOpenGl},
#ifdef SPRITEBENCH_HAVE_SFML
        {"SFML_Sprite", makeSfmlSprites},
        {"SFML_VertexArray", makeSfmlVertexArray},
        {"SFML_VertexBuffer", makeSfmlVertexBuffer},
#endif
    };
    return kinds;
}

} // namespace spritebench
