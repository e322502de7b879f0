// The game library's own translation unit: the name the hosts show in their title bars.
namespace game {
const char* gameTitle() { return "狙击手"; }
} // namespace game
