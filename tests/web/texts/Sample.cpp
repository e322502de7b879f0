// What the gatherer of the page's characters must and must not take from a source.
// 注释里的字 are no text: none of these characters is drawn.
/* 块注释 neither, "引号" or not */

constexpr long kMillion = 1'000'000; // digit separators open no character literal: '甲'
constexpr const char* kPlain = "狙击";
constexpr const char* kEscaped = "\u624b\xe5\xb0\x84 \"\u0021";
constexpr const char* kRaw = R"x(一"二)" // 三)x";
constexpr const char* kPrefixed = u8"乙";
constexpr char32_t kWide = U'丙';
constexpr double kFloat = 1.5e+3; const char* kAfterFloat = "丁";
