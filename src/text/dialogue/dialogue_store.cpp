#include "text/dialogue/dialogue_store.h"

#include <array>

#include "text/dialogue/dialogue_fill.h"
#include "text/language.h"
#include "text/table_lookup.h"

namespace {

// One greeting per keeper, in the keeper's own voice; the keeper of city k sells food kind k.
constexpr std::array<Bilingual, 9> kStoreGreetings = {{
    // Metzger, the butcher of Aisenfelde.
    {"Welcome, {name}! The best Meat in Aisenfelde, cut fresh this morning. ",
     "{name}님, 어서 오세요!#새벽에 손질한 고기예요. 아이젠펠데에서 이만한 건 없죠. "},
    // The farmer of Bradfield.
    {"Hello there, {name}! My Paprika soaked up the whole summer sun. ",
     "{name}님, 반가워요!#여름 햇살을 듬뿍 받고 자란 파프리카예요. "},
    // The sausage makers of St.Chauvalis.
    {"Ah, {name}! Our Sausages are made by hand, the old St.Chauvalis way. ",
     "{name}님, 오셨군요!#세인트쇼발리스 전통 방식 그대로 손으로 만든 소시지예요. "},
    // The lumberjack of Chillwood.
    {"Hey, {name}! I picked these Mushrooms under the pines myself. ",
     "{name}님, 어서 와요!#소나무 숲에서 제가 직접 딴 버섯이에요. "},
    // Mazarie, the onion grower of Hernovah.
    {"Welcome, {name}! My Onions are so good, they make grown men cry. ",
     "{name}님, 어서 오세요!#우리 양파는 너무 좋아서 다들 울면서 사 간답니다. "},
    // The miner of Chalestone.
    {"{name}! Potatoes from the Chalestone hills, solid as rock. ",
     "{name}님, 오셨어요!#찰스톤 언덕에서 캔 감자예요. 돌처럼 단단하죠. "},
    // The cheese maker of Hygenstad.
    {"Hej, {name}! Come in out of the cold. The Cheese is perfectly ripe today. ",
     "{name}님, 어서 들어와요!#밖은 춥죠? 오늘 치즈가 딱 알맞게 익었어요. "},
    // The fisherman of Monteverdio.
    {"Ciao, {name}! Salmon straight off my boat. It still smells of the sea! ",
     "{name}님, 반가워요!#제 배에서 바로 내린 연어예요. 아직 바다 냄새가 나죠? "},
    // The worker of Richshire.
    {"Morning, {name}! Shrimp caught at dawn. Honest work, honest price. ",
     "{name}님, 안녕하세요!#새벽에 잡은 새우예요. 정직하게 잡아서 정직하게 팔아요. "},
}};

}  // namespace

std::string getDialogueStore(int language, int city, std::string_view playerName) {
    const auto* row = tableRow(kStoreGreetings, city);
    return row ? fillDialogueLine(row->in(language), playerName) : std::string{};
}

std::string getDialogueStore(int city, std::string_view playerName) {
    return getDialogueStore(kLanguageEnglish, city, playerName);
}

std::string getDialogueStoreKorean(int city, std::string_view playerName) {
    return getDialogueStore(kLanguageKorean, city, playerName);
}
