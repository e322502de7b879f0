// How players reach customer service: the one place these contacts are set. The about page
// shows them through the message table (g_sMessage entries 50 to 52).
#pragma once

inline constexpr char kServicePhone[] = "400-000-0000";
inline constexpr char kServiceMail[] = "service@example.com";
inline constexpr char kServiceQQ[] = "800000000";
