#include <array>

#include "text/dialogue/dialogue_fill.h"
#include "text/dialogue/dialogue_tutorial.h"
#include "text/language.h"
#include "text/speaker_names.h"

namespace {

constexpr int kMentor = kSpeakerMentor;
constexpr int kPlayer = kSpeakerPlayer;

// Each line prepares the one touch that follows it: the bottom bar from left to right (ID card,
// inventory, save, journal, settings), then the licence, the trip and the market of Chillwood,
// the first quest reward and the first business day.
constexpr std::array<ScriptLine, kDialogueTutorialMainLines> kMainLines = {{
    {kMentor,
     {"Good morning, {name}! This is the world map: nine cities, eleven roads. ",
      "좋은 아침이구나, {name}! 여기가 세계 지도란다. 도시 아홉 곳이 길 열한 개로 이어져 있지. "}},
    // Then: open the ID card.
    {kMentor,
     {"First, your ID card. Tap the first button at the bottom left. ",
      "먼저 네 신분증부터 보자. 왼쪽 아래 첫 번째 버튼을 누르렴. "}},
    // The ID card was closed; then: open the inventory.
    {kMentor,
     {"That's you, a real trader at last! Now tap the next button, the inventory. ",
      "이제 어엿한 상인이구나! 이번엔 그 옆의 인벤토리 버튼을 누르렴. "}},
    // The inventory is open; then: close it.
    {kMentor,
     {"Here is the food on board, and the weight your truck can carry. ",
      "트럭에 실린 재료와, 트럭이 실을 수 있는 무게가 여기 나온단다. "}},
    // Then: press save.
    {kMentor,
     {"Important! Nothing is saved by itself. Tap the save button in the middle. ",
      "중요한 얘기다! 게임은 저절로 저장되지 않아. 가운데 저장 버튼을 누르렴. "}},
    // The save panel is open; then: close it.
    {kMentor,
     {"Saved! Always save before you stop, or everything since is lost. ",
      "저장 완료! 그만두기 전엔 꼭 저장하렴. 안 그러면 그동안 한 게 다 날아간단다. "}},
    {kMentor,
     {"Next, the journal. It keeps your trophies, upgrades and reputation. ",
      "다음은 일지란다. 트로피, 업그레이드, 평판이 전부 여기 적혀 있지. "}},
    // Then: open the journal.
    {kMentor,
     {"Tap the journal button, just right of the save button. ",
      "저장 버튼 바로 오른쪽의 일지 버튼을 누르렴. "}},
    // The journal is open at the trophies.
    {kMentor,
     {"These are your trophies. Reach goals to earn bronze, silver and gold. ",
      "이건 트로피란다. 목표를 이룰 때마다 동, 은, 금 순서로 받게 되지. "}},
    // Then: the upgrade tab.
    {kMentor,
     {"Now tap the upgrade tab, in the middle at the top. ",
      "이제 위쪽 가운데의 업그레이드 탭을 누르렴. "}},
    {kMentor,
     {"Here you improve the truck: the vehicle, and the four parts below it. ",
      "여기서 트럭을 손본단다. 차량, 그리고 그 아래 부품 네 가지가 있지. "}},
    {kMentor,
     {"Oh dear, the old grill gave up last night! No grill, no skewers. Let's get one. ",
      "아이고, 낡은 그릴이 어젯밤에 그만 고장 나 버렸구나! 그릴이 없으면 꼬치도 없지. "}},
    // Then: open the grill part and upgrade it.
    {kMentor, {"Tap the grill part and upgrade it. ", "그릴 부품을 눌러서 업그레이드해 보렴. "}},
    // Upgraded.
    {kMentor,
     {"There, your first grill! A part can never go above the vehicle's level. ",
      "자, 첫 그릴이다! 부품은 차량 단계보다 높게 올릴 수 없단다. "}},
    // Then: the reputation tab.
    {kMentor,
     {"Now the reputation tab, the one on the right. ", "이번엔 오른쪽의 평판 탭을 누르렴. "}},
    // Then: close the journal.
    {kMentor,
     {"Good reputation in a city brings more guests and cheaper food. Now close it. ",
      "도시마다 평판이 따로 있단다. 평판이 좋으면 손님이 늘고 재료도 싸지지. 이제 닫으렴. "}},
    // Then: open the settings.
    {kMentor,
     {"Last, the settings: the button at the far right. ",
      "마지막은 설정이다. 맨 오른쪽 버튼을 누르렴. "}},
    // The settings are open; then: close them.
    {kMentor,
     {"Music, sound and language live here. Close it when you're happy. ",
      "음악, 효과음, 언어는 여기서 바꾼단다. 다 됐으면 닫으렴. "}},
    {kPlayer, {"So where do I start selling? ", "그럼 장사는 어디서부터 시작하죠? "}},
    {kMentor,
     {"To drive to a city and trade there, you need its licence. You have three so far. ",
      "도시에 가서 장사하려면 그 도시의 허가증이 있어야 해. 지금은 세 곳뿐이지. "}},
    {kMentor,
     {"Chillwood, in the middle, grows the best Mushrooms. Let's buy its licence! ",
      "지도 한가운데의 칠우드는 버섯이 일품이란다. 거기 허가증을 사자꾸나. "}},
    // Then: tap Chillwood.
    {kMentor, {"Tap Chillwood on the map. ", "지도에서 칠우드를 누르렴. "}},
    // Chillwood's panel is open.
    {kMentor,
     {"This shows the city's weather, the days to get there and its reputation. ",
      "여기엔 도시의 날씨, 가는 데 걸리는 날수, 그리고 평판이 나온단다. "}},
    // Then: the licence button, then buy.
    {kMentor,
     {"Chillwood has no licence yet. Press the licence button, then buy it. ",
      "칠우드는 아직 허가증이 없구나. 허가증 버튼을 누르고 사 보렴. "}},
    // Licensed; then: travel there.
    {kMentor,
     {"Now we may go! Tap Chillwood again and press travel to drive there. ",
      "이제 갈 수 있다! 칠우드를 다시 누르고 이동 버튼으로 출발하렴. "}},
    // Then, on arrival: the market, 8 Mushrooms, then close the panel.
    {kMentor,
     {"Once there, tap it again and open its market. We need 8 Mushrooms! ",
      "도착하면 다시 눌러서 시장을 열렴. 버섯이 8개 필요하단다! "}},
    // Bought and closed.
    {kMentor,
     {"Well bought! Every road takes a day, and the weather moves on. Plan your trips! ",
      "잘 샀다! 길 하나를 갈 때마다 하루가 지나고 날씨도 바뀐단다. 계획을 잘 세우렴! "}},
    // Then: the main-quest icon and its reward.
    {kMentor,
     {"Now tap the quest icon at the top left. I think you've earned something! ",
      "이제 왼쪽 위의 퀘스트 아이콘을 누르렴. 받을 게 있을 거다! "}},
    // The reward panel was closed; then: open for business.
    {kMentor,
     {"Time to open shop! Tap Chillwood and press the business button. ",
      "이제 장사할 시간이다! 칠우드를 누르고 장사 버튼을 누르렴. "}},
}};

}  // namespace

std::string getDialogueTutorialMain(int language, int line, std::string_view playerName) {
    return scriptLineText(kMainLines, language, line, playerName);
}

std::string getDialogueTutorialMain(int line, std::string_view playerName) {
    return getDialogueTutorialMain(kLanguageEnglish, line, playerName);
}

std::string getDialogueTutorialMainKorean(int line, std::string_view playerName) {
    return getDialogueTutorialMain(kLanguageKorean, line, playerName);
}

int getDialogueTutorialMainSpeaker(int line) {
    return scriptLineSpeaker(kMainLines, line);
}
