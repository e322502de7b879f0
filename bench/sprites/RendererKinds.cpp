#include "SpriteWorkload.h"

namespace spritebench {

std::unique_ptr<Renderer> makeOursRenderer();
std::unique_ptr<Renderer> makeSdlRenderer();
#ifdef SPRITEBENCH_HAVE_SFML
std::unique_ptr<Renderer> makeSfmlSprites();
std::unique_ptr<Renderer> makeSfmlVertexArray();
#endif

const std::vector<RendererKind>& rendererKinds() {
    static const std::vector<RendererKind> kinds = {
        {"ours", makeOursRenderer},
        {"SDL_Renderer", makeSdlRenderer},
#ifdef SPRITEBENCH_HAVE_SFML
        {"SFML_Sprite", makeSfmlSprites},
        {"SFML_VertexArray", makeSfmlVertexArray},
#endif
    };
    return kinds;
}

} // namespace spritebench
