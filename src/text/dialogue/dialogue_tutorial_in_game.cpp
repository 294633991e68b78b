#include <array>

#include "text/dialogue/dialogue_fill.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "text/language.h"
#include "text/speaker_names.h"

namespace {

constexpr int kMentor = kSpeakerMentor;
constexpr int kPlayer = kSpeakerPlayer;
constexpr int kSausageMaker = 2;  // the keeper of St.Chauvalis

// Opening lesson (0 to 18): the phone, then the first guest's skewer of Sausage, Meat,
// Mushroom and Paprika with the second sauce. Closing lesson (19 to 33): the sausage maker's
// late skewer and the first sub quest.
constexpr std::array<ScriptLine, kDialogueTutorialInGameLines> kInGameLines = {{
    {kMentor,
     {"Here we are, Chillwood! Your very first business day is about to begin. ",
      "칠우드에 도착했다! 이제 곧 너의 첫 장사가 시작된단다. "}},
    // Then: tap the phone holder.
    {kMentor,
     {"First, meet your phone. Tap it at the top right. ",
      "먼저 휴대폰과 인사하자. 오른쪽 위의 휴대폰을 누르렴. "}},
    // The phone's home screen is up.
    {kMentor,
     {"The phone is also your pause. While it's out, the whole street waits for you. ",
      "휴대폰을 꺼내 두면 일시정지란다. 그동안은 거리 전체가 널 기다려 주지. "}},
    {kMentor,
     {"At the top is your money, and there is today's weather. Rain keeps folks at home. ",
      "맨 위는 가진 돈, 그리고 오늘 날씨란다. 비가 오면 사람들이 밖에 잘 안 나오지. "}},
    {kMentor,
     {"You also see the time, the date, the city and the city's reputation. ",
      "시각, 날짜, 도시 이름, 그리고 이 도시의 평판도 볼 수 있단다. "}},
    {kMentor,
     {"The apps: ID card, inventory, today's sales, city, exit and settings. ",
      "앱은 신분증, 인벤토리, 오늘의 매출, 도시, 종료, 설정이 있단다. "}},
    // Then: tap the sales app.
    {kMentor,
     {"Tap the sales app, at the top right, to see how the day is going. ",
      "오른쪽 위의 매출 앱을 눌러서 오늘 장사가 어떤지 보렴. "}},
    // The sales app is open.
    {kMentor,
     {"Orders received, orders completed, happy guests, and the money made today. ",
      "받은 주문, 완료한 주문, 만족한 손님, 그리고 오늘 번 돈이란다. "}},
    {kMentor,
     {"When the shop closes, this report shows how your day went. ",
      "장사를 마치면 이 보고서로 하루를 돌아볼 수 있지. "}},
    // Then: the home button twice.
    {kMentor,
     {"Press the home button twice: once for the home screen, once to put the phone away. ",
      "홈 버튼을 두 번 누르렴. 한 번은 홈 화면으로, 한 번은 휴대폰을 넣는 거다. "}},
    // The phone is away; the first guest comes.
    {kMentor,
     {"Look, here comes your first guest! Let's see what they'd like. ",
      "저기 봐라, 첫 손님이 온다! 뭘 주문하는지 보자꾸나. "}},
    // The order card is down.
    {kMentor,
     {"The order card shows the skewer from the bottom up, and its sauce. ",
      "주문표에는 꼬치 재료가 아래부터 차례로, 그리고 소스가 그려져 있단다. "}},
    // Then: the four boxes.
    {kMentor,
     {"Sausage, Meat, Mushroom, Paprika. Tap the boxes in that order. ",
      "소시지, 고기, 버섯, 파프리카. 이 순서대로 상자를 누르렴. "}},
    // Then: onto the grill.
    {kMentor, {"Now drag the stick onto the grill. ", "이제 꼬치를 그릴 위로 끌어다 놓으렴. "}},
    // The gauge is at its best.
    {kMentor,
     {"The gauge is nearly full: the best point! Wait much longer and it burns. ",
      "게이지가 거의 찼다, 지금이 제일 맛있을 때야! 더 두면 타 버린단다. "}},
    {kMentor,
     {"This guest wants the second sauce. Tap that bottle, then tap the skewer. ",
      "이 손님은 두 번째 소스를 원하는구나. 그 병을 누르고 꼬치를 누르렴. "}},
    // Then: sauce and packing.
    {kMentor,
     {"Then drag the skewer onto the packing box. ", "그다음 꼬치를 포장 상자로 끌어다 놓으렴. "}},
    // Served.
    {kMentor,
     {"Well done! A happy guest shows a heart and pays for the skewer. ",
      "잘했다! 만족한 손님은 하트를 띄우고 꼬치값을 낸단다. "}},
    {kMentor,
     {"The day is yours, {name}. Sell until 22:00! I'll be napping in the cab. ",
      "오늘 장사는 네 몫이다, {name}. 22시까지 팔아 보렴! 난 운전석에서 한숨 잘란다. "}},
    // Closing time: the sausage maker arrives.
    {kSausageMaker,
     {"Phew, am I too late? One last skewer, please! ",
      "휴, 제가 너무 늦었나요? 마지막으로 꼬치 하나만 주세요! "}},
    {kPlayer, {"Just in time! What would you like? ", "딱 맞춰 오셨어요! 뭘로 드릴까요? "}},
    {kSausageMaker,
     {"Two Sausages, a Paprika and a Mushroom, with the first sauce! ",
      "소시지 두 개, 파프리카, 버섯에 첫 번째 소스로요! "}},
    // Then: the skewer is made and packed.
    {kPlayer, {"Coming right up! ", "바로 만들어 드릴게요! "}},
    // Served.
    {kSausageMaker,
     {"Mmm! Grilled just right. You have real talent! ",
      "음! 딱 알맞게 구워졌네요. 솜씨가 보통이 아니에요! "}},
    {kSausageMaker,
     {"I'm a sausage maker from St.Chauvalis. We make them by hand, the old way. ",
      "저는 세인트쇼발리스에서 소시지를 만들어요. 옛날 방식 그대로, 손으로요. "}},
    {kPlayer, {"So that's why you ordered two! ", "그래서 소시지를 두 개나 시키셨군요! "}},
    {kSausageMaker,
     {"Ha! You caught me. But sadly, few people know how good our sausages are. ",
      "하하, 들켰네요. 그런데 아쉽게도 우리 소시지 맛을 아는 사람이 별로 없어요. "}},
    {kSausageMaker,
     {"Your skewers could change that. Would you do me a favour? ",
      "이 꼬치라면 그걸 바꿀 수 있을 것 같아요. 부탁 하나 해도 될까요? "}},
    // The quest balloon, then the offer.
    {kSausageMaker,
     {"Please sell skewers with Sausage in them! I'll make it worth your while. ",
      "소시지 들어간 꼬치를 팔아 주세요! 사례는 톡톡히 할게요. "}},
    {kMentor,
     {"A sub quest! This panel shows what to do and the reward you'll get. ",
      "서브퀘스트로구나! 이 창에 할 일과 받을 보상이 나와 있단다. "}},
    {kMentor,
     {"Finish it, then collect the reward from its icon on the main screen. ",
      "다 끝내면 메인 화면에서 그 퀘스트 아이콘을 눌러 보상을 받으렴. "}},
    // Passed only once the accept button has been pressed.
    {kMentor, {"Tap the accept button to take it on. ", "수락 버튼을 눌러서 받아들이렴. "}},
    {kPlayer, {"25 Sausage skewers? Leave it to me! ", "소시지 꼬치 25개요? 저한테 맡겨 주세요! "}},
    {kSausageMaker,
     {"Thank you! Come and visit St.Chauvalis sometime. Good night! ",
      "고마워요! 세인트쇼발리스에도 꼭 놀러 와요. 좋은 밤 보내요! "}},
}};

}  // namespace

std::string getDialogueTutorialInGame(int language, int line, std::string_view playerName) {
    return scriptLineText(kInGameLines, language, line, playerName);
}

std::string getDialogueTutorialInGame(int line, std::string_view playerName) {
    return getDialogueTutorialInGame(kLanguageEnglish, line, playerName);
}

std::string getDialogueTutorialInGameKorean(int line, std::string_view playerName) {
    return getDialogueTutorialInGame(kLanguageKorean, line, playerName);
}

int getDialogueTutorialInGameSpeaker(int line) {
    return scriptLineSpeaker(kInGameLines, line);
}
