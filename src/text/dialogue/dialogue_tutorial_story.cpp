#include <array>

#include "text/dialogue/dialogue_fill.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "text/language.h"
#include "text/speaker_names.h"

namespace {

// Short names keep a row's speaker beside its text. The values are the shared speaker numbers, and
// quest dialogue uses the same one for the mentor.
constexpr int kMentor = kSpeakerMentor;
constexpr int kPlayer = kSpeakerPlayer;

// The player, passing by at 22:00, orders a skewer and ends up cooking it. The player speaks
// politely to the old penguin (해요체); he answers like a kindly grandfather (반말).
constexpr std::array<ScriptLine, kDialogueTutorialStoryLines> kStoryLines = {{
    // Spotting the truck; the player then walks up to it.
    {kPlayer,
     {"Oh? A food truck, still open at this hour? Something smells amazing... ",
      "어? 이 늦은 시간에 푸드트럭이? 냄새 한번 끝내주네... "}},
    // At the counter; the order card comes down after line 7.
    {kPlayer, {"Excuse me! Are you still open? ", "저기요! 아직 장사하세요? "}},
    {kMentor,
     {"For a hungry face, always! Welcome to Tarrowmere's skewer truck. ",
      "배고픈 손님이라면 언제든 환영이지! 태로미어의 꼬치 트럭에 어서 오렴. "}},
    {kPlayer,
     {"A penguin at a grill? Isn't it a bit hot for you? ",
      "펭귄이 그릴 앞에서 장사를요? 뜨겁지 않으세요? "}},
    {kMentor,
     {"Hot? Pah! Forty summers at this grill. Only my old flippers complain now. ",
      "뜨겁긴! 이 그릴 앞에서 여름을 마흔 번 났단다. 요즘은 날개만 좀 쑤시지. "}},
    {kPlayer,
     {"Ha ha! Then one skewer, please. Salmon, Shrimp, Sausage and Potato! ",
      "하하! 그럼 꼬치 하나 주세요. 연어, 새우, 소시지, 감자로요! "}},
    {kMentor,
     {"A fine choice! I'll put it on an order card, so neither of us forgets. ",
      "좋은 선택이구나! 우리 둘 다 잊지 않게 주문표에 적어 두마. "}},
    {kPlayer, {"Sure, I'll wait right here! ", "네, 여기서 기다릴게요! "}},
    // The card is down: the player threads the first skewer and lays it on the grill.
    {kMentor,
     {"Why not cook it yourself? Tap the card's foods, then drag the stick to the grill. ",
      "가만있자, 네가 직접 구워 보겠니? 주문표의 재료를 차례로 누르고 꼬치를 그릴로 옮기렴. "}},
    // The first skewer grills while they talk.
    {kPlayer,
     {"Wait, I'm the customer! ...Well, it does look fun. ",
      "네? 저 손님인데요! ...그래도 재밌어 보이긴 하네요. "}},
    {kMentor,
     {"Ha! Watch the gauge above the skewer. It fills up as the food cooks. ",
      "허허! 꼬치 위의 게이지를 보렴. 익을수록 차오른단다. "}},
    {kMentor,
     {"Too early and it's raw, too late and it burns. Nearly full is just right. ",
      "너무 일찍 빼면 설익고, 너무 늦으면 타 버려. 거의 꽉 찼을 때가 딱 좋지. "}},
    {kPlayer,
     {"Have you really been grilling for forty years? ", "정말 40년 동안 꼬치를 구우셨어요? "}},
    {kMentor,
     {"Forty-two! I've driven this old truck to every city on the map. ",
      "42년이란다! 이 낡은 트럭으로 지도 위의 도시는 다 가 봤지. "}},
    {kMentor,
     {"But my eyes aren't what they were. Last week I sold a Potato as Cheese! ",
      "그런데 요즘 눈이 침침해서 말이야. 지난주엔 감자를 치즈라고 팔았지 뭐냐! "}},
    {kPlayer,
     {"Ha ha! Oh, look, the gauge is almost full! ", "하하! 어, 게이지가 거의 다 찼어요! "}},
    {kMentor,
     {"Just right! Tap a sauce, then the skewer, then drag it to the packing box. ",
      "딱 좋구나! 이제 소스야. 병을 누르고 꼬치를 누르렴. 그다음엔 포장 상자로 옮기고. "}},
    {kPlayer,
     {"This second bottle looks tasty. I'll use that one! ",
      "이 두 번째 소스가 맛있어 보여요. 이걸로 할래요! "}},
    // The packing box has refused it: wrong sauce.
    {kMentor,
     {"Hold on! The box won't take it. Look at the card: it says the first sauce! ",
      "잠깐! 상자가 안 받는구나. 주문표를 보렴, 첫 번째 소스라고 적혀 있잖니! "}},
    {kPlayer,
     {"Oops! I got so excited, I grabbed the wrong bottle. ",
      "앗! 너무 신나서 엉뚱한 병을 집었네요. "}},
    {kPlayer, {"Can't we just scrape it off? ", "소스만 살짝 긁어내면 안 될까요? "}},
    {kMentor,
     {"Never! A customer pays only for exactly what's on the card, sauce and all. ",
      "절대 안 되지! 손님은 주문표와 똑같은 꼬치에만 돈을 낸단다. 소스까지 전부. "}},
    {kPlayer, {"Then what do we do with this one? ", "그럼 이건 어떡하죠? "}},
    {kMentor,
     {"Drag it into the trash can. Then the same four foods again, and onto the grill! ",
      "쓰레기통으로 끌어다 버리렴. 그리고 같은 재료로 다시 꿰어서 그릴에 올리는 거다! "}},
    {kPlayer, {"Got it. Second try, here I go! ", "알겠어요. 두 번째 도전, 갑니다! "}},
    // The second skewer grills.
    {kPlayer,
     {"Say... why do you keep the truck open so late? ",
      "그런데... 왜 이렇게 늦게까지 장사하세요? "}},
    {kMentor,
     {"Old habit. Someone hungry always walks by at night. Tonight it was you! ",
      "오랜 버릇이지. 밤이면 꼭 배고픈 누군가가 지나가거든. 오늘은 너였고! "}},
    {kPlayer,
     {"Lucky me! Is it always just you and the truck? ",
      "제가 운이 좋았네요! 늘 트럭이랑 단둘이세요? "}},
    {kMentor,
     {"Just us two. But she's getting old, and so am I. My flippers shake now. ",
      "그래, 우리 둘뿐이지. 그런데 트럭도 나도 늙었구나. 이젠 그릴 앞에서 날개가 떨려. "}},
    {kPlayer,
     {"Really? You seem full of energy to me! ", "정말요? 제가 보기엔 아직 정정하신데요! "}},
    {kMentor,
     {"Ha, kind of you! Look at the gauge. Almost there... ",
      "허허, 말이라도 고맙구나! 게이지를 보렴. 거의 다 됐다... "}},
    {kMentor,
     {"Now the first bottle, just like the card. Then pack it! ",
      "이번엔 첫 번째 병이다, 주문표대로! 그리고 포장하렴. "}},
    // Served: the closing conversation.
    {kPlayer, {"It worked! And... mmm, it's delicious! ", "됐다! 그리고... 음, 정말 맛있어요! "}},
    {kMentor,
     {"Ha ha! Cooked by your own hands. You have the knack, young one. ",
      "허허! 네 손으로 구운 거란다. 너한테는 소질이 있어. "}},
    {kMentor,
     {"You know, I've been looking for someone to take over my truck. ",
      "실은 말이다, 내 트럭을 맡아 줄 사람을 찾고 있었단다. "}},
    {kPlayer, {"Take over? Me?! ", "트럭을 맡으라고요? 제가요?! "}},
    {kMentor,
     {"Why not? Quick hands, a big smile and a good nose for food. You have it all. ",
      "안 될 게 뭐 있니? 빠른 손, 환한 웃음, 맛을 아는 코. 다 갖췄는걸. "}},
    {kPlayer,
     {"But I know nothing about running a business! ", "하지만 저는 장사를 하나도 모르는걸요! "}},
    {kMentor,
     {"Don't worry, I'll teach you the rest. Tomorrow we start with the map! ",
      "걱정 말거라. 나머지는 내가 가르쳐 주마. 내일은 지도 보는 법부터다! "}},
    {kMentor,
     {"And take my savings to get started. Think of it as your first pay! ",
      "밑천으로 내 비상금도 보태 주마. 첫 월급이라고 생각하렴! "}},
    {kPlayer,
     {"Thank you! I'm {name}. I'll take good care of her! ",
      "감사합니다! 저 {name}, 이 트럭 소중히 다룰게요! "}},
    {kMentor,
     {"Pleased to meet you, {name}. From tonight, this truck is yours! ",
      "반갑구나, {name}. 오늘 밤부터 이 트럭은 네 거란다! "}},
    {kMentor,
     {"Now get some sleep. The road starts early tomorrow! ",
      "이제 푹 자 두렴. 내일은 아침 일찍 길을 나서야 하니까! "}},
}};

}  // namespace

// Both shorter forms lead here. The line number is passed on unchecked. The name matters late:
// {name} stands only in rows 40 and 41, where the player gives it and the mentor repeats it.
std::string getDialogueTutorialStory(int language, int line, std::string_view playerName) {
    return scriptLineText(kStoryLines, language, line, playerName);
}

// The overloads differ by argument count alone: with two arguments the first number is the line,
// with three it is the language. A language passed here would compile and be read as a line.
std::string getDialogueTutorialStory(int line, std::string_view playerName) {
    return getDialogueTutorialStory(kLanguageEnglish, line, playerName);
}

// Needs a name of its own, because it takes the same arguments as the English form and an overload
// couldn't tell them apart.
std::string getDialogueTutorialStoryKorean(int line, std::string_view playerName) {
    return getDialogueTutorialStory(kLanguageKorean, line, playerName);
}

// Takes no language, since a row has one speaker for both texts. Ask again for each line, as the
// two don't simply take turns: the mentor has both 10 and 11, the player both 19 and 20.
int getDialogueTutorialStorySpeaker(int line) {
    return scriptLineSpeaker(kStoryLines, line);
}
