#include "text/dialogue/dialogue_quest.h"

#include <array>

#include "text/city_names.h"
#include "text/dialogue/dialogue_fill.h"
#include "text/food_names.h"
#include "text/language.h"
#include "text/table_lookup.h"

namespace {

// Lines past a quest's last one stay empty.
using MainQuestLines = std::array<Bilingual, 3>;

// Tarrowmere talks to the player like a kindly grandfather (반말 in Korean).
constexpr std::array<MainQuestLines, 13> kMainQuestLines = {{
    // 0: the main-menu lesson; read while the reward is claimed in the tutorial.
    {{{"Lesson over! Take this reward. Call it pocket money from an old penguin. ",
       "수업 끝! 자, 보상이란다. 늙은 펭귄이 주는 용돈이라 생각하렴. "}}},
    // 1: the first business day.
    {{{"Open for business and sell until closing time. The first day is the hardest! ",
       "가게 문을 열고 마감 때까지 팔아 보렴. 원래 첫날이 제일 힘든 법이란다! "}}},
    // 2: a first sub quest.
    {{{"Guests sometimes ask a favour. That's a sub quest: take it and see it through! ",
       "손님들이 가끔 부탁을 한단다.#그게 서브퀘스트지. 받았으면 끝까지 해내렴. "},
      {"Done? Tap its icon on the main screen to collect, then come back to me! ",
       "다 하면 메인 화면에서 그 퀘스트 아이콘을 눌러 보상을 받으렴. 그다음에 나한테 오고! "}}},
    // 3: fifty skewers.
    {{{"Time to get those flippers... er, hands busy! Sell 50 skewers, in any city. ",
       "이제 날개... 아니, 손을 바삐 놀릴 때다! 어느 도시든 꼬치 50개를 팔아 보렴. "},
      {"Four different foods pay more. Foods from far away pay more still! ",
       "재료 네 가지가 다 다르면 값을 더 쳐 주고, 먼 도시의 재료면 더 비싸게 팔린단다. "},
      {"Grill them to the best point and serve quickly. Hungry people hate waiting! ",
       "딱 알맞게 구워서 얼른 내주렴. 배고픈 손님은 기다리는 걸 제일 싫어하거든! "}}},
    // 4: every part once.
    {{{"The truck has four parts: storage, grill, counter and reputation. ",
       "트럭에는 부품이 네 가지 있단다. 창고, 그릴, 카운터, 그리고 평판이지. "},
      {"Upgrade each one once in the journal. A good truck makes a good cook! ",
       "일지의 업그레이드 탭에서 전부 한 번씩 올려 보렴. 트럭이 좋아야 요리도 산단다! "}}},
    // 5: the vehicle once.
    {{{"No part can outgrow the vehicle itself. To go further, the vehicle comes first. ",
       "부품은 차량보다 높게 올릴 수 없단다.#더 올리려면 차량부터 손봐야지. "},
      {"Upgrade the vehicle once. She's old, but she still has plenty of road in her! ",
       "차량을 한 번 업그레이드해 보렴. 낡았어도 아직 한참은 더 달릴 녀석이란다! "}}},
    // 6: six licences.
    {{{"Every city sells its own food at its market. More licences, more kinds of food! ",
       "도시마다 시장에서 파는 재료가 다르단다. 허가증이 늘면 재료도 다양해지지! "},
      {"Get the licences of six cities. Tap a city on the map to buy one. ",
       "도시 여섯 곳의 허가증을 받아 보렴. 지도에서 도시를 누르면 살 수 있단다. "}}},
    // 7: three silver trophies.
    {{{"Have you looked at your trophies lately? They shine brighter with every goal. ",
       "요즘 트로피 좀 들여다봤니? 목표를 이룰 때마다 더 반짝인단다. "},
      {"Earn three silver trophies. The journal shows what each one needs. ",
       "은색 트로피를 세 개 모아 보렴. 무엇이 필요한지는 일지에 나와 있단다. "}}},
    // 8: famed in one city.
    {{{"A good cook is known by name. Time to make a city remember yours, {name}. ",
       "{name}, 좋은 요리사는 이름으로 기억된단다. 이제 도시에 네 이름을 알릴 때야. "},
      {"Good skewers served fast raise a city's reputation. Guests who leave lower it. ",
       "잘 구운 꼬치를 빨리 내면 평판이 오르고,#손님을 그냥 보내면 떨어진단다. "},
      {"Raise one city's reputation to 75. Then the whole town will know your truck! ",
       "한 도시의 평판을 75까지 올려 보렴. 그러면 온 동네가 네 트럭을 알아볼 거다! "}}},
    // 9: every part to the top.
    {{{"My old truck has come a long way with you. Let's make her the best on the road. ",
       "내 낡은 트럭이 너와 먼 길을 왔구나. 이제 길 위에서 제일가는 트럭으로 만들자. "},
      {"Raise all four parts to their highest level. And remember: the vehicle first! ",
       "네 부품을 모두 최고 단계까지 올려 보렴. 잊지 마라, 차량이 먼저란다! "}}},
    // 10: every licence.
    {{{"Nine cities, nine markets, nine kinds of food. Have you seen them all? ",
       "아홉 도시, 아홉 시장, 아홉 가지 재료. 다 둘러봤니? "},
      {"Get the licence of every city. Then every food on the map is yours to grill! ",
       "모든 도시의 허가증을 받아 보렴. 그러면 지도 위의 재료를 전부 구울 수 있단다! "}}},
    // 11: famed in six cities.
    {{{"Folks talk about you from town to town, {name}. I'm proud of you. ",
       "{name}, 이 도시 저 도시에서 네 얘기가 들려오는구나. 정말 자랑스럽다. "},
      {"Raise six cities' reputation to 75. Make them all hungry for your skewers! ",
       "여섯 도시의 평판을 75까지 올려 보렴. 다들 네 꼬치만 찾게 만들자꾸나! "}}},
    // 12: the chain is finished.
    {{{"That was my last lesson, {name}. The pupil has outgrown the old penguin! ",
       "{name}, 이제 더 가르칠 게 없구나. 제자가 늙은 펭귄을 넘어섰어! "},
      {"The truck is truly yours now.#Keep grilling, and send me a postcard now and then! ",
       "이제 트럭은 온전히 네 거란다.#계속 굽고, 가끔 엽서나 보내 주렴! "}}},
}};

// Keeper k gives sub quests k (sell in city k) and k + 9 (sell with food kind k). The Korean
// city lines break after the greeting; food names stand bare before 들어간, so no particle
// has to agree with them.
constexpr std::array<Bilingual, 18> kSubQuestLines = {{
    {"Oi, {name}! My neighbours are starving. Sell skewers in {city}? ",
     "{name}님, 잠깐만요!#다들 배고프대요. {city}에서 꼬치 좀 팔아 줘요. "},
    {"Hello, {name}! Bring that lovely smell to {city}. Sell skewers here? ",
     "{name}님, 안녕하세요!#{city}에서도 꼬치 좀 팔아 줄래요? 냄새만 맡아도 행복해요! "},
    {"Dear {name}, {city} loves good food. Sell skewers here? ",
     "{name}님, 반가워요!#{city} 사람들은 맛있는 걸 좋아해요. 꼬치 좀 팔아 줘요. "},
    {"Hey, {name}! Chopping wood makes folks hungry. Sell skewers in {city} for us? ",
     "{name}님, 잘 왔어요!#나무꾼은 늘 배가 고파요. {city}에서 꼬치 좀 팔아 줘요. "},
    {"Welcome, {name}! {city} could use a snack. Sell skewers here, please? ",
     "{name}님, 어서 와요!#{city}에 맛있는 간식이 필요해요. 꼬치 좀 팔아 줄래요? "},
    {"{name}! After a long shift, we miners need food. Sell skewers in {city}? ",
     "{name}님, 오셨어요!#{city}에서 꼬치 팔아 줘요! 광부들은 늘 배고프거든요. "},
    {"Hej, {name}! Warm skewers on a cold day... Would you sell some in {city}? ",
     "{name}님, 안녕하세요!#추운 날엔 따끈한 꼬치가 최고죠. {city}에서 좀 팔아 주세요. "},
    {"Ciao, {name}! Everyone in {city} loves to eat. Sell your skewers here, yes? ",
     "{name}님, 반가워요!#{city} 사람들은 먹는 게 낙이에요. 꼬치 좀 팔아 줄래요? "},
    {"Morning, {name}! Hungry workers here. Sell skewers in {city}? ",
     "{name}님, 안녕하세요!#{city} 일꾼들은 점심이 필요해요. 꼬치 좀 팔아 줘요. "},
    {"{name}, my cuts deserve fame! Would you sell skewers with {food} for me? ",
     "{name}님, 부탁이 있어요!#우리 가게 자랑 좀 하고 싶어서요. {food} 들어간 꼬치를 팔아 "
     "주세요. "},
    {"Hello, {name}! My harvest was huge this year. Sell skewers with {food}? ",
     "{name}님, 안녕하세요!#올해 농사가 대풍이에요. {food} 들어간 꼬치 좀 팔아 줄래요? "},
    {"{name}, more folks should taste our craft. Sell skewers with {food}? ",
     "{name}님, 부탁해요!#솜씨 좀 알리고 싶어요. {food} 들어간 꼬치 팔아 주세요. "},
    {"Hey, {name}! The forest was generous. Sell skewers with {food}? ",
     "{name}님, 잘 왔어요!#올해는 숲이 인심을 썼어요. {food} 들어간 꼬치 좀 팔아 줘요. "},
    {"{name}, don't cry, but I need help! Sell skewers with {food}, please? ",
     "{name}님, 도와주세요!#창고가 눈물 나게 꽉 찼어요. {food} 들어간 꼬치 좀 팔아 주세요. "},
    {"{name}! We dug up a whole mountain of them. Sell skewers with {food}? ",
     "{name}님, 오셨어요!#산더미만큼 캐 버렸어요. {food} 들어간 꼬치 좀 팔아 줘요. "},
    {"Hej, {name}! My cellar is full of wheels. Sell skewers with {food}, please? ",
     "{name}님, 안녕하세요!#저장고가 꽉 찼어요. {food} 들어간 꼬치 좀 팔아 주세요. "},
    {"Ciao, {name}! The nets were heavy today. Sell skewers with {food}, yes? ",
     "{name}님, 반가워요!#오늘은 그물이 묵직했어요. {food} 들어간 꼬치 좀 팔아 줄래요? "},
    {"Morning, {name}! We caught more than we can eat. Sell skewers with {food}? ",
     "{name}님, 어서 와요!#너무 많이 잡아 버렸어요. {food} 들어간 꼬치 좀 팔아 줄래요? "},
}};

// Also the distance between a keeper's two sub quests. kSubQuestLines therefore has to hold two
// runs of this length, both in city order: a new city needs a row at the end of each run as well
// as a higher count here, or the remainder taken in getDialogueQuest would point at the wrong
// keeper.
constexpr int kCityCount = 9;

}  // namespace

