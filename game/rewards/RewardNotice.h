// The notice every reward screen reports a payout or a refusal with: the self-closing dialog
// (DialogId::kNotice) on the front-end host.
#pragma once

#include <string>

namespace eng {
class Node;
} // namespace eng

struct RunSettings;
struct SavedProgress;

// Opens the notice with `text` on the front-end host `from` lies on (dropped while another dialog
// is open).
void openRewardNotice(eng::Node* from, SavedProgress& progress, RunSettings& settings,
                      const std::string& text);
// The same with `amount` in decimal after the text ("恭喜获得钞票 3000").
void openRewardNotice(eng::Node* from, SavedProgress& progress, RunSettings& settings,
                      const std::string& text, int amount);
