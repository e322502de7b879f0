// The asset pack, one line per asset. Names and "%d" values are the ones the game asks for;
// the atlas column says which atlas holds a frame (front-end frames in the atlases loaded
// at launch, mission frames in the ones the mission host and the battlefield load).
#include "tools/assetgen/Manifest.h"

#include "tools/assetgen/ManifestHelpers.h"
#include "tools/assetgen/paint/Icons.h"
#include "tools/assetgen/paint/Ui.h"

namespace ag {

using namespace m;

namespace {
constexpr Target OUT = Target::OutFram;
}

const std::vector<Entry>& manifest() {
    static const std::vector<Entry> entries = {
        frame("m_play.png", OUT, 250, 80, button("开始游戏", Look::Green)),
        frame("m_play_1.png", OUT, 250, 80, button("开始游戏", Look::Green, true)),
        file("huxi_h.png", 152, 150, button("", Look::Steel)),
    };
    return entries;
}

} // namespace ag