// Main quest 2 has two of its three slots filled and gives 2, and main quest 3 fills all of them
// and gives 3. Sub quests 0 to 17 give 1. Other types and numbers give 0, so a loop over the lines
// does not run at all for them.
int getDialogueQuestLineCount(int questType, int questNumber) {
    if (questType == 1) return tableRow(kSubQuestLines, questNumber) ? 1 : 0;
    if (questType != 0) return 0;
    // The row exists for every main quest but always has three slots, so its size says nothing
    // about how many lines are spoken; the filled slots have to be counted.
    const auto* lines = tableRow(kMainQuestLines, questNumber);
    if (!lines) return 0;
    int count = 0;
    for (const auto& line : *lines) {
        // The English text alone decides whether a slot counts, so a line has to be written in
        // English to be counted in either language. Filled slots must also come first in their
        // row: with a gap before the last line, the count minus one would no longer be the index
        // of that line.
        if (!line.english.empty()) ++count;
    }
    return count;
}

// The result is an owned string because the placeholders are filled in a copy of the authored
// text. Every unknown type, quest or line ends in an empty string.
std::string getDialogueQuest(int language, int questType, int questNumber, int line,
                             std::string_view playerName) {
    if (questType == 0) {
        const auto* lines = tableRow(kMainQuestLines, questNumber);
        // Two lookups in a row: the quest first, then the line inside it. The second is made only
        // when the first found something, since it reads through that pointer.
        const auto* row = lines ? tableRow(*lines, line) : nullptr;
        return row ? fillDialogueLine(row->in(language), playerName) : std::string{};
    }
    const auto* row = questType == 1 && line == 0 ? tableRow(kSubQuestLines, questNumber) : nullptr;
    if (!row) return {};
    // Sub quests 3 and 12 both give 3, the keeper of Chillwood: 3 asks for sales in that city and
    // 12 for skewers with food kind 3. The row found above limits questNumber to 0 to 17, so the
    // remainder is between 0 and 8.
    const int kind = questNumber % kCityCount;
    // City and food are both passed whichever the quest is about. The first nine lines hold only
    // {city} and the last nine only {food}, and a value whose placeholder is absent changes
    // nothing. Both names are fetched in the same language as the line, so a Korean line never
    // gets an English name.
    return fillDialogueLine(row->in(language), playerName, getDestinationName(language, kind),
                            getResourceName(language, kind));
}

// The number of integers picks the overload: three mean type, quest and line in English, four put
// the language in front.
std::string getDialogueQuest(int questType, int questNumber, int line,
                             std::string_view playerName) {
    return getDialogueQuest(kLanguageEnglish, questType, questNumber, line, playerName);
}

// Needs a name of its own, because its parameters are the same as those of the English form above
// and could not tell the two apart.
std::string getDialogueQuestKorean(int questType, int questNumber, int line,
                                   std::string_view playerName) {
    return getDialogueQuest(kLanguageKorean, questType, questNumber, line, playerName);
}
