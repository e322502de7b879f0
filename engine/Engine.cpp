// The engine library's own translation unit: its version, for --version and the about page.
namespace eng {
const char* engineVersion() { return "0.1.0"; }
} // namespace eng
