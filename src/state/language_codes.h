#pragma once

// Display languages, as stored in the settings file.
inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageKorean = 1;
