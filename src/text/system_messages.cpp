/*
 * Looks up confirmation and failure messages by exact, case-sensitive key in one table of both
 * languages. The returned views point into constant text, so they stay valid after the call.
 */
#include "text/system_messages.h"

#include <array>

#include "text/language.h"

namespace {

struct SystemMessage {
    std::string_view key;
    Bilingual text;
};

// The two-line questions split at different points in each language, so both halves must be drawn
// in the same one. A new row also needs the array's count raised, and its key added to
// kSystemMessageKeys in text_catalog.cpp so that its letters are collected there.
constexpr std::array<SystemMessage, 12> kSystemMessages = {{
    {"SAVED", {"Game Saved.", "게임 저장 완료."}},
    {"SAVEFAILED", {"Save failed!", "저장 실패!"}},
    {"DELETEFAILED",
     {"The saved game could not be deleted.", "저장된 게임을 삭제하지 못했습니다."}},
    {"SAVEREPAIRED",
     {"Some values in your saved game were damaged and have been set to safe ones.",
      "저장된 게임의 일부 값이 손상되어 안전한 값으로 바꾸었습니다."}},
    {"SAVEDAMAGED",
     {"Your saved game is damaged and cannot be loaded. You can start a new game.",
      "저장된 게임이 손상되어 불러올 수 없습니다. 새 게임을 시작할 수 있습니다."}},
    {"SETTINGSFAILED",
     {"Your settings could not be saved. They will be used until you close the game.",
      "설정을 저장하지 못했습니다. 게임을 닫을 때까지만 적용됩니다."}},
    {"Exit00", {"Are you sure you", "게임을 종료"}},
    {"Exit01", {"want to exit?", "하시겠습니까?"}},
    {"Exit10", {"Are you sure you want to", "게임을 저장하지 않고"}},
    {"Exit11", {"exit without saving?", "종료하시겠습니까?"}},
    {"Delete0", {"Are you sure you want to", "저장 파일을"}},
    {"Delete1", {"delete the save file?", "삭제하시겠습니까?"}},
}};

}  // namespace

std::string_view getSystemMessage(int language, std::string_view key) {
    for (const auto& message : kSystemMessages) {
        if (message.key == key) return message.text.in(language);
    }
    return {};
}

std::string_view getSystemMessage(std::string_view key) {
    return getSystemMessage(kLanguageEnglish, key);
}

std::string_view getSystemMessageKorean(std::string_view key) {
    return getSystemMessage(kLanguageKorean, key);
}
